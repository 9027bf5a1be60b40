#pragma once
// The table windows' export description: a text file whose first non-empty
// line is "EXPORTAR EXCEL", then lines "KEY=value" up to "FIN" naming the
// workbook ("NOM_LIBRO"), the sheet ("NOM_HOJA"), the sheet number
// ("NUM_HOJA"), the first row ("PRI_FILA", from 1) and the first column
// ("PRI_COL", letters). Lines are trimmed and upper-cased; other keys are
// ignored, missing ones leave an empty name or 0.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

struct DescripcionExportacionExcel {
    std::string libro;
    std::string hoja;
    int numeroHoja = 0;
    int primeraFila = 0;
    int primeraColumna = 0;  // 0 for A; -1 for letters that name no column
};

// False when the first non-empty line is not "EXPORTAR EXCEL".
bool LeerDescripcionExportacionExcel(const std::vector<std::string>& lineas, DescripcionExportacionExcel& d);

// Abrirmac: the file read and the whole grid, without its style prefixes,
// exported as it says. A file that is no description gets the message under
// the window's caption and exports nothing. False when nothing was exported.
bool AbrirmacTabla(const std::string& fichero, const std::string& titulo, const RejillaTexto& rejilla);
