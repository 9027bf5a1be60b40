#include "multivariate/TablasInforme.h"

#include <algorithm>
#include <vector>

RejillaTexto ColumnasInforme(const RejillaTexto& g, int desde, int n) {
    std::vector<int> columnas = {0, 1, 2};
    for (int k = 0; k < n; ++k) columnas.push_back(desde + k);
    RejillaTexto r(static_cast<int>(columnas.size()), std::max(g.Filas() - 1, 0), 3, std::max(g.filasFijas - 1, 0));
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        r.anchos.push_back(g.Ancho(columnas[c]));
        for (int f = 1; f < g.Filas(); ++f) r.PonerCelda(static_cast<int>(c), f - 1, g.Celda(columnas[c], f));
    }
    return r;
}
