/*
 * Puts an analysis's results into the study in two steps: the variable is created empty, then the
 * index returned is used to write its whole column at once.
 */
#include "multivariate/VariablesAnalisis.h"

#include <new>

#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kLongitudVariableAnalisis = 8;

}  // namespace

int CrearVariableAnalisis(const std::string& raiz, const std::string& etiqueta, int decimales) {
    const int v = CrearVariable(NombreVariableLibre(raiz), 3);
    if (v < 0) throw std::bad_alloc();
    TVariable& var = *VariablePorIndice(v)->Objeto;
    var.SetTexto(etiqueta);
    var.Longitud = kLongitudVariableAnalisis;
    var.SetDecimales(decimales);
    VaciarVariable(v);
    return v;
}

void EscribirValoresAnalisis(int variable, const std::vector<int>& registros,
                             const std::function<double(std::size_t fila)>& valor, int decimales) {
    // The column starts as all dashes, so a record that no row names keeps the dash.
    std::vector<double> columna(static_cast<std::size_t>(NumRegistros()), kMarcaGuion);
    // Each entry of registros must lie in 0 .. NumRegistros() - 1; if a record repeats, the later
    // row wins.
    for (std::size_t k = 0; k < registros.size(); ++k)
        columna[static_cast<std::size_t>(registros[k])] = numfmt::RoundHalfAway(valor(k), decimales);
    EstudioActual().EscribirNumeros(variable, 0, columna);
}
