/*
 * Solves a correspondence analysis of a two-way table and formats its three result grids.
 * CalcularAnaco drives the run: it counts the line states, copies the kept lines into a work table
 * with the active ones first, diagonalises a cross-product over the active columns, trims
 * negligible dimensions, checks for non-finite values and only then fills the grids. TrabajoAnaco
 * carries the input and the reordered table between the steps, while ResultadoAnaco collects the
 * lines, columns before rows, in the order that the numeric step and the grids both index.
 * Failures travel as exceptions or a false return and end as codes in CalcularAnaco.
 */
#include "multivariate/Anaco.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <stdexcept>

#include "multivariate/FormatoAnalisis.h"
#include "multivariate/RotacionesJacobi.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Memoria.h"

namespace {

// Floor for a row or column total, so that an empty row or an inactive column without mass can
// still be a divisor: a total of 0 becomes 0.000001 and the profile stays 0.
constexpr double kMinimoTotal = 1e-6;
constexpr double kMinimoProducto = 1e-12;
// An eigenvalue below this share of the trivial one is no dimension.
constexpr double kMinimoValorPropio = 1e-12;
constexpr double kMinimoPorcentaje = 0.001;

// A type of its own lets CalcularAnaco tell a non-finite value or a failed diagonalisation from
// other exceptions and report kAnacoReales.
struct FalloNumerico : std::runtime_error {
    FalloNumerico() : std::runtime_error("no finito") {}
};

// The work of one run: the kept lines in their new order (active first) and
// the work table over them.
struct TrabajoAnaco {
    // Both inputs are held by reference and must outlive the run; neither is changed.
    const TablaAnaco& tabla;
    const std::vector<int>& estados;
    CuentasAnaco cuentas;
    std::vector<int> columnas;  // table column of each kept column, in the new order
    std::vector<int> filas;     // table row of each kept row, in the new order
    std::vector<double> f;      // R' x C', row i at i * C'
    // Starts at the cap; CalcularInercias lowers it to what the active lines and the eigenvalues
    // allow.
    int K = kMaxDimensionesAnaco;

