/*
 * Computes the statistics of a finished k-means partition and writes them as report tables.
 * CalcularEstadisticas comes first, since it sizes the arrays that the other functions index;
 * MediasDistancias then fills the mean distances, which InformeClusters and the diagonal of
 * TablaDistanciasCentros print. The arithmetic runs on the clustering scale of EscalaKMeans, and
 * centres and extremes pass through ADatos just before they are formatted. Cluster numbers in
 * grupo start at 1, while the arrays are indexed from 0. TablaDistribucion returns false when a
 * cluster is empty, so that the caller can stop there.
 */
#include "multivariate/TablasKMeans.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/StatFormulas.h"
#include "multivariate/EscalaKMeans.h"
#include "multivariate/FormatoAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Expects a value of 0 or more: a negative int would become a huge index.
std::size_t U(int i) { return static_cast<std::size_t>(i); }

std::string T(const char* texto) { return Traducir(texto); }

// An absent value and a NaN or infinite one both give an empty string, which leaves the table cell
// blank.
std::string Fijo(const std::optional<double>& x, int ancho, int decimales) {
    return x && std::isfinite(*x) ? FormatoFijo(*x, ancho, decimales) : std::string();
}

// Only a divisor of exactly 0 gives no value; a tiny one can still produce an infinity, which Fijo
// then blanks.
std::optional<double> Dividir(double a, double b) {
    if (b == 0.0) return std::nullopt;
    return a / b;
}

// The title is written twice on purpose: as the subtitle above the table and as the table's own
// name.
void Escribir(SalidaEstadisticos& salida, const std::string& titulo, const RejillaTexto& g) {
    salida.AgregarSubtitulo(titulo);
    salida.AgregarTabla(g, "", titulo, false);
}

// A table of the headings' columns (translated in row 0) and the rows given.
RejillaTexto RejillaAnalisis(std::initializer_list<const char*> cabeceras, int filas) {
    // filas counts the heading row too, so callers pass their data rows plus one.
    RejillaTexto g(static_cast<int>(cabeceras.size()), filas, 1, 1);
    int columna = 0;
    for (const char* c : cabeceras) g.PonerCelda(columna++, 0, T(c));
    return g;
}

std::string NombreCluster(int c) { return T("Cluster") + " " + numfmt::IntToStr(c); }

}  // namespace

// Two passes are needed: the deviations are taken about the means, which are known only once the
// first pass has seen every case. grupo must hold a number from 1 to k for each case, because it
// is used as an index without a check.
EstadisticasKMeans CalcularEstadisticas(const EscalaKMeans& escala, const std::vector<int>& grupo, int k) {
    const auto p = U(escala.Columnas());
    EstadisticasKMeans est;
    est.k = k;
    est.casos.assign(U(k), 0);
    est.centros.assign(U(k) * p, 0.0);
    est.desviaciones.assign(U(k) * p, 0.0);
    // Start values beyond ordinary data, so that the first case of a cluster replaces them. An
    // empty cluster keeps them, and its means and deviations stay 0.
    est.maximos.assign(U(k) * p, -1.0E300);
    est.minimos.assign(U(k) * p, 1.0E300);
    // Left at 0 here; MediasDistancias computes it.
    est.mediaDistancia.assign(U(k), 0.0);
    for (int i = 0; i < escala.Casos(); ++i) {
        const auto c = U(grupo[U(i)] - 1);
        ++est.casos[c];
        const double* x = escala.Caso(i);
        for (std::size_t j = 0; j < p; ++j) {
            // centros holds plain sums until the division below. With 3 columns, the second
            // cluster (c = 1) occupies positions 3 to 5.
            est.centros[c * p + j] += x[j];
            est.maximos[c * p + j] = std::max(est.maximos[c * p + j], x[j]);
            est.minimos[c * p + j] = std::min(est.minimos[c * p + j], x[j]);
        }
    }
    for (std::size_t c = 0; c < U(k); ++c)
        for (std::size_t j = 0; j < p; ++j)
            if (est.casos[c] > 0) est.centros[c * p + j] /= est.casos[c];
    // Sums of squares about each cluster's mean, then the deviations.
    for (int i = 0; i < escala.Casos(); ++i) {
        const auto c = U(grupo[U(i)] - 1);
        const double* x = escala.Caso(i);
        for (std::size_t j = 0; j < p; ++j) {
            // The centre must already be the mean at this point, not the sum.
            const double d = x[j] - est.centros[c * p + j];
            est.desviaciones[c * p + j] += d * d;
        }
    }
    for (std::size_t c = 0; c < U(k); ++c)
        for (std::size_t j = 0; j < p; ++j)
            if (est.casos[c] > 0) est.desviaciones[c * p + j] = std::sqrt(est.desviaciones[c * p + j] / est.casos[c]);
    return est;
}

