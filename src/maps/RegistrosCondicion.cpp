/*
 * Evaluates a condition and collects the record indexes that satisfy it, in ascending order, by
 * one of two paths depending on whether any record is selected.
 */
#include "maps/RegistrosCondicion.h"

#include <cstdint>

#include "formula/Evaluador.h"
#include "model/VariableFisica.h"
#include "study/EstudioActual.h"

bool RegistrosQueCumplen(const std::string& condicion, std::vector<int>& registros) {
    // Emptied before evaluating, so a failed condition returns no stale indexes; true with an
    // empty list means nothing matched.
    registros.clear();
    TEvaluador evaluador;
    if (NumRegistrosSeleccionados() == 0) {
        bool cumple = false;
        if (!evaluador.EvaluarCondicion(condicion, cumple, TEvaluador::kActual)) return false;
        if (cumple) registros.push_back(RegistroActual());
        return true;
    }
    std::vector<std::uint8_t> cumple;
    if (!evaluador.EvaluarCondicionRegistros(condicion, 0, NumRegistros(), cumple)) return false;
    const TVariableBooleana& seleccion = EstudioActual().Seleccion();
    // The condition was evaluated over every record; the selection filters only here.
    for (int r = 0; r < static_cast<int>(cumple.size()); ++r)
        if (cumple[static_cast<std::size_t>(r)] && seleccion.Valor(r)) registros.push_back(r);
    return true;
}
