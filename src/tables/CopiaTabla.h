#pragma once
// What a table window puts on the clipboard: the selected body cells alone,
// or with the column and row headers ("Copiar especial"). Cells are taken
// after their style prefix, at most 1000 characters; tabs between cells,
// CR LF after every line, the last one too.
#include <string>

#include "model/TextoRejilla.h"
#include "output/RejillaTexto.h"

// The selected cells as they stand (CR and LF inside a cell kept).
std::string TextoCopiaSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion);

// The fixed rows, then the selected rows, each with its fixed columns first.
// In the fixed columns CR becomes a blank. In the selected columns a text
// whose first line reads as a number (decimal separator given) has its CRs
// turned into blanks, any other loses them; header rows also lose their LFs.
std::string TextoCopiaEspecial(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, char decimal);

// What "Pasar a la página de resultados" sends: the fixed rows and columns
// with the selected body block, every cell after its style prefix and each
// CR LF pair (or lone CR or LF) made one blank. Widths follow the columns taken.
RejillaTexto RejillaSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion);
