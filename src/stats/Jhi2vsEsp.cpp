/*
 * Runs the chi-square test from two entry points that meet in EscribirPrueba, which computes the
 * statistic, lays out the table and writes it. Both entry points refuse unusable lists through
 * Rechazada before they open an output block, and the calculation relies on that check for equal
 * lengths and nonzero divisors. When calculation groups are active, EscribirPasada replaces the
 * stored counts with those of each pass and rescales the expected values to match. The FinJhi2
 * returned tells the caller whether the dialog closes or stays open.
 */
#include "stats/Jhi2vsEsp.h"

#include <algorithm>
#include <optional>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/EstadisticosTablaBasica.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "stats/ValoresUnaMuestra.h"
#include "study/EstudioActual.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

// CalcularJhi2 stores this constant untouched and TablaJhi2 looks for it with ==, so both must
// keep using the same one.
constexpr double kProbabilidadIndefinida = 200.0;
constexpr const char* kTextoSumatorios = "Los sumatorios de Frec. Observadas y Frec. Esperadas deben ser iguales";
constexpr const char* kTituloSumatorios = "Frecuencias no coinciden";
constexpr const char* kTextoEsperadaPositiva = "Las frecuencias esperadas deben ser mayores que 0";
constexpr const char* kTituloEsperadas = "Frec. Esperadas";

std::string Fijo2(double x) { return numfmt::FormatFixed(x, 2, SeparadorDecimalUnaMuestra()); }

// Adds up in long double to limit rounding error on long lists; an empty list gives 0.
long double Suma(const std::vector<double>& lista) {
    long double s = 0;
    for (double x : lista) s += x;
    return s;
}

// Comparing lengths first also protects the later loops, which index both lists together. Rounding
// forgives small remainders: observed 30 against three times 9.999 (29.997) agrees at 30.00, while
// three times 9.99 (29.97) does not.
bool SumasIguales(const std::vector<double>& observadas, const std::vector<double>& esperadas) {
    return observadas.size() == esperadas.size() &&
           RedondearDecimales(2, static_cast<double>(Suma(observadas))) ==
               RedondearDecimales(2, static_cast<double>(Suma(esperadas)));
}

// An empty list passes, so callers have to deal with emptiness themselves. Zero and NaN both fail
// the comparison.
bool EsperadasPositivas(const std::vector<double>& esperadas) {
    return std::all_of(esperadas.begin(), esperadas.end(), [](double e) { return e > 0; });
}

// The refusal of lists that cannot be tested, shown; none when they can.
bool Rechazada(const std::vector<double>& observadas, const std::vector<double>& esperadas) {
    // The sums are checked first and each failure returns at once, so the user sees one message at
    // most.
    if (!SumasIguales(observadas, esperadas)) {
        MostrarMensaje(kTextoSumatorios, kTituloSumatorios);
        return true;
    }
    if (!EsperadasPositivas(esperadas)) {
        MostrarMensaje(kTextoEsperadaPositiva, kTituloEsperadas);
        return true;
    }
    return false;
}

// nombre heads the last column of the table, whereas titulo goes on the line above it and may
// carry the group text of a pass.
void EscribirPrueba(SalidaEstadisticos& salida, const std::string& nombre, const std::string& titulo,
                    const std::vector<std::string>& codigos, const std::vector<double>& observadas,
                    const std::vector<double>& teoricas, const std::vector<double>& esperadas) {
    const ResultadoJhi2 r = CalcularJhi2(observadas, esperadas);
    EscribirResultadoJhi2(salida, titulo, TablaJhi2(nombre, codigos, observadas, teoricas, esperadas, r));
}

