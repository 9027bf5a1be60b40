#pragma once
// The look, layout, copying and row editing of string grids. With conPrefijo
// each cell carries a format prefix ending at its first "F": the text shown is
// what follows it, and the prefix stays in front of any rewritten text.
#include <string>
#include <vector>

class TPropietats;
class TStringGrid;

// Font, colours and lines of the study options; lays the grid out again when
// the font name or size changed.
void AspectoRejilla(TStringGrid& rejilla, bool conPrefijo, const TPropietats& opciones);
// The look, "^" as line breaks in rows 1 and 2, column widths after their
// widest lines (row titles wrapped at 30 characters when too wide) and row
// heights after their tallest cells.
void AjustarRejilla(TStringGrid& rejilla, bool conPrefijo, const TPropietats& opciones);
// Sum of the widths of the first n columns (at most all of them).
int AnchoColumnas(const TStringGrid& rejilla, int n);
// Sizes, fixed cells, widths, heights and texts without prefixes, CR LF as a blank.
void CopiarRejilla(const TStringGrid& origen, TStringGrid& destino);
// The header rows and the selected rows, each with its leading columns, as
// tab-separated text on the clipboard. False (after a warning) when out of memory.
bool CopiarSeleccionRejilla(TStringGrid& rejilla, int columnasFijas, int filasCabecera);
// The dialog grids with a title row 0, an empty last row and, with
// saltarPrimera, the row numbers in column 0.
void InsertarFilasRejilla(TStringGrid& rejilla, bool saltarPrimera, const std::vector<std::string>& lineas, int fila);
void BorrarFilasSeleccionadas(TStringGrid& rejilla);
