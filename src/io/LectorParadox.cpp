/*
 * Reads Paradox tables straight from their bytes, without a library. Opening loads the header,
 * derives the fields and their offsets from it, and then walks the linked chain of data blocks to
 * learn which rows each one holds. A row is later found by searching the blocks' first rows, and
 * its block is kept in memory so that neighbouring rows need no further disk access. The checks
 * made on opening are what allow row reading to slice records without testing bounds again, so
 * they must stay at least as strict as that slicing needs.
 */
#include "io/LectorParadox.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "io/FormatoParadox.h"
#include "platform/Cp1252.h"
#include "platform/Cp850.h"
#include "platform/Files.h"
#include "shell/Traduccion.h"

namespace {

// Little-endian, and at + 1 must lie within b. Going through unsigned char prevents sign
// extension: the bytes 00 08 (hex) give 2048.
std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | (static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}

ClaseCampo ClaseDe(unsigned char tipo) {
    using namespace paradox;
    switch (tipo) {
        case kAlfa: return ClaseCampo::Texto;
        case kFecha: return ClaseCampo::Fecha;
        case kCorto:
        case kLargo:
        case kAutoIncremento: return ClaseCampo::Entero;
        case kMoneda:
        case kNumero: return ClaseCampo::Real;
        case kLogico: return ClaseCampo::Booleano;
        case kHora: return ClaseCampo::Hora;
        case kMomento: return ClaseCampo::FechaHora;
        default: return ClaseCampo::Desconocido;
    }
}

// A moment counted in days straight on from 30 December 1899 as an OLE date,
// whose time of day counts forward from its day before 1900 too.
double FechaOleDeDias(double dias) {
    // Whole days are negative before 1900, yet the OLE fraction still counts forward, so it is
    // subtracted. For -1.25 the day is -2 and the fraction 0.75, giving -2.75: 28 December 1899 at
    // 18:00.
    const double dia = std::floor(dias);
    return dia >= 0 ? dias : dia - (dias - dia);
}

class LectorParadox : public LectorTabla {
public:
    ~LectorParadox() override {
        if (f_) std::fclose(f_);
    }

    // To be called once, before any other method. A failure may leave the file open, and the
    // destructor closes it.
    bool Abrir(const std::string& ruta, std::string& motivo) {
        f_ = std::fopen(ruta.c_str(), "rb");
        struct stat info {};
        if (!f_ || ::fstat(fileno(f_), &info) != 0) {
            motivo = files::MotivoError(errno);
            return false;
        }
        tamanoFichero_ = static_cast<std::size_t>(info.st_size);
        std::string cabecera(paradox::kCabeceraFija, '\0');
        if (tamanoFichero_ < cabecera.size() || std::fread(cabecera.data(), 1, cabecera.size(), f_) != cabecera.size())
            return Fallo(motivo, "El archivo no es una tabla Paradox");
        // The header states its own full length, so the fixed part is read first and the rest
        // appended. A length outside the tested range leaves the string as it is, and LeerCabecera
        // then refuses any length that differs from the string's size.
        const std::size_t largo = U16(cabecera, 2);
        if (largo > cabecera.size() && largo <= tamanoFichero_) {
            cabecera.resize(largo);
            if (std::fread(cabecera.data() + paradox::kCabeceraFija, 1, largo - paradox::kCabeceraFija, f_) !=
                largo - paradox::kCabeceraFija)
                return Fallo(motivo, "El archivo no es una tabla Paradox");
        }
        // The order matters: following the chain needs the record length, block size and first
        // block that LeerCabecera stores.
        return LeerCabecera(cabecera, motivo) && SeguirCadena(motivo);
    }

    const std::vector<CampoTabla>& Campos() const override { return campos_; }
    int NumFilas() const override { return filas_; }

    bool LeerFila(int fila, std::vector<ValorTabla>& valores, std::string& motivo) override {
        if (fila < 0 || fila >= filas_) return Fallo(motivo, "No se puede leer la tabla");
        // upper_bound finds the first block starting after the row, and the one before it holds
        // the row. With first rows 0, 10 and 25, row 12 gives block index 1 and position 2 within
        // it. The first entry is 0, so the index is never negative.
        const auto b = std::upper_bound(primeras_.begin(), primeras_.end(), fila) - primeras_.begin() - 1;
        // The disk is touched only when the row lies in another block than the last one loaded.
        if (b != cargado_ && !CargarBloque(static_cast<std::size_t>(b), motivo)) return false;
        const std::size_t enBloque = static_cast<std::size_t>(fila - primeras_[static_cast<std::size_t>(b)]);
        const char* registro = bloque_.data() + paradox::kBloqueCabecera + enBloque * longitudRegistro_;
        valores.assign(campos_.size(), ValorTabla{});
        for (std::size_t k = 0; k < campos_.size(); ++k)
            Leer(std::string_view(registro + formatos_[k].desplazamiento, formatos_[k].ancho), formatos_[k].tipo, valores[k]);
        return true;
    }

private:
    // Where a field lies within a record, parallel to campos_.
    struct Formato {
        unsigned char tipo = 0;
        std::size_t desplazamiento = 0;
        std::size_t ancho = 0;
    };