// Uses the centres and counts already in est, so it must follow CalcularEstadisticas with the same
// grupo. It resets the sums first and can therefore be repeated; an empty cluster keeps 0.
void MediasDistancias(const EscalaKMeans& escala, const std::vector<int>& grupo, EstadisticasKMeans& est) {
    const auto p = U(escala.Columnas());
    std::fill(est.mediaDistancia.begin(), est.mediaDistancia.end(), 0.0);
    for (int i = 0; i < escala.Casos(); ++i) {
        const auto c = U(grupo[U(i)] - 1);
        est.mediaDistancia[c] += escala.Distancia(escala.Caso(i), est.centros.data() + c * p);
    }
    for (std::size_t c = 0; c < U(est.k); ++c)
        if (est.casos[c] > 0) est.mediaDistancia[c] /= est.casos[c];
}

// The centres come as a separate argument, so sets other than the final means can be shown. They
// must be on the clustering scale, cluster after cluster, with p values each.
void TablaCentros(const EscalaKMeans& escala, const std::vector<std::string>& columnas,
                  const std::vector<double>& centros, int k, const FormatoCentros& formato, SalidaEstadisticos& salida) {
    const int p = escala.Columnas();
    RejillaTexto g(p + 1, k + 1, 1, 1);
    for (int j = 0; j < p; ++j) g.PonerCelda(j + 1, 0, columnas[U(j)]);
    for (int c = 0; c < k; ++c) {
        g.PonerCelda(0, c + 1, numfmt::IntToStr(c + 1));
        for (int j = 0; j < p; ++j)
            g.PonerCelda(j + 1, c + 1,
                         FormatoFijo(escala.ADatos(j, centros[U(c) * U(p) + U(j)]), formato.ancho, formato.decimales));
    }
    Escribir(salida, T(formato.titulo), g);
}

void TablaDescriptivos(const EscalaKMeans& escala, const std::vector<std::string>& columnas, SalidaEstadisticos& salida) {
    const int p = escala.Columnas();
    RejillaTexto g = RejillaAnalisis({"Nombre", "Media", "Desviación típica", "Coeficiente variación"}, p + 1);
    for (int j = 0; j < p; ++j) {
        g.PonerCelda(0, j + 1, columnas[U(j)]);
        g.PonerCelda(1, j + 1, FormatoFijo(escala.Media(j), 10, 3));
        g.PonerCelda(2, j + 1, FormatoFijo(escala.Desviacion(j), 10, 3));
        // The coefficient of variation in percent: a mean of 20 with a deviation of 5 gives
        // 25.000. A mean of 0 leaves the cell empty.
        const std::optional<double> cv = Dividir(100.0 * escala.Desviacion(j), escala.Media(j));
        g.PonerCelda(3, j + 1, Fijo(cv, 10, 3));
    }
    Escribir(salida, T("Descriptivos de las variables"), g);
}

