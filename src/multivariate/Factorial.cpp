/*
 * Runs a principal component analysis: correlations, sphericity test, eigenvalues by Jacobi
 * rotations, choice of components, loadings, VARIMAX rotation and, on request, scores. Calcular
 * drives these steps in order and fills one result structure, each step reading what the earlier
 * ones left there. CalcularFactorial wraps it with progress and failure control, and fills the
 * tables only after a complete run. The symmetric matrix travels in packed form, addressed through
 * Pos.
 */
#include "multivariate/Factorial.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/StatFormulas.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/ProductosCruzados.h"
#include "multivariate/UMatrius.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/RegresionSimple.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"

namespace {

// Rotations go on until the off-diagonal elements fall below this share of
// the matrix's norm (the Part's 1e-6 leaves eigenvectors good to 1e-6 only).
constexpr double kUmbralFinalJacobi = 1e-12;
// Threshold sweeps that still rotate are bounded, against rounding noise.
constexpr int kMaxBarridos = 100;
// VARIMAX: a cycle improving the criterion by at most this counts as small;
// the fourth small one stops the rotation, as does the 51st evaluation.
constexpr double kMejoraVarimax = 1e-10;
constexpr int kMaxCiclosVarimax = 50;
// A pair whose angle 4θ is below this is left as it is.
constexpr double kAnguloMinimo = 1e-12;

// Index into the upper triangle stored column by column; swapping the indices makes (i, j) and (j,
// i) the same element. Pos(1, 2) is 1 + 2 * 3 / 2 = 4, and an order of 3 takes 6 elements.
std::size_t Pos(int i, int j) {
    if (i > j) std::swap(i, j);
    return static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * static_cast<std::size_t>(j + 1) / 2;
}

// One Jacobi rotation, which brings the element (l, m) to 0 up to rounding. That element must not
// be 0 when the diagonal pair is equal, or the division below would be 0 / 0; Barrido ensures it
// with a positive threshold.
void RotarPar(std::vector<double>& a, int p, int l, int m, Eigen::MatrixXd* vectores) {
    const double alm = a[Pos(l, m)];
    const double all = a[Pos(l, l)];
    const double amm = a[Pos(m, m)];
    const double x = (all - amm) / 2.0;
    double y = -alm / std::sqrt(alm * alm + x * x);
    if (x < 0.0) y = -y;
    // The sine comes from the double angle by half-angle formulas, without calling trigonometric
    // functions. With both diagonals 1 and alm 0.5, y is -1 and sen -0.7071; the diagonals become
    // 1.5 and 0.5 and the element between them 0.
    const double sen = y / std::sqrt(2.0 * (1.0 + std::sqrt(std::fabs(1.0 - y * y))));
    const double sen2 = sen * sen;
    const double cos = std::sqrt(1.0 - sen2);
    const double cos2 = cos * cos;
    const double sencos = sen * cos;
    for (int i = 0; i < p; ++i) {
        // The 2 by 2 block of the pair is left for the end, where it is worked out from the values
        // saved above.
        if (i == l || i == m) continue;
        const double il = a[Pos(i, l)];
        const double im = a[Pos(i, m)];
        a[Pos(i, l)] = il * cos - im * sen;
        a[Pos(i, m)] = il * sen + im * cos;
    }
    if (vectores) {
        // Both columns are copied first, because the second assignment still needs the old column
        // l.
        const Eigen::VectorXd el = vectores->col(l);
        const Eigen::VectorXd em = vectores->col(m);
        vectores->col(l) = el * cos - em * sen;
        vectores->col(m) = el * sen + em * cos;
    }
    const double t = 2.0 * alm * sencos;
    a[Pos(l, l)] = all * cos2 + amm * sen2 - t;
    a[Pos(m, m)] = all * sen2 + amm * cos2 + t;
    a[Pos(l, m)] = (all - amm) * sencos + alm * (cos2 - sen2);
}

// One sweep over every pair at the threshold; true when it rotated.
bool Barrido(std::vector<double>& a, int p, double umbral, Eigen::MatrixXd* vectores) {
    bool rotado = false;
    for (int l = 0; l < p - 1; ++l)
        for (int m = l + 1; m < p; ++m)
            if (std::fabs(a[Pos(l, m)]) >= umbral) {
                RotarPar(a, p, l, m, vectores);
                rotado = true;
            }
    return rotado;
}

// Adds up, over the factors, the variance of the squared loadings. With two rows, a column (1, 0)
// gives (2 * 1 - 1) / 4 = 0.25 and a column (0.7071, 0.7071) gives 0, so concentrated loadings
// score higher.
double CriterioVarimax(const Eigen::MatrixXd& a) {
    const double p = static_cast<double>(a.rows());
    double v = 0.0;
    for (int j = 0; j < a.cols(); ++j) {
        const double s2 = a.col(j).squaredNorm();
        const double s4 = a.col(j).array().pow(4).sum();
        v += (p * s4 - s2 * s2) / (p * p);
    }
    return v;
}

// The pair (j, k) rotated by the angle that maximises the criterion: 4θ is
// the angle of (NUM, DEN), taken with the sign of NUM.
void RotarFactores(Eigen::MatrixXd& a, int j, int k) {
    // These are evaluated copies, not views, so writing column j below does not disturb the values
    // used for column k.
    const Eigen::ArrayXd x = a.col(j).array();
    const Eigen::ArrayXd y = a.col(k).array();
    const Eigen::ArrayXd u = (x + y) * (x - y);
    const Eigen::ArrayXd t = 2.0 * x * y;
    const double p = static_cast<double>(a.rows());
    const double A = u.sum();
    const double B = t.sum();
    const double C = ((u + t) * (u - t)).sum();
    const double D = (2.0 * u * t).sum();
    const double num = D - 2.0 * A * B / p;
    const double den = C - (A * A - B * B) / p;
    // atan2 accepts a den of 0 and tells a maximum from a minimum by its sign. For x = (0.7071,
    // 0.7071) and y = (0.7071, -0.7071), num is 0 and den -2: the angle is π, the turn -45
    // degrees, and the columns become (0, 1) and (1, 0).
    const double cuatro = std::atan2(std::fabs(num), den);
    // A NaN or infinite value in the loadings ends up here and stops the calculation instead of
    // spreading through the matrix.
    if (!std::isfinite(cuatro)) throw eOperacionReal();
    if (cuatro < kAnguloMinimo) return;
    const double angulo = (num <= 0.0 ? -cuatro : cuatro) / 4.0;
    const double c = std::cos(angulo);
    const double s = std::sin(angulo);
    a.col(j) = (x * c + y * s).matrix();
    a.col(k) = (-x * s + y * c).matrix();
}

// TMatDouble takes the column before the row, so the indices are crossed here and in DeMatriz.
// Both count from 0, unlike the data matrix, whose cases and variables start at 1.
std::unique_ptr<TMatDouble> AMatriz(const Eigen::MatrixXd& m) {
    auto t = std::make_unique<TMatDouble>(m.cols(), m.rows());
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j) t->Escribir(j, i, m(i, j));
    return t;
}

