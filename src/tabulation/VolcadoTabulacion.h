#pragma once
// The canonical text of a table: its sizes and title, every block with its
// cells and kinds, the display orders and the matrix with 17 significant
// digits, one line per matrix row. Two tables with the same text are the same
// table; tests keep these texts as golden files.
#include <string>

class TTabulacion;

std::string VolcadoTabulacion(const TTabulacion& tabla);