    // The indices are positions in the new order, not table positions, so i < filasActivas or j <
    // columnasActivas means an active line.
    double F(int i, int j) const {
        return f[static_cast<std::size_t>(i) * columnas.size() + static_cast<std::size_t>(j)];
    }
};

// The lines of one block in the new order: the active lines in table order,
// then the inactive ones; removed lines never.
std::vector<int> ReordenarActivos(const std::vector<int>& estados, int desde, int cuantas) {
    std::vector<int> orden;
    // One pass per state keeps table order within each state: active, inactive, removed, active
    // gives 0, 3, 1. The positions count from the start of the block, so desde must be added again
    // to look up a state.
    for (int estado : {kLineaActiva, kLineaInactiva})
        for (int i = 0; i < cuantas; ++i)
            if (estados[static_cast<std::size_t>(desde + i)] == estado) orden.push_back(i);
    return orden;
}

// The label lists of a block in the new order. With porVariable the name
// stands beside the first listed line of each variable (the variable of a
// line is the one named last at or before it in table order) and is empty
// on its other lines, in each of the two passes (active, inactive).
std::vector<LineaAnaco> Etiquetas(const std::vector<EtiquetaLineaAnaco>& etiquetas, const std::vector<int>& orden,
                                  const std::vector<int>& estados, int desde, bool porVariable, bool columnas) {
    std::vector<int> variable(etiquetas.size(), -1);
    int actual = -1;
    for (std::size_t i = 0; i < etiquetas.size(); ++i) {
        if (!etiquetas[i].variable.empty()) actual = static_cast<int>(i);
        variable[i] = actual;
    }
    std::vector<LineaAnaco> lineas;
    int ultimaVariable = -2;
    bool inactivas = false;
    for (int i : orden) {
        const std::size_t u = static_cast<std::size_t>(i);
        const bool inactiva = estados[static_cast<std::size_t>(desde + i)] == kLineaInactiva;
        // The reset value -2 differs from any position and from -1, so the first inactive line
        // shows its variable's name even when the last active line had the same one.
        if (inactiva && !inactivas) {
            inactivas = true;
            ultimaVariable = -2;
        }
        LineaAnaco l;
        l.columna = columnas;
        l.inactiva = inactiva;
        l.etiqueta = etiquetas[u];
        if (porVariable) {
            const int v = variable[u];
            l.etiqueta.variable = v >= 0 && v != ultimaVariable ? etiquetas[static_cast<std::size_t>(v)].variable : "";
            ultimaVariable = v;
        }
        lineas.push_back(std::move(l));
    }
    return lineas;
}

// The work table, the new order and the label lists of the kept lines.
void PrepararTablaAnaco(TrabajoAnaco& t, ResultadoAnaco& r) {
    const TablaAnaco& tabla = t.tabla;
    t.columnas = ReordenarActivos(t.estados, 0, tabla.columnas);
    // The row states follow the column states in the list, hence the offset.
    t.filas = ReordenarActivos(t.estados, tabla.columnas, tabla.filas);
    t.f.assign(t.columnas.size() * t.filas.size(), 0.0);
    for (std::size_t i = 0; i < t.filas.size(); ++i)
        for (std::size_t j = 0; j < t.columnas.size(); ++j)
            t.f[i * t.columnas.size() + j] = tabla.Valor(t.columnas[j], t.filas[i]);
    // Columns go in before rows because CalcularInercias looks for row i at lineas[Ck + i]. Row
    // names are regrouped for frequency tables only; the other kinds keep their row labels as
    // given.
    r.lineas = Etiquetas(tabla.etiquetasColumnas, t.columnas, t.estados, 0, true, true);
    std::vector<LineaAnaco> filas = Etiquetas(tabla.etiquetasFilas, t.filas, t.estados, tabla.columnas,
                                              tabla.tipo == kAnacoFrecuencias, false);
    for (LineaAnaco& l : filas) r.lineas.push_back(std::move(l));
}

// Raises on NaN and on either infinity, which ends the run with kAnacoReales.
void Finito(double x) {
    if (!std::isfinite(x)) throw FalloNumerico();
}

// Sums, the normalised cross-product, its diagonalisation, then distances
// and coordinates. False when an active column has no mass in the active
// rows or no dimension has inertia.
bool CalcularInercias(TrabajoAnaco& t, ResultadoAnaco& r) {
    const int Rk = t.cuentas.filas, Ra = t.cuentas.filasActivas;
    const int Ck = t.cuentas.columnas, Ca = t.cuentas.columnasActivas;
    // One dimension of the active block is trivial, so four active columns and three active rows
    // give K = 2.
    t.K = std::min({kMaxDimensionesAnaco, Ca - 1, Ra - 1});
    std::vector<double> totalFila(static_cast<std::size_t>(Rk), 0.0);
    std::vector<double> totalColumna(static_cast<std::size_t>(Ck), 0.0);
    // S by columns: element (l, m) at m * Ca + l.
    std::vector<double> s(static_cast<std::size_t>(Ca) * static_cast<std::size_t>(Ca), 0.0);
    const auto S = [&s, Ca](int l, int m) -> double& {
        return s[static_cast<std::size_t>(m) * static_cast<std::size_t>(Ca) + static_cast<std::size_t>(l)];
    };
    // The cross-product is S(l, m) = sum over active rows of n(i, l) n(i, m) / r(i). An inactive
    // row still gets its total over the active columns, and an inactive column its total over the
    // active rows, as both are needed to place them later.
    long double N = 0.0L;
    for (int i = 0; i < Rk; ++i) {
        double ri = 0.0;
        for (int j = 0; j < Ca; ++j) ri += t.F(i, j);
        // N takes the total before the floor is applied, so an empty row adds nothing to it.
        if (i < Ra) N += ri;
        ri = std::max(ri, kMinimoTotal);
        totalFila[static_cast<std::size_t>(i)] = ri;
        if (i >= Ra) continue;
        for (int l = 0; l < Ca; ++l) {
            const double nl = t.F(i, l);
            if (nl == 0.0) continue;
            const double q = nl / ri;
            // Only the triangle m <= l is summed; the scaling loop mirrors it.
            for (int m = 0; m <= l; ++m) S(l, m) += q * t.F(i, m);
        }
        for (int j = 0; j < Ck; ++j) totalColumna[static_cast<std::size_t>(j)] += t.F(i, j);
    }
    for (int l = 0; l < Ca; ++l) {
        for (int m = 0; m <= l; ++m) {
            const double producto = std::max(totalColumna[static_cast<std::size_t>(l)] *
                                                 totalColumna[static_cast<std::size_t>(m)],
                                             kMinimoProducto);
            // Dividing by sqrt(c(l) c(m)) makes the trivial eigenvalue 1. For active rows (30, 10)
            // and (10, 30), S(0, 0) is (900 + 100) / 40 / 40 = 0.625 and S(1, 0) is (300 + 300) /
            // 40 / 40 = 0.375.
            S(l, m) /= std::sqrt(producto);
            S(m, l) = S(l, m);
        }
        if (S(l, l) == 0.0) return false;
    }
    double traza = 0.0;
    for (int l = 0; l < Ca; ++l) traza += S(l, l);
    // The trace is the sum of the eigenvalues, so taking off the trivial 1 leaves the inertia:
    // 0.625 + 0.625 - 1 = 0.25 for those two rows.
    r.inercia = traza - 1.0;
    // Written as a negation so that a NaN inertia returns false here as well.
    if (!(r.inercia > 0.0)) return false;
    std::vector<double> lambda;
    // From here on s holds eigenvectors instead of the cross-product: column k of S belongs to
    // lambda[k], with the trivial pair at 0. The code below relies on lambda running from largest
    // to smallest.
    if (!DiagonalizarPorRotaciones(s, Ca, lambda)) throw FalloNumerico();
    // The first weak eigenvalue ends the list. Values pushed below zero by rounding fall under the
    // limit too, so the square roots taken later have positive arguments.
    for (int k = 1; k <= t.K; ++k)
        if (lambda[static_cast<std::size_t>(k)] < kMinimoValorPropio * lambda[0]) {
            t.K = k - 1;
            break;
        }
    if (t.K < 1) return false;
    const int K = t.K;
    const double n = static_cast<double>(N);
    Finito(n);
    std::vector<double> masa(static_cast<std::size_t>(Ck));
    // Inactive columns get a mass as well, relative to the N of the active block, because their
    // distance and coordinates divide by it.
    for (int j = 0; j < Ck; ++j) {
        double& c = totalColumna[static_cast<std::size_t>(j)];
        c = std::max(c, kMinimoTotal);
        masa[static_cast<std::size_t>(j)] = c / n;
    }
    std::vector<double> distanciaColumna(static_cast<std::size_t>(Ck), 0.0);
    std::vector<std::vector<double>> coordFila(static_cast<std::size_t>(Rk), std::vector<double>(K, 0.0));
    std::vector<double> raizMasa(static_cast<std::size_t>(Ck));
    for (int j = 0; j < Ck; ++j) raizMasa[static_cast<std::size_t>(j)] = std::sqrt(masa[static_cast<std::size_t>(j)]);
    for (int i = 0; i < Rk; ++i) {
        const double ri = totalFila[static_cast<std::size_t>(i)];
        double d = 0.0;
        for (int j = 0; j < Ca; ++j) {
            const double nij = t.F(i, j);
            const double mj = masa[static_cast<std::size_t>(j)];
            // The row profile, scaled by 1 / sqrt(mass), is projected on eigenvector k + 1, past
            // the trivial one. For the row (30, 10), masses of 0.5 and the eigenvector (0.707,
            // -0.707), the coordinate is 0.75 - 0.25 = 0.5. The distance is 2 * 0.0625 / 0.5 =
            // 0.25, the square of the coordinate, since there is just one dimension.
            const double base = nij / (raizMasa[static_cast<std::size_t>(j)] * ri);
            for (int k = 0; k < K; ++k) coordFila[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] += base * S(j, k + 1);
            d += (nij / ri - mj) * (nij / ri - mj) / mj;
        }
        const double wi = ri / n;
        LineaAnaco& l = r.lineas[static_cast<std::size_t>(Ck + i)];
        l.distancia = d;
        l.masa = wi;
        l.coordenadas = coordFila[static_cast<std::size_t>(i)];
        // An inactive row has its position by now and must not add to the column distances.
        if (i >= Ra) continue;
        for (int j = 0; j < Ck; ++j) {
            // The mass times n gives back the column total, so e is the share of column j that
            // falls in row i, less the mass of that row.
            const double e = t.F(i, j) / (masa[static_cast<std::size_t>(j)] * n) - wi;
            distanciaColumna[static_cast<std::size_t>(j)] += e * e / wi;
        }
    }
    // The columns come after the rows because the inactive ones are placed from the finished
    // coordFila.
    for (int j = 0; j < Ck; ++j) {
        LineaAnaco& l = r.lineas[static_cast<std::size_t>(j)];
        l.masa = masa[static_cast<std::size_t>(j)];
        l.distancia = distanciaColumna[static_cast<std::size_t>(j)];
        l.coordenadas.assign(static_cast<std::size_t>(K), 0.0);
        for (int k = 0; k < K; ++k) {
            const double raizLambda = std::sqrt(lambda[static_cast<std::size_t>(k + 1)]);
            if (j < Ca) {
                l.coordenadas[static_cast<std::size_t>(k)] = S(j, k + 1) / raizMasa[static_cast<std::size_t>(j)] * raizLambda;
                continue;
            }
            // The transition formula over the active rows.
            double g = 0.0;
            for (int i = 0; i < Ra; ++i) g += coordFila[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] * t.F(i, j);
            l.coordenadas[static_cast<std::size_t>(k)] = g / (masa[static_cast<std::size_t>(j)] * n * raizLambda);
        }
    }
    // Leaves out lambda[0], the trivial eigenvalue.
    r.valoresPropios.assign(lambda.begin() + 1, lambda.begin() + 1 + K);
    return true;
}

// The dimensions whose share of the inertia is below 0.001 per cent leave
// the end of the list.
void RecortarDimensiones(ResultadoAnaco& r) {
    int K = static_cast<int>(r.valoresPropios.size());
    int bajas = 0;
    // The low shares are counted, not located; cutting that many from the end is right because the
    // eigenvalues descend. A NaN share compares false and stays for ComprobarFinitos to catch.
    for (double l : r.valoresPropios)
        if (100.0 * l / r.inercia < kMinimoPorcentaje) ++bajas;
    K -= bajas;
    r.valoresPropios.resize(static_cast<std::size_t>(K));
    // Cut in step with the eigenvalues, since the contribution functions index both by the same k.
    for (LineaAnaco& l : r.lineas) l.coordenadas.resize(static_cast<std::size_t>(K));
    r.dimensiones = K;
}

// Runs before the grids are filled, so a NaN or an infinity ends the run instead of becoming the
// text of a cell.
void ComprobarFinitos(const ResultadoAnaco& r) {
    Finito(r.inercia);
    for (double l : r.valoresPropios) Finito(l);
    for (const LineaAnaco& l : r.lineas) {
        Finito(l.masa);
        Finito(l.distancia);
        for (double x : l.coordenadas) Finito(x);
    }
}

std::string F105(double x) { return FormatoFijo(x, 10, 5); }

void LlenarValoresPropios(const ResultadoAnaco& r, RejillaTexto& g) {
    const int K = r.dimensiones;
    g = RejillaTexto(4, K + 2, 1, 1);
    g.PonerCelda(1, 0, Traducir("Valor propio"));
    g.PonerCelda(2, 0, "% " + Traducir("de varianza"));
    g.PonerCelda(3, 0, "% " + Traducir("de varianza acumulado"));
    double acumulado = 0.0;
    for (int k = 1; k <= K; ++k) {
        const double l = r.valoresPropios[static_cast<std::size_t>(k - 1)];
        // The share is of the full inertia, which trimming leaves unchanged, so the running share
        // can end below 100 when dimensions were dropped.
        const double porcentaje = 100.0 * l / r.inercia;
        acumulado += porcentaje;
        g.PonerCelda(0, k, Traducir("Dimensión") + " " + numfmt::IntToStr(k));
        g.PonerCelda(1, k, F105(l));
        g.PonerCelda(2, k, FormatoFijo(porcentaje, 10, 2));
        g.PonerCelda(3, k, FormatoFijo(acumulado, 10, 2));
    }
}

// Columns 0 to 2 of a line: the variable, the code label (or what the kind
// puts there) and the code index. actual is the name of the last line that
// carried one.
std::array<std::string, 3> EtiquetasLinea(const LineaAnaco& l, int tipo, std::string& actual) {
    // The name carries over between calls, so the lines must be passed in result order. A row of
    // means or sums repeats it in both label columns, a file row only in the second.
    if (!l.etiqueta.variable.empty()) actual = l.etiqueta.variable;
    std::array<std::string, 3> t{l.etiqueta.variable, l.etiqueta.etiqueta, l.etiqueta.indice};
    if (l.columna) {
        if (tipo == kAnacoFichero) t[1] = l.etiqueta.variable;
    } else if (tipo == kAnacoMedias || tipo == kAnacoSumas) {
        t[1] = actual;
        t[2] = actual;
    } else if (tipo == kAnacoFichero) {
        t[1] = actual;
    }
    return t;
}

void LlenarCoordenadas(const ResultadoAnaco& r, int tipo, RejillaTexto& coor, RejillaTexto& contri) {
    const int K = r.dimensiones;
    const int filas = static_cast<int>(r.lineas.size()) + 2;
    const bool fichero = tipo == kAnacoFichero;
    coor = RejillaTexto(5 + K, filas, 3, 2);
    contri = RejillaTexto(3 + 2 * K, filas, 3, 2);
    for (RejillaTexto* g : {&coor, &contri}) {
        g->anchos = {g->anchoDefecto, 140, 50};
        g->PonerCelda(0, 1, Traducir("Variable"));
        g->PonerCelda(1, 1, Traducir(fichero ? "Descriptivo" : "Código"));
    }
    coor.PonerCelda(2, 1, Traducir(fichero ? "Nº fila/columna" : "Indice código"));
    contri.PonerCelda(2, 1, Traducir(fichero ? "Nº fila/columna" : "Indice del código"));
    coor.PonerCelda(3, 1, Traducir("Masa"));
    coor.PonerCelda(4, 1, Traducir("Distancia baricentro"));
    // With K = 0 the grids end at columns 4 and 2, and these heading cells do not exist.
    if (K > 0) {
        coor.PonerCelda(5, 0, Traducir("Coordenadas"));
        contri.PonerCelda(3, 0, Traducir("Contribuciones absolutas"));
        contri.PonerCelda(3 + K, 0, Traducir("Contribuciones relativas"));
    }
    for (int k = 0; k < K; ++k) {
        const std::string d = "D" + numfmt::IntToStr(k + 1);
        coor.PonerCelda(5 + k, 1, d);
        contri.PonerCelda(3 + k, 1, d);
        contri.PonerCelda(3 + K + k, 1, d);
    }
    std::string actual;
    for (std::size_t n = 0; n < r.lineas.size(); ++n) {
        const LineaAnaco& l = r.lineas[n];
        const int fila = static_cast<int>(n) + 2;
        const std::array<std::string, 3> etiquetas = EtiquetasLinea(l, tipo, actual);
        for (int c = 0; c < 3; ++c) {
            coor.PonerCelda(c, fila, etiquetas[static_cast<std::size_t>(c)]);
            contri.PonerCelda(c, fila, etiquetas[static_cast<std::size_t>(c)]);
        }
        // Only the coordinate grid marks a line as inactive. Its mass is shown as 0 there, while
        // l.masa keeps the computed value.
        if (l.inactiva) coor.PonerCelda(2, fila, etiquetas[2] + " (" + Traducir("inactiva") + ")");
        coor.PonerCelda(3, fila, F105(l.inactiva ? 0.0 : l.masa));
        coor.PonerCelda(4, fila, F105(l.distancia));
        for (int k = 0; k < K; ++k) {
            const double x = l.coordenadas[static_cast<std::size_t>(k)];
            coor.PonerCelda(5 + k, fila, F105(x));
            contri.PonerCelda(3 + k, fila, F105(ContribucionAbsoluta(r, l, k)));
            contri.PonerCelda(3 + K + k, fila, F105(ContribucionRelativa(l, k)));
        }
    }
}

}  // namespace