    // Always returns false, so that a caller can set the reason and leave in one statement.
    static bool Fallo(std::string& motivo, const char* texto) {
        motivo = Traducir(texto);
        return false;
    }

    bool LeerCabecera(const std::string& c, std::string& motivo) {
        const char* kMal = "La cabecera de la tabla no concuerda con el tamaño del archivo";
        const auto tipoFichero = static_cast<unsigned char>(c[4]);
        const auto version = static_cast<std::uint8_t>(c[0x39]);
        const std::size_t n = U16(c, 0x21);
        longitudRegistro_ = U16(c, 0);
        tamanoBloque_ = std::size_t{static_cast<unsigned char>(c[5])} * 1024;
        filasCabecera_ = U32(c, 6);
        primerBloque_ = U16(c, 0x0E);
        inicioDatos_ = U16(c, 2);
        if ((tipoFichero != 0 && tipoFichero != 2) || version < 3 || inicioDatos_ != c.size())
            return Fallo(motivo, "El archivo no es una tabla Paradox");
        if (U32(c, 0x25) != 0) return Fallo(motivo, "La tabla Paradox está protegida con contraseña");
        const std::size_t infos = version >= 5 ? paradox::kCabeceraDatos : paradox::kCabeceraFija;
        // Position of the first field name: past two bytes per field (type and width), four more,
        // another four per field and the table's name. With three fields that is 6 + 4 + 12 = 22
        // bytes plus the name's length after infos.
        std::size_t p = infos + 2 * n + 4 + 4 * n + paradox::LongitudNombreTabla(version);
        // A block must hold its own header and at least one record. This keeps the subtraction in
        // SeguirCadena from wrapping and, with the test for zero, its divisions valid.
        if (n == 0 || longitudRegistro_ == 0 || tamanoBloque_ < paradox::kBloqueCabecera + longitudRegistro_ ||
            p > c.size())
            return Fallo(motivo, kMal);
        // Set before the loop because Decodificar already uses it for the field names.
        if (version >= 5) cp850_ = U16(c, 0x6A) == 437 || U16(c, 0x6A) == 850;
        std::size_t desplazamiento = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const auto tipo = static_cast<unsigned char>(c[infos + 2 * k]);
            const std::size_t ancho = static_cast<unsigned char>(c[infos + 2 * k + 1]);
            // Names are zero-terminated and follow one another; p moves past each terminator.
            // Running out of header before a name ends is refused.
            const std::size_t fin = c.find('\0', p);
            if (fin == std::string::npos || ancho == 0) return Fallo(motivo, kMal);
            CampoTabla campo;
            campo.nombre = Decodificar(std::string_view(c).substr(p, fin - p));
            campo.clase = ClaseDe(tipo);
            // Only text fields report a size; the others give 0.
            campo.tamano = tipo == paradox::kAlfa ? static_cast<int>(ancho) : 0;
            campos_.push_back(std::move(campo));
            formatos_.push_back({tipo, desplazamiento, ancho});
            desplazamiento += ancho;
            p = fin + 1;
        }
        // Widths 10, 4 and 8 give offsets 0, 10 and 14, and the record length must be 22. This
        // equality keeps every slice taken in LeerFila within its record.
        return desplazamiento == longitudRegistro_ || Fallo(motivo, kMal);
    }

    // The blocks in chain order with the first row of each; the rows they hold
    // must be the header's count.
    bool SeguirCadena(std::string& motivo) {
        // Only whole blocks count. The header was read from the file in full, so the subtraction
        // cannot go below zero.
        const std::size_t bloques = (tamanoFichero_ - inicioDatos_) / tamanoBloque_;
        const std::size_t cabe = (tamanoBloque_ - paradox::kBloqueCabecera) / longitudRegistro_;
        std::size_t filas = 0;
        // Blocks are numbered from 1 and 0 ends the chain, so block 3 starts two block sizes after
        // inicioDatos_. A table with no rows does not follow the chain at all.
        for (std::size_t b = filasCabecera_ > 0 ? primerBloque_ : 0; b != 0;) {
            char cabeza[paradox::kBloqueCabecera];
            if (b > bloques || orden_.size() >= bloques ||
                std::fseek(f_, static_cast<long>(inicioDatos_ + (b - 1) * tamanoBloque_), SEEK_SET) != 0 ||
                std::fread(cabeza, 1, sizeof cabeza, f_) != sizeof cabeza)
                return Fallo(motivo, "No se puede leer la tabla");
            const std::string_view h(cabeza, sizeof cabeza);
            const auto adicional = static_cast<std::int16_t>(U16(h, 4));
            // The block stores the offset of its last record, not a count, and a negative one
            // means empty. With records of 22 bytes, 44 means three records and 0 means one.
            const std::size_t n = adicional < 0 ? 0 : static_cast<std::size_t>(adicional) / longitudRegistro_ + 1;
            // More records than fit would let LeerFila point past the loaded block.
            if (n > cabe) return Fallo(motivo, "No se puede leer la tabla");
            // Empty blocks are left out, which keeps the first rows strictly increasing for the
            // search in LeerFila.
            if (n > 0) {
                orden_.push_back(b);
                primeras_.push_back(static_cast<int>(filas));
                filas += n;
            }
            b = U16(h, 0);
        }
        if (filas != filasCabecera_ || filas > static_cast<std::size_t>(INT32_MAX))
            return Fallo(motivo, "La cabecera de la tabla no concuerda con el tamaño del archivo");
        filas_ = static_cast<int>(filas);
        return true;
    }

