// Ordering of code definitions and codes generated from integer ranges.
#include <string_view>

#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/CodComListInterno.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"

namespace {

// Limits the ranges read from the text; the number of codes they produce is checked separately.
constexpr int kMaxRangosGenerados = 2048;

// Takes the text and a position counted from 1, and returns the low and high bounds through the
// last two arguments.
template <class T>
using LectorRango = bool (*)(std::string_view, int&, T&, T&);

// Ordered by the low bounds, then by the high bounds: 1 when a comes first, 2
// when b does, 0 when either does not read or both are equal.
template <class T, class Menor>
int Comparar(const std::string& a, const std::string& b, LectorRango<T> leer, Menor menor) {
    T bajoA{};
    T altoA{};
    T bajoB{};
    T altoB{};
    int pa = 1;
    int pb = 1;
    // Only the start of each definition has to read, as the final positions are not compared with
    // the lengths.
    if (!leer(a, pa, bajoA, altoA) || !leer(b, pb, bajoB, altoB)) return 0;
    // The high bounds matter only when neither low bound is less: "1_5" comes before "3" because 1
    // < 3, and before "1_9" because 5 < 9.
    if (menor(bajoA, bajoB)) return 1;
    if (menor(bajoB, bajoA)) return 2;
    if (menor(altoA, altoB)) return 1;
    if (menor(altoB, altoA)) return 2;
    return 0;
}

// Dates and times are read as doubles too, so one comparison serves all three numeric kinds.
int CompararNumerico(const std::string& a, const std::string& b, LectorRango<double> leer) {
    return Comparar(a, b, leer, [](double x, double y) { return x < y; });
}

}  // namespace

int CompararCodigosNum(const std::string& a, const std::string& b) {
    return CompararNumerico(a, b, TEvaluador::LeerRangoReales);
}

int CompararCodigosFecha(const std::string& a, const std::string& b) {
    return CompararNumerico(a, b, TEvaluador::LeerRangoFechas);
}

int CompararCodigosHora(const std::string& a, const std::string& b) {
    return CompararNumerico(a, b, TEvaluador::LeerRangoHoras);
}

// The open high end is the one character 255, compared as any other text.
int CompararCodigosAlf(const std::string& a, const std::string& b) {
    return Comparar<std::string>(a, b, TEvaluador::LeerRangoCadenas,
                                 [](const std::string& x, const std::string& y) { return cp1252::Compare(x, y) < 0; });
}

// Does nothing when the variable does not exist or the text does not read, and otherwise keeps the
// codes already defined.
void GenerarCodigosDeRangos(int variable, const std::string& texto) {
    TVariable* v = codcom::VariableDeIndice(variable);
    std::vector<double> limites;
    int pos = 1;
    int rangos = kMaxRangosGenerados;
    if (!v || !TEvaluador::LeerListaRangosEnteros(texto, pos, limites, rangos)) return;
    double cuenta = 0.0;
    // The bounds come in pairs: 1_3 and 7 arrive as 1, 3, 7, 7 and count 3 + 1 = 4. Adding in
    // doubles keeps a very wide range from overflowing an integer.
    for (std::size_t i = 0; i + 1 < limites.size(); i += 2) cuenta += limites[i + 1] - limites[i] + 1.0;
    // Tested before the first code is added, so a refused text leaves the variable unchanged.
    // Numbers that repeat or already exist count towards the limit.
    if (cuenta > kMaxCodigosGenerados) {
        MostrarError("Esta utilidad de creación automática de códigos\nestá limitada a 500 códigos.",
                     "Generar códigos");
        return;
    }
    for (std::size_t i = 0; i + 1 < limites.size(); i += 2) {
        for (double k = limites[i]; k <= limites[i + 1]; k += 1.0) {
            const std::string numero = numfmt::FormatFixed(k, 0);
            bool existe = false;
            // The count is read again for each number, so codes just added are seen: 1_3 and 2_4
            // add 1, 2, 3 and 4 once each. Only an identical text blocks a number; a definition
            // "1_5" does not block "3".
            for (int c = 0; c < v->NumCodigos() && !existe; ++c) existe = v->DefinicionCodigo(c) == numero;
            if (!existe) v->AnadirCodigo(numero, numero);
        }
    }
}
