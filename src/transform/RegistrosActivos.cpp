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
    const bool todos = condicion.empty();
    std::size_t n = std::min(seleccion.size(), static_cast<std::size_t>(estudio.NumRegistros()));
    // Records past the flags of the condition do not meet it.
    if (!todos) n = std::min(n, cumple.size());
    // Every record is stored and the count moves past those taken, with no branch on the flags.
    registros.resize(n);
    std::size_t tomados = 0;
    for (std::size_t r = 0; r < n; ++r) {
        registros[tomados] = static_cast<int>(r);
        const bool cumplido = todos || cumple[r] != 0;
        tomados += static_cast<std::size_t>(seleccion[r] == TVariableBooleana::kVerdadero) & static_cast<std::size_t>(cumplido);
    }
    registros.resize(tomados);
    return registros;
}