Eigen::MatrixXd DeMatriz(const TMatDouble& t, int filas, int columnas) {
    Eigen::MatrixXd m(filas, columnas);
    for (int i = 0; i < filas; ++i)
        for (int j = 0; j < columnas; ++j) m(i, j) = t.Leer(j, i);
    return m;
}

void Esfericidad(const EntradaFactorial& e, SalidaEstadisticos& salida, ResultadoFactorial& r) {
    const std::unique_ptr<TMatDouble> m = AMatriz(r.correlaciones);
    double d = 0.0;
    DeterminanteMatriz(*m, d);
    r.gradosLibertad = e.p * (e.p - 1) / 2;
    // The logarithm needs a positive determinant, and the negated test also catches NaN. A failure
    // only leaves esfericidad false with an error reported; the analysis goes on.
    if (!(d > 0.0) || !std::isfinite(d)) {
        salida.AgregarError(Traducir("Error calculando la prueba de esfericidad de Bartlett"));
        return;
    }
    r.esfericidad = true;
    r.determinante = d;
    // With 100 cases, 4 variables and a determinant of 0.5, the factor is 99 - 13 / 6 = 96.83 and
    // chi-square about 67.1, with 6 degrees of freedom.
    r.chi2 = -(e.n - 1.0 - (2.0 * e.p + 5.0) / 6.0) * std::log(d);
    r.significacion = ProbabilidadEstadisticoSuperior(kEstadisticoChi, 0.0, r.gradosLibertad, r.chi2);
}