// One pass of a calculation group: the pass's counts of the record's values
// against the expected shares scaled to the pass's total.
void EscribirPasada(SalidaEstadisticos& salida, const TGridFrequencies& registro, const PasadaGrupo& pasada) {
    const int variable = IndiceVariable(registro.nombre);
    // A record whose variable is no longer found by name writes nothing for this pass.
    if (variable < 0) return;
    const FrecuenciasValores cuentas = ContarFrecuencias(variable, pasada);
    // The counts follow the order of the record's categories, not that of the values found. A
    // category absent from the pass stays at 0, and a counted value that the record does not list
    // is left out of the total.
    std::vector<double> observadas(registro.esperadas.size(), 0.0);
    for (std::size_t i = 0; i < observadas.size() && i < registro.valores.size(); ++i) {
        const auto it = std::find(cuentas.valores.begin(), cuentas.valores.end(), registro.valores[i]);
        if (it != cuentas.valores.end()) observadas[i] = cuentas.cuentas[static_cast<std::size_t>(it - cuentas.valores.begin())];
    }
    const long double total = Suma(observadas);
    const long double esperado = Suma(registro.esperadas);
    std::vector<double> esperadas;
    // Scaling makes both sums agree within the pass: observed 10 and 30 total 40, so expected 50
    // and 50 become 20 and 20. The divisor is above 0 because the stored expected values were
    // checked before any pass ran.
    for (double e : registro.esperadas) esperadas.push_back(static_cast<double>(e * total / esperado));
    const std::string titulo = registro.nombre + pasada.Sufijo(" ( ", "=", " )");
    // With no counts the scaled expected values are all 0 and would be divisors in the statistic,
    // so the pass gets its heading and an error line instead.
    if (total == 0) {
        salida.AgregarTexto(Traducir("Frecuencias para") + " " + titulo);
        salida.AgregarError(Traducir(kTextoFaltanDatos));
        return;
    }
    EscribirPrueba(salida, registro.nombre, titulo, registro.codigos, observadas, registro.teoricas, esperadas);
}

}  // namespace

ResultadoJhi2 CalcularJhi2(const std::vector<double>& observadas, const std::vector<double>& esperadas) {
    long double jhi2 = 0;
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        // Observed 10, 20, 30 against 20, 20, 20 add 100/20 + 0 + 100/20 = 10, with 2 degrees of
        // freedom.
        const long double d = static_cast<long double>(observadas[i]) - esperadas[i];
        jhi2 += d * d / esperadas[i];
    }
    ResultadoJhi2 r;
    r.jhi2 = static_cast<double>(jhi2);
    r.gradosLibertad = static_cast<int>(observadas.size()) - 1;
    // One category leaves 0 degrees of freedom, and then the distribution function is not called.
    r.probabilidad = r.gradosLibertad > 0
                         ? ProbabilidadEstadisticoSuperior(kEstadisticoChi, 0, r.gradosLibertad, r.jhi2)
                         : kProbabilidadIndefinida;
    return r;
}

RejillaTexto TablaJhi2(const std::string& nombre, const std::vector<std::string>& codigos,
                       const std::vector<double>& observadas, const std::vector<double>& teoricas,
                       const std::vector<double>& esperadas, const ResultadoJhi2& resultado) {
    const int categorias = static_cast<int>(esperadas.size());
    // Rows 1 to 3 hold the statistics, so the grid needs four rows even with few categories: 2
    // categories give max(3, 4) = 4, and 5 give 6.
    RejillaTexto t(7, std::max(categorias + 1, 4));
    const char* cabeceras[] = {kTextoCodigo, kTextoFrecObservada, kTextoFrecTeorica, kTextoFrecEsperada,
                               "Residuos", "Estadísticos"};
    for (int c = 0; c < 6; ++c) t.PonerCelda(c, 0, Traducir(cabeceras[c]));
    // The seventh heading is the variable's own name, so it stays outside the translated list.
    t.PonerCelda(6, 0, nombre);
    t.PonerCelda(5, 1, Traducir("Jhi²"));
    t.PonerCelda(5, 2, Traducir("g.l."));
    t.PonerCelda(5, 3, Traducir("prob."));
    t.PonerCelda(6, 1, Fijo2(resultado.jhi2));
    t.PonerCelda(6, 2, EnteroConCeros(resultado.gradosLibertad, 2));
    t.PonerCelda(6, 3, resultado.probabilidad == kProbabilidadIndefinida ? Traducir(kTextoNoDefinido)
                                                                         : Fijo2(resultado.probabilidad));
    for (int i = 0; i < categorias; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Codes and theoretical values may be shorter than the expected list and then leave blank
        // cells. Observed values are read without such a check and must cover every category.
        if (k < codigos.size()) t.PonerCelda(0, i + 1, codigos[k]);
        t.PonerCelda(1, i + 1, Fijo2(observadas[k]));
        if (k < teoricas.size()) t.PonerCelda(2, i + 1, Fijo2(teoricas[k]));
        t.PonerCelda(3, i + 1, Fijo2(esperadas[k]));
        // The residual keeps its sign: observed 10 against expected 20 shows minus 10, a category
        // with fewer cases than expected.
        t.PonerCelda(4, i + 1, Fijo2(observadas[k] - esperadas[k]));
    }
    return t;
}

