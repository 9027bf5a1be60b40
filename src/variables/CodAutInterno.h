#pragma once
// Helpers of the automatic coding sources: the record pass over the active
// selection, the variable behind a synonym, and the answers of a multiple
// variable without a text round trip.
#include <cstdint>
#include <span>
#include <string>

#include "shell/ShellServices.h"
#include "study/Estudi.h"

namespace codaut {

// The variable itself, or a synonym's target; null out of range.
const TVariable* Resuelta(const TEstudi& e, int indice);
// The numbers typed at the record (the marks are negative); empty for other kinds.
std::span<const std::int32_t> NumerosMultiple(const TEstudi& e, int indice, int registro);

// Runs leer(record) on every record of the active selection in order, each
// made current first, with the progress display under the caption.
template <class F>
void RecorrerSeleccion(TEstudi& e, const std::string& progreso, F leer);

}  // namespace codaut

template <class F>
void codaut::RecorrerSeleccion(TEstudi& e, const std::string& progreso, F leer) {
    TformBarPro::Iniciar(progreso, e.NumRegistrosSeleccionados());
    if (e.PrimerSeleccionado()) {
        do {
            leer(e.RegistroActual());
            TformBarPro::Avanzar();
        } while (e.SiguienteSeleccionado());
    }
    TformBarPro::Terminar();
}
