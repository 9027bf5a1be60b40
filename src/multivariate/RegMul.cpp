/*
 * Runs a forward stepwise regression and writes its report as it goes. CalcularRegresionMultiple
 * clears the result and runs Calcular under CalcularControlado; Calcular fills the means,
 * deviations and correlations, finds the dependent's column and hands the cross products to
 * Seleccion. Each step there picks a variable, pivots the shared matrix, solves the equation,
 * appends it to pasos and reports it through InformePaso. Puntuaciones then applies the last
 * equation to the cases. Column numbers are 0-based everywhere except in the data matrix, where
 * variable j is row j + 1.
 */
#include "multivariate/RegMul.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/StatFormulas.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/ProductosCruzados.h"
#include "output/RejillaTexto.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {

using Largo = long double;

// A residual sum of squares within this share of the total is an exact fit;
// one below minus this share means the pivots broke down.
constexpr Largo kResiduoNulo = 1e-12L;
// Marks F, t and their significances on an exact fit, where the residual is zero; Numero prints it
// as an empty cell.
constexpr double kIndefinido = std::numeric_limits<double>::quiet_NaN();

std::string Numero(double x, int ancho = 15) { return std::isfinite(x) ? FormatoFijo(x, ancho, 5) : std::string(); }

const std::string& Rotulo(const EntradaRegresionMultiple& e, int j) { return e.rotulos[static_cast<std::size_t>(j)]; }

// PonerCelda takes the column first and the row second, so variable j fills row j + 1 under the
// headings.
RejillaTexto Descriptivos(const EntradaRegresionMultiple& e, const ResultadoRegresionMultiple& r) {
    RejillaTexto g(3, e.M + 1, 1, 1);
    g.PonerCelda(0, 0, Traducir("Nombre de la variable"));
    g.PonerCelda(1, 0, Traducir("Media aritmética"));
    g.PonerCelda(2, 0, Traducir("Desviación típica"));
    for (int j = 0; j < e.M; ++j) {
        g.PonerCelda(0, j + 1, Rotulo(e, j));
        g.PonerCelda(1, j + 1, Numero(r.medias[static_cast<std::size_t>(j)]));
        g.PonerCelda(2, j + 1, Numero(r.desviaciones[static_cast<std::size_t>(j)]));
    }
    return g;
}

// Prints the leading k x k corner of the correlations; k must not exceed M. The first row and
// column hold the labels, hence the k + 1 size.
RejillaTexto Correlaciones(const EntradaRegresionMultiple& e, const ResultadoRegresionMultiple& r, int k) {
    RejillaTexto g(k + 1, k + 1, 1, 1);
    for (int i = 0; i < k; ++i) {
        g.PonerCelda(i + 1, 0, Rotulo(e, i));
        g.PonerCelda(0, i + 1, Rotulo(e, i));
        for (int j = 0; j < k; ++j) g.PonerCelda(j + 1, i + 1, Numero(r.correlaciones(i, j)));
    }
    return g;
}

