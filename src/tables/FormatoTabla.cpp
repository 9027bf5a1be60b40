/*
 * Turns a table's numbers into cell texts; only FormatearValor records whether its value was
 * blanked, so UltimoEnBlanco must be read before its next call.
 */
#include "tables/FormatoTabla.h"

#include <cmath>

#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "platform/NumberFormat.h"

std::string FormateadorTabla::FormatearValor(int decimales, bool mantener, double x) {
    ultimoEnBlanco_ = x == 0.0 && ceroEnBlanco_;
    return ultimoEnBlanco_ ? std::string() : FormatearReal(decimales, mantener, x);
}

std::string FormateadorTabla::FormatearEntero(std::int64_t x) const {
    return x == 0 && ceroEnBlanco_ ? std::string() : numfmt::IntToStr(x);
}

std::string FormateadorTabla::Entero(double x) const {
    if (!EsValorValido(x)) return {};
    // Rounding comes before the zero test, so 0.5 becomes 0 and can be blanked, while 2.5 gives
    // "2".
    return FormatearEntero(static_cast<std::int64_t>(RedondeoPar(x)));
}

double RedondeoPar(double x) { return std::nearbyint(x); }

std::string TextoGeneral(double x) {
    if (!EsValorValido(x)) return {};
    return numfmt::FloatToStr(x, TMisc::SeparadorDecimal().front());
}
