/*
 * Turns the sorted valid values of each variable into a binomial test table. Ejecutar makes its
 * checks first, then for each variable and pass reads the values, gets the cut from
 * CalcularPuntoCorte, counts and tests with PruebaBinomial, and lays the result out with
 * TablaBinomial. The median, the mode and the group count all rely on ascending order, and none of
 * them handles an empty list, so the values must be sorted and the empty case turned away before
 * these functions are called.
 */
#include "stats/PruebaBinomial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/Misc.h"
#include "formula/Evaluador.h"
#include "model/StatFormulas.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/GridFrequencies.h"
#include "stats/ValoresUnaMuestra.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

constexpr const char* kTextoExpresionIncorrecta = "La expresión aritmética no es correcta";
constexpr const char* kTextoProporcionIncorrecta = "La proporción de control debe ser un número entre 0 y 1";
constexpr const char* kTextoSinValores = "La variable no tiene valores válidos";
constexpr const char* kTextoHipotesis = "La hipótesis alternativa indica que la proporción de casos en el primer grupo <";

std::string G4(double x) { return numfmt::FormatSignificant(x, 4, SeparadorDecimalUnaMuestra()); }

// Sums in long double to lose less to rounding over many values, and narrows only for the
// division.
double Media(const std::vector<double>& x) {
    long double suma = 0;
    for (double v : x) suma += v;
    return CalcularMedia(static_cast<double>(suma), static_cast<double>(x.size()));
}

// The first run of equal values longer than every earlier one.
double Moda(const std::vector<double>& x) {
    double moda = x.front();
    std::size_t mejor = 0;
    // Sorted input puts equal values side by side, so each step jumps a whole run. The strict
    // comparison keeps the earlier run on a tie: 1, 1, 2, 2, 3 gives 1, and values that are all
    // different give the smallest.
    for (std::size_t i = 0; i < x.size();) {
        std::size_t j = i;
        while (j < x.size() && x[j] == x[i]) ++j;
        if (j - i > mejor) {
            mejor = j - i;
            moda = x[i];
        }
        i = j;
    }
    return moda;
}

std::string CabeceraCorte(PuntoCorte corte, const std::string& expresion) {
    switch (corte) {
        case PuntoCorte::Media: return Traducir("Categoría (p.c: Media)");
        case PuntoCorte::Mediana: return Traducir("Categoría (p.c: Mediana)");
        case PuntoCorte::Moda: return Traducir("Categoría (p.c: Moda");
        case PuntoCorte::Condicion: break;
    }
    // Only the fixed part is translated; the expression goes in as the user typed it.
    return Traducir("Categoría (p.c: Cond =") + " " + expresion + ")";
}

}  // namespace

double CalcularPuntoCorte(const std::vector<double>& x, PuntoCorte corte, double condicion) {
    const std::size_t n = x.size();
    switch (corte) {
        case PuntoCorte::Media: return Media(x);
        // With 5 values this takes x[2]; with 4 it averages x[1] and x[2]. With none, n / 2 - 1
        // would wrap round, so x must not be empty.
        case PuntoCorte::Mediana: return n % 2 ? x[n / 2] : (x[n / 2 - 1] + x[n / 2]) / 2.0;
        case PuntoCorte::Moda: return Moda(x);
        case PuntoCorte::Condicion: break;
    }
    return condicion;
}

ResultadoBinomial PruebaBinomial(const std::vector<double>& x, double corte, double p0) {
    ResultadoBinomial r;
    r.corte = corte;
    r.n = static_cast<int>(x.size());
    // upper_bound finds the first value above the cut, so values equal to it fall in group 1: 1,
    // 2, 2, 3 cut at 2 gives r = 3.
    r.r = static_cast<int>(std::upper_bound(x.begin(), x.end(), corte) - x.begin());
    const double g = static_cast<double>(r.r) / r.n;
    r.inferior = g < p0;
    // The tail follows the side on which the observed share lies. With r = 3, n = 10 and p0 = 0.5,
    // 0.3 is below 0.5, so P(X <= 3) = 0.1719 is taken and then doubled to 0.3438.
    r.probabilidad = r.inferior ? ProbabilidadBinomial(r.r, r.n, p0) : ProbabilidadBinomial(r.r, r.n, p0, true);
    // An exact comparison works here because 0.5 has an exact binary form.
    r.dosColas = p0 == 0.5;
    // Both tails contain r itself, so doubling can pass 1: 5 of 10 gives 2 x 0.623 = 1.246, cut to
    // 1.
    if (r.dosColas) r.probabilidad = std::min(1.0, 2.0 * r.probabilidad);
    return r;
}