// Called from Entrar once the step is stored. The dependent and the number of forced variables are
// written only ahead of step 1, so a selection that enters nothing never shows them.
void InformePaso(const EntradaRegresionMultiple& e, const ResultadoRegresionMultiple& r, const PasoRegresion& p,
                 SalidaEstadisticos& salida) {
    if (p.k == 1) {
        salida.AgregarTexto("");
        salida.AgregarTexto(Traducir("Variable dependiente") + " " + Rotulo(e, r.y));
        salida.AgregarTexto(Traducir("Número de variables forzadas") + " " + FormatoEntero(r.forzadas));
        salida.AgregarTexto("");
    }
    const std::string k = std::to_string(p.k);
    salida.AgregarSubtitulo(Traducir("Paso") + " " + k);
    const struct {
        const char* rotulo;
        std::string valor;
    } filas[] = {
        {"Variable incluida", Rotulo(e, p.entrada)},
        {"", p.forzada ? Traducir("Variable forzada") : ""},
        {"Suma de cuadrados explicada por variable", Numero(p.sumaVariable)},
        {"R² (proporción explicada por variable)", Numero(p.proporcionVariable)},
        {"Suma de cuadrados explicada por todas variables", Numero(p.sumaTotal)},
        {"R² (proporción explicada por todas variables)", Numero(p.proporcionTotal)},
        {"Suma de cuadrados total", Numero(p.sst, 20)},
        {"Coeficiente de correlación múltiple", Numero(p.R)},
        {"Coeficiente de correlación múltiple ajustado", Numero(p.Rajustado)},
        {"Valor F para el análisis de varianza", Numero(p.F)},
        {"Significación", Numero(p.significacionF)},
        {"Error estándar de estimación", Numero(p.error)},
        {"Error estándar de estimación ajustado", Numero(p.errorAjustado)},
    };
    RejillaTexto analisis(2, 13, 1, 0);
    // The 13 here and in the grid's size must match the entries of filas; an entry with an empty
    // label skips the translation.
    for (int f = 0; f < 13; ++f) {
        analisis.PonerCelda(0, f, *filas[f].rotulo ? Traducir(filas[f].rotulo) : "");
        analisis.PonerCelda(1, f, filas[f].valor);
    }
    const std::string tituloAnalisis = Traducir("Análisis Paso") + " " + k;
    salida.AgregarTabla(analisis, tituloAnalisis, tituloAnalisis, false);
    // The p.k + 2 rows are the headings, one per entered variable and the constant, which gets a
    // coefficient but no error, t or significance.
    RejillaTexto coeficientes(5, p.k + 2, 1, 1);
    const char* cabeceras[] = {"Variable", "Coeficiente de regresión", "Error estándar de regresión",
                               "Valor t-Student calculado", "Significación"};
    for (int c = 0; c < 5; ++c) coeficientes.PonerCelda(c, 0, Traducir(cabeceras[c]));
    for (int i = 0; i < p.k; ++i) {
        const auto j = static_cast<std::size_t>(i);
        coeficientes.PonerCelda(0, i + 1, Rotulo(e, p.orden[j]));
        coeficientes.PonerCelda(1, i + 1, Numero(p.b[j]));
        coeficientes.PonerCelda(2, i + 1, Numero(p.errores[j]));
        coeficientes.PonerCelda(3, i + 1, Numero(p.t[j]));
        coeficientes.PonerCelda(4, i + 1, Numero(p.significaciones[j]));
    }
    coeficientes.PonerCelda(0, p.k + 1, Traducir("Constante"));
    coeficientes.PonerCelda(1, p.k + 1, Numero(p.b0));
    const std::string tituloRegresion = Traducir("Regresión Paso") + " " + k;
    salida.AgregarTabla(coeficientes, tituloRegresion, tituloRegresion, false);
    salida.NuevaPagina();
}

// The forward selection on D, the centred cross products, reduced in place.
class Seleccion {
public:
    // Takes the matrix by value because the steps overwrite it. The input, the result and the
    // output are held by reference and must outlive the object, and r.y must be set before
    // Ejecutar.
    Seleccion(const EntradaRegresionMultiple& e, ResultadoRegresionMultiple& r, MatrizLarga d, SalidaEstadisticos& s)
        : e_(e), r_(r), d_(std::move(d)), salida_(s), disponible_(static_cast<std::size_t>(e.M), 1) {}

