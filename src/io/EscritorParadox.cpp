/*
 * Lays a Paradox table out as a header followed by data blocks of one fixed size. Crear chooses
 * the block size from the row length, works out the header's size and writes it with zero counts.
 * Rows gather in bloque_ until another would not fit; CerrarBloque then links the block to the one
 * before and writes it. Cerrar writes the last, partly filled block and patches the header with
 * the final counts over the first one. Both headers must have the same size, so no field may be
 * defined after Crear.
 */
#include "io/EscritorParadox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "io/FormatoParadox.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::size_t kNombreMaximo = 25;
constexpr std::size_t kAlfaMaximo = 255;
constexpr std::size_t kCamposMaximos = 255;
constexpr std::size_t kBloqueCabecera = 2048;
constexpr std::uint16_t kPaginaCodigos = 1252;

// Low byte first: 0x010C is stored as 0C 01. The string must already reach at + 1, since nothing
// is grown here.
void Poner16(std::string& b, std::size_t at, std::size_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Poner32(std::string& b, std::size_t at, std::size_t v) {
    Poner16(b, at, v & 0xFFFF);
    Poner16(b, at + 2, (v >> 16) & 0xFFFF);
}

}  // namespace

EscritorParadox::EscritorParadox(std::string ruta) : ruta_(std::move(ruta)) {}

EscritorParadox::~EscritorParadox() = default;

bool EscritorParadox::DefinirCampo(const std::string& nombre, TipoCampoEscrito tipo, int longitud) {
    const std::string bytes = BytesNombreCampo(nombre, kNombreMaximo, campos_);
    if (bytes.empty() || campos_.size() >= kCamposMaximos) return false;
    // Long integers, dates and times are all 4 bytes wide, so those cases keep this width.
    unsigned char t = paradox::kLargo;
    std::size_t ancho = 4;
    switch (tipo) {
        case TipoCampoEscrito::Entero: break;
        case TipoCampoEscrito::Real:
            t = paradox::kNumero;
            ancho = 8;
            break;
        case TipoCampoEscrito::Texto:
            t = paradox::kAlfa;
            ancho = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(longitud, 1)), 1, kAlfaMaximo);
            break;
        case TipoCampoEscrito::Fecha: t = paradox::kFecha; break;
        case TipoCampoEscrito::Hora: t = paradox::kHora; break;
    }
    campos_.push_back({bytes, t, ancho, longitud_});
    longitud_ += ancho;
    return true;
}

// The header with the counts known so far.
std::string EscritorParadox::Cabecera() const {
    // Needs cabecera_ and tamanoBloque_ from Crear. Bytes not set below stay zero.
    std::string c(cabecera_, '\0');
    Poner16(c, 0x00, longitud_);
    Poner16(c, 0x02, cabecera_);
    c[0x04] = 2;  // a table without a primary key
    // The block size in units of 1024 bytes: 4096 gives 4, 32768 gives 32.
    c[0x05] = static_cast<char>(tamanoBloque_ / 1024);
    Poner32(c, 0x06, filas_);
    Poner16(c, 0x0A, bloques_);
    Poner16(c, 0x0C, bloques_);
    // Blocks are numbered from 1 in the order written, so the first is 1, or 0 while there is
    // none.
    Poner16(c, 0x0E, bloques_ > 0 ? 1 : 0);
    Poner16(c, 0x10, bloques_);
    Poner16(c, 0x21, campos_.size());
    c[0x39] = static_cast<char>(paradox::kVersion7);
    Poner16(c, 0x3A, bloques_);
    Poner16(c, 0x58, 0x010C);
    Poner16(c, 0x5A, 0x010C);
    Poner16(c, 0x64, campos_.size() + 1);
    Poner16(c, 0x68, campos_.size());
    Poner16(c, 0x6A, kPaginaCodigos);
    std::size_t p = paradox::kCabeceraDatos;
    for (const Campo& f : campos_) {
        c[p++] = static_cast<char>(f.tipo);
        c[p++] = static_cast<char>(f.ancho);
    }
    // Leaves a zeroed gap of 4 bytes and 4 more a field before the table's name.
    p += 4 + 4 * campos_.size();
    const std::string tabla = cp1252::Encode(std::filesystem::path(ruta_).filename().string());
    // The name has a fixed room and is cut one byte short of it, so a zero always ends it.
    c.replace(p, std::min(tabla.size(), paradox::LongitudNombreTabla(paradox::kVersion7) - 1), tabla);
    p += paradox::LongitudNombreTabla(paradox::kVersion7);
    for (const Campo& f : campos_) {
        c.replace(p, f.nombre.size(), f.nombre);
        p += f.nombre.size() + 1;
    }
    // The fields' numbers, from 1, two bytes each.
    for (std::size_t k = 0; k < campos_.size(); ++k, p += 2) Poner16(c, p, k + 1);
    c.replace(p, 5, "ascii");
    return c;
}

