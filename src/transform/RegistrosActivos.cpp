#include "transform/RegistrosActivos.h"

#include <algorithm>
#include <cstdint>

#include "formula/Evaluador.h"
#include "model/VariableFisica.h"
#include "study/Estudi.h"

std::vector<int> RegistrosActivos(TEstudi& estudio, const std::string& condicion, bool& compila) {
    std::vector<std::uint8_t> cumple;
    compila = condicion.empty() || RegistrosQueCumplen(estudio, condicion, cumple);
    std::vector<int> registros;
    if (!compila) return registros;
    const std::vector<std::uint8_t>& seleccion = estudio.Seleccion().Bytes();
    const std::size_t n = std::min(seleccion.size(), static_cast<std::size_t>(estudio.NumRegistros()));
    for (std::size_t r = 0; r < n; ++r)
        if (seleccion[r] == TVariableBooleana::kVerdadero && (condicion.empty() || (r < cumple.size() && cumple[r])))
            registros.push_back(static_cast<int>(r));
    return registros;
}