    // Collects the forced columns in column order, whatever the order of e_.forzadas; the
    // dependent and names that are not analysed are left out, so r_.forzadas counts only those
    // that can enter. The diagonal is copied before the first pivot because juzgar compares
    // against the starting sums of squares. With M = 1 no step runs and pasos stays empty.
    void Ejecutar() {
        std::vector<int> forzadas;
        for (int j = 0; j < e_.M; ++j)
            if (j != r_.y && std::find(e_.forzadas.begin(), e_.forzadas.end(), e_.analizadas[static_cast<std::size_t>(j)]) !=
                                 e_.forzadas.end())
                forzadas.push_back(j);
        r_.forzadas = static_cast<int>(forzadas.size());
        sst_ = d_(r_.y, r_.y);
        for (int j = 0; j < e_.M; ++j) diagonal_.push_back(d_(j, j));
        for (int k = 1; k <= e_.M - 1; ++k)
            if (!Paso(k, forzadas)) break;
    }

private:
    // False when the selection stops.
    bool Paso(int k, const std::vector<int>& forzadas) {
        // Chooses the candidate first and changes the matrix only through Entrar, so a step that
        // is turned down leaves the last equation and the running totals intact.
        const int y = r_.y;
        int elegida = -1;
        Largo mejor = 0.0L;
        const auto juzgar = [&](int c) {
            if (!disponible_[static_cast<std::size_t>(c)] || c == y) return;
            // A candidate that the entered variables explain whole has nothing to add.
            if (d_(c, c) <= kResiduoNulo * diagonal_[static_cast<std::size_t>(c)]) return;
            // What the residual sum of squares loses if c enters: a remaining cross product of 6
            // with y and a remaining sum of squares of 4 give 36 / 4 = 9. The strict comparison
            // below keeps the lowest column among equals, and a candidate with a reduction of zero
            // is never chosen.
            const Largo reduccion = d_(c, y) * d_(c, y) / d_(c, c);
            if (reduccion > mejor) {
                mejor = reduccion;
                elegida = c;
            }
        };
        // While forced variables remain to be entered they compete only among themselves; the
        // others are judged from step r_.forzadas + 1 on.
        if (k <= r_.forzadas)
            for (int c : forzadas) juzgar(c);
        else
            for (int c = 0; c < e_.M; ++c) juzgar(c);
        // What stays unexplained if the choice enters. With sst_ = 100, 60 explained and a best
        // reduction of 15, resto is 25 and proporcion 0.15.
        const Largo resto = sst_ - (mejor + explicada_);
        // Having no eligible candidate also counts as a selection error. The steps already stored
        // remain valid and are still used for the predictions.
        if (elegida < 0 || resto < -kResiduoNulo * sst_) {
            r_.errorSeleccion = true;
            return false;
        }
        const bool exacto = resto <= kResiduoNulo * sst_;
        const Largo proporcion = mejor / sst_;
        // The limit is on the share this one variable adds, not on the total, and it holds for
        // forced variables too. A share of 0.15 under a limit of 0.2 ends the selection without an
        // error; a share equal to the limit enters.
        if (proporcion < e_.constanteLimite) return false;
        Entrar(k, elegida, mejor, proporcion, exacto);
        // After an exact fit there is no residual left to reduce, so the step is kept and the
        // selection ends.
        return !exacto;
    }

    // Order matters here. The variable is marked as entered before Pivotar, which tells its three
    // cases apart by disponible_; p.error is set before Coeficientes, which scales the standard
    // errors by it; and Reducir comes after Pivotar because it uses the row already divided by the
    // pivot.
    void Entrar(int k, int r, Largo reduccion, Largo proporcion, bool exacto) {
        disponible_[static_cast<std::size_t>(r)] = 0;
        orden_.push_back(r);
        explicada_ += reduccion;
        proporcionTotal_ += proporcion;
        PasoRegresion p;
        p.k = k;
        p.entrada = r;
        p.forzada = k <= r_.forzadas;
        p.sumaVariable = static_cast<double>(reduccion);
        p.proporcionVariable = static_cast<double>(proporcion);
        p.sumaTotal = static_cast<double>(explicada_);
        p.proporcionTotal = static_cast<double>(proporcionTotal_);
        p.sst = static_cast<double>(sst_);
        p.R = std::sqrt(p.proporcionTotal);
        const double libres = (e_.N - 1.0) - k;
        // With N = 23, k = 2, sst_ = 100 and 75 explained, libres is 20, mse is 25 / 20 = 1.25 and
        // F is 75 / (2 * 1.25) = 30. On an exact fit the tiny remainder, which may be negative, is
        // replaced by zero so that the root below stays defined.
        const Largo mse = Cociente(exacto ? 0.0 : static_cast<double>(sst_ - explicada_), libres);
        p.error = std::sqrt(static_cast<double>(mse));
        p.F = exacto ? kIndefinido : Cociente(p.sumaTotal, k * static_cast<double>(mse));
        p.significacionF = exacto ? kIndefinido
                                  : ProbabilidadEstadisticoSuperior(kEstadisticoF, e_.N - k - 1.0, k, p.F);
        Pivotar(r);
        Coeficientes(p, exacto);
        Reducir(r);
        const double f = Cociente(e_.N - 1.0, e_.N - k - 1.0);
        p.Rajustado = std::sqrt(std::fabs(1.0 - (1.0 - p.proporcionTotal) * f));
        p.errorAjustado = p.error * std::sqrt(f);
        r_.pasos.push_back(p);
        InformePaso(e_, r_, r_.pasos.back(), salida_);
    }

    // Divides row r by its pivot and keeps the diagonal of the entered variables equal to that of
    // the inverse of their cross products. For cross products 4, 2, 2, 5 the first pivot leaves 1
    // / 4 on its diagonal; Reducir then leaves 4 and -0.5 in the second row, and entering that
    // variable adds 0.25 / 4, giving 0.3125 = 5 / 16, the inverse's element.
    void Pivotar(int r) {
        const Largo q = d_(r, r);
        for (int j = 0; j < e_.M; ++j) {
            if (disponible_[static_cast<std::size_t>(j)]) {
                d_(r, j) /= q;
            } else if (j == r) {
                d_(r, r) = 1.0L / q;
            } else {
                // This must read d_(r, j) before the next line divides it.
                d_(j, j) += d_(r, j) * d_(r, j) / q;
                d_(r, j) /= q;
            }
        }
        // Kept for Reducir, since d_(r, r) now holds the inverse of the pivot.
        q_ = q;
    }

