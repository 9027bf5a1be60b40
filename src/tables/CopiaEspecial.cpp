/*
 * Writes the fixed rows and then the selected rows through one line writer, which tells the rule
 * what part each cell belongs to.
 */
#include "tables/CopiaEspecial.h"

#include "tables/CeldaTabla.h"

namespace {

void Linea(const RejillaTexto& r, int fila, int col0, int col1, bool fija, const ReglaCopia& regla, std::string& s) {
    // Cells where fixed rows and fixed columns cross count as FilaFija.
    for (int c = 0; c < r.columnasFijas && c < r.Columnas(); ++c)
        s += regla(ContenidoCopiado(r.Celda(c, fila)), fija ? ParteCopia::FilaFija : ParteCopia::CeldaFija) + '\t';
    for (int c = col0; c <= col1 && c < r.Columnas(); ++c) {
        if (c > col0) s += '\t';
        s += regla(ContenidoCopiado(r.Celda(c, fila)), fija ? ParteCopia::FilaFija : ParteCopia::Seleccion);
    }
    s += "\r\n";
}

}  // namespace

std::string CopiaEspecial(const RejillaTexto& r, int fila0, int fila1, int col0, int col1, const ReglaCopia& regla) {
    std::string s;
    for (int f = 0; f < r.filasFijas && f < r.Filas(); ++f) Linea(r, f, col0, col1, true, regla, s);
    // Only the upper ends are limited to the grid, so the caller must pass starts that are not
    // negative.
    for (int f = fila0; f <= fila1 && f < r.Filas(); ++f) Linea(r, f, col0, col1, false, regla, s);
    return s;
}