void Candidatos(int p, std::vector<double>& empaquetada, ResultadoFactorial& r) {
    for (int j = 0; j < p; ++j) {
        const double lambda = empaquetada[Pos(j, j)];
        // Negative eigenvalues, which rounding can produce, are dropped. As the diagonal arrives
        // in descending order they lie at the end, so position j in the list still matches column
        // j of the eigenvectors.
        if (!(lambda >= 0.0)) continue;
        r.valoresPropios.push_back(lambda);
        // The eigenvalues of a correlation matrix add up to p, so an eigenvalue of 2 among 4
        // variables is a share of 0.5.
        r.varianza.push_back(lambda / p);
        r.acumulada.push_back((r.acumulada.empty() ? 0.0 : r.acumulada.back()) + lambda / p);
    }
}

// The components kept: eigenvalues of at least 1; the fewest whose
// cumulative share reaches the share asked (at least one); or the number asked.
int ComponentesRetenidos(const EntradaFactorial& e, const ResultadoFactorial& r) {
    const int candidatos = static_cast<int>(r.valoresPropios.size());
    switch (e.criterio) {
        case CriterioFactorial::ValorPropio:
            return static_cast<int>(std::count_if(r.valoresPropios.begin(), r.valoresPropios.end(),
                                                  [](double l) { return l >= 1.0; }));
        case CriterioFactorial::Varianza:
            // The small tolerance keeps rounding in the running sum from asking for one component
            // too many. Shares of 0.5, 0.3 and 0.2 with 0.7 asked give 2; when the share is not
            // reached, every candidate is kept.
            for (int q = 1; q <= candidatos; ++q)
                if (r.acumulada[static_cast<std::size_t>(q - 1)] >= e.varianza - 1e-12) return q;
            return candidatos;
        case CriterioFactorial::Numero: break;
    }
    return std::min(e.numFactores, candidatos);
}

void Puntuaciones(const EntradaFactorial& e, ResultadoFactorial& r) {
    const TMatDouble& datos = *e.datos;
    // The map views the data without copying, one case per column. Starting the block at (1, 1)
    // skips index 0 in both directions, because variables and cases count from 1.
    const Eigen::Map<const Eigen::MatrixXd> m(datos.Datos(), datos.Columnas(), datos.Filas());
    const Eigen::Map<const Eigen::VectorXd> medias(r.medias.data(), e.p);
    const Eigen::Map<const Eigen::VectorXd> desviaciones(r.desviaciones.data(), e.p);
    const Eigen::MatrixXd z =
        (m.block(1, 1, e.p, e.n).colwise() - medias).array().colwise() / desviaciones.array();
    // Cases by variables times variables by factors gives one row of scores per case.
    r.puntuaciones = z.transpose() * r.coeficientes;
    for (int j = 0; j < r.q; ++j) {
        // This is a view into the scores, so the assignment at the end of the loop changes the
        // result itself. Each factor ends with mean 0 and deviation 1, using n - 1; a factor
        // without spread throws before the division.
        auto columna = r.puntuaciones.col(j).array();
        const double media = columna.mean();
        const double sd = Raiz((columna - media).square().sum() / (e.n - 1.0));
        if (!(sd > 0.0)) throw eOperacionReal();
        columna = (columna - media) / sd;
    }
}

