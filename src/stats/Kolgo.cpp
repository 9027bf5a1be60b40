/*
 * Tests each chosen variable against the distributions ticked and writes one result per variable,
 * group pass and distribution. Ejecutar refuses bad requests first, then fetches the ordered
 * values once per variable and pass and hands them to PruebaKolgo; EscribirResultado turns the
 * outcome into an error line or a table from TablaKolgo. Failure travels as untranslated text in
 * the result's fallo field, and the numbers count only while that text is empty. The values must
 * arrive in ascending order, because their ends serve as minimum and maximum and their index as
 * rank.
 */
#include "stats/Kolgo.h"

#include <algorithm>
#include <cmath>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/Jhi2vsEsp.h"
#include "stats/ValoresUnaMuestra.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

constexpr const char* kTextoSinValores = "La variable no tiene valores válidos";
constexpr const char* kTextoValoresIguales = "Todos los valores de la variable son iguales";
constexpr const char* kTextoUnValor = "Se necesitan al menos dos valores";

std::string Fijo4(double x) { return numfmt::FormatFixed(x, 4, SeparadorDecimalUnaMuestra()); }

const char* NombreDistribucion(DistribucionKolgo d) {
    return d == DistribucionKolgo::Uniforme ? "Uniforme" : "Normal";
}

// Mean and sample deviation (divisor n − 1), compensated.
void MediaDesviacion(const std::vector<double>& x, double& media, double& desviacion) {
    long double suma = 0;
    for (double v : x) suma += v;
    const long double m = suma / static_cast<long double>(x.size());
    long double cuadrados = 0;
    for (double v : x) cuadrados += (v - m) * (v - m);
    media = static_cast<double>(m);
    // Dividing by n − 1 needs at least two values; Fallo turns away shorter input for the normal
    // case before this runs. For 1, 2, 3 the mean is 2, the squares add up to 2 and the deviation
    // is √(2 / 2) = 1.
    desviacion = static_cast<double>(std::sqrt(cuadrados / static_cast<long double>(x.size() - 1)));
}

// The empty check has to come first, since front and back need an element. In ordered values equal
// ends mean that all are equal. A single value therefore gets the two-values text for the normal
// distribution and the all-equal text for the uniform one.
std::string Fallo(const std::vector<double>& x, DistribucionKolgo d) {
    if (x.empty()) return kTextoSinValores;
    if (d == DistribucionKolgo::Normal && x.size() < 2) return kTextoUnValor;
    if (x.front() == x.back()) return kTextoValoresIguales;
    return {};
}

void EscribirResultado(SalidaEstadisticos& salida, const std::string& nombre, DistribucionKolgo d,
                       const ResultadoKolgo& r) {
    // Both headings go out before the failure is looked at, so an error line still stands under
    // its variable and distribution.
    salida.AgregarTexto(Traducir("Frecuencias para") + " " + nombre);
    salida.AgregarTexto(Traducir("Distribución") + " " + Traducir(NombreDistribucion(d)));
    if (!r.fallo.empty()) {
        salida.AgregarError(Traducir(r.fallo));
        return;
    }
    salida.AgregarTabla(TablaKolgo(nombre, d, r), "", "", false);
}

}  // namespace

double ProbabilidadKolgo(double z) {
    // Also keeps a z of 0 away from the divisions below.
    if (z < 0.27) return 1.0;
    if (z < 1.0) {
        const double q = std::exp(-1.233701 / (z * z));
        return 1.0 - (2.506628 / z) * (q + std::pow(q, 9) + std::pow(q, 25));
    }
    // Each middle range sums a few powers of a q that is small there, so the terms fade quickly.
    // At z = 1, q = e^−2 = 0.1353 and q^4 = 0.0003, which gives 2 · 0.1350 = 0.2700.
    if (z < 3.1) {
        const double q = std::exp(-2.0 * z * z);
        return 2.0 * (q - std::pow(q, 4) + std::pow(q, 9) - std::pow(q, 16));
    }
    return 0.0;
}

