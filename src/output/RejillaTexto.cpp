/*
 * Looks up column widths and row heights, falling back to the defaults, and builds a grid from
 * rows of texts.
 */
#include "output/RejillaTexto.h"

int RejillaTexto::Ancho(int columna) const {
    return columna >= 0 && columna < static_cast<int>(anchos.size()) ? anchos[columna] : anchoDefecto;
}

int RejillaTexto::Alto(int fila) const {
    return fila >= 0 && fila < static_cast<int>(altos.size()) ? altos[fila] : altoDefecto;
}

RejillaTexto RejillaDeFilas(const std::vector<std::vector<std::string>>& filas, int columnasFijas, int filasFijas) {
    // Only the first row sets the width; an empty list gives a grid of 0 by 0.
    RejillaTexto r(filas.empty() ? 0 : static_cast<int>(filas[0].size()), static_cast<int>(filas.size()), columnasFijas,
                   filasFijas);
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (std::size_t c = 0; c < filas[f].size(); ++c) r.PonerCelda(static_cast<int>(c), static_cast<int>(f), filas[f][c]);
    return r;
}
