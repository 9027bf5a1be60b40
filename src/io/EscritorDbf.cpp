/*
 * Streams a dBase III table to the file through a ByteWriter, keeping just the current row in
 * memory. DefinirCampo gives a field its width and its offset in the row; Crear writes the header
 * and the field descriptors from that list. NuevaFila, the Poner calls and GuardarFila then blank,
 * fill and append one fixed-length row at a time, and Cerrar ends the data, patches the row count
 * and commits. Fields have to be defined before Crear, which writes their number and the record
 * length into the header.
 */
#include "io/EscritorDbf.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::size_t kNombreMaximo = 10;
// Wide enough for a 32-bit integer with its sign: "-2147483648" has eleven characters.
constexpr std::size_t kAnchoEntero = 11;
constexpr std::size_t kAnchoReal = 20;
constexpr int kDecimalesReal = 8;
constexpr std::size_t kTextoMaximo = 254;
// The header holds its own length and the record's in 16-bit fields.
constexpr std::size_t kRegistroMaximo = 65535;

char Letra(TipoCampoEscrito t) {
    switch (t) {
        case TipoCampoEscrito::Entero:
        case TipoCampoEscrito::Real: return 'N';
        case TipoCampoEscrito::Fecha: return 'D';
        default: return 'C';
    }
}

// Expects 0 to 99: 7 gives "07".
std::string DosCifras(int n) { return (n < 10 ? "0" : "") + numfmt::IntToStr(n); }

}  // namespace

EscritorDbf::EscritorDbf(std::string ruta) : ruta_(std::move(ruta)) {}

EscritorDbf::~EscritorDbf() = default;

bool EscritorDbf::DefinirCampo(const std::string& nombre, TipoCampoEscrito tipo, int longitud) {
    const std::string bytes = BytesNombreCampo(nombre, kNombreMaximo, campos_);
    if (bytes.empty()) return false;
    // Dates (YYYYMMDD) and times (HH:MM:SS) both take 8 bytes.
    std::size_t ancho = 8;
    if (tipo == TipoCampoEscrito::Entero) ancho = kAnchoEntero;
    else if (tipo == TipoCampoEscrito::Real) ancho = kAnchoReal;
    else if (tipo == TipoCampoEscrito::Texto) ancho = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(longitud, 1)), 1, kTextoMaximo);
    if (longitud_ + ancho > kRegistroMaximo) return false;
    // The row starts with one byte of its own, so longitud_ begins at 1. An integer and then a
    // date get offsets 1 and 12, and the record is 20 bytes long.
    campos_.push_back({bytes, tipo, ancho, longitud_});
    longitud_ += ancho;
    return true;
}

bool EscritorDbf::Crear(std::string& error) {
    // 32 bytes of header, 32 a field and the closing 0x0D: 2046 fields make 65505 bytes and still
    // fit in 16 bits, one more does not.
    if (campos_.empty() || 32 + 32 * campos_.size() + 1 > kRegistroMaximo) {
        error = Traducir("La tabla no tiene campos que se puedan escribir");
        return false;
    }
    fichero_ = std::make_unique<files::AtomicFileWriter>(ruta_);
    if (!fichero_->IsOpen()) {
        error = fichero_->Error();
        return false;
    }
    escritor_ = std::make_unique<ByteWriter>(fichero_.get());
    const auto hoy = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    ByteWriter& w = *escritor_;
    w.WriteU8(0x03);
    w.WriteU8(static_cast<std::uint8_t>((static_cast<int>(hoy.year()) - 1900) & 0xFF));
    w.WriteU8(static_cast<std::uint8_t>(static_cast<unsigned>(hoy.month())));
    w.WriteU8(static_cast<std::uint8_t>(static_cast<unsigned>(hoy.day())));
    // The row count, at offset 4, holds its place until Cerrar patches it.
    w.WriteU32(0);
    w.WriteU16(static_cast<std::uint16_t>(32 + 32 * campos_.size() + 1));
    w.WriteU16(static_cast<std::uint16_t>(longitud_));
    w.WriteZeros(17);
    w.WriteU8(0x57);  // language driver: ANSI (Windows-1252)
    w.WriteZeros(2);
    for (const Campo& c : campos_) {
        w.WriteBytes(c.nombre);
        // A name has at most 10 bytes, so at least one zero always ends it.
        w.WriteZeros(11 - c.nombre.size());
        w.WriteU8(static_cast<std::uint8_t>(Letra(c.tipo)));
        w.WriteZeros(4);
        w.WriteU8(static_cast<std::uint8_t>(c.ancho));
        w.WriteU8(c.tipo == TipoCampoEscrito::Real ? kDecimalesReal : 0);
        w.WriteZeros(14);
    }
    w.WriteU8(0x0D);
    return true;
}

