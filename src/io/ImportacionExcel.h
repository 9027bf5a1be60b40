#pragma once
// The Excel import: a rectangle of one sheet becomes a study, one variable
// per column (named from the first row or "VAR" + n) and one record per row,
// each variable taking the type most of its first cells suggest.
#include <string>

#include "io/LibroExcel.h"

class TEstudi;

inline constexpr const char* kTituloImportarExcel = "Importar datos de Excel";

// A column of one or two letters: "A" 1 ... "IV" 256; -1 for anything else.
int IndiceColumnaLetras(const std::string& letras);

// The range as typed in the dialog.
struct RangoExcel {
    std::string colIni = "A";
    std::string filIni = "1";
    std::string colFin = "J";
    std::string filFin = "10";
};

// Checks the range in the dialog's order, showing the first problem; the
// numbers (1-based) when it is sound. The caption of a row that is no number
// is "Rangos" in Aceptar and "Rango" in the preview.
bool ValidarRangoExcel(const RangoExcel& r, bool aceptar, int& colIni, int& filIni, int& colFin, int& filFin);

// The type of a column from its sampled cells: the type code (TipoValorTexto)
// most of them give, a tie to the smaller code; 0, 5 or none give 5.
int TipoMayoritario(const RangoCeldas& celdas, int columna, int desde);

// Builds the study from the cells: names from the first row when asked.
// Values that do not fit their column's type are left empty and reported
// with the row and column of the first one. The study should be fresh.
bool ImportarExcel(TEstudi& e, const RangoCeldas& celdas, bool nombresPrimeraFila, const std::string& fichero,
                   int colIni, int filIni);
