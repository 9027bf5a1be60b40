/*
 * Colours a value by scanning the class breaks in order, falling back to the no-data brush when no
 * class takes it.
 */
#include "maps/PresentadorTematico.h"

int PresentadorTematico::ClaseDe(double valor) const {
    if (valor == noDataValue) return -1;
    // With breaks 10 and 20, a value of 10 gives class 0, 10.5 gives class 1 and 21 none.
    for (std::size_t i = 0; i < clases.size(); ++i)
        if (clases[i].breakValue >= valor) return static_cast<int>(i);
    return -1;
}

std::int32_t PresentadorTematico::ColorDe(double valor) const {
    const int c = ClaseDe(valor);
    return c < 0 ? noDataBrush : clases[static_cast<std::size_t>(c)].breakBrush;
}