void TablaCorrelaciones(const EscalaKMeans& escala, const std::vector<std::string>& columnas,
                        SalidaEstadisticos& salida) {
    const int p = escala.Columnas();
    const int n = escala.Casos();
    RejillaTexto g(p + 1, p + 1, 1, 1);
    g.PonerCelda(0, 0, T("Nombre"));
    for (int j = 0; j < p; ++j) {
        g.PonerCelda(j + 1, 0, columnas[U(j)]);
        g.PonerCelda(0, j + 1, columnas[U(j)]);
    }
    // r(j, l) = Σ z_j z_l / n of the standardised columns: stretches of rows
    // summed in double, folded into long double.
    constexpr int kTramo = 4096;
    // A p by p matrix by rows of which only the lower triangle, l <= j, is accumulated; the upper
    // half stays 0 and is filled in the grid by mirroring.
    std::vector<long double> r(U(p) * U(p), 0.0L);
    std::vector<double> tramo(U(p) * U(p));
    // For 10000 cases the stretches start at 0, 4096 and 8192, and the last one covers 1808 rows.
    // Each starts again from zero, so the double sums stay short and lose less to rounding.
    for (int desde = 0; desde < n; desde += kTramo) {
        std::fill(tramo.begin(), tramo.end(), 0.0);
        for (int i = desde; i < std::min(n, desde + kTramo); ++i) {
            const double* z = escala.Caso(i);
            for (int j = 0; j < p; ++j) {
                double* fila = tramo.data() + U(j) * U(p);
                for (int l = 0; l <= j; ++l) fila[l] += z[j] * z[l];
            }
        }
        for (std::size_t k = 0; k < r.size(); ++k) r[k] += tramo[k];
    }
    for (int j = 0; j < p; ++j)
        for (int l = 0; l <= j; ++l) {
            // The sum is a correlation only when both columns are standardised, so other pairs
            // keep empty cells. The test for n also prevents a division by zero.
            if (!escala.Estandarizada(j) || !escala.Estandarizada(l) || n == 0) continue;
            const std::string celda = FormatoFijo(static_cast<double>(r[U(j) * U(p) + U(l)] / n), 10, 5);
            // The same text goes to both mirrored cells, which keeps the table exactly symmetric;
            // on the diagonal it is simply written twice.
            g.PonerCelda(l + 1, j + 1, celda);
            g.PonerCelda(j + 1, l + 1, celda);
        }
    Escribir(salida, T("Matriz de correlaciones"), g);
}

// The table is written in full even when a cluster is empty, so the reader sees which one it is
// before the two messages. With n = 0 the percentages are blank.
bool TablaDistribucion(const EstadisticasKMeans& est, int n, SalidaEstadisticos& salida) {
    RejillaTexto g = RejillaAnalisis({"Cluster", "Casos", "Porcentaje"}, est.k + 1);
    bool vacio = false;
    for (int c = 0; c < est.k; ++c) {
        const int casos = est.casos[U(c)];
        g.PonerCelda(0, c + 1, FormatoEntero(c + 1, 3));
        g.PonerCelda(1, c + 1, FormatoEntero(casos, 4));
        g.PonerCelda(2, c + 1, Fijo(Dividir(100.0 * casos, n), 10, 2));
        // Remembers an empty cluster without ending the loop, so that the later rows are still
        // filled.
        vacio = vacio || casos == 0;
    }
    Escribir(salida, T("Distribución de casos por cluster"), g);
    if (!vacio) return true;
    salida.AgregarTexto(T("Demasiados clusters, comprobar parámetros"));
    salida.AgregarTexto(T("NO se puede seguir calculando"));
    return false;
}