// Blanks mean an empty field, and a blank in the first byte marks the record as not deleted.
void EscritorDbf::NuevaFila() { fila_.assign(longitud_, ' '); }

// Bytes beyond the field's width are cut, so the neighbours stay untouched. With derecha the
// blanks go before: "42" in a field of 11 starts 9 bytes in.
void EscritorDbf::Poner(int campo, const std::string& bytes, bool derecha) {
    const Campo& c = campos_[static_cast<std::size_t>(campo)];
    const std::size_t n = std::min(bytes.size(), c.ancho);
    const std::size_t desde = c.desplazamiento + (derecha ? c.ancho - n : 0);
    fila_.replace(desde, n, bytes, 0, n);
}

void EscritorDbf::PonerNumero(int campo, double valor) {
    if (!std::isfinite(valor)) return;
    const Campo& c = campos_[static_cast<std::size_t>(campo)];
    switch (c.tipo) {
        case TipoCampoEscrito::Entero: {
            const std::string t = numfmt::IntToStr(static_cast<std::int64_t>(std::llround(valor)));
            // A number too wide leaves the field blank, since cut digits would read as another
            // number.
            if (t.size() <= c.ancho) Poner(campo, t, true);
            break;
        }
        case TipoCampoEscrito::Real: {
            std::string t = numfmt::FormatFixed(valor, kDecimalesReal);
            // 123456789012.5 needs 21 characters with 8 decimals, so the shorter form is tried
            // before giving up.
            if (t.size() > c.ancho) t = numfmt::FloatToStr(valor);
            if (t.size() <= c.ancho) Poner(campo, t, true);
            break;
        }
        case TipoCampoEscrito::Fecha: {
            int a = 0, m = 0, d = 0;
            if (DecodificarFecha(valor, a, m, d) && a >= 0 && a <= 9999) {
                std::string anyo = numfmt::IntToStr(a);
                // The year takes four digits: 987 becomes "0987".
                anyo.insert(0, 4 - anyo.size(), '0');
                Poner(campo, anyo + DosCifras(m) + DosCifras(d), false);
            }
            break;
        }
        case TipoCampoEscrito::Hora: Poner(campo, HoraATexto(valor), false); break;
        case TipoCampoEscrito::Texto: break;
    }
}

void EscritorDbf::PonerTexto(int campo, const std::string& texto) {
    std::size_t perdidos = 0;
    Poner(campo, cp1252::Encode(texto, &perdidos), false);
    perdidos_ += perdidos;
}

void EscritorDbf::GuardarFila() {
    escritor_->WriteBytes(fila_);
    ++filas_;
}

bool EscritorDbf::Cerrar(std::string& error) {
    // There is no writer when Crear was not called or could not open the file.
    if (!escritor_) {
        error = Traducir("No se puede escribir la tabla");
        return false;
    }
    escritor_->WriteU8(0x1A);
    escritor_->PatchI32(4, static_cast<std::int32_t>(filas_));
    // What the writer still holds has to reach the file before Commit puts it in place.
    if (!escritor_->Flush() || !fichero_->Commit()) {
        error = fichero_->Error();
        return false;
    }
    return true;
}
