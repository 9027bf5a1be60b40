/*
 * Formats general numbers and percentages with the regional separator; 3 of 8 at one decimal gives
 * 37.5.
 */
#include "multivariate/FormatoSegmentacion.h"

#include "model/Misc.h"
#include "platform/NumberFormat.h"

std::string FormatoGeneral(double x) { return numfmt::FloatToStr(x, TMisc::SeparadorDecimal().front()); }

std::string FormatoPorcentaje(double a, double b, int ancho, int decimales) {
    return b == 0.0 ? std::string() : FormatoFijo(a * 100.0 / b, ancho, decimales);
}