void InformeClusters(const EscalaKMeans& escala, const EntradaKMeans& e, const std::vector<int>& grupo,
                     const EstadisticasKMeans& est, SalidaEstadisticos& salida) {
    const int p = escala.Columnas();
    // The case indices are sorted into their clusters in one pass, which keeps them ascending
    // within each cluster and avoids a scan of all cases per cluster.
    std::vector<std::vector<int>> miembros(U(est.k));
    for (int i = 0; i < escala.Casos(); ++i) miembros[U(grupo[U(i)] - 1)].push_back(i);
    for (int c = 0; c < est.k; ++c) {
        const std::string numero = numfmt::IntToStr(c + 1);
        // Points into est.centros at the p means of this cluster, the form that Distancia takes.
        const double* centro = est.centros.data() + U(c) * U(p);
        salida.AgregarSubtitulo(T("Informe del cluster") + " " + numero + " " + T("de una solución de") + " " +
                                numfmt::IntToStr(est.k) + " " + T("clusters"));
        const int casos = est.casos[U(c)];
        salida.AgregarTexto(T("Contiene") + " " + numfmt::IntToStr(casos) + " " + T("Casos") + " " + "(" +
                            Fijo(Dividir(100.0 * casos, escala.Casos()), 10, 2) + "% " + T("sobre el total") + ")");
        // The rows are sized by est.casos but filled from miembros, so est and grupo must describe
        // the same partition.
        RejillaTexto lista = RejillaAnalisis({"Caso", "Distancia"}, casos + 1);
        // Replaces the plain heading with one in two parts separated by a carriage return.
        lista.PonerCelda(1, 0, T("Distancia") + "\r" + T("al centro"));
        for (std::size_t k = 0; k < miembros[U(c)].size(); ++k) {
            const int i = miembros[U(c)][k];
            lista.PonerCelda(0, static_cast<int>(k) + 1, e.casos[U(i)]);
            lista.PonerCelda(1, static_cast<int>(k) + 1, FormatoFijo(escala.Distancia(escala.Caso(i), centro), 10, 5));
        }
        salida.AgregarTabla(lista, "", T("Informe del cluster") + " " + numero + " " + T("Cluster"), false);
        const std::string promedio = T("Distancia promedio al centro del cluster");
        // Meaningful only after MediasDistancias has run; before that the value is 0.
        salida.AgregarSubtitulo(promedio + " " + FormatoFijo(est.mediaDistancia[U(c)], 10, 5));
        RejillaTexto columnas = RejillaAnalisis({"Nombre", "Media", "Distancia", "Máximo", "Mínimo"}, p + 1);
        for (int j = 0; j < p; ++j) {
            const std::size_t at = U(c) * U(p) + U(j);
            columnas.PonerCelda(0, j + 1, e.columnas[U(j)]);
            columnas.PonerCelda(1, j + 1, FormatoFijo(escala.ADatos(j, est.centros[at]), 10, 3));
            // The deviation is a spread and not a position, so it has its own conversion, while
            // the mean and the extremes use ADatos.
            columnas.PonerCelda(2, j + 1, FormatoFijo(escala.DesviacionADatos(j, est.desviaciones[at]), 10, 3));
            columnas.PonerCelda(3, j + 1, FormatoFijo(escala.ADatos(j, est.maximos[at]), 10, 3));
            columnas.PonerCelda(4, j + 1, FormatoFijo(escala.ADatos(j, est.minimos[at]), 10, 3));
        }
        salida.AgregarTabla(columnas, "", promedio, false);
        salida.AgregarTexto("");
    }
}

