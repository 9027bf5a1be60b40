/*
 * Cuts result grids down to report tables, writes a table page to the results output and records
 * the column and row groups of a print.
 */
#include "multivariate/TablasInforme.h"

#include <algorithm>
#include <vector>

#include "stats/SalidaEstadisticos.h"

RejillaTexto ColumnasInforme(const RejillaTexto& g, int desde, int n) {
    std::vector<int> columnas = {0, 1, 2};
    // For desde 5 and n 2 the source columns are 0, 1, 2, 5 and 6.
    for (int k = 0; k < n; ++k) columnas.push_back(desde + k);
    // Row 0 of g is dropped, so both row counts shrink by one, but never below 0.
    RejillaTexto r(static_cast<int>(columnas.size()), std::max(g.Filas() - 1, 0), 3, std::max(g.filasFijas - 1, 0));
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        r.anchos.push_back(g.Ancho(columnas[c]));
        for (int f = 1; f < g.Filas(); ++f) r.PonerCelda(static_cast<int>(c), f - 1, g.Celda(columnas[c], f));
    }
    return r;
}

void InformePaginaTabla(SalidaEstadisticos& salida, const std::string& titulo, const std::string& nombre,
                        const RejillaTexto& g) {
    const BloqueSalida bloque(salida, 1);
    if (!titulo.empty()) salida.AgregarTitulo(titulo);
    salida.AgregarSubtitulo(nombre);
    salida.AgregarTabla(g, "", nombre, titulo.empty());
}

void GruposImpresion(PeticionImpresion& p, const RejillaTexto& g, std::initializer_list<int> columnas, bool filasNombradas) {
    for (int c : columnas)
        if (c < g.Columnas()) p.listas.iniciosGruposColumna.push_back(c);
    if (filasNombradas)
        for (int f = g.filasFijas; f < g.Filas(); ++f)
            if (!g.Celda(0, f).empty()) p.listas.iniciosGruposFila.push_back(f);
    // One tag of -1 per row group keeps the two lists the same length.
    p.listas.tagsGruposFila.assign(p.listas.iniciosGruposFila.size(), -1);
}
