/*
 * Computes row count, cell texts and column widths for a grid of variables, and keeps a short
 * buffer of the last typed letters. Measuring is left to the caller's function, so no font or
 * widget is needed here.
 */
#include "variables/TablaVariables.h"

#include <algorithm>

#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kMaxLetras = 5;
constexpr int kMargenColumna = 10;
constexpr std::array<int, 3> kAnchosMinimos = {120, 100, 230};

}  // namespace

// Three variables give 4 rows; none still gives 2, the header and a blank row.
int FilasTablaVariables(int numVariables) { return numVariables > 0 ? numVariables + 1 : 2; }

std::string TextoColumnaVariable(const TVariable& variable, int columna) {
    std::string texto;
    switch (columna) {
        case 1:
            texto = variable.Nombre();
            break;
        case 2:
            TextoTipoVariable(variable.TipoVisual(), texto);
            break;
        case 3:
            texto = variable.Texto();
            break;
        default:
            break;
    }
    return texto;
}

std::array<int, 3> AnchosColumnasVariables(const TEstudi& estudio,
                                           const std::function<int(const std::string&)>& ancho) {
    std::array<int, 3> anchos = kAnchosMinimos;
    for (int v = 0; v < estudio.NumVariables(); ++v) {
        const TVariable* variable = estudio.Variable(v);
        if (variable == nullptr) continue;
        for (std::size_t c = 0; c < anchos.size(); ++c)
            anchos[c] = std::max(anchos[c], ancho(TextoColumnaVariable(*variable, static_cast<int>(c) + 1)));
    }
    // The margin is added once, after the maxima are settled: with no variables the widths are
    // 130, 110 and 240.
    for (int& a : anchos) a += kMargenColumna;
    return anchos;
}

void AnadirLetraAcceso(std::string& letras, const std::string& caracter) {
    if (cp1252::Length(letras) >= kMaxLetras) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the first letter goes whole:
        // "DOXAN" plus "S" becomes "OXANS".
        std::size_t siguiente = 1;
        while (siguiente < letras.size() && (static_cast<unsigned char>(letras[siguiente]) & 0xC0) == 0x80)
            ++siguiente;
        letras.erase(0, siguiente);
    }
    letras += caracter;
}
