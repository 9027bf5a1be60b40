#pragma once
// The text export of a numbered result window's grid: appended to the
// caller's path + ".txt" (+ "_otros.txt" when the export mode asks for a
// file per figure), the file made when missing. The text is a line with
// the window's caption; one line per grid row, the fixed rows first, each
// fixed cell followed by a tab and the other cells joined by tabs; then an
// empty line. Cells lose their style prefix; a line break (CR, LF or CR LF)
// in a fixed cell of a data row becomes a blank, any other is removed.
#include <string>

#include "output/RejillaTexto.h"
#include "tables/ExportarTexto.h"

std::string TextoExportacionResultado(const std::string& titulo, const RejillaTexto& rejilla);

ResultadoExportacion ExportarRejillaResultado(const std::string& base, int modo, const std::string& titulo,
                                              const RejillaTexto& rejilla);