// The calls to Avanzar on the full path add up to the 7 steps announced by CalcularFactorial, so
// adding or removing a stage means changing both.
void Calcular(const EntradaFactorial& e, SalidaEstadisticos& salida, ResultadoFactorial& r, bool& completo) {
    CorrelacionesFactorial c = CalcularCorrelaciones(*e.datos, e.n, e.p);
    TformBarPro::Avanzar();
    r.medias = std::move(c.medias);
    r.desviaciones = std::move(c.desviaciones);
    r.correlaciones = std::move(c.r);
    salida.AgregarTexto(Traducir("Número de sujetos") + " " + FormatoEntero(e.n, 6));
    salida.AgregarTexto(Traducir("Número de variables") + " " + FormatoEntero(e.p, 6));
    salida.AgregarTexto(Traducir("Número máximo de iteraciones") + " " + "51");
    for (int i = 0; i < e.p; ++i)
        if (r.desviaciones[static_cast<std::size_t>(i)] == 0.0) {
            salida.AgregarError(Traducir("No se puede seguir calculando. La desviación típica de") + " " +
                                e.etiquetas[static_cast<std::size_t>(i)] + " " + Traducir("es") + " " + "0");
            // A constant variable has no correlations. Returning with completo still false makes
            // CalcularFactorial give false without filling the tables.
            return;
        }
    TformBarPro::Avanzar();
    Esfericidad(e, salida, r);
    std::vector<double> empaquetada(Pos(e.p - 1, e.p - 1) + 1);
    for (int j = 0; j < e.p; ++j)
        for (int i = 0; i <= j; ++i) empaquetada[Pos(i, j)] = r.correlaciones(i, j);
    // The rotations accumulate on this matrix, so it must start as the identity for its columns to
    // end as eigenvectors.
    r.vectores = Eigen::MatrixXd::Identity(e.p, e.p);
    ValoresVectoresPropios(empaquetada, e.p, &r.vectores);
    Candidatos(e.p, empaquetada, r);
    TformBarPro::Avanzar();
    r.q = ComponentesRetenidos(e, r);
    r.cargas = r.vectores.leftCols(r.q);
    // Scaling by the root of the eigenvalue makes the squares of each column of loadings add up to
    // that eigenvalue.
    for (int j = 0; j < r.q; ++j) r.cargas.col(j) *= Raiz(r.valoresPropios[static_cast<std::size_t>(j)]);
    TformBarPro::Avanzar();
    // Set before the test on the number of factors, so a run with fewer than two still counts as
    // complete; its rotated loadings, coefficients and scores stay empty.
    completo = true;
    if (r.q < 2) {
        salida.AgregarError(Traducir("Sólo existe un factor con un valor propio"));
        salida.AgregarError(Traducir("igual o mayor a") + " " + "0" + "." + " " + Traducir("No se efectúa rotación"));
        salida.AgregarTexto("");
        return;
    }
    // The rotation works in place, so it gets a copy and the unrotated loadings remain available.
    r.rotadas = r.cargas;
    const VarimaxFactorial v = RotacionVarimax(r.rotadas);
    r.ciclos = v.ciclos;
    r.comunalidades = v.comunalidades;
    salida.AgregarTexto(Traducir("Número de iteraciones realizadas") + " " + FormatoEntero(r.ciclos));
    salida.AgregarTexto("");
    r.coeficientes = CoeficientesPuntuaciones(r.rotadas);
    TformBarPro::Avanzar();
    TformBarPro::Avanzar();
    if (e.puntuaciones) Puntuaciones(e, r);
    TformBarPro::Avanzar();
}

}  // namespace

CorrelacionesFactorial CalcularCorrelaciones(const TMatDouble& datos, int n, int p) {
    const ProductosCruzados productos = CalcularProductosCruzados(datos, n, p);
    CorrelacionesFactorial c;
    c.r = CorrelacionesDe(productos.sscp);
    const double raiz = Raiz(n - 1.0);
    for (int i = 0; i < p; ++i) {
        c.medias.push_back(productos.medias(i));
        // The deviation is the root of the sum of squares over the root of n - 1: a sum of 36 with
        // 10 cases gives 6 / 3 = 2.
        c.desviaciones.push_back(Cociente(std::sqrt(std::fabs(static_cast<double>(productos.sscp(i, i)))), raiz));
    }
    return c;
}