bool EscritorParadox::Crear(std::string& error) {
    // Doubles from 4096 until the block's header and one row fit, up to 32768: a row of 5000 bytes
    // takes blocks of 8192.
    tamanoBloque_ = 4096;
    while (tamanoBloque_ < paradox::kBloqueCabecera + longitud_ && tamanoBloque_ < 32768) tamanoBloque_ *= 2;
    if (campos_.empty() || paradox::kBloqueCabecera + longitud_ > tamanoBloque_) {
        error = Traducir("La tabla no tiene campos que se puedan escribir");
        return false;
    }
    // The same parts, in the same order, that Cabecera walks through; the last 6 bytes are "ascii"
    // and its zero. A part added there must be counted here, or Cabecera may write past the end of
    // its string.
    std::size_t largo = paradox::kCabeceraDatos + 2 * campos_.size() + 4 + 4 * campos_.size() +
                        paradox::LongitudNombreTabla(paradox::kVersion7) + 2 * campos_.size() + 6;
    for (const Campo& f : campos_) largo += f.nombre.size() + 1;
    // Rounded up to a multiple of 2048, so 2049 bytes take 4096. The first data block starts right
    // after.
    cabecera_ = (largo + kBloqueCabecera - 1) / kBloqueCabecera * kBloqueCabecera;
    fichero_ = std::make_unique<files::AtomicFileWriter>(ruta_);
    if (!fichero_->IsOpen()) {
        error = fichero_->Error();
        return false;
    }
    escritor_ = std::make_unique<ByteWriter>(fichero_.get());
    escritor_->WriteBytes(Cabecera());
    return true;
}

void EscritorParadox::NuevaFila() { fila_.assign(longitud_, '\0'); }

void EscritorParadox::PonerNumero(int campo, double valor) {
    if (!std::isfinite(valor)) return;
    const Campo& c = campos_[static_cast<std::size_t>(campo)];
    std::string b;
    switch (c.tipo) {
        case paradox::kLargo:
            // Below this limit the rounded value still fits in 32 bits. Beyond it b stays empty
            // and the field keeps its zeros.
            if (std::fabs(valor) < 2147483647.0) b = paradox::EscribirEntero(std::llround(valor), 4);
            break;
        case paradox::kNumero: b = paradox::EscribirReal(valor); break;
        case paradox::kFecha: {
            const double dia = std::trunc(valor) + paradox::kDiasHastaOle;
            if (dia >= 1 && dia < 3652060) b = paradox::EscribirEntero(static_cast<std::int64_t>(dia), 4);
            break;
        }
        case paradox::kHora: {
            // The time is the distance from the whole day even in a negative OLE date: -1.25 gives
            // 0.25, six in the morning.
            const double fraccion = std::fabs(valor - std::trunc(valor));
            // A fraction just under 1 can round up to a full day; the remainder turns it into
            // midnight.
            b = paradox::EscribirEntero(std::llround(fraccion * paradox::kMsDia) % 86400000, 4);
            break;
        }
        default: break;
    }
    // Replaces as many bytes as it puts in, so the row keeps its length; an empty b changes
    // nothing.
    fila_.replace(c.desplazamiento, b.size(), b);
}

void EscritorParadox::PonerTexto(int campo, const std::string& texto) {
    const Campo& c = campos_[static_cast<std::size_t>(campo)];
    std::size_t perdidos = 0;
    // Cut after encoding, because the width counts Windows-1252 bytes and not those of the source
    // text.
    const std::string b = cp1252::Encode(texto, &perdidos).substr(0, c.ancho);
    perdidos_ += perdidos;
    fila_.replace(c.desplazamiento, b.size(), b);
}

void EscritorParadox::GuardarFila() {
    // Keeps room for the block's header, which can be filled only when the number of rows is
    // known.
    if (bloque_.empty()) bloque_.assign(paradox::kBloqueCabecera, '\0');
    bloque_ += fila_;
    ++enBloque_;
    ++filas_;
    // Closes the block as soon as one more row would overflow it, so the resize in CerrarBloque
    // only ever pads. With rows of 1000 bytes a block of 4096 closes after the fourth.
    if (paradox::kBloqueCabecera + (enBloque_ + 1) * longitud_ > tamanoBloque_) CerrarBloque();
}

// The block's header (its neighbours in the chain and its size), then the block.
void EscritorParadox::CerrarBloque() {
    // Cerrar calls this even when the last row has just closed its block, or there were no rows.
    if (enBloque_ == 0) return;
    ++bloques_;
    // No next block yet; closing the next one patches this.
    Poner16(bloque_, 0, 0);
    Poner16(bloque_, 2, bloques_ - 1);
    // The offset of the last row from the first, not a count: three rows of 50 bytes give 100.
    Poner16(bloque_, 4, (enBloque_ - 1) * longitud_);
    bloque_.resize(tamanoBloque_, '\0');
    // The previous block now has a next one.
    if (bloques_ > 1) {
        std::string siguiente(2, '\0');
        Poner16(siguiente, 0, bloques_);
        // The previous block may still be waiting in the writer, and Patch works on the file
        // itself.
        escritor_->Flush();
        // bloques_ already counts the new block, so the previous one is at index bloques_ - 2:
        // closing block 3 patches block 2, one block size after the header.
        fichero_->Patch(cabecera_ + (bloques_ - 2) * tamanoBloque_, siguiente);
    }
    escritor_->WriteBytes(bloque_);
    bloque_.clear();
    enBloque_ = 0;
}

bool EscritorParadox::Cerrar(std::string& error) {
    if (!escritor_) {
        error = Traducir("No se puede escribir la tabla");
        return false;
    }
    // Before Cabecera is built below, so that its counts include the last block.
    CerrarBloque();
    if (!escritor_->Flush() || !fichero_->Patch(0, Cabecera()) || !fichero_->Commit()) {
        error = fichero_->Error();
        return false;
    }
    return true;
}