// F and probabilidad are outputs, reset here to one entry per column; an entry stays without a
// value when it cannot be computed.
void TablaVarianza(const EscalaKMeans& escala, const std::vector<std::string>& columnas, const EstadisticasKMeans& est,
                   SalidaEstadisticos& salida, std::vector<std::optional<double>>& F,
                   std::vector<std::optional<double>>& probabilidad) {
    const int p = escala.Columnas();
    const int N = escala.Casos();
    const int k = est.k;
    RejillaTexto g = RejillaAnalisis({"Nombre", "Media total", "Desviación típica", "Cuadrados medios entre",
                                      "Cuadrados medios intra", "Prueba F", "Probabilidad"},
                                     p + 1);
    F.assign(U(p), std::nullopt);
    probabilidad.assign(U(p), std::nullopt);
    for (int j = 0; j < p; ++j) {
        // Between: Σ n(c)(a(c) - grand mean)²; within: Σ n(c) w(c)², on K' - 1 and N - K' degrees.
        double total = 0.0;
        // The grand mean is rebuilt from the cluster means weighted by their cases, so it is on
        // the same scale as the centres it is compared with.
        for (int c = 0; c < k; ++c) total += est.casos[U(c)] * est.centros[U(c) * U(p) + U(j)];
        const double media = N > 0 ? total / N : 0.0;
        double entre = 0.0;
        double intra = 0.0;
        for (int c = 0; c < k; ++c) {
            const std::size_t at = U(c) * U(p) + U(j);
            entre += est.casos[U(c)] * (est.centros[at] - media) * (est.centros[at] - media);
            // The stored deviation has divisor n(c), so n(c) times its square gives back the
            // cluster's sum of squares.
            intra += est.casos[U(c)] * est.desviaciones[at] * est.desviaciones[at];
        }
        // Two clusters of 2 cases with means 1 and 3 and deviations of 1 give a grand mean of 2,
        // entre = 4 and intra = 4. The mean squares are 4 / 1 and 4 / 2, so F = 2. A single
        // cluster has no degrees between and gives no value.
        const std::optional<double> medioEntre = Dividir(entre, k - 1);
        const std::optional<double> medioIntra = N - k > 0 ? Dividir(intra, N - k) : std::nullopt;
        // Without variation inside the clusters the ratio is undefined, so F stays empty.
        if (medioEntre && medioIntra && *medioIntra > 0.0) F[U(j)] = *medioEntre / *medioIntra;
        if (F[U(j)]) {
            const double q = ProbabilidadEstadisticoSuperior(kEstadisticoF, N - k, k - 1, *F[U(j)]);
            // A result outside 0 to 1, or NaN, is discarded; F is still shown and only its
            // probability is blank.
            if (q >= 0.0 && q <= 1.0) probabilidad[U(j)] = q;
        }
        g.PonerCelda(0, j + 1, columnas[U(j)]);
        g.PonerCelda(1, j + 1, FormatoFijo(escala.Media(j), 10, 3));
        g.PonerCelda(2, j + 1, FormatoFijo(escala.Desviacion(j), 10, 3));
        g.PonerCelda(3, j + 1, Fijo(medioEntre, 10, 3));
        g.PonerCelda(4, j + 1, Fijo(medioIntra, 10, 3));
        g.PonerCelda(5, j + 1, Fijo(F[U(j)], 10, 3));
        g.PonerCelda(6, j + 1, Fijo(probabilidad[U(j)], 10, 5));
    }
    Escribir(salida, T("Análisis de varianza"), g);
}

// The returned matrix holds what the table shows: off the diagonal the distance between two
// centres, on it the mean distance of the cluster's own cases to their centre instead of 0. Spread
// and separation can thus be compared directly, both on the clustering scale.
std::vector<std::vector<double>> TablaDistanciasCentros(const EscalaKMeans& escala, const EstadisticasKMeans& est,
                                                        SalidaEstadisticos& salida) {
    const int k = est.k;
    const auto p = U(escala.Columnas());
    std::vector<std::vector<double>> d(U(k), std::vector<double>(U(k), 0.0));
    RejillaTexto g(k + 1, k + 1, 1, 1);
    g.PonerCelda(0, 0, T("Nombre"));
    for (int a = 0; a < k; ++a) {
        g.PonerCelda(a + 1, 0, NombreCluster(a + 1));
        g.PonerCelda(0, a + 1, NombreCluster(a + 1));
        for (int b = 0; b < k; ++b) {
            d[U(a)][U(b)] = a == b ? est.mediaDistancia[U(a)]
                                   : escala.Distancia(est.centros.data() + U(a) * p, est.centros.data() + U(b) * p);
            g.PonerCelda(b + 1, a + 1, FormatoFijo(d[U(a)][U(b)], 15, 5));
        }
    }
    salida.AgregarSubtitulo(T("Matriz de distancias entre los centros de los clusters"));
    salida.AgregarTabla(g, "", T("Matriz de distancias"), false);
    return d;
}
