#pragma once
// The texts of the body cells and of the total column of a general cross
// table, without their style prefixes: counts, the vertical, horizontal and
// total percentages, expected frequencies, chi-square contributions,
// residuals, the chi-square marks "<" and ">", the "±" of confidence
// intervals, the percentages of statistic cells, dates and times, and the
// significance letters as the last line. Lines are separated by CR. A
// failure beeps with its internal error number and gives an empty text.
#include <string>

#include "tabulation/Tabulacion.h"

class ContextoRejilla;

// The body cell of a column cell and a row cell; baseCol is the last column
// block up to the cell's own (in display order) that has a base, or null.
std::string TextoCelda(ContextoRejilla& c, const TDefCabTabVar& bloqueCol, const TDefCabTabVar& bloqueFil,
                       int decPor, int decEst, const TDefCabTab& celdaFil, const TDefCabTab& celdaCol,
                       const TDefCabTabVar* baseCol);
// The total-column cell of a row cell.
std::string TextoCeldaTotal(ContextoRejilla& c, const TDefCabTabVar& bloqueFil, const TDefCabTab& celdaFil,
                            int decPor, int decEst);
// Dates and times of statistic cells of date and time variables (tipoFila the
// row cell's statistic type, 0 for a code row); true when the rule applied.
bool ReglaFechas(std::string& texto, int tipoVariable, int tipoFila, double v);
