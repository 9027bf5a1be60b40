#pragma once
// "Copiar especial" of the table windows: every fixed row, then every
// selected row; each line the row's fixed cells each followed by a tab, then
// its selected cells joined by tabs, then CR LF. Cells give their content
// after the prefix (at most 1000 characters), passed through the window's
// own rule for the line breaks of fixed rows, fixed cells and body cells.
#include <functional>
#include <string>

#include "output/RejillaTexto.h"

enum class ParteCopia { FilaFija, CeldaFija, Seleccion };
using ReglaCopia = std::function<std::string(std::string contenido, ParteCopia parte)>;

// The selected block runs over rows fila0..fila1 and columns col0..col1.
std::string CopiaEspecial(const RejillaTexto& rejilla, int fila0, int fila1, int col0, int col1,
                          const ReglaCopia& regla);
