/*
 * Keeps one opener for the whole process in a function-local static, so it exists before its first
 * use from anywhere.
 */
#include "tables/MostrarTabla.h"

#include <utility>

namespace {

AbridorTablaGeneral& Abridor() {
    static AbridorTablaGeneral abridor;
    return abridor;
}

}  // namespace

void InstalarAbridorTablaGeneral(AbridorTablaGeneral abridor) { Abridor() = std::move(abridor); }

bool MostrarTablaGeneral(TTabulacion* tabla) { return tabla && Abridor() && Abridor()(tabla); }