RejillaTexto TablaBinomial(const std::string& nombre, PuntoCorte corte, const std::string& expresion, double p0,
                           const ResultadoBinomial& r) {
    const char dec = SeparadorDecimalUnaMuestra();
    const std::string c = numfmt::FormatFixed(r.corte, 3, dec);
    // Cells are addressed column first, then row. The test proportion and significance are written
    // on the group 1 row only.
    RejillaTexto t(6, 4);
    t.PonerCelda(0, 0, nombre);
    t.PonerCelda(1, 0, CabeceraCorte(corte, expresion));
    t.PonerCelda(2, 0, "N");
    t.PonerCelda(3, 0, Traducir("Prop. Observada"));
    t.PonerCelda(4, 0, Traducir("Prop. Test"));
    t.PonerCelda(5, 0, Traducir("Sig. Asint.") + "\r" + Traducir(r.dosColas ? "(2 colas)" : "(1 cola)"));
    t.PonerCelda(0, 1, Traducir("Grupo 1"));
    t.PonerCelda(1, 1, "<= " + c);
    t.PonerCelda(2, 1, numfmt::IntToStr(r.r));
    t.PonerCelda(3, 1, G4(static_cast<double>(r.r) / r.n));
    t.PonerCelda(4, 1, G4(p0));
    t.PonerCelda(5, 1, G4(r.probabilidad));
    t.PonerCelda(0, 2, Traducir("Grupo 2"));
    t.PonerCelda(1, 2, "> " + c);
    t.PonerCelda(2, 2, numfmt::IntToStr(r.n - r.r));
    t.PonerCelda(3, 2, G4(static_cast<double>(r.n - r.r) / r.n));
    t.PonerCelda(0, 3, Traducir("Total"));
    t.PonerCelda(2, 3, numfmt::IntToStr(r.n));
    t.PonerCelda(3, 3, numfmt::FormatFixed(1.0, 2, dec));
    return t;
}

bool TPruebaBinomial::Ejecutar(SalidaEstadisticos& salida) const {
    double condicion = 0;
    // Evaluated once, before the loop, so every variable and pass shares the same cut value.
    if (corte == PuntoCorte::Condicion && !EvaluarExpresionActual("RESULT:=" + expresion + ";", condicion)) {
        MostrarError(kTextoExpresionIncorrecta, kTituloBinomial);
        return false;
    }
    if (variables.empty()) return false;
    const std::optional<double> p0 = NumeroCelda(proporcion);
    if (!p0 || *p0 < 0 || *p0 > 1) {
        MostrarError(kTextoProporcionIncorrecta, kTituloBinomial);
        return false;
    }
    if (NumRegistrosSeleccionados() == 0) {
        MostrarMensaje(kTextoNoHayRegistrosSeleccionados, kTituloBinomial);
        return false;
    }
    // Opened only after the checks have passed, so a refused run leaves the output untouched.
    const BloqueSalida bloque(salida, static_cast<int>(variables.size()));
    salida.AgregarTitulo(Traducir(kTituloTestBinomial));
    RecorrerVariablesPorPasada(variables, [&](int variable, const std::string& titulo, const PasadaGrupo& pasada) {
        const std::vector<double> x = ValoresValidosOrdenados(variable, pasada);
        if (x.empty()) {
            salida.AgregarError(Traducir(kTextoSinValores) + ": " + titulo);
            // Leaves only this call of the lambda; the remaining variables and passes still run.
            return;
        }
        const ResultadoBinomial r = PruebaBinomial(x, CalcularPuntoCorte(x, corte, condicion), *p0);
        salida.AgregarTabla(TablaBinomial(titulo, corte, expresion, *p0, r), "", "", false);
        salida.AgregarTexto(r.inferior ? Traducir(kTextoHipotesis) + proporcion : std::string());
        salida.AgregarTexto("");
    });
    return true;
}