ResultadoKolgo PruebaKolgo(const std::vector<double>& x, DistribucionKolgo distribucion) {
    ResultadoKolgo r;
    r.n = static_cast<int>(x.size());
    r.fallo = Fallo(x, distribucion);
    if (!r.fallo.empty()) return r;
    const bool uniforme = distribucion == DistribucionKolgo::Uniforme;
    if (uniforme) {
        r.parametro1 = x.front();
        r.parametro2 = x.back();
    } else {
        MediaDesviacion(x, r.parametro1, r.parametro2);
        // Different ends do not guarantee a usable deviation after rounding. Written as a negated
        // comparison, the test also catches a deviation that is not a number, before it becomes a
        // divisor.
        if (!(r.parametro2 > 0)) {
            r.fallo = kTextoValoresIguales;
            return r;
        }
    }
    const double n = static_cast<double>(x.size());
    // The starting values are the opposite limits of a difference between two proportions, so the
    // first value replaces them.
    double positiva = -1.0;
    double negativa = 1.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double f = uniforme ? (x[i] - r.parametro1) / (r.parametro2 - r.parametro1)
                                  : DistribucionNormalEstandar((x[i] - r.parametro1) / r.parametro2);
        // The empirical function jumps at each value, so F is compared with the step after it and
        // the step before it. For 0, 1, 4 and the uniform case F is 0, 0.25, 1; the largest
        // difference is 2/3 − 0.25 = 0.4167, the smallest 2/3 − 1 = −0.3333, and Z = √3 · 0.4167 =
        // 0.7217.
        const double sobre = static_cast<double>(i + 1) / n - f;
        const double bajo = static_cast<double>(i) / n - f;
        positiva = std::max({positiva, sobre, bajo});
        negativa = std::min({negativa, sobre, bajo});
    }
    r.positiva = positiva;
    r.negativa = negativa;
    r.absoluto = std::max(std::fabs(positiva), std::fabs(negativa));
    r.z = std::sqrt(n) * r.absoluto;
    r.probabilidad = ProbabilidadKolgo(r.z);
    return r;
}

RejillaTexto TablaKolgo(const std::string& nombre, DistribucionKolgo d, const ResultadoKolgo& r) {
    const bool uniforme = d == DistribucionKolgo::Uniforme;
    const char dec = SeparadorDecimalUnaMuestra();
    RejillaTexto t(3, 10);
    // Cells are addressed by column, then row. The layout is fixed, so a new row needs a larger
    // grid and a shift of the row numbers below it.
    t.PonerCelda(0, 0, Traducir(kTituloTestKolgo));
    t.PonerCelda(0, 1, "   " + Traducir(uniforme ? "Distribución Uniforme" : "Distribución Normal"));
    t.PonerCelda(2, 1, nombre);
    t.PonerCelda(0, 2, "N");
    t.PonerCelda(2, 2, numfmt::IntToStr(r.n));
    t.PonerCelda(0, 3, Traducir(uniforme ? "Parámetros Uniformes" : "Parámetros Normales"));
    t.PonerCelda(1, 3, Traducir(uniforme ? "Mínimo" : "Media"));
    t.PonerCelda(2, 3, numfmt::FormatSignificant(r.parametro1, uniforme ? 6 : 4, dec));
    t.PonerCelda(0, 4, Traducir("(calculados a partir de los datos)"));
    t.PonerCelda(1, 4, Traducir(uniforme ? "Máximo" : "Desviación típica"));
    t.PonerCelda(2, 4, numfmt::FormatSignificant(r.parametro2, uniforme ? 6 : 4, dec));
    t.PonerCelda(0, 5, Traducir("Extremo"));
    t.PonerCelda(1, 5, Traducir("Absoluto"));
    t.PonerCelda(2, 5, Fijo4(r.absoluto));
    t.PonerCelda(0, 6, Traducir("Diferencias"));
    t.PonerCelda(1, 6, Traducir("Positiva"));
    t.PonerCelda(2, 6, Fijo4(r.positiva));
    t.PonerCelda(1, 7, Traducir("Negativa"));
    t.PonerCelda(2, 7, Fijo4(r.negativa));
    t.PonerCelda(0, 8, Traducir("Valor Z"));
    t.PonerCelda(2, 8, Fijo4(r.z));
    t.PonerCelda(0, 9, Traducir("Significación Asintótica (2-colas)"));
    t.PonerCelda(2, 9, Fijo4(r.probabilidad));
    return t;
}

bool TPruebaKolgo::Ejecutar(SalidaEstadisticos& salida) const {
    if (!uniforme && !normal) {
        MostrarMensaje("Debe seleccionar al menos una distribución", "Distribución");
        return false;
    }
    if (variables.empty() && filasRejilla == 0) {
        MostrarMensaje(kTextoIntroducirFrecuencias, kTextoFaltanDatos);
        return false;
    }
    // Applies only when there are variables to read; a request with typed rows alone passes
    // without it.
    if (!variables.empty() && NumRegistrosSeleccionados() == 0) {
        MostrarMensaje(kTextoNoHayRegistrosSeleccionados, kTituloKolgo);
        return false;
    }
    // Named so that it lives until the function returns and spans everything written below.
    const BloqueSalida bloque(salida, static_cast<int>(variables.size()));
    salida.AgregarTitulo(Traducir(kTituloTestKolgo));
    RecorrerVariablesPorPasada(variables, [&](int variable, const std::string& titulo, const PasadaGrupo& pasada) {
        const std::vector<double> x = ValoresValidosOrdenados(variable, pasada);
        for (const DistribucionKolgo d : {DistribucionKolgo::Uniforme, DistribucionKolgo::Normal})
            if (d == DistribucionKolgo::Uniforme ? uniforme : normal) EscribirResultado(salida, titulo, d, PruebaKolgo(x, d));
    });
    return true;
}
