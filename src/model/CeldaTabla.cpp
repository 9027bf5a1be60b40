/*
 * Splits a cell's text into style and content with one left-to-right scan in LeerEstiloCelda. The
 * other functions cut the text at the prefix length it returns, so they agree on where the content
 * starts.
 */
#include "model/CeldaTabla.h"

#include "platform/Cp1252.h"

namespace {

// Its leading "F" would otherwise count as a complete prefix and leave "recuencia" as content.
constexpr std::string_view kSinPrefijo = "Frecuencia";
constexpr std::size_t kDigitosColor = 6;

int Hexadecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The colour of the six digits at texto[i]; -1 when they are not six digits.
std::int32_t Color(std::string_view texto, std::size_t i) {
    if (texto.size() < i + kDigitosColor) return -1;
    int v[kDigitosColor];
    for (std::size_t k = 0; k < kDigitosColor; ++k)
        if ((v[k] = Hexadecimal(texto[i + k])) < 0) return -1;
    return ColorCelda(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

}  // namespace

// "CNFTotal" gives centre, bold and a prefix length of 3, so the content is "Total".
EstiloCelda LeerEstiloCelda(std::string_view texto) {
    EstiloCelda e;
    if (texto == kSinPrefijo) return e;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        switch (texto[i]) {
            case 'F': e.largoPrefijo = i + 1; return e;
            case 'C': e.alineacion = AlineacionCelda::Centro; break;
            case 'D': e.alineacion = AlineacionCelda::Derecha; break;
            case 'N': e.negrita = true; break;
            case 'U': e.cursiva = true; break;
            case 'K': e.fondoFijo = true; break;
            case 'T':
            case 'R': {
                const std::int32_t color = Color(texto, i + 1);
                // Drops the styles gathered so far too: in "CTotal" the "T" has no six digits, so
                // nothing is prefix.
                if (color < 0) return EstiloCelda{};
                (texto[i] == 'T' ? e.colorTexto : e.colorFondo) = color;
                // Skips the digits, since an "F" among them would end the prefix early.
                i += kDigitosColor;
                break;
            }
            default: return EstiloCelda{};
        }
    }
    // No "F" was found, so the letters are content.
    return EstiloCelda{};
}

std::string_view PrefijoCelda(std::string_view texto) { return texto.substr(0, LeerEstiloCelda(texto).largoPrefijo); }

std::string_view ContenidoCelda(std::string_view texto) { return texto.substr(LeerEstiloCelda(texto).largoPrefijo); }

std::string ContenidoCopiado(std::string_view texto) {
    return cp1252::Left(ContenidoCelda(texto), kMaxCaracteresCeldaCopiada);
}
