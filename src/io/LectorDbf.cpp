/*
 * Opens a dBase table in two passes over the same file: the raw header bytes are checked for
 * consistent sizes first, and only then does shapelib open it. The check also yields the header's
 * language byte, which together with a .cpg file decides how text is decoded. The resulting reader
 * owns the shapelib handle, fixes its field list once on construction and then answers rows by
 * number in any order. Each cell is converted according to its field's class, and whatever cannot
 * be converted becomes a null value instead of failing the row.
 */
#include "io/LectorDbf.h"

#include <shapefil.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/Cp850.h"
#include "shell/Traduccion.h"

namespace {

enum class PaginaCodigos { Windows1252, Oem850, Utf8 };

// Works on the upper-cased text, so "utf-8" and "UTF-8" match alike. Matching is by substring:
// "CP850" gives Oem850, while "1252", an empty text or an unknown name falls through to
// Windows1252.
PaginaCodigos PaginaDeTexto(const std::string& texto) {
    const std::string t = cp1252::Upper(texto);
    if (t.find("UTF-8") != std::string::npos || t.find("UTF8") != std::string::npos || t.find("65001") != std::string::npos)
        return PaginaCodigos::Utf8;
    if (t.find("850") != std::string::npos) return PaginaCodigos::Oem850;
    return PaginaCodigos::Windows1252;
}

// A .cpg file that opens decides alone: even when its text names no known page the result is
// Windows1252, and the language byte is not consulted.
PaginaCodigos PaginaDe(const std::string& fichero, std::uint8_t idioma) {
    std::filesystem::path cpg(fichero);
    cpg.replace_extension(".cpg");
    if (std::ifstream in{cpg}; in) {
        const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return PaginaDeTexto(texto);
    }
    if (idioma == 0x02) return PaginaCodigos::Oem850;
    return PaginaCodigos::Windows1252;
}

// Little-endian: the loop starts at the last byte, the most significant. The bytes 41 01 (hex)
// give 0x0141 = 321. At most four bytes fit the result.
std::uint32_t Entero(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | p[k];
    return v;
}

// The header's sizes against the file: the field descriptors within the
// header, the record length the fields' widths, the rows within the file.
bool CabeceraCorrecta(const std::string& fichero, std::uint8_t& idioma, std::string& motivo) {
    // The error_code overload keeps file_size from throwing on a missing file; ec is tested
    // together with the stream below.
    std::error_code ec;
    const auto tamano = std::filesystem::file_size(fichero, ec);
    std::ifstream in(fichero, std::ios::binary);
    unsigned char cabecera[32] = {};
    if (ec || !in || !in.read(reinterpret_cast<char*>(cabecera), sizeof cabecera)) {
        motivo = Traducir("El fichero no se puede leer");
        return false;
    }
    idioma = cabecera[29];
    const std::uint32_t filas = Entero(cabecera + 4, 4);
    const std::uint32_t largoCabecera = Entero(cabecera + 8, 2);
    const std::uint32_t largoFila = Entero(cabecera + 10, 2);
    // A header needs its 32 fixed bytes plus at least the terminator, hence 33. Keeping
    // largoCabecera within tamano also stops the subtraction in the final test from wrapping below
    // zero.
    const bool tamanosPosibles = largoCabecera >= 33 && largoCabecera <= tamano && largoFila >= 1;
    // Starts at 1 because each record begins with a deletion flag byte that belongs to no field.
    std::uint32_t anchos = 1;
    std::uint32_t campos = 0;
    for (std::uint32_t desde = 32; tamanosPosibles && desde + 32 <= largoCabecera; desde += 32, ++campos) {
        unsigned char campo[32];
        // One byte is read first because 0x0D ends the descriptor list, and fewer than 31 bytes
        // may follow it.
        if (!in.read(reinterpret_cast<char*>(campo), 1) || campo[0] == 0x0D) break;
        if (!in.read(reinterpret_cast<char*>(campo + 1), 31)) break;
        // Byte 16 of a descriptor is the field's width. Fields of 10 and 8 give 1 + 10 + 8 = 19,
        // which must equal the header's record length.
        anchos += campo[16];
    }
    // The product is taken in 64 bits, since a row count and a record length can overflow 32.
    // Bytes left over after the last row are accepted.
    const bool correcta = tamanosPosibles && campos > 0 && anchos == largoFila &&
                          static_cast<std::uint64_t>(filas) * largoFila <= tamano - largoCabecera;
    if (!correcta) motivo = Traducir("La cabecera del fichero no concuerda con su contenido");
    return correcta;
}

// Owns the handle and closes it on destruction; copying is deleted because two copies would close
// it twice.
class LectorDbf : public LectorTabla {
public:
    LectorDbf(DBFHandle dbf, PaginaCodigos pagina) : dbf_(dbf), pagina_(pagina) {
        const int n = DBFGetFieldCount(dbf_);
        for (int i = 0; i < n; ++i) {
            char nombre[XBASE_FLDNAME_LEN_READ + 1] = {};
            int ancho = 0;
            int decimales = 0;
            DBFGetFieldInfo(dbf_, i, nombre, &ancho, &decimales);
            // Names go through Texto, which depends on pagina_ being set already. The position in
            // campos_ is shapelib's field index, and Leer relies on that.
            campos_.push_back({Texto(nombre), Clase(DBFGetNativeFieldType(dbf_, i), ancho, decimales), ancho});
        }
    }
    ~LectorDbf() override { DBFClose(dbf_); }
    LectorDbf(const LectorDbf&) = delete;
    LectorDbf& operator=(const LectorDbf&) = delete;