// k must be below r.dimensiones. Mass 0.5, coordinate 0.5 and eigenvalue 0.25 give 100 * 0.5 *
// 0.25 / 0.25 = 50; over the active lines of one block the values of a dimension add up to 100.
double ContribucionAbsoluta(const ResultadoAnaco& r, const LineaAnaco& l, int k) {
    const double x = l.coordenadas[static_cast<std::size_t>(k)];
    return l.inactiva ? 0.0 : 100.0 * l.masa * x * x / r.valoresPropios[static_cast<std::size_t>(k)];
}

// Inactive lines get a value here too, unlike in ContribucionAbsoluta. A coordinate of 0.5 at a
// distance of 0.5 gives 50: the dimension accounts for half of the line's distance.
double ContribucionRelativa(const LineaAnaco& l, int k) {
    const double x = l.coordenadas[static_cast<std::size_t>(k)];
    // A line at the centroid has no distance to share out.
    return l.distancia > 0.0 ? 100.0 * x * x / l.distancia : 0.0;
}

// estados must hold columnas + filas entries. An inactive line counts as kept but not as active.
CuentasAnaco ContarActivos(const std::vector<int>& estados, int columnas, int filas) {
    CuentasAnaco c;
    for (int j = 0; j < columnas; ++j) {
        const int e = estados[static_cast<std::size_t>(j)];
        c.columnas += e != kLineaEliminada ? 1 : 0;
        c.columnasActivas += e == kLineaActiva ? 1 : 0;
    }
    for (int i = 0; i < filas; ++i) {
        const int e = estados[static_cast<std::size_t>(columnas + i)];
        c.filas += e != kLineaEliminada ? 1 : 0;
        c.filasActivas += e == kLineaActiva ? 1 : 0;
    }
    return c;
}