    // Row v of an entered variable, frozen since its own step, gives its equation in terms of the
    // variables entered after it, so the system is triangular and is solved from the last entry
    // back. If the last has 3 in column y, and the one before has 2 there and 0.5 in the last
    // one's column, the coefficients are 3 and 2 - 0.5 * 3 = 0.5.
    void Coeficientes(PasoRegresion& p, bool exacto) {
        const int y = r_.y;
        const int k = static_cast<int>(orden_.size());
        std::vector<Largo> b(static_cast<std::size_t>(k));
        for (int i = k - 1; i >= 0; --i) {
            const int v = orden_[static_cast<std::size_t>(i)];
            Largo x = d_(v, y);
            for (int m = i + 1; m < k; ++m) x -= d_(v, orden_[static_cast<std::size_t>(m)]) * b[static_cast<std::size_t>(m)];
            b[static_cast<std::size_t>(i)] = x;
        }
        Largo b0 = r_.medias[static_cast<std::size_t>(y)];
        p.orden = orden_;
        const double gl = e_.N - k - 1.0;
        for (int i = 0; i < k; ++i) {
            const int v = orden_[static_cast<std::size_t>(i)];
            const double bi = static_cast<double>(b[static_cast<std::size_t>(i)]);
            // The constant is the dependent's mean less each coefficient times its variable's
            // mean, because the matrix was centred.
            b0 -= b[static_cast<std::size_t>(i)] * r_.medias[static_cast<std::size_t>(v)];
            // The diagonal holds the inverse's element for v, so its root times the standard error
            // of estimate is the coefficient's standard error.
            const double error = std::sqrt(static_cast<double>(std::fabs(d_(v, v)))) * p.error;
            const double t = exacto ? kIndefinido : Cociente(bi, error);
            p.b.push_back(bi);
            p.errores.push_back(error);
            p.t.push_back(t);
            p.significaciones.push_back(exacto ? kIndefinido
                                               : 2.0 * ProbabilidadEstadisticoSuperior(kEstadisticoT, 0.0, gl, t));
        }
        p.b0 = static_cast<double>(b0);
    }

    // Removes the entered variable's effect from the rows not yet entered, the dependent's among
    // them; rows already entered are left alone, as Coeficientes relies on them. With a = 2 and a
    // pivot of 4, a diagonal of 5 becomes 5 - 2 * 0.5 = 4. Column r is skipped in the loop and set
    // afterwards to -a / q_, the value Pivotar later squares to update the inverse's diagonal.
    void Reducir(int r) {
        for (int j = 0; j < e_.M; ++j) {
            if (!disponible_[static_cast<std::size_t>(j)]) continue;
            const Largo a = d_(j, r);
            for (int c = 0; c < e_.M; ++c)
                if (c != r) d_(j, c) -= a * d_(r, c);
            d_(j, r) = -a / q_;
        }
    }

    const EntradaRegresionMultiple& e_;
    ResultadoRegresionMultiple& r_;
    MatrizLarga d_;
    SalidaEstadisticos& salida_;
    // 1 until the column enters; the dependent's stays 1, so its row and column keep being
    // reduced, and juzgar excludes it by number.
    std::vector<char> disponible_;
    std::vector<int> orden_;
    std::vector<Largo> diagonal_;  // each variable's own sum of squares
    Largo sst_ = 0.0L;
    Largo explicada_ = 0.0L;
    Largo proporcionTotal_ = 0.0L;
    Largo q_ = 1.0L;
};

// Each case's prediction by the last equation and its residual.
void Puntuaciones(const EntradaRegresionMultiple& e, ResultadoRegresionMultiple& r) {
    const Eigen::Map<const Eigen::MatrixXd> m(e.datos->Datos(), e.datos->Columnas(), e.datos->Filas());
    r.puntuaciones.resize(e.N, 2);
    // With no step entered, each prediction is the dependent's mean.
    const PasoRegresion* p = r.pasos.empty() ? nullptr : &r.pasos.back();
    for (int c = 1; c <= e.N; ++c) {
        double prediccion = p ? p->b0 : r.medias[static_cast<std::size_t>(r.y)];
        if (p)
            for (std::size_t i = 0; i < p->orden.size(); ++i) prediccion += p->b[i] * m(p->orden[i] + 1, c);
        // With b0 = 1, one coefficient of 2 and a value of 3 the prediction is 7, and an observed
        // 8 leaves a residual of 1.
        r.puntuaciones(c - 1, 0) = prediccion;
        r.puntuaciones(c - 1, 1) = m(r.y + 1, c) - prediccion;
    }
}

