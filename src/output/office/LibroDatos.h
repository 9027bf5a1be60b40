#pragma once
// Workbooks that exchange data: the current study saved as data sheets (see
// HojasEstudio.h) into a new workbook or appended to an existing one, whose
// sheets stay as they were; and a workbook's sheet names and a block of one
// sheet, read through the import's workbook reader.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

// A sheet holds 1048576 rows: the header and at most this many records.
inline constexpr int kMaxRegistrosHojaExcel = 1048575;
inline constexpr const char* kTituloMsExcel = "MS Excel";

struct InformeLibroEstudio {
    std::string motivo;    // why it failed
    int fechasVacias = 0;  // dates no sheet can show, written empty
    std::string ruta;      // the file written
};

// The current study as sheets of data in the file, appended to it when it
// exists; false with the reason, the file then as it was.
bool GuardarEstudioEnExcel(const std::string& fichero, InformeLibroEstudio& informe);

// The Excel kind of Save As: a ".xls" name is refused with the offer to write
// ".xlsx" beside it; then the save, under "Guardando datos...", and its
// information or error box. True when the workbook was written.
bool ExportarEstudioExcel(const std::string& fichero);

// The sheet names of the workbook, in order; false when it does not open.
bool ListarHojasExcel(const std::string& fichero, std::vector<std::string>& hojas);
// The block (from 1, inclusive) of the named sheet into the grid, the column
// letters in row 0 and the row numbers in column 0; false on any failure.
bool LeerBloqueExcel(const std::string& fichero, const std::string& hoja, RejillaTexto& rejilla, int primeraColumna,
                     int primeraFila, int ultimaColumna, int ultimaFila);