ResultadoAnaco CalcularAnaco(const TablaAnaco& tabla, const std::vector<int>& estados, RejillasAnaco& rejillas) {
    ResultadoAnaco r;
    TrabajoAnaco t{tabla, estados, ContarActivos(estados, tabla.columnas, tabla.filas), {}, {}, {}};
    try {
        PrepararTablaAnaco(t, r);
        TformBarPro::Avanzar();
        // Fewer than two active lines on either side would leave no dimension besides the trivial
        // one. The label lines are already in r by now and are cleared again.
        if (t.cuentas.filasActivas < 2 || t.cuentas.columnasActivas < 2) {
            r.codigo = kAnacoPocasLineas;
            r.lineas.clear();
            return r;
        }
        if (!CalcularInercias(t, r)) {
            r.codigo = kAnacoDesviacionNula;
            r.lineas.clear();
            r.valoresPropios.clear();
            return r;
        }
        RecortarDimensiones(r);
        ComprobarFinitos(r);
        TformBarPro::Avanzar();
        LlenarValoresPropios(r, rejillas.factores);
        TformBarPro::Avanzar();
        LlenarCoordenadas(r, tabla.tipo, rejillas.coordenadas, rejillas.contribuciones);
        TformBarPro::Avanzar();
        r.correcto = true;
    } catch (const std::bad_alloc&) {
        // These handlers keep exceptions from leaving the function. correcto stays false, but r
        // may still hold lines from finished steps, so a caller has to look at correcto first.
        r.codigo = kAnacoMemoria;
    } catch (const eMemException&) {
        r.codigo = kAnacoMemoria;
    } catch (const FalloNumerico&) {
        r.codigo = kAnacoReales;
    } catch (...) {
        r.codigo = kAnacoOtro;
    }
    return r;
}

std::string TextoCodigoAnaco(int codigo) {
    switch (codigo) {
    case kAnacoCorrecto: return {};
    case kAnacoPocasLineas:
        return Traducir("No hay suficientes filas o columnas activas") + " " +
               Traducir("para realizar el análisis de correspondencias");
    case kAnacoDesviacionNula: return Traducir("No se puede seguir calculando. Hay desviaciones típicas iguales a 0.");
    // Covers the codes without a text of their own: kAnacoMemoria gives, before translation,
    // "Error 3: consulte con su proveedor".
    default: return Traducir("Error") + " " + numfmt::IntToStr(codigo) + ": " + Traducir("consulte con su proveedor");
    }
}