void Calcular(const EntradaRegresionMultiple& e, SalidaEstadisticos& salida, ResultadoRegresionMultiple& r,
              bool& completo) {
    // Stops before CalcularProductosCruzados divides its sums by the number of cases.
    if (e.N <= 0) throw eOperacionReal();
    const ProductosCruzados productos = CalcularProductosCruzados(*e.datos, e.N, e.M);
    r.correlaciones = CorrelacionesDe(productos.sscp);
    const double raiz = Raiz(e.N - 1.0);
    for (int j = 0; j < e.M; ++j) {
        r.medias.push_back(productos.medias(j));
        r.desviaciones.push_back(Cociente(std::sqrt(std::fabs(static_cast<double>(productos.sscp(j, j)))), raiz));
    }
    salida.AgregarSubtitulo(Traducir("Estadísticos"));
    salida.AgregarTexto(Traducir("Número de casos") + "=" + FormatoEntero(e.N));
    salida.AgregarTexto(Traducir("Número de variables") + "=" + FormatoEntero(e.M));
    salida.AgregarTexto(Traducir("Constante límite") + "=" + FormatoFijo(e.constanteLimite, 7, 5));
    salida.AgregarTexto("");
    const std::string descriptivos = Traducir("Descriptivos básicos de las variables");
    salida.AgregarTabla(Descriptivos(e, r), descriptivos, descriptivos, false);
    // A constant column ends the run after the descriptives, with completo still false. It would
    // have zero correlations, and a constant dependent would make sst_ the zero divisor in Paso.
    for (int j = 0; j < e.M; ++j)
        if (r.desviaciones[static_cast<std::size_t>(j)] == 0.0) {
            salida.AgregarError(Traducir("No se puede seguir calculando. La desviación típica de") + " " + Rotulo(e, j) +
                                " " + Traducir("es") + " " + "0");
            return;
        }
    salida.AgregarTexto("");
    const std::string correlaciones = Traducir("Matriz de correlaciones");
    salida.AgregarSubtitulo(correlaciones);
    // A positive ColsTrunc shortens only the printed matrix; the selection works on all M
    // variables.
    const int columnas = EstudioActual().Opciones.ColsTrunc;
    salida.AgregarTabla(Correlaciones(e, r, columnas > 0 ? std::min(e.M, columnas) : e.M), correlaciones,
                        correlaciones, false);
    salida.AgregarSubtitulo(Traducir("Resultados paso a paso"));
    // The dependent is found by its name, so e.analizadas must hold it and follow the order of the
    // matrix columns.
    const auto dependiente = std::find(e.analizadas.begin(), e.analizadas.end(), e.dependiente);
    r.y = static_cast<int>(dependiente - e.analizadas.begin());
    if (dependiente == e.analizadas.end()) throw std::invalid_argument("dependiente");
    Seleccion(e, r, productos.sscp, salida).Ejecutar();
    // Written as plain text, not as an error, and the run still counts as complete.
    if (r.errorSeleccion)
        salida.AgregarTexto(Traducir("La matriz es singular ") +
                            Traducir("o la suma de cuadrados residual es negativa, por lo que la selección se ignora"));
    if (e.puntuaciones) Puntuaciones(e, r);
    completo = true;
}

}  // namespace

bool CalcularRegresionMultiple(const EntradaRegresionMultiple& entrada, SalidaEstadisticos& salida,
                               ResultadoRegresionMultiple& r) {
    r = ResultadoRegresionMultiple{};
    const BloqueSalida bloque(salida, 0);
    const int porLinea = EstudioActual().Opciones.ColsTrunc;
    for (const std::string& linea : LineasVariablesAnalizadas(entrada.analizadas, porLinea)) salida.AgregarTexto(linea);
    bool completo = false;
    // completo is read only after the run has returned, and it tells a finished run from one that
    // left early on a constant variable.
    return CalcularControlado(salida, [&] { Calcular(entrada, salida, r, completo); }) && completo;
}
