#pragma once
// A grid's selected block written into a named workbook and sheet at a
// given first cell, as the table windows' export description asks: sheet
// number 1 (or less) makes a new workbook holding only that sheet, 2 or
// more appends the sheet to the named workbook and leaves its sheets as
// they were. With the Excel document of the main window open the sheet goes
// into it instead, unsaved.
#include <string>

#include "model/TextoRejilla.h"
#include "output/RejillaTexto.h"

// The name a new workbook is saved under: the first 20 characters, "Tab."
// removed, ".", "=", "[" and "]" as blanks, folder separators as "_", and
// blanks and control characters trimmed; "datos.xls" gives "datos xls".
std::string NombreGuardadoLibroExcel(const std::string& libro);

// Offsets count from 0 (column 0 is A). False, with the reason shown, when
// nothing was written.
bool ExportarSeleccionLibroExcel(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, const std::string& libro,
                                 bool prefijos, int columna, int fila, int numeroHoja, const std::string& hoja);