    const std::vector<CampoTabla>& Campos() const override { return campos_; }
    int NumFilas() const override { return DBFGetRecordCount(dbf_); }

    bool LeerFila(int fila, std::vector<ValorTabla>& valores, std::string& motivo) override {
        if (fila < 0 || fila >= NumFilas()) {
            motivo = Traducir("No existe la fila");
            return false;
        }
        valores.resize(campos_.size());
        for (std::size_t i = 0; i < campos_.size(); ++i) Leer(fila, static_cast<int>(i), valores[i]);
        return true;
    }

private:
    static ClaseCampo Clase(char tipo, int ancho, int decimales) {
        switch (tipo) {
            case 'C': return ClaseCampo::Texto;
            // An N field of width 10 with no decimals is Entero; with 2 decimals, or 19 wide, it
            // is Real.
            case 'N': return decimales == 0 && ancho <= 18 ? ClaseCampo::Entero : ClaseCampo::Real;
            case 'F': return ClaseCampo::Real;
            case 'L': return ClaseCampo::Booleano;
            case 'D': return ClaseCampo::Fecha;
            default: return ClaseCampo::Desconocido;
        }
    }

    std::string Texto(std::string_view bytes) const {
        switch (pagina_) {
            case PaginaCodigos::Utf8: return std::string(bytes);
            case PaginaCodigos::Oem850: return cp850::Decode(bytes);
            case PaginaCodigos::Windows1252: break;
        }
        return cp1252::Decode(bytes);
    }

    void Leer(int fila, int i, ValorTabla& v) const {
        const CampoTabla& c = campos_[static_cast<std::size_t>(i)];
        v = ValorTabla{};
        // Returning here leaves the fresh ValorTabla, which stands for null; later cases start
        // from non-null and may set it back.
        if (c.clase == ClaseCampo::Desconocido || DBFIsAttributeNULL(dbf_, fila, i)) return;
        v.nulo = false;
        switch (c.clase) {
            case ClaseCampo::Texto: {
                // The text is copied at once because shapelib hands back its own buffer, which a
                // later read may reuse.
                std::string t = Texto(DBFReadStringAttribute(dbf_, fila, i));
                while (!t.empty() && t.back() == ' ') t.pop_back();
                v.texto = std::move(t);
                break;
            }
            case ClaseCampo::Booleano: {
                const char* l = DBFReadLogicalAttribute(dbf_, fila, i);
                // A missing pointer becomes '?', which is none of the four accepted letters and so
                // ends as null. Lower-case letters count too.
                const char c0 = l ? static_cast<char>(std::toupper(static_cast<unsigned char>(l[0]))) : '?';
                v.nulo = c0 != 'T' && c0 != 'Y' && c0 != 'F' && c0 != 'N';
                v.numero = c0 == 'T' || c0 == 'Y' ? 1.0 : 0.0;
                break;
            }
            case ClaseCampo::Fecha: {
                const std::string t = DBFReadStringAttribute(dbf_, fila, i);
                int a = 0, m = 0, d = 0;
                // "20240315" splits into 2024, 3 and 15. Shorter text, fewer than three numbers or
                // a date that CodificarFecha refuses gives null.
                v.nulo = t.size() < 8 || std::sscanf(t.c_str(), "%4d%2d%2d", &a, &m, &d) != 3 ||
                         !CodificarFecha(a, m, d, v.numero);
                break;
            }
            // Only Entero and Real get here, as unknown fields have returned above.
            default: v.numero = DBFReadDoubleAttribute(dbf_, fila, i); break;
        }
    }

    DBFHandle dbf_;
    PaginaCodigos pagina_;
    std::vector<CampoTabla> campos_;
};

}  // namespace

std::unique_ptr<LectorTabla> AbrirTablaDbf(const std::string& fichero, std::string& motivo) {
    std::uint8_t idioma = 0;
    // Must come before DBFOpen, and fills idioma for the choice of code page below.
    if (!CabeceraCorrecta(fichero, idioma, motivo)) return nullptr;
    DBFHandle dbf = DBFOpen(fichero.c_str(), "rb");
    if (!dbf) {
        motivo = Traducir("El fichero no es una tabla dBase");
        return nullptr;
    }
    return std::make_unique<LectorDbf>(dbf, PaginaDe(fichero, idioma));
}