void EscribirResultadoJhi2(SalidaEstadisticos& salida, const std::string& nombre, const RejillaTexto& tabla) {
    salida.AgregarTexto(Traducir("Frecuencias para") + " " + nombre);
    salida.AgregarTabla(tabla, "", "", false);
}

FinJhi2 EjecutarJhi2Variables(const std::vector<TGridFrequencies>& registros, SalidaEstadisticos& salida) {
    if (NumRegistrosSeleccionados() == 0) {
        MostrarMensaje(kTextoNoHayRegistrosSeleccionados, kTituloJhi2);
        return FinJhi2::Seguir;
    }
    // All records are checked before the first output, so one bad record stops the whole run
    // instead of leaving half a report. Records without expected values are let through here and
    // handled in the loop below.
    for (const TGridFrequencies& r : registros)
        if (!r.esperadas.empty() && Rechazada(r.observadas, r.esperadas)) return FinJhi2::Seguir;
    const PasadasGruposCalculo pasadas;
    const BloqueSalida bloque(salida, static_cast<int>(registros.size()));
    salida.AgregarTitulo(Traducir(kTituloTestJhi2));
    for (const TGridFrequencies& r : registros) {
        // Results of earlier records stay in the output, later records are not reached, and the
        // dialog still closes.
        if (r.esperadas.empty()) {
            salida.AgregarError(Traducir(kTextoFaltanDatos));
            return FinJhi2::Cerrar;
        }
        // Without groups the stored observed counts are used as they are; otherwise they only
        // served the check above, and each pass counts again.
        if (pasadas.Modo() == ModoPasada::Simple) {
            EscribirPrueba(salida, r.nombre, r.nombre, r.codigos, r.observadas, r.teoricas, r.esperadas);
            continue;
        }
        pasadas.Recorrer([&](const PasadaGrupo& pasada) {
            EscribirPasada(salida, r, pasada);
            return true;
        });
    }
    return FinJhi2::Cerrar;
}

FinJhi2 EjecutarJhi2Rejilla(const std::vector<FilaFrecuencias>& filas, SalidaEstadisticos& salida) {
    if (filas.empty()) {
        MostrarMensaje(kTextoIntroducirFrecuencias, kTextoFaltanDatos);
        return FinJhi2::Seguir;
    }
    std::vector<std::string> codigos;
    std::vector<double> observadas, teoricas, esperadas;
    for (const FilaFrecuencias& fila : filas) {
        // Each row needs four cells: code, observed, theoretical and expected. The theoretical one
        // must be a number too, although it does not enter the statistic.
        const std::optional<double> o = NumeroCelda(fila[1]);
        const std::optional<double> t = NumeroCelda(fila[2]);
        const std::optional<double> e = NumeroCelda(fila[3]);
        // One cell without a number ends the run before anything is written, and the dialog stays
        // open.
        if (!o || !t || !e) return FinJhi2::Seguir;
        codigos.push_back(fila[0]);
        observadas.push_back(*o);
        teoricas.push_back(*t);
        esperadas.push_back(*e);
    }
    if (Rechazada(observadas, esperadas)) return FinJhi2::Seguir;
    // Opened only after the lists are accepted. Calculation groups play no part in this mode,
    // since typed counts are not tied to records.
    const BloqueSalida bloque(salida, 0);
    salida.AgregarTitulo(Traducir(kTituloTestJhi2));
    EscribirPrueba(salida, kNombreSinVariable, kNombreSinVariable, codigos, observadas, teoricas, esperadas);
    return FinJhi2::Cerrar;
}
