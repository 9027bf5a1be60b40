/*
 * Runs a stepwise discriminant analysis on a matrix of cases and writes its report as it goes. The
 * group matrices are computed first, and the tables, the selection and the final functions all
 * read them from the result. The selection adds one column at a time, extends the inverse of the
 * total covariance matrix to match and classifies the cases with it; the last accepted inverse
 * then assigns the unclassified cases. Cases must be stored group after group with the
 * unclassified ones last, and index 0 of rows and columns holds no data. Numerical failures are
 * thrown and end in one error line in AnalisisDiscriminante.
 */
#include "multivariate/Discriminante.h"

#include <cmath>
#include <numeric>

#include "model/StatFormulas.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/ProductosCruzados.h"
#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/RegresionSimple.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"

namespace {

std::string Dos(double x) { return FormatoFijo(x, 10, 2); }
std::string Cinco(double x) { return FormatoFijo(x, 10, 5); }

void Tabla(SalidaEstadisticos& salida, const char* nombre, const RejillaTexto& g, bool subtitulo = true) {
    // Callers pass the untranslated text; the same translation serves as subtitle and as table
    // name.
    const std::string texto = Traducir(nombre);
    if (subtitulo) salida.AgregarSubtitulo(texto);
    salida.AgregarTabla(g, "", texto, false);
}

// A p x p matrix with the column names as row and column headers.
RejillaTexto Cuadrada(const EntradaDiscriminante& e, const Eigen::MatrixXd& m) {
    const int p = e.p();
    // The grid takes the column first and the row second, in the constructor and in PonerCelda,
    // the reverse of the matrix indices.
    RejillaTexto g(p + 1, p + 1, 1, 1);
    for (int i = 0; i < p; ++i) {
        g.PonerCelda(i + 1, 0, e.columnas[static_cast<std::size_t>(i)]);
        g.PonerCelda(0, i + 1, e.columnas[static_cast<std::size_t>(i)]);
        for (int j = 0; j < p; ++j) g.PonerCelda(j + 1, i + 1, Cinco(m(i, j)));
    }
    return g;
}

// The G group matrices and the total one in blocks of p rows.
RejillaTexto Apilada(const EntradaDiscriminante& e, const std::vector<Eigen::MatrixXd>& grupos, const Eigen::MatrixXd& total) {
    const int p = e.p();
    const int G = e.G();
    RejillaTexto g(p + 2, (G + 1) * p + 1, 2, 1);
    for (int j = 0; j < p; ++j) g.PonerCelda(j + 2, 0, e.columnas[static_cast<std::size_t>(j)]);
    // The block after the last group is the total. With p = 3 and G = 2 the groups fill rows 1 to
    // 3 and 4 to 6, and the total rows 7 to 9.
    for (int b = 0; b <= G; ++b) {
        const Eigen::MatrixXd& m = b < G ? grupos[static_cast<std::size_t>(b)] : total;
        // The block label goes only on the first row of its block.
        g.PonerCelda(1, b * p + 1, b < G ? std::to_string(b + 1) : Traducir("Total"));
        for (int i = 0; i < p; ++i) {
            g.PonerCelda(0, b * p + i + 1, e.columnas[static_cast<std::size_t>(i)]);
            for (int j = 0; j < p; ++j) g.PonerCelda(j + 2, b * p + i + 1, Cinco(m(i, j)));
        }
    }
    return g;
}

// Group means or deviations by column, with the overall figure last.
RejillaTexto PorGrupo(const EntradaDiscriminante& e, const Eigen::MatrixXd& m, const Eigen::VectorXd& total) {
    const int G = e.G();
    RejillaTexto g(G + 2, e.p() + 1, 1, 1);
    for (int h = 0; h < G; ++h) g.PonerCelda(h + 1, 0, e.grupos[static_cast<std::size_t>(h)]);
    g.PonerCelda(G + 1, 0, Traducir("Total grupos"));
    for (int i = 0; i < e.p(); ++i) {
        g.PonerCelda(0, i + 1, e.columnas[static_cast<std::size_t>(i)]);
        for (int h = 0; h < G; ++h) g.PonerCelda(h + 1, i + 1, Dos(m(i, h)));
        g.PonerCelda(G + 1, i + 1, Dos(total(i)));
    }
    return g;
}

// Rows and columns come out in the order of s, not in column order: for s = {2, 0}, r(0, 1) is
// m(2, 0). Matrices that are multiplied together must be cut with the same s.
Eigen::MatrixXd Submatriz(const Eigen::MatrixXd& m, const std::vector<int>& s) {
    Eigen::MatrixXd r(static_cast<Eigen::Index>(s.size()), static_cast<Eigen::Index>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = 0; j < s.size(); ++j) r(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = m(s[i], s[j]);
    return r;
}

Eigen::VectorXd Fila(const Eigen::Map<const Eigen::MatrixXd>& datos, int caso, const std::vector<int>& s) {
    Eigen::VectorXd x(static_cast<Eigen::Index>(s.size()));
    // Cases are the columns of this view and both indices start at 1 in the data, hence s[i] + 1
    // for the variable.
    for (std::size_t i = 0; i < s.size(); ++i) x(static_cast<Eigen::Index>(i)) = datos(s[i] + 1, caso);
    return x;
}

// The distances of one case to every group over the selected columns.
Eigen::VectorXd Distancias(const Eigen::VectorXd& x, const Eigen::MatrixXd& mediasS, const Eigen::MatrixXd& inversa) {
    Eigen::VectorXd d(mediasS.cols());
    for (Eigen::Index h = 0; h < mediasS.cols(); ++h) {
        const Eigen::VectorXd v = x - mediasS.col(h);
        // A squared distance v' T⁻¹ v. The case, the means and the inverse must all list the
        // variables in the same order.
        d(h) = v.dot(inversa * v);
    }
    return d;
}

// The rows of the selected columns of a p x G matrix of means.
Eigen::MatrixXd MediasDe(const Eigen::MatrixXd& medias, const std::vector<int>& s) {
    Eigen::MatrixXd m(static_cast<Eigen::Index>(s.size()), medias.cols());
    for (std::size_t i = 0; i < s.size(); ++i) m.row(static_cast<Eigen::Index>(i)) = medias.row(s[i]);
    return m;
}

// Index of the smallest distance, from 0. Only a strictly smaller value replaces the current one,
// so ties go to the earlier group: {2.0, 1.5, 1.5} gives 1.
int Menor(const Eigen::VectorXd& d) {
    int h = 0;
    for (int k = 1; k < d.size(); ++k)
        if (d(k) < d(h)) h = k;
    return h;
}

// Carries the state of one run. It holds references to the input, the output and the result, and a
// view of the data without a copy, so all of them must outlive it.
class Analisis {
public:
    Analisis(const EntradaDiscriminante& e, SalidaEstadisticos& s, ResultadoDiscriminante& r)
        : e_(e), salida_(s), r_(r), datos_(e.datos->Datos(), e.datos->Columnas(), e.datos->Filas()) {}

    bool Ejecutar();

private:
    void Descriptivos();
    bool DesviacionesNulas() const;
    void Univariados();
    void Matrices();
    void Seleccion();
    void InformarPaso(int k, const std::vector<int>& s, const PasoDiscriminante& p);
    void Funciones(const std::vector<int>& s);
    void Asignar(const std::vector<int>& s, const Eigen::MatrixXd& inversa);

    const EntradaDiscriminante& e_;
    SalidaEstadisticos& salida_;
    ResultadoDiscriminante& r_;
    // The matrix is stored row by row, so mapping it with columns and rows exchanged makes each
    // case one contiguous column.
    Eigen::Map<const Eigen::MatrixXd> datos_;
};

bool Analisis::Ejecutar() {
    const int p = e_.p(), G = e_.G(), N = e_.N();
    salida_.AgregarTexto(Traducir("Número de variables") + " " + std::to_string(p));
    salida_.AgregarTexto(Traducir("Número de grupos") + " " + std::to_string(G));
    salida_.AgregarTexto(Traducir("Número de casos total") + " " + std::to_string(N));
    salida_.AgregarTexto(Traducir("No clasificados") + " " + std::to_string(e_.u));
    // Checked after the counts are written, so the report shows them even when the run fails here.
    if (p < 1 || G < 1 || N < 1) throw eOperacionReal();
    // Has to precede the steps below, which take their means, deviations and covariances from the
    // result.
    r_.matrices = CalcularMatricesDiscriminante(e_);
    Descriptivos();
    // With two or more groups, a column that is constant within each of them has SSW = 0, the
    // divisor of F; the run ends here with a note before Univariados would divide by it.
    if (DesviacionesNulas()) {
        salida_.AgregarSubtitulo(Traducir("Existe una o más variables") + " " + Traducir("Con desviación típica=0"));
        return false;
    }
    Univariados();
    Matrices();
    Seleccion();
    return true;
}

void Analisis::Descriptivos() {
    const int G = e_.G();
    RejillaTexto casos(3, G + 1, 1, 1);
    casos.PonerCelda(0, 0, Traducir("Nombre"));
    casos.PonerCelda(1, 0, Traducir("Número"));
    casos.PonerCelda(2, 0, Traducir("Porcentaje"));
    for (int h = 0; h < G; ++h) {
        const int n = e_.tamanos[static_cast<std::size_t>(h)];
        casos.PonerCelda(0, h + 1, e_.grupos[static_cast<std::size_t>(h)]);
        casos.PonerCelda(1, h + 1, std::to_string(n));
        // The share is taken over the classified cases: 30 of 120 gives 25.00, however many
        // unclassified ones there are.
        casos.PonerCelda(2, h + 1, Dos(100.0 * n / e_.N()));
    }
    Tabla(salida_, "Casos", casos, false);
    TformBarPro::Avanzar();
    const MatricesDiscriminante& m = r_.matrices;
    Tabla(salida_, "Medias", PorGrupo(e_, m.medias, m.media));
    Tabla(salida_, "Desviaciones típicas", PorGrupo(e_, m.desviaciones, m.desviacion));
    TformBarPro::Avanzar();
}

bool Analisis::DesviacionesNulas() const {
    const Eigen::MatrixXd& s = r_.matrices.desviaciones;
    for (int i = 0; i < e_.p(); ++i) {
        if (s(i, 0) != 0.0) continue;
        for (int h = 1; h < e_.G(); ++h)
            if (s(i, h) == 0.0) return true;
    }
    return false;
}

// Wilks' lambda SSW/SST and F = (SSB/(G − 1))/(SSW/(N − G)) of each column,
// the sums about the means.
void Analisis::Univariados() {
    const int G = e_.G(), N = e_.N();
    const MatricesDiscriminante& m = r_.matrices;
    RejillaTexto g(4, e_.p() + 1, 1, 1);
    const char* cabeceras[] = {"Variables", "Wilks' Lambda", "Prueba F", "Probabilidad"};
    for (int c = 0; c < 4; ++c) g.PonerCelda(c, 0, Traducir(cabeceras[c]));
    for (int i = 0; i < e_.p(); ++i) {
        double ssw = 0.0, ssb = 0.0;
        for (int h = 0; h < G; ++h) {
            const double n = e_.tamanos[static_cast<std::size_t>(h)];
            // The deviations were computed with divisor n, so n times the square gives back the
            // group's sum of squares: for the values 1 and 3 it is 2 · 1² = 2.
            ssw += n * m.desviaciones(i, h) * m.desviaciones(i, h);
            ssb += n * (m.medias(i, h) - m.media(i)) * (m.medias(i, h) - m.media(i));
        }
        const double wilks = Cociente(ssw, ssw + ssb);
        // With SSW = 20, SSB = 10, G = 3 and N = 13, lambda is 20/30 = 0.66667 and F is
        // (10/2)/(20/10) = 2.5.
        const double F = Cociente(Cociente(ssb, G - 1.0), Cociente(ssw, N - G));
        // The denominator's degrees of freedom come first in this call, the numerator's second.
        const double probabilidad = ProbabilidadEstadisticoSuperior(kEstadisticoF, N - G, G - 1.0, F);
        // No probability can be 200, so this result is treated as a failed calculation.
        if (probabilidad == 200.0) throw eOperacionReal();
        r_.wilks.push_back(wilks);
        r_.F.push_back(F);
        r_.probabilidadF.push_back(probabilidad);
        g.PonerCelda(0, i + 1, e_.columnas[static_cast<std::size_t>(i)]);
        g.PonerCelda(1, i + 1, Cinco(wilks));
        g.PonerCelda(2, i + 1, Cinco(F));
        g.PonerCelda(3, i + 1, Cinco(probabilidad));
    }
    Tabla(salida_, "Análisis de la significación de las variables", g);
}

void Analisis::Matrices() {
    const MatricesDiscriminante& m = r_.matrices;
    // A group of one case has no covariance.
    for (const Eigen::MatrixXd& s : m.covarianzas)
        if (!s.allFinite()) throw eOperacionReal();
    // Both checks come before the first table, so a failure leaves none of these matrices in the
    // report.
    if (!m.T.allFinite()) throw eOperacionReal();
    Tabla(salida_, "Matriz de covarianzas total", Apilada(e_, m.covarianzas, m.T));
    Tabla(salida_, "Matriz de covarianzas intraclase", Cuadrada(e_, m.B));
    TformBarPro::Avanzar();
    Tabla(salida_, "Matriz de covarianzas promedio", Cuadrada(e_, m.A));
    TformBarPro::Avanzar();
    Tabla(salida_, "Matriz de correlaciones", Apilada(e_, m.correlaciones, m.R));
    Tabla(salida_, "Matriz de correlaciones promedio", Cuadrada(e_, m.Rmedia));
    TformBarPro::Avanzar();
}

void Analisis::InformarPaso(int k, const std::vector<int>& s, const PasoDiscriminante& p) {
    const int G = e_.G();
    salida_.AgregarSubtitulo(Traducir("Paso número") + " " + std::to_string(k));
    std::string columnas = Traducir("Variables seleccionadas") + ": ";
    // Columns are shown from 1 in order of entry: s = {2, 0} prints "3,1,".
    for (int c : s) columnas += std::to_string(c + 1) + ",";
    salida_.AgregarTexto(columnas);
    salida_.AgregarSubtitulo(Traducir("Tabla de clasificación") + " ");
    RejillaTexto g(G + 2, G + 1, 2, 1);
    g.PonerCelda(0, 0, Traducir("Grupo") + " ");
    g.PonerCelda(1, 0, Traducir("Original"));
    for (int h = 0; h < G; ++h) {
        g.PonerCelda(h + 2, 0, Traducir("Grupo de asignación") + " " + std::to_string(h + 1));
        g.PonerCelda(0, h + 1, std::to_string(h + 1));
        g.PonerCelda(1, h + 1, e_.grupos[static_cast<std::size_t>(h)]);
        // The original group runs down the rows and the assigned group across the columns, so
        // correct cases lie on the diagonal.
        for (int c = 0; c < G; ++c) g.PonerCelda(c + 2, h + 1, std::to_string(p.tabla(h, c)));
    }
    Tabla(salida_, "Tabla de clasificación", g, false);
    salida_.AgregarTexto(Traducir("Valor Jhi²") + "=" + Cinco(p.chi2));
    salida_.AgregarTexto(Traducir("GL") + "=" + std::to_string((G - 1) * (G - 1)));
    salida_.AgregarTexto(Traducir("Probabilidad") + "=" + Cinco(p.probabilidad));
    salida_.AgregarSubtitulo(Traducir("Porcentaje de clasificados correctamente ") + ": " + Dos(p.porcentaje));
}

// Forward selection: each turn tries the best remaining column and either accepts it or ends the
// loop. An accepted column leaves the candidates, so the loop must end. The chosen columns and
// their inverse are replaced together and always describe the same set in the same order.
void Analisis::Seleccion() {
    const MatricesDiscriminante& m = r_.matrices;
    salida_.AgregarSubtitulo(Traducir("Determinación del orden"));
    std::vector<int> candidatos(static_cast<std::size_t>(e_.p()));
    std::iota(candidatos.begin(), candidatos.end(), 0);
    std::vector<int> s;
    // Starts as 0 x 0, so the first extension is simply 1 / T(c, c).
    Eigen::MatrixXd inversa(0, 0);
    double anterior = 0.0;
    while (true) {
        const int k = static_cast<int>(s.size()) + 1;
        Eigen::MatrixXd nueva;
        double traza = 0.0;
        const int c = ElegirVariableDiscriminante(m.T, m.B, s, candidatos, inversa, nueva, traza);
        // No remaining column can be added to the chosen ones; what was accepted so far stands.
        if (c < 0) {
            r_.fin = FinSeleccion::Todas;
            break;
        }
        // The step is tried on copies, so that a fall in the percentage leaves s and inversa at
        // the last accepted step.
        std::vector<int> con = s;
        con.push_back(c);
        PasoDiscriminante paso = TablaClasificacion(e_, m.medias, con, nueva);
        paso.columna = c;
        paso.traza = traza;
        // Only a real fall stops the selection; an equal percentage is accepted. The series 80,
        // 85, 83 ends with two columns.
        if (anterior > paso.porcentaje) {
            salida_.AgregarSubtitulo(Traducir("El porcentaje de bien clasificados") + " " +
                                     Traducir("desciende en el paso siguiente"));
            r_.fin = FinSeleccion::Caida;
            break;
        }
        s = con;
        inversa = nueva;
        std::erase(candidatos, c);
        anterior = paso.porcentaje;
        r_.pasos.push_back(paso);
        InformarPaso(k, s, paso);
        // The exact comparison works because 100.0 * N / N is exactly 100 when each case falls in
        // its own group. It is tested first, so a last column that reaches 100 ends as Cien and
        // not as Todas.
        if (paso.porcentaje == 100.0) {
            r_.fin = FinSeleccion::Cien;
            break;
        }
        if (k == kMaxPasosDiscriminante) {
            salida_.AgregarError(Traducir("Después de 20 pasos no se llega al 100% de explicación de la varianza"));
            r_.fin = FinSeleccion::Veinte;
            break;
        }
        if (candidatos.empty()) {
            r_.fin = FinSeleccion::Todas;
            break;
        }
    }
    r_.seleccion = s;
    // Reached when not even the first column could be used; there would be nothing to build the
    // functions from.
    if (s.empty()) throw eOperacionReal();
    Funciones(s);
    // Without unclassified cases there is nothing to assign, and the percentages in Asignar would
    // divide by 0.
    if (e_.u == 0) return;
    if (r_.fin == FinSeleccion::Caida || r_.fin == FinSeleccion::Todas)
        salida_.AgregarSubtitulo(Traducir("Enumeración de los casos no clasificados"));
    Asignar(s, inversa);
}

// T_S = U'U with U upper triangular; a pivot whose remainder falls below
// 1e-5 of its diagonal counts as 0.
Eigen::MatrixXd FactorizarCholesky(const Eigen::MatrixXd& t) {
    const Eigen::Index m = t.rows();
    Eigen::MatrixXd u = Eigen::MatrixXd::Zero(m, m);
    // Rows are built from the top, since each one needs those above it. For T = {4, 2; 2, 5} the
    // rows of U are (2, 1) and (0, 2), because 5 − 1² = 4.
    for (Eigen::Index i = 0; i < m; ++i) {
        double resto = t(i, i);
        for (Eigen::Index j = 0; j < i; ++j) resto -= u(j, i) * u(j, i);
        // A diagonal of 4 with a remainder of 0.00003 has the ratio 0.0000075 and counts as 0: the
        // column adds almost nothing beyond the earlier ones.
        if (t(i, i) <= 0.0 || resto / t(i, i) < 1e-5) resto = 0.0;
        u(i, i) = std::sqrt(std::fabs(resto));
        for (Eigen::Index j = i + 1; j < m; ++j) {
            double x = t(i, j);
            for (Eigen::Index l = 0; l < i; ++l) x -= u(l, i) * u(l, j);
            // The whole row is set to 0 for a zero pivot, which avoids dividing by it; the
            // substitutions below follow the same rule.
            u(i, j) = u(i, i) == 0.0 ? 0.0 : x / u(i, i);
        }
    }
    return u;
}

// Solves U x = y by back substitution; a component whose pivot is 0 is 0.
Eigen::VectorXd RetroSustituir(const Eigen::MatrixXd& u, const Eigen::VectorXd& y) {
    const Eigen::Index m = u.rows();
    Eigen::VectorXd x = Eigen::VectorXd::Zero(m);
    // Goes upwards because each component needs the later ones. With the rows (2, 1) and (0, 2)
    // and y = (4, 2), x is (1.5, 1).
    for (Eigen::Index i = m - 1; i >= 0; --i) {
        double v = y(i);
        for (Eigen::Index j = i + 1; j < m; ++j) v -= u(i, j) * x(j);
        x(i) = u(i, i) == 0.0 ? 0.0 : v / u(i, i);
    }
    return x;
}

// C = U'⁻¹ B U⁻¹ by substitutions; a zero pivot gives 0.
Eigen::MatrixXd ReducirMatrizSimetrica(const Eigen::MatrixXd& u, const Eigen::MatrixXd& b) {
    const Eigen::Index m = u.rows();
    // Y = U'⁻¹ B: forward substitution with the lower triangle U'.
    Eigen::MatrixXd y = Eigen::MatrixXd::Zero(m, m);
    for (Eigen::Index c = 0; c < m; ++c)
        for (Eigen::Index i = 0; i < m; ++i) {
            double v = b(i, c);
            // u(j, i) with the indices exchanged reads U' without forming the transpose.
            for (Eigen::Index j = 0; j < i; ++j) v -= u(j, i) * y(j, c);
            y(i, c) = u(i, i) == 0.0 ? 0.0 : v / u(i, i);
        }
    // C = (U'⁻¹ Y')' = U'⁻¹ B U⁻¹, B symmetric.
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(m, m);
    const Eigen::MatrixXd yt = y.transpose();
    for (Eigen::Index c = 0; c < m; ++c)
        for (Eigen::Index i = 0; i < m; ++i) {
            double v = yt(i, c);
            for (Eigen::Index j = 0; j < i; ++j) v -= u(j, i) * r(j, c);
            r(i, c) = u(i, i) == 0.0 ? 0.0 : v / u(i, i);
        }
    // Rounding can leave the two halves slightly different; averaging makes the matrix exactly
    // symmetric, as the symmetric eigenvalue solver assumes.
    return (r + r.transpose()) / 2.0;
}

// Householder reduction and QL iterations; the eigenvalues in decreasing
// order, neighbours exchanged only when the later one is strictly larger.
void AutovaloresSimetricos(const Eigen::MatrixXd& c, Eigen::VectorXd& valores, Eigen::MatrixXd& vectores) {
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solucion(c);
    if (solucion.info() != Eigen::Success) throw eOperacionReal();
    const Eigen::Index m = c.rows();
    // The solver returns eigenvalues in increasing order, so values and vector columns are both
    // reversed; each vector must keep the position of its value.
    valores = solucion.eigenvalues().reverse();
    vectores = solucion.eigenvectors().rowwise().reverse();
    for (Eigen::Index pasada = 0; pasada < m; ++pasada)
        for (Eigen::Index i = 0; i + 1 < m; ++i)
            if (valores(i + 1) > valores(i)) {
                std::swap(valores(i), valores(i + 1));
                vectores.col(i).swap(vectores.col(i + 1));
            }
}

void Analisis::Funciones(const std::vector<int>& s) {
    const MatricesDiscriminante& m = r_.matrices;
    const int G = e_.G();
    const auto k = static_cast<Eigen::Index>(s.size());
    // Both matrices are cut to the chosen columns in order of entry, so row i of the functions
    // belongs to the column added at step i + 1.
    FuncionesDiscriminantes(Submatriz(m.T, s), Submatriz(m.B, s), r_.valoresPropios, r_.funciones);
    salida_.AgregarSubtitulo(Traducir("Resultados finales"));
    RejillaTexto g(G, static_cast<int>(k) + 1, 1, 1);
    for (int j = 1; j < G; ++j) g.PonerCelda(j, 0, Traducir("Función") + " " + std::to_string(j));
    for (Eigen::Index i = 0; i < k; ++i) {
        g.PonerCelda(0, static_cast<int>(i) + 1, Traducir("paso") + " " + std::to_string(i + 1));
        // There are only k functions, fewer than the G − 1 table columns when few variables were
        // chosen. With G = 5 and k = 2, functions 3 and 4 are shown as 0.
        for (Eigen::Index j = 0; j + 1 < G; ++j) g.PonerCelda(static_cast<int>(j) + 1, static_cast<int>(i) + 1, Cinco(j < k ? r_.funciones(i, j) : 0.0));
    }
    Tabla(salida_, "Funciones discriminantes", g);
    const Eigen::MatrixXd medias = MediasDe(r_.matrices.medias, s);
    // Two columns whatever the number of functions; with a single chosen variable the second stays
    // 0.
    r_.mediasFunciones = Eigen::MatrixXd::Zero(G, 2);
    // Each group's mean on a function is the sum of its variable means times the coefficients,
    // with no constant subtracted.
    for (Eigen::Index j = 0; j < std::min<Eigen::Index>(2, k); ++j)
        r_.mediasFunciones.col(j) = medias.transpose() * r_.funciones.col(j);
    RejillaTexto v(3, G + 1, 1, 1);
    v.PonerCelda(0, 0, Traducir("Grupo"));
    v.PonerCelda(1, 0, Traducir("Función") + " " + "1");
    v.PonerCelda(2, 0, Traducir("Función") + " " + "2");
    for (int h = 0; h < G; ++h) {
        v.PonerCelda(0, h + 1, e_.grupos[static_cast<std::size_t>(h)]);
        v.PonerCelda(1, h + 1, Cinco(r_.mediasFunciones(h, 0)));
        v.PonerCelda(2, h + 1, Cinco(r_.mediasFunciones(h, 1)));
    }
    salida_.AgregarSubtitulo(Traducir("Valores medios de las dos primeras funciones"));
    Tabla(salida_, "Valores medios", v, false);
}

void Analisis::Asignar(const std::vector<int>& s, const Eigen::MatrixXd& inversa) {
    const int G = e_.G(), N = e_.N();
    salida_.AgregarSubtitulo(Traducir("Asignación y distancias de casos no clasificados"));
    const Eigen::MatrixXd medias = MediasDe(r_.matrices.medias, s);
    r_.distancias.resize(e_.u, G);
    RejillaTexto g(G + 2, e_.u + 1, 1, 1);
    g.PonerCelda(1, 0, Traducir("NUMERO"));
    for (int h = 0; h < G; ++h) g.PonerCelda(h + 2, 0, Traducir("Asiganción") + " " + e_.grupos[static_cast<std::size_t>(h)]);
    std::vector<int> cuenta(static_cast<std::size_t>(G), 0);
    for (int i = 0; i < e_.u; ++i) {
        // Unclassified cases follow the N classified ones and cases count from 1: with N = 50 the
        // first is case 51.
        const Eigen::VectorXd d = Distancias(Fila(datos_, N + i + 1, s), medias, inversa);
        r_.distancias.row(i) = d.transpose();
        const int h = Menor(d);
        // The result and the report number groups from 1, while the counters are indexed from 0.
        r_.asignados.push_back(h + 1);
        ++cuenta[static_cast<std::size_t>(h)];
        g.PonerCelda(0, i + 1, std::to_string(i + 1));
        g.PonerCelda(1, i + 1, std::to_string(h + 1));
        for (int c = 0; c < G; ++c) g.PonerCelda(c + 2, i + 1, Cinco(d(c)));
    }
    Tabla(salida_, "Asignación y distancias de casos no clasificados", g, false);
    RejillaTexto porcentajes(2, G + 1, 1, 1);
    porcentajes.PonerCelda(0, 0, Traducir("Nombre"));
    porcentajes.PonerCelda(1, 0, Traducir("Porcentaje"));
    for (int h = 0; h < G; ++h) {
        porcentajes.PonerCelda(0, h + 1, e_.grupos[static_cast<std::size_t>(h)]);
        // The share is over the unclassified cases; Seleccion does not call this method when there
        // are none.
        porcentajes.PonerCelda(1, h + 1, Cinco(100.0 * cuenta[static_cast<std::size_t>(h)] / e_.u));
    }
    Tabla(salida_, "Grupo de asignación", porcentajes);
}

}  // namespace

// Counts the classified cases only; the unclassified ones are in u.
int EntradaDiscriminante::N() const { return std::accumulate(tamanos.begin(), tamanos.end(), 0); }

// Computes the matrices of each group in one walk over the data, then the pooled ones from those
// results. The sums are kept in long double and narrowed to double when they are stored.
MatricesDiscriminante CalcularMatricesDiscriminante(const EntradaDiscriminante& e) {
    const int p = e.p(), G = e.G(), N = e.N();
    MatricesDiscriminante m;
    m.medias.resize(p, G);
    m.desviaciones.resize(p, G);
    MatrizLarga dentro = MatrizLarga::Zero(p, p);
    std::vector<MatrizLarga> sscp;
    // The first case of the current group; sizes 3, 5 and 2 start at cases 1, 4 and 9. The sizes
    // must therefore match the order of the rows.
    int primera = 1;
    for (int h = 0; h < G; ++h) {
        const int n = e.tamanos[static_cast<std::size_t>(h)];
        ProductosCruzados c = CalcularProductosCruzados(*e.datos, n, p, primera);
        primera += n;
        m.medias.col(h) = c.medias;
        // Deviations divide by n and the covariances below by n − 1, so squaring a deviation does
        // not give the covariance diagonal; Univariados relies on the divisor n.
        m.desviaciones.col(h) = (c.sscp.diagonal().cwiseAbs() / static_cast<long double>(n)).cwiseSqrt().cast<double>();
        m.covarianzas.push_back((c.sscp / static_cast<long double>(n - 1)).cast<double>());
        m.correlaciones.push_back(CorrelacionesDe(c.sscp));
        dentro += c.sscp;
        // Moved last, after the lines above have read it.
        sscp.push_back(std::move(c.sscp));
    }
    Eigen::VectorXd pesos(G);
    for (int h = 0; h < G; ++h) pesos(h) = e.tamanos[static_cast<std::size_t>(h)];
    // Weighted by group size: means 2 and 6 in groups of 1 and 3 cases give 20/4 = 5.
    m.media = m.medias * pesos / N;
    MatrizLarga entre = MatrizLarga::Zero(p, p);
    for (int h = 0; h < G; ++h) {
        const Eigen::Matrix<long double, Eigen::Dynamic, 1> d = (m.medias.col(h) - m.media).cast<long double>();
        entre += static_cast<long double>(pesos(h)) * d * d.transpose();
    }
    // Within plus between equals the total sum of squares and products, so the data need not be
    // read again.
    const MatrizLarga total = dentro + entre;
    m.desviacion = (total.diagonal().cwiseAbs() / static_cast<long double>(N)).cwiseSqrt().cast<double>();
    m.T = (total / static_cast<long double>(N - 1)).cast<double>();
    // Divided by N, whereas T uses N − 1; the traces and eigenvalues further on rest on this pair
    // of divisors.
    m.B = (entre / static_cast<long double>(N)).cast<double>();
    m.A = Eigen::MatrixXd::Zero(p, p);
    m.Rmedia = Eigen::MatrixXd::Zero(p, p);
    for (int h = 0; h < G; ++h) {
        // The weights are n/(N − 1) here and n/N for the mean correlations, so those of A add up
        // to slightly more than 1.
        m.A += pesos(h) * m.covarianzas[static_cast<std::size_t>(h)] / (N - 1.0);
        m.Rmedia += pesos(h) * m.correlaciones[static_cast<std::size_t>(h)] / N;
    }
    m.R = CorrelacionesDe(total);
    return m;
}

// Extends the inverse of T over s by column c with the bordering formula instead of inverting
// again. inversa must belong to exactly s, in that order; c becomes the last row and column. On
// false nueva is left untouched.
bool InversaAmpliada(const Eigen::MatrixXd& T, const std::vector<int>& s, int c, const Eigen::MatrixXd& inversa,
                     Eigen::MatrixXd& nueva) {
    const auto m = static_cast<Eigen::Index>(s.size());
    Eigen::VectorXd t(m);
    for (Eigen::Index i = 0; i < m; ++i) t(i) = T(s[static_cast<std::size_t>(i)], c);
    const Eigen::VectorXd a = inversa * t;
    // The part of c's variance that the chosen columns do not explain. It is 0 when c is a linear
    // combination of them, and the larger matrix then has no inverse.
    const double d = T(c, c) - t.dot(a);
    if (d == 0.0 || !std::isfinite(d)) return false;
    // nueva must be another object than inversa, which is still read after this resize. For T =
    // {4, 2; 2, 5}, s = {0} and c = 1, a is 0.5 and d is 4, giving {0.3125, −0.125; −0.125, 0.25}.
    nueva.resize(m + 1, m + 1);
    nueva.topLeftCorner(m, m) = inversa + a * a.transpose() / d;
    nueva.block(0, m, m, 1) = -a / d;
    nueva.block(m, 0, 1, m) = -a.transpose() / d;
    nueva(m, m) = 1.0 / d;
    return true;
}

int ElegirVariableDiscriminante(const Eigen::MatrixXd& T, const Eigen::MatrixXd& B, const std::vector<int>& s,
                                const std::vector<int>& candidatos, const Eigen::MatrixXd& inversa,
                                Eigen::MatrixXd& nueva, double& traza) {
    // A lone candidate needs no comparison, so its trace is not computed and is reported as 0.
    if (candidatos.size() == 1) {
        traza = 0.0;
        return InversaAmpliada(T, s, candidatos.front(), inversa, nueva) ? candidatos.front() : -1;
    }
    int elegida = -1;
    double mejor = 0.0;
    for (int c : candidatos) {
        Eigen::MatrixXd prueba;
        if (!InversaAmpliada(T, s, c, inversa, prueba)) continue;
        std::vector<int> con = s;
        // c goes last, as in the extended inverse, so that the product below pairs the same
        // variables.
        con.push_back(c);
        const double v = (prueba * Submatriz(B, con)).trace();
        // Equal traces pass this test, so the later candidate wins a tie: 0.4, 0.6, 0.6 chooses
        // the third. A negative trace is never chosen, because the best starts at 0.
        if (!std::isfinite(v) || v < mejor) continue;
        mejor = v;
        elegida = c;
        // The winner's inverse is handed back, which saves the caller from extending it again.
        nueva = prueba;
    }
    traza = mejor;
    return elegida;
}

// Assigns each classified case to the nearest group mean and counts the results by original group.
// The means include the case being classified, so the percentage describes the fit to these same
// data.
PasoDiscriminante TablaClasificacion(const EntradaDiscriminante& e, const Eigen::MatrixXd& mediasGrupos,
                                     const std::vector<int>& s, const Eigen::MatrixXd& inversa) {
    const int G = e.G(), N = e.N();
    const Eigen::Map<const Eigen::MatrixXd> datos(e.datos->Datos(), e.datos->Columnas(), e.datos->Filas());
    PasoDiscriminante p;
    p.tabla = Eigen::MatrixXi::Zero(G, G);
    const Eigen::MatrixXd medias = MediasDe(mediasGrupos, s);
    // Runs on across the groups without restarting, which is how a case's original group is known.
    int caso = 1;
    for (int a = 0; a < G; ++a)
        for (int k = 0; k < e.tamanos[static_cast<std::size_t>(a)]; ++k, ++caso)
            ++p.tabla(a, Menor(Distancias(Fila(datos, caso, s), medias, inversa)));
    // The tables rows (8, 2) and (3, 7) give 15 of 20, or 75 percent, and a chi-square of about
    // 5.05 with 1 degree of freedom.
    p.porcentaje = 100.0 * p.tabla.trace() / N;
    const Eigen::VectorXd asignados = p.tabla.colwise().sum().transpose().cast<double>();
    for (int a = 0; a < G; ++a)
        for (int h = 0; h < G; ++h) {
            // Row total times column total over N: a group of 20 with 15 of 50 cases assigned to h
            // expects 6.
            const double esperado = e.tamanos[static_cast<std::size_t>(a)] * asignados(h) / N;
            // A group to which no case was assigned has an expected count of 0 and is left out, as
            // it would divide by 0.
            if (esperado != 0.0) p.chi2 += (p.tabla(a, h) - esperado) * (p.tabla(a, h) - esperado) / esperado;
        }
    const double gl = (G - 1.0) * (G - 1.0);
    p.probabilidad = ProbabilidadEstadisticoSuperior(kEstadisticoChi, 0.0, gl, p.chi2);
    return p;
}

// Solves B f = λ T f. With T = U'U it becomes an ordinary symmetric problem for y = U f, whose
// eigenvectors are taken back to f by solving U f = y. If no pivot was set to 0, each function has
// f' T f = 1.
void FuncionesDiscriminantes(const Eigen::MatrixXd& t, const Eigen::MatrixXd& b, Eigen::VectorXd& valores,
                             Eigen::MatrixXd& funciones) {
    const Eigen::MatrixXd u = FactorizarCholesky(t);
    Eigen::MatrixXd vectores;
    AutovaloresSimetricos(ReducirMatrizSimetrica(u, b), valores, vectores);
    funciones.resize(t.rows(), t.rows());
    for (Eigen::Index j = 0; j < t.rows(); ++j) funciones.col(j) = RetroSustituir(u, vectores.col(j));
    if (!funciones.allFinite() || !valores.allFinite()) throw eOperacionReal();
}

bool AnalisisDiscriminante(const EntradaDiscriminante& entrada, SalidaEstadisticos& salida, ResultadoDiscriminante& r) {
    // Cleared first, because the steps append to its lists and a reused object would keep the
    // former run's entries.
    r = ResultadoDiscriminante{};
    const ProgresoRegresion progreso(Traducir("Discriminante"), 4);
    const BloqueSalida bloque(salida, 0);
    try {
        return Analisis(entrada, salida, r).Ejecutar();
    } catch (...) {
        // Any exception ends here. The tables already written stay in the report and r keeps what
        // was computed up to then, so a caller must look at the returned value before using it.
        salida.AgregarError(Traducir("No se pueden realizar los cálculos"));
        return false;
    }
}
