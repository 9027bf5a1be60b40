#pragma once
// "Ordenar registros" without its window: every record of the study reordered
// by key variables in one direction, the blank, "&" and "-" answers set apart
// from the values (after them ascending, before them descending), whole
// records moving; the selection's condition applied again afterwards, since
// the active flags stay with the positions, and the data grid redrawn.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloOrdenar = "Ordenar registros";

const TDescriptorDialogo& DescriptorOrdenar();

class TOrdenar {
public:
    std::vector<int> Claves{};  // the key variables, first key first
    bool Ascendente = true;

    // The refusal of an accept without keys, or none.
    std::optional<TRechazoDialogo> Validar() const;
    // Sorts every record, marks the study modified, selects again and redraws the grid.
    bool OrdenarRegistros() const;
    // The checks, the sort and the window's steps.
    bool Aceptar(AccionesAceptacion interfaz = {}) const;
};
