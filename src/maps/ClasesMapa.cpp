/*
 * Works out the class limits, texts, colours and legend of a thematic map, and checks the numbers
 * typed for them. One of three methods fills limits and texts side by side; CalcularClasesMapa
 * then adds an open top class where the type needs one, and colours the result. Each class leaves
 * out its lower limit and includes its upper one. Numbers are read and written with the
 * workspace's decimal sign. In the checking functions an empty optional means valid input.
 */
#include "maps/ClasesMapa.h"

#include <algorithm>
#include <cmath>

#include "maps/PresentadorTematico.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Workspace.h"

namespace {

char Decimal() { return CurrentWorkspace().Regional.decimal; }

std::string Rango(double a, double b, int d) { return TextoValorClase(a, d) + " - " + TextoValorClase(b, d); }
std::string Debajo(double a, int d) { return "< " + TextoValorClase(a, d); }
std::string Encima(double a, int d) { return "> " + TextoValorClase(a, d); }

// The first limit is the minimum itself, so n classes take n - 1 steps: from 10 to 40 with n = 4
// the limits are 10, 20, 30 and 40, and the first text runs from 0 to 10. A single class ends at
// the maximum, which avoids dividing by zero.
void ClasesIguales(const AjustesClases& a, double m, double M, ClasesCalculadas& c) {
    const int n = std::max(1, a.intervalos);
    for (int j = 0; j < n; ++j) {
        const double limite = n == 1 ? M : m + (M - m) * j / (n - 1);
        c.textos.push_back(Rango(j == 0 ? 0.0 : c.limites.back(), limite, a.decimales));
        c.limites.push_back(limite);
    }
}

// Gives n + 1 limits: 0 to 100 in 4 intervals yields 0, 25, 50, 75 and 100. The first text is
// "below 0", and the caller's top class brings the total to six.
void ClasesConParametros(const AjustesClases& a, ClasesCalculadas& c) {
    const int n = std::max(1, a.intervalos);
    for (int d = 0; d <= n; ++d) {
        const double limite = a.minimo + (a.maximo - a.minimo) * d / n;
        // The text is made before the new limit is stored, while back() is still the previous one.
        c.textos.push_back(d == 0 ? Debajo(limite, a.decimales) : Rango(c.limites.back(), limite, a.decimales));
        c.limites.push_back(limite);
    }
}

void ClasesDeUsuario(const AjustesClases& a, ClasesCalculadas& c) {
    for (double limite : a.limitesUsuario) {
        // A repeated limit would make a class that no value can enter, so 5, 5, 8 becomes 5, 8.
        // Only neighbours are compared, which is enough for ascending limits.
        if (!c.limites.empty() && c.limites.back() == limite) continue;
        c.textos.push_back(c.limites.empty() ? Debajo(limite, a.decimales) : Rango(c.limites.back(), limite, a.decimales));
        c.limites.push_back(limite);
    }
}

bool EnClase(const std::vector<double>& limites, std::size_t i, double v) {
    // The first class starts above zero, so zero and negative values do not match it.
    if (i == 0) return v > 0.0 && v <= limites[0];
    return v > limites[i - 1] && v <= limites[i];
}

}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // Multiplies as double, so the product cannot overflow an int, and rounds halves away from
    // zero: 5 * 3 / 2 gives 8.
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

std::int32_t ColorGradiente(std::int32_t inicial, std::int32_t final, int i, int n) {
    // A single class has no steps to spread the colour over, and n - 1 would be a zero divisor.
    // With three classes, a component going from 0 to 255 takes 0, 128 and 255.
    if (n <= 1) return inicial;
    const PartesRgb a = PartesColor(inicial);
    const PartesRgb b = PartesColor(final);
    return ColorDePartes(a.r + MulDiv(i, b.r - a.r, n - 1), a.g + MulDiv(i, b.g - a.g, n - 1),
                         a.b + MulDiv(i, b.b - a.b, n - 1));
}

std::string TextoValorClase(double valor, int decimales) { return numfmt::FormatFixed(valor, decimales, Decimal()); }

std::optional<ClasesCalculadas> CalcularClasesMapa(const AjustesClases& a, const std::vector<double>& valores) {
    ClasesCalculadas c;
    switch (a.tipo) {
    case 2:
        ClasesConParametros(a, c);
        break;
    case 3:
        ClasesDeUsuario(a, c);
        break;
    default: {
        bool hay = false;
        double m = 0.0;
        double M = 0.0;
        for (double v : valores) {
            // Zeros are left out of the range; hay marks that a first value has set both ends.
            if (v == 0.0) continue;
            m = hay ? std::min(m, v) : v;
            M = hay ? std::max(M, v) : v;
            hay = true;
        }
        // Only this branch can give no result; types 2 and 3 do not need values to build their
        // limits.
        if (!hay) return std::nullopt;
        ClasesIguales(a, m, M, c);
    }
    }
    if (a.tipo == 2 || a.tipo == 3) {
        // Without user limits this is the only class, with the text "above 0".
        c.textos.push_back(Encima(c.limites.empty() ? 0.0 : c.limites.back(), a.decimales));
        c.limites.push_back(kTopeClases);
    }
    const int n = static_cast<int>(c.limites.size());
    for (int i = 0; i < n; ++i) {
        c.colores.push_back(ColorGradiente(a.colorInicial, a.colorFinal, i, n));
        const auto i_ = static_cast<std::size_t>(i);
        // Only classes holding some value enter the legend, so it can be shorter than textos and
        // its indices need not match those of colores.
        if (std::any_of(valores.begin(), valores.end(), [&](double v) { return EnClase(c.limites, i_, v); }))
            c.leyenda.push_back(c.textos[i_]);
    }
    return c;
}

bool LeerNumeroMapa(const std::string& texto, double& valor) { return numfmt::ParseNumber(texto, Decimal(), valor); }

std::optional<std::string> ComprobarParametrosMapa(const std::string& minimo, const std::string& maximo, double& min,
                                                   double& max) {
    if (!LeerNumeroMapa(minimo, min) || !LeerNumeroMapa(maximo, max)) return "Los parámetros no son correctos";
    // Negated so that equal bounds are refused too. By then min and max have already been written,
    // so the caller should use them only when no message comes back.
    if (!(min < max)) return "El máximo ha de ser mayor que el mínimo";
    return std::nullopt;
}

std::optional<std::string> ComprobarParametrosIntervalos(const std::string& minimo, const std::string& maximo) {
    double min = 0.0;
    double max = 0.0;
    if (!LeerNumeroMapa(minimo, min) || !LeerNumeroMapa(maximo, max)) return "valores incorrectos";
    if (!(min < max)) return "El mínimo ha de ser menor que el máximo";
    return std::nullopt;
}

std::optional<std::string> LeerLimitesUsuario(const std::vector<std::string>& celdas, std::vector<double>& limites) {
    limites.clear();
    for (std::size_t r = 0; r < celdas.size(); ++r) {
        const std::string fila = numfmt::IntToStr(static_cast<std::int64_t>(r) + 1);
        double v = 0.0;
        // On an error limites keeps the rows read so far, so it is complete only when no message
        // is returned.
        if (!LeerNumeroMapa(celdas[r], v)) return Traducir("Valor incorrecto en la línea ") + " " + fila;
        limites.push_back(v);
        // Equal neighbours pass, and ClasesDeUsuario merges them later. For 5, 8, 7 the message
        // names row 3, counting from 1.
        if (r > 0 && limites[r - 1] > v) return Traducir("Orden de valor incorrecto en línea") + " " + fila;
    }
    return std::nullopt;
}
