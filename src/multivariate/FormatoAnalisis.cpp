/*
 * Builds the padded number and name texts of the reports; the fixed-decimal and integer forms both
 * pass through FormatoDerecha, so they share one padding rule.
 */
#include "multivariate/FormatoAnalisis.h"

#include <cmath>

#include "model/Misc.h"
#include "model/StringUtils.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/CoInfo.h"

namespace {

// Falls back to a point when the setting is empty, as front on an empty string is undefined.
char Separador() {
    const std::string s = TMisc::SeparadorDecimal();
    return s.empty() ? '.' : s.front();
}

}  // namespace

std::string FormatoFijo(double x, int ancho, int decimales) {
    const char decimal = Separador();
    // Infinities and NaN have no fixed-decimal form, so they take the general text and ignore
    // decimales.
    const std::string texto =
        std::isfinite(x) ? numfmt::FormatFixed(x, decimales, decimal) : numfmt::FloatToStr(x, decimal);
    return FormatoDerecha(texto, ancho);
}

std::string FormatoDerecha(const std::string& texto, int ancho) { return RellenarCaracter(texto, false, U' ', ancho); }

std::string FormatoEntero(std::int64_t n, int ancho) { return FormatoDerecha(numfmt::IntToStr(n), ancho); }

std::vector<std::string> LineasVariablesAnalizadas(const std::vector<std::string>& nombres, int porLinea) {
    const std::string inicio = Traducir("Variables analizadas: ");
    std::vector<std::string> lineas{inicio};
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        // With 5 per line, 12 names break before indices 5 and 10, giving three lines. Testing i >
        // 0 avoids an empty first line.
        if (porLinea > 0 && i > 0 && i % static_cast<std::size_t>(porLinea) == 0) lineas.push_back(inicio);
        lineas.back() += FormatoDerecha(PrimerosCaracteres(nombres[i], 14), 14) + " ";
    }
    return lineas;
}