// Overwrites the packed matrix: on return its diagonal holds the eigenvalues in descending order.
// A null vectores skips the eigenvectors.
void ValoresVectoresPropios(std::vector<double>& a, int p, Eigen::MatrixXd* vectores) {
    double s = 0.0;
    for (int j = 1; j < p; ++j)
        for (int i = 0; i < j; ++i) s += a[Pos(i, j)] * a[Pos(i, j)];
    // A matrix that is already diagonal needs no rotation. A positive sum also proves that p is at
    // least 2, so dividing the threshold by p makes it shrink and the loop can end.
    if (s > 0.0) {
        const double norma = 1.414 * std::sqrt(s);
        const double final = norma * kUmbralFinalJacobi / p;
        double umbral = norma;
        // Each threshold is swept until nothing reaches it, then lowered, so large elements are
        // removed before small ones.
        do {
            umbral /= p;
            int barridos = 0;
            while (barridos++ < kMaxBarridos && Barrido(a, p, umbral, vectores)) continue;
        } while (umbral > final);
    }
    for (int i = 0; i < p; ++i)
        for (int j = i; j < p; ++j)
            if (a[Pos(i, i)] < a[Pos(j, j)]) {
                // An eigenvalue and its vector must move together. The off-diagonal elements stay
                // where they are, so only the diagonal may be read afterwards.
                std::swap(a[Pos(i, i)], a[Pos(j, j)]);
                if (vectores) vectores->col(i).swap(vectores->col(j));
            }
}

VarimaxFactorial RotacionVarimax(Eigen::MatrixXd& a) {
    VarimaxFactorial v;
    const int p = static_cast<int>(a.rows());
    const int q = static_cast<int>(a.cols());
    // Each row is brought to length 1 so that variables weigh the same in the rotation whatever
    // their communality. A row of zeros has no direction and throws.
    Eigen::VectorXd h = a.rowwise().norm();
    for (int i = 0; i < p; ++i) {
        if (!(h(i) > 0.0)) throw eOperacionReal();
        a.row(i) /= h(i);
    }
    int nv = 1;
    int pequenas = 0;
    double anterior = 0.0;
    while (true) {
        const double criterio = CriterioVarimax(a);
        if (nv == kMaxCiclosVarimax + 1) {
            v.limite = true;
            break;
        }
        // The count of small gains is not reset by a larger one. If the first cycle already
        // reaches the best position, three more run before the fourth small gain stops the loop,
        // and ciclos is 4.
        if (criterio - anterior <= kMejoraVarimax && ++pequenas > 3) break;
        for (int j = 0; j < q - 1; ++j)
            for (int k = j + 1; k < q; ++k) RotarFactores(a, j, k);
        anterior = criterio;
        ++nv;
    }
    // Undoes the scaling of the rows. Rotation keeps row lengths, so the squares of h are the
    // communalities both before and after it.
    for (int i = 0; i < p; ++i) a.row(i) *= h(i);
    v.ciclos = nv - 1;
    for (int i = 0; i < p; ++i) v.comunalidades.push_back(h(i) * h(i));
    return v;
}

// Computes L (L'L)⁻¹, the least-squares weights that turn standardised variables into factor
// scores. The matrix inverted is only factors by factors, and its inverse replaces it in place; a
// failed product or inversion throws.
Eigen::MatrixXd CoeficientesPuntuaciones(const Eigen::MatrixXd& cargas) {
    const std::unique_ptr<TMatDouble> l = AMatriz(cargas);
    const std::unique_ptr<TMatDouble> lt = AMatriz(cargas.transpose());
    std::unique_ptr<TMatDouble> ltl;
    if (!ProductoMatrices(*lt, *l, ltl)) LanzarFueraDeLimite(TAccesoMem::LeerMatriz);
    if (!InversaGaussJordan(*ltl, *ltl)) LanzarFueraDeLimite(TAccesoMem::LeerMatriz);
    std::unique_ptr<TMatDouble> b;
    if (!ProductoMatrices(*l, *ltl, b)) LanzarFueraDeLimite(TAccesoMem::LeerMatriz);
    return DeMatriz(*b, static_cast<int>(cargas.rows()), static_cast<int>(cargas.cols()));
}

bool CalcularFactorial(const EntradaFactorial& entrada, SalidaEstadisticos& salida, ResultadoFactorial& r) {
    // Clearing the result first keeps values of an earlier run from mixing with this one, since
    // the lists of eigenvalues and shares are filled by appending.
    r = ResultadoFactorial{};
    const ProgresoRegresion progreso(Traducir("Calculando factorial"), 7);
    bool completo = false;
    const bool calculado = CalcularControlado(salida, [&] { Calcular(entrada, salida, r, completo); });
    if (!calculado || !completo) return false;
    LlenarTablasFactorial(entrada, r);
    return true;
}