    bool CargarBloque(std::size_t indice, std::string& motivo) {
        bloque_.resize(tamanoBloque_);
        if (std::fseek(f_, static_cast<long>(inicioDatos_ + (orden_[indice] - 1) * tamanoBloque_), SEEK_SET) != 0 ||
            std::fread(bloque_.data(), 1, tamanoBloque_, f_) != tamanoBloque_) {
            // The buffer may be partly overwritten by now, so it must no longer pass for the block
            // loaded before.
            cargado_ = -1;
            return Fallo(motivo, "No se puede leer la tabla");
        }
        cargado_ = static_cast<std::ptrdiff_t>(indice);
        return true;
    }

    std::string Decodificar(std::string_view b) const { return cp850_ ? cp850::Decode(b) : cp1252::Decode(b); }

    // Expects v to be a fresh null value, as LeerFila supplies it; null is recognised on the raw
    // bytes before any conversion.
    void Leer(std::string_view b, unsigned char tipo, ValorTabla& v) const {
        using namespace paradox;
        if (EsNulo(b)) return;
        v.nulo = false;
        switch (tipo) {
            // Text ends at the first zero byte, or fills the whole width when there is none, since
            // min then picks b.size().
            case kAlfa: v.texto = Decodificar(b.substr(0, std::min(b.size(), b.find('\0')))); return;
            case kCorto:
            case kLargo:
            case kAutoIncremento: v.numero = static_cast<double>(LeerEntero(b)); return;
            // Stored days are shifted so that kDiasHastaOle itself becomes 0, which is 30 December
            // 1899.
            case kFecha: v.numero = static_cast<double>(LeerEntero(b)) - kDiasHastaOle; return;
            // Becomes a fraction of a day: half of kMsDia gives 0.5, noon.
            case kHora: v.numero = static_cast<double>(LeerEntero(b)) / kMsDia; return;
            case kMoneda:
            case kNumero: v.numero = LeerReal(b); break;
            // Scaled to days first and shifted afterwards, as kDiasHastaOle counts days; the
            // result still needs the OLE form for moments before 1900.
            case kMomento: v.numero = FechaOleDeDias(LeerReal(b) / kMsDia - kDiasHastaOle); break;
            case kLogico: v.numero = static_cast<unsigned char>(b[0]) == 0x81 ? 1.0 : 0.0; return;
            default: v.nulo = true; return;
        }
        // Reached only by the cases that read a real and break; an infinity or NaN turns into
        // null.
        if (!std::isfinite(v.numero)) v = ValorTabla{};
    }

    std::FILE* f_ = nullptr;
    std::size_t tamanoFichero_ = 0;
    std::vector<CampoTabla> campos_;
    std::vector<Formato> formatos_;
    bool cp850_ = false;
    std::size_t longitudRegistro_ = 0;
    std::size_t inicioDatos_ = 0;
    std::size_t tamanoBloque_ = 0;
    std::size_t primerBloque_ = 0;
    std::size_t filasCabecera_ = 0;
    int filas_ = 0;
    // Block numbers in chain order; primeras_ holds the first row of the block at the same index.
    std::vector<std::size_t> orden_;
    std::vector<int> primeras_;
    std::vector<char> bloque_;
    // Index into orden_ of the block held in bloque_, not its number in the file; -1 when none is
    // loaded.
    std::ptrdiff_t cargado_ = -1;
};

}  // namespace

std::unique_ptr<LectorTabla> AbrirTablaParadox(const std::string& fichero, std::string& motivo) {
    auto l = std::make_unique<LectorParadox>();
    // On failure the unique_ptr destroys the reader, which closes the file.
    if (!l->Abrir(fichero, motivo)) return nullptr;
    return l;
}
