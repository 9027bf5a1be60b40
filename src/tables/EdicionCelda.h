#pragma once
// Retyping a heading cell of a table window: which cells may be edited, and
// the cell text that an edit writes. The new content goes behind the cell's
// own style prefix, or behind "F" when the cell had none, so that a typed
// text is never read as a prefix ("Fecha" stays "Fecha").
#include <string>
#include <string_view>
#include <vector>

// The cell (columna, fila) of a grid of kind tipo (0 to 3) with the given
// fixed columns and rows may be edited. Body cells never may; in a cross
// table with a total column neither may the total column and the base row.
bool CeldaEditable(int tipo, bool sinColumnaTotal, int columnasFijas, int filasFijas, int columnas, int filas,
                   int columna, int fila);
// The lines the editor opens with: the content split at CR, each trimmed.
std::vector<std::string> LineasEdicion(std::string_view texto);
// The cell text after an edit: the prefix (or "F") and the typed lines
// trimmed as a whole and joined by CR.
std::string TextoEditado(std::string_view anterior, std::string_view escrito);
