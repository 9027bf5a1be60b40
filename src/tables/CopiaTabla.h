#pragma once
// What a table window puts on the clipboard: the selected body cells alone,
// or with the column and row headers ("Copiar especial"). Cells are taken
// after their style prefix, at most 1000 characters; tabs between cells,
// CR LF after every line, the last one too. A selection reaching into the
// headers is cut to the body.
#include <functional>
#include <string>

#include "model/TextoRejilla.h"
#include "output/RejillaTexto.h"

// The selected cells as they stand (CR and LF inside a cell kept).
std::string TextoCopiaSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion);

// "Copiar especial": every fixed row, then every selected row; each line the
// row's fixed cells each followed by a tab, then its selected cells joined
// by tabs, then CR LF. Each cell's content goes through the window's own
// rule for the line breaks of its part of the grid: Esquina a fixed column
// of a fixed row, FilaFija a selected column of a fixed row, CeldaFija a
// fixed column of a selected row, Seleccion a selected cell.
enum class ParteCopia { Esquina, FilaFija, CeldaFija, Seleccion };
using ReglaCopia = std::function<std::string(std::string contenido, ParteCopia parte)>;
std::string CopiaEspecial(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, const ReglaCopia& regla);

// The rule of the general and summary tables: in the fixed columns CR
// becomes a blank; in the selected columns a text whose first line reads as
// a number (decimal separator given) has its CRs turned into blanks, any
// other loses them; the fixed rows' selected cells also lose their LFs.
ReglaCopia ReglaCopiaNumeros(char decimal);

// What "Pasar a la página de resultados" sends: the fixed rows and columns
// with the selected body block, every cell after its style prefix and each
// CR LF pair (or lone CR or LF) made one blank. Widths follow the columns taken.
RejillaTexto RejillaSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion);
