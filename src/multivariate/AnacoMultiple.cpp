/*
 * Runs a multiple correspondence analysis of questionnaire answers, fills the grids of the window
 * and, when asked, writes a report. AnalisisCorrespondenciasMultiple counts the Burt table, stops
 * if an active category is empty, decomposes the scaled table in a reduced base, corrects the
 * inertias and then derives category coordinates, record scores and supplementary means. Each step
 * feeds on the earlier ones through ResultadoAnacoMultiple and the coordinate matrix F, so their
 * order is fixed. Report output passes through Informe, which drops it when no report is wanted.
 * Standard exceptions end in one handler that marks the run as failed.
 */
#include "multivariate/AnacoMultiple.h"

#include <Eigen/Dense>
#include <cmath>
#include <new>
#include <stdexcept>

#include "multivariate/BurtAnacoMultiple.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/TablasInforme.h"
#include "multivariate/TridiagonalQL.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"

namespace {

// Limits both the categories joined in one Burt block and the rows added per piece.
constexpr int kBloqueBurt = 25;
constexpr double kMinimoNorma = 1e-10;
// A share of the column's starting squared norm; at or below it BaseDePregunta takes the column as
// dependent on the earlier ones.
constexpr double kMinimoResto = 1e-5;
constexpr const char* kTituloTablas = "Análisis de correspondencia múltiple: ";

// Thrown when no dimension is left or the eigenvalue solver fails. It derives from runtime_error
// and so reaches the same handler as library exceptions.
struct FalloCalculo : std::runtime_error {
    FalloCalculo() : std::runtime_error("cálculo") {}
};

std::string F105(double x) { return FormatoFijo(x, 10, 5); }
std::string I(int n) { return numfmt::IntToStr(n); }

// What the run writes: to the results only with the report.
class Informe {
public:
    Informe(SalidaEstadisticos& salida, bool activo) : salida_(salida), activo_(activo) {}
    bool Activo() const { return activo_; }
    // Answers without a report too, unlike the writing methods, which do nothing then.
    ModoSalida Modo() const { return salida_.Modo(); }
    void Texto(const std::string& t) const {
        if (activo_) salida_.AgregarTexto(t);
    }
    void Error(const std::string& t) const {
        if (activo_) salida_.AgregarError(t);
    }
    void Subtitulo(const std::string& t) const {
        if (activo_) salida_.AgregarSubtitulo(t);
    }
    void Tabla(const RejillaTexto& g, const std::string& nombre) const {
        if (activo_) salida_.AgregarTabla(g, "", nombre, false);
    }
    // A warning that has no report to go to is shown.
    void Aviso(const std::string& enInforme, const std::string& enCaja) const {
        if (activo_)
            salida_.AgregarError(enInforme);
        else
            MostrarError(enCaja, Traducir(kTituloAnacoMultiple));
    }

private:
    // Held by reference, so the output object must outlive this one.
    SalidaEstadisticos& salida_;
    bool activo_;
};

// The labels and question names around a Burt grid.
RejillaTexto CabeceraBurt(const PreguntasAnacoMultiple& p) {
    const int Ja = p.categoriasActivas;
    // Two label columns and two label rows surround the counts: question names outside, category
    // labels inside. A name stands only at its question's first category, and pr.desde counts
    // categories from 0 across the active questions, hence the + 2.
    RejillaTexto g(Ja + 2, Ja + 2, 2, 2);
    for (int q = 0; q < p.activas; ++q) {
        const PreguntaAnacoMultiple& pr = p.preguntas[static_cast<std::size_t>(q)];
        g.PonerCelda(pr.desde + 2, 0, pr.nombre);
        g.PonerCelda(0, pr.desde + 2, pr.nombre);
        for (int c = 0; c < pr.Categorias(); ++c) {
            g.PonerCelda(pr.desde + c + 2, 1, pr.etiquetas[static_cast<std::size_t>(c)]);
            g.PonerCelda(1, pr.desde + c + 2, pr.etiquetas[static_cast<std::size_t>(c)]);
        }
    }
    return g;
}

// The Burt grid filled block by block as the report shows it: consecutive
// questions of at most 25 categories together, 25 rows at a time, the grid
// added to the results after each piece. The counts fill the rows against
// the block's and the later questions' columns up to each column's own
// category, mirrored; the percentages every column.
void LlenarBurt(const PreguntasAnacoMultiple& p, const std::vector<double>& valores, bool porcentajes, RejillaTexto& g,
                const Informe& informe) {
    const int Ja = p.categoriasActivas;
    const auto valor = [&](int j, int l) { return valores[static_cast<std::size_t>(j) * static_cast<std::size_t>(Ja) + static_cast<std::size_t>(l)]; };
    for (int q = 0; q < p.activas;) {
        const int desde = p.preguntas[static_cast<std::size_t>(q)].desde;
        int hasta = q + 1, cuantas = p.preguntas[static_cast<std::size_t>(q)].Categorias();
        // Whole questions are joined while the sum stays within 25. With 10, 12 and 5 categories
        // the first two form a block of 22, and the third, which would make 27, opens the next. A
        // question of 30 stands alone and is written as 25 rows and then 5.
        while (hasta < p.activas && cuantas + p.preguntas[static_cast<std::size_t>(hasta)].Categorias() <= kBloqueBurt)
            cuantas += p.preguntas[static_cast<std::size_t>(hasta++)].Categorias();
        for (int f0 = desde; f0 < desde + cuantas; f0 += kBloqueBurt) {
            for (int f = f0; f < std::min(f0 + kBloqueBurt, desde + cuantas); ++f)
                for (int c = porcentajes ? 0 : desde; c < Ja; ++c) {
                    // Counts are symmetric, so only f <= c is written and then mirrored; columns
                    // before the block were filled by earlier blocks. Percentages refer to the
                    // category of their row and are not symmetric, so no cell is skipped for them.
                    if (!porcentajes && f > c) continue;
                    const std::string texto = FormatoFijo(valor(f, c), 10, 1);
                    g.PonerCelda(c + 2, f + 2, texto);
                    if (!porcentajes) g.PonerCelda(f + 2, c + 2, texto);
                }
            // The same grid is passed for each piece, so a later table also contains what the
            // earlier ones filled.
            informe.Tabla(g, Traducir("Tabla de Burt"));
        }
        q = hasta;
        if (q < p.activas) informe.Texto("");
    }
}

// Every row in per cent of its category's count, the diagonal of the records.
std::vector<double> PorcentajesBurt(const TablaBurtAnacoMultiple& b, int N) {
    const int Ja = b.categorias;
    std::vector<double> v(b.celdas.size(), 0.0);
    for (int j = 0; j < Ja; ++j) {
        // A category with 40 of 200 records that shares 10 of them with another gets 100 * 40 /
        // 200 = 20 on the diagonal and 100 * 10 / 40 = 25 against the other. No records, or an
        // empty category, give 0 instead of a division by zero.
        const double n = b.Celda(j, j);
        for (int l = 0; l < Ja; ++l) {
            double& x = v[static_cast<std::size_t>(j) * static_cast<std::size_t>(Ja) + static_cast<std::size_t>(l)];
            if (j == l)
                x = N == 0 ? 0.0 : 100.0 * n / N;
            else
                x = n == 0.0 ? 0.0 : 100.0 * b.Celda(j, l) / n;
        }
    }
    return v;
}

// The u = m - 1 unit vectors of one question's space orthogonal to its
// trivial direction (square roots of its counts), by modified Gram-Schmidt.
Eigen::MatrixXd BaseDePregunta(const std::vector<double>& n) {
    // Needs at least two counts, since column 0 is normalised without a check; Descomponer skips
    // smaller questions.
    const int m = static_cast<int>(n.size());
    Eigen::MatrixXd v = Eigen::MatrixXd::Zero(m, m - 1);
    for (int r = 0; r < m - 1; ++r) {
        v(r, r) = 1.0;
        // This last entry makes the column orthogonal to the square roots of the counts. With
        // counts 9 and 16 the column (1, -0.75) against (3, 4) gives 3 - 3 = 0, and at unit length
        // it becomes (0.8, -0.6).
        v(m - 1, r) = n.back() == 0.0 ? 0.0 : -std::sqrt(n[static_cast<std::size_t>(r)] / n.back());
    }
    std::vector<double> inicial(static_cast<std::size_t>(m - 1));
    for (int r = 0; r < m - 1; ++r) inicial[static_cast<std::size_t>(r)] = std::max(v.col(r).squaredNorm(), kMinimoNorma);
    v.col(0) /= std::sqrt(inicial[0]);
    for (int r = 1; r < m - 1; ++r) {
        // Each projection works on the column as already reduced by the previous ones, which loses
        // less orthogonality to rounding than projecting the starting column every time.
        for (int k = 0; k < r; ++k) v.col(r) -= v.col(r).dot(v.col(k)) * v.col(k);
        const double s = v.col(r).squaredNorm();
        // Normalising a negligible rest would turn rounding noise into a direction. A zero column
        // keeps the width of m - 1 that Descomponer expects and adds only a zero eigenvalue.
        if (s / inicial[static_cast<std::size_t>(r)] <= kMinimoResto)
            v.col(r).setZero();
        else
            v.col(r) /= std::sqrt(s);
    }
    return v;
}

// The eigenvalue table: the first ten dimensions, their shares and the running share.
RejillaTexto TablaValoresPropios(const ResultadoAnacoMultiple& r) {
    // The table may list fewer dimensions than r.K; the running share then covers just the listed
    // ones, though each share is of the full inertia.
    const int filas = std::min(r.K, kMaxValoresPropiosAnacoMultiple);
    RejillaTexto g(4, filas + 1, 1, 1);
    g.PonerCelda(1, 0, Traducir("Valor propio"));
    g.PonerCelda(2, 0, "% " + Traducir("de varianza"));
    g.PonerCelda(3, 0, "% " + Traducir("de varizanza acumulado"));
    double acumulado = 0.0;
    for (int k = 0; k < filas; ++k) {
        const double l = r.valoresPropios[static_cast<std::size_t>(k)];
        const double porcentaje = r.inercia == 0.0 ? 0.0 : 100.0 * l / r.inercia;
        acumulado += porcentaje;
        g.PonerCelda(0, k + 1, FormatoEntero(k + 1, 3));
        g.PonerCelda(1, k + 1, F105(l));
        g.PonerCelda(2, k + 1, FormatoFijo(porcentaje, 10, 2));
        g.PonerCelda(3, k + 1, FormatoFijo(acumulado, 10, 2));
    }
    return g;
}

// The corrected inertias belong to a leading run of the eigenvalues, so row f is the same
// dimension in both tables. Headings and dimension labels are copied from factores, which must be
// filled first.
RejillaTexto TablaCorregida(const RejillaTexto& factores, const CorreccionAnacoMultiple& c) {
    RejillaTexto g(4, static_cast<int>(c.inercias.size()) + 1, 1, 1);
    for (int col = 0; col < 4; ++col) g.PonerCelda(col, 0, factores.Celda(col, 0));
    double acumulado = 0.0;
    for (std::size_t k = 0; k < c.inercias.size(); ++k) {
        const int f = static_cast<int>(k) + 1;
        acumulado += c.porcentajes[k];
        g.PonerCelda(0, f, factores.Celda(0, f));
        g.PonerCelda(1, f, F105(c.inercias[k]));
        g.PonerCelda(2, f, F105(c.porcentajes[k]));
        g.PonerCelda(3, f, F105(acumulado));
    }
    return g;
}

// CorregirInercias must have run before. The two corrected tables go to the report only, while the
// uncorrected one also stays in factores for the caller.
void EscribirValoresPropios(const ResultadoAnacoMultiple& r, RejillaTexto& factores, const Informe& informe) {
    factores = TablaValoresPropios(r);
    const std::string nombre = Traducir("Valores propios") + " ";
    informe.Subtitulo(Traducir(kTituloTablas) + Traducir("Valores propios"));
    informe.Texto(Traducir("Valores propios"));
    informe.Tabla(factores, nombre);
    informe.Texto(Traducir("Valores propios: Corrección de Benzécri"));
    informe.Tabla(TablaCorregida(factores, r.benzecri), nombre);
    informe.Texto(Traducir("Valores propios: Corrección de Greeenacre"));
    informe.Tabla(TablaCorregida(factores, r.greenacre), nombre);
}

// Fills the two window grids and then hands column ranges of them to the report as separate
// tables. In the coordinate grid three label columns come first, then mass and distance, and the
// dimensions from column 5; the contribution grid has the absolute values from column 3 and the
// relative ones from column 9.
void LlenarCoordenadas(const ResultadoAnacoMultiple& r, RejillasAnacoMultiple& g, const Informe& informe) {
    const int filas = static_cast<int>(r.categorias.size()) + 2;
    g.coordenadas = RejillaTexto(11, filas, 3, 2);
    g.contribuciones = RejillaTexto(15, filas, 3, 2);
    RejillaTexto& co = g.coordenadas;
    RejillaTexto& ct = g.contribuciones;
    co.PonerCelda(5, 0, Traducir("Coordenadas"));
    ct.PonerCelda(3, 0, Traducir("Contribuciones absolutas"));
    ct.PonerCelda(9, 0, Traducir("Contribuciones relativas"));
    const char* fijas[] = {"Variable", "Código", "Indice de código"};
    for (int c = 0; c < 3; ++c) {
        co.PonerCelda(c, 1, Traducir(fijas[c]));
        ct.PonerCelda(c, 1, Traducir(fijas[c]));
    }
    co.PonerCelda(3, 1, Traducir("Masa"));
    co.PonerCelda(4, 1, Traducir("Distancia"));
    // The headings cover the full number of dimension columns, but only the first r.D are filled
    // below, so with fewer dimensions the rest stay blank.
    for (int k = 0; k < kMaxDimensionesAnacoMultiple; ++k) {
        const std::string d = "D" + I(k + 1);
        co.PonerCelda(5 + k, 1, d);
        ct.PonerCelda(3 + k, 1, d);
        ct.PonerCelda(9 + k, 1, d);
    }
    for (std::size_t j = 0; j < r.categorias.size(); ++j) {
        const CategoriaAnacoMultiple& c = r.categorias[j];
        const int f = static_cast<int>(j) + 2;
        for (RejillaTexto* t : {&co, &ct}) {
            t->PonerCelda(0, f, c.pregunta);
            t->PonerCelda(1, f, c.etiqueta);
            t->PonerCelda(2, f, I(c.indice));
        }
        co.PonerCelda(3, f, F105(c.masa));
        co.PonerCelda(4, f, F105(c.distancia));
        for (int k = 0; k < r.D; ++k) {
            const double x = c.coordenadas[static_cast<std::size_t>(k)];
            const double l = r.valoresPropios[static_cast<std::size_t>(k)];
            co.PonerCelda(5 + k, f, F105(x));
            // In per cent of the dimension: mass 0.25, coordinate 0.5 and eigenvalue 0.5 give 100
            // * 0.25 * 0.25 / 0.5 = 12.5.
            ct.PonerCelda(3 + k, f, F105(l == 0.0 ? 0.0 : 100.0 * c.masa * x * x / l));
            // A fraction and not a percentage: coordinate 0.5 at distance 1 gives 0.25.
            ct.PonerCelda(9 + k, f, F105(c.distancia == 0.0 ? 0.0 : x * x / c.distancia));
        }
    }
    const std::string masa = Traducir("Masa") + "/" + Traducir("Distancia");
    informe.Subtitulo(Traducir(kTituloTablas) + Traducir("Coordenadas"));
    informe.Texto(masa);
    informe.Tabla(ColumnasInforme(co, 3, 2), masa);
    informe.Texto(Traducir("Coordenadas"));
    informe.Tabla(ColumnasInforme(co, 5, kMaxDimensionesAnacoMultiple), Traducir("Coordenadas"));
    informe.Subtitulo(Traducir(kTituloTablas) + Traducir("Contribuciones"));
    struct Tabla {
        const char* titulo;
        int desde;
    };
    for (const Tabla& t : {Tabla{"Contribuciones absolutas", 3}, Tabla{"Contribuciones relativas", 9}}) {
        informe.Texto(Traducir(t.titulo));
        informe.Tabla(ColumnasInforme(ct, t.desde, kMaxDimensionesAnacoMultiple), Traducir(t.titulo));
    }
}

// The answer checks said: one line per invalid answer to an active question
// (up to 50), one per question with invalid answers, then the correction asked.
void EscribirErrores(const TablaBurtAnacoMultiple& b, const Informe& informe) {
    // These messages do not end the run; the analysis goes on with what ContarBurt counted.
    for (const std::string& l : b.lineas) informe.Error(l);
    for (std::size_t q = 0; q < b.invalidas.size(); ++q)
        if (b.invalidas[q] > 0)
            informe.Texto(Traducir("Con la señal") + " " + I(b.invalidas[q]) + " " + Traducir("en la cuestión") + " " +
                          I(static_cast<int>(q) + 1));
    if (b.errores > 0) informe.Error(Traducir("Corregir los errores en las cuestiones activas"));
}

// False, after saying which, when an active category has no records.
bool ComprobarNulos(const TablaBurtAnacoMultiple& b, const Informe& informe) {
    // Diagonal cell j is the record count of category j, which Descomponer uses as a divisor for
    // masses and distances, so a zero has to end the run first. The positions are listed from 1,
    // and only in a report; without one just the general warning appears.
    std::vector<int> nulas;
    for (int j = 0; j < b.categorias; ++j)
        if (b.Celda(j, j) == 0.0) nulas.push_back(j + 1);
    if (nulas.empty()) return true;
    informe.Aviso(Traducir("Los efectivos son nulos en las siguientes alternativas"),
                  Traducir("Los efectivos son nulos en algunas alternativas"));
    for (int j : nulas) informe.Texto(I(j));
    return false;
}

// T = V'SV over the bases of the active questions, its eigen decomposition,
// and the categories' masses, distances and principal coordinates.
void Descomponer(const PreguntasAnacoMultiple& p, const TablaBurtAnacoMultiple& b, int N, ResultadoAnacoMultiple& r,
                 Eigen::MatrixXd& F) {
    const int Ja = p.categoriasActivas, Qa = p.activas;
    // The total of the indicator table, records times active questions; a category's count over g
    // is its mass.
    const double g = static_cast<double>(N) * Qa;
    Eigen::MatrixXd S(Ja, Ja);
    for (int j = 0; j < Ja; ++j)
        for (int l = 0; l <= j; ++l) {
            const double raiz = std::sqrt(b.Celda(j, j) * b.Celda(l, l));
            // Subtracting raiz / g takes out the trivial dimension. With N = 100, two active
            // questions, counts of 50 and 50 and 40 shared records, the cell is 40 / (2 * 50) - 50
            // / 200 = 0.15. With 25 shared, as under independence, it is 0.
            S(j, l) = S(l, j) = raiz == 0.0 || g == 0.0 ? 0.0 : b.Celda(j, l) / (Qa * raiz) - raiz / g;
        }
    // Each question gives up one dimension to its trivial direction: questions of 3 and 4
    // categories leave 7 - 2 = 5. If every question has a single category nothing is left to
    // analyse.
    r.K = Ja - Qa;
    if (r.K < 1) throw FalloCalculo();
    Eigen::MatrixXd V = Eigen::MatrixXd::Zero(Ja, r.K);
    int columna = 0;
    for (int q = 0; q < Qa; ++q) {
        const PreguntaAnacoMultiple& pr = p.preguntas[static_cast<std::size_t>(q)];
        // A single category has no space beside its trivial direction, so it adds no column, in
        // line with the count in K.
        if (pr.Categorias() < 2) continue;
        std::vector<double> n;
        for (int c = 0; c < pr.Categorias(); ++c) n.push_back(b.Celda(pr.desde + c, pr.desde + c));
        // Every question fills its own rows and its own columns, so V is block diagonal and its
        // bases do not overlap. The eigenproblem shrinks from Ja to K and the trivial directions
        // stay out of it.
        V.block(pr.desde, columna, pr.Categorias(), pr.Categorias() - 1) = BaseDePregunta(n);
        columna += pr.Categorias() - 1;
    }
    const Eigen::MatrixXd T = V.transpose() * (S * V);
    std::vector<double> t(static_cast<std::size_t>(r.K) * static_cast<std::size_t>(r.K));
    for (int i = 0; i < r.K; ++i)
        for (int j = 0; j < r.K; ++j) t[static_cast<std::size_t>(i * r.K + j)] = T(i, j);
    // t goes in as T and comes back as the eigenvectors, which Z reads by rows with vector k in
    // column k. T has to be copied element by element because the solver takes a plain vector.
    if (!DiagonalizarTridiagonalQL(t, r.K, r.valoresPropios)) throw FalloCalculo();
    const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> Z(t.data(), r.K, r.K);
    // Carries the eigenvectors from the reduced base back to the categories.
    const Eigen::MatrixXd U = V * Z;
    F = Eigen::MatrixXd::Zero(Ja, r.K);
    r.inercia = 0.0;
    for (int k = 0; k < r.K; ++k) r.inercia += r.valoresPropios[static_cast<std::size_t>(k)];
    r.D = std::min(kMaxDimensionesAnacoMultiple, r.K);
    for (int q = 0; q < Qa; ++q) {
        const PreguntaAnacoMultiple& pr = p.preguntas[static_cast<std::size_t>(q)];
        for (int c = 0; c < pr.Categorias(); ++c) {
            const int j = pr.desde + c;
            CategoriaAnacoMultiple cat;
            cat.pregunta = c == 0 ? pr.nombre : "";
            cat.etiqueta = pr.etiquetas[static_cast<std::size_t>(c)];
            cat.indice = j + 1;
            cat.casos = b.Celda(j, j);
            cat.masa = cat.casos / g;
            // A category chosen by 50 of 100 records lies at distance 1, one chosen by 10 of 100
            // at distance 9: the rarer, the farther. ComprobarNulos has ruled out a zero count
            // before this point.
            cat.distancia = static_cast<double>(N) / cat.casos - 1.0;
            // F receives all K dimensions, while the category keeps only the first D. The absolute
            // value keeps the root real when rounding leaves an eigenvalue just below zero.
            for (int k = 0; k < r.K; ++k)
                F(j, k) = U(j, k) * std::sqrt(std::fabs(r.valoresPropios[static_cast<std::size_t>(k)])) / std::sqrt(cat.masa);
            for (int k = 0; k < r.D; ++k) cat.coordenadas.push_back(F(j, k));
            r.categorias.push_back(std::move(cat));
        }
    }
}

// Each record's score on the first D dimensions: its active categories'
// coordinates summed over lambda Qa; kept in D new variables when asked.
void Puntuar(const RespuestasAnacoMultiple& a, const PreguntasAnacoMultiple& p, const Eigen::MatrixXd& F,
             bool variables, ResultadoAnacoMultiple& r, const Informe& informe) {
    // Indexed by dimension; all the variables are created before the scoring loop writes the first
    // value.
    std::vector<int> nuevas;
    if (variables)
        for (int k = 1; k <= r.D; ++k) {
            const std::string nombre = NombreVariableLibre("D" + I(k));
            nuevas.push_back(CrearVariable(nombre, 3));
            r.variablesCreadas.push_back(nombre);
            informe.Texto(Traducir("Se ha creado la variable") + " " + nombre);
        }
    r.puntuaciones.assign(static_cast<std::size_t>(a.registros) * static_cast<std::size_t>(r.D), 0.0);
    for (int i = 0; i < a.registros; ++i)
        for (int k = 0; k < r.D; ++k) {
            const double l = r.valoresPropios[static_cast<std::size_t>(k)];
            double suma = 0.0;
            for (int q = 0; q < p.activas; ++q) {
                const PreguntaAnacoMultiple& pr = p.preguntas[static_cast<std::size_t>(q)];
                // Answers count from 1, hence the - 1. An answer of zero or less adds nothing to
                // the sum, while the divisor stays at the full number of active questions.
                if (const std::int32_t x = a.Respuesta(i, pr.columna); x > 0) suma += F(pr.desde + x - 1, k);
            }
            // Coordinates 0.5 and 0.3 on two active questions with an eigenvalue of 0.4 give 0.8 /
            // (0.4 * 2) = 1. Dividing by the eigenvalue and not by its root gives, with complete
            // answers, scores of variance one, which the test value in Suplementarias assumes.
            const double y = l == 0.0 ? 0.0 : suma / (l * p.activas);
            r.puntuaciones[static_cast<std::size_t>(i) * static_cast<std::size_t>(r.D) + static_cast<std::size_t>(k)] = y;
            if (variables) EscribirValorNumerico(a.registrosEstudio[static_cast<std::size_t>(i)], nuevas[static_cast<std::size_t>(k)], y);
        }
}

// The mean score of the records in every supplementary category and its
// test value, the score's mean over its standard error when w records are
// drawn without replacement from N: sqrt(w (N - 1) / (N - w)).
void Suplementarias(const RespuestasAnacoMultiple& a, const PreguntasAnacoMultiple& p, ResultadoAnacoMultiple& r,
                    const Informe& informe) {
    // The supplementary questions follow the active ones in preguntas; without any, not even the
    // subtitle is written.
    if (p.activas == static_cast<int>(p.preguntas.size())) return;
    informe.Subtitulo(Traducir("Coordenadas y valores de test para las modalidades suplementarias"));
    const double N = a.registros;
    for (std::size_t q = static_cast<std::size_t>(p.activas); q < p.preguntas.size(); ++q) {
        const PreguntaAnacoMultiple& pr = p.preguntas[q];
        informe.Texto(Traducir("Pregunta: ") + I(static_cast<int>(q) + 1) + " " + pr.nombre);
        std::vector<SuplementariaAnacoMultiple> cats(static_cast<std::size_t>(pr.Categorias()));
        for (int i = 0; i < a.registros; ++i) {
            const std::int32_t x = a.Respuesta(i, pr.columna);
            // Missing or out-of-range answers are left out, so they count neither in the mean nor
            // in casos.
            if (x <= 0 || x > pr.Categorias()) continue;
            SuplementariaAnacoMultiple& s = cats[static_cast<std::size_t>(x - 1)];
            s.coordenadas.resize(static_cast<std::size_t>(r.D), 0.0);
            s.casos += 1.0;
            for (int k = 0; k < r.D; ++k)
                s.coordenadas[static_cast<std::size_t>(k)] += r.puntuaciones[static_cast<std::size_t>(i) * static_cast<std::size_t>(r.D) + static_cast<std::size_t>(k)];
        }
        for (int c = 0; c < pr.Categorias(); ++c) {
            SuplementariaAnacoMultiple& s = cats[static_cast<std::size_t>(c)];
            s.pregunta = static_cast<int>(q) + 1;
            s.nombre = pr.nombre;
            s.etiqueta = pr.etiquetas[static_cast<std::size_t>(c)];
            // Gives a category without records its zeros; one with records already has this size.
            s.coordenadas.resize(static_cast<std::size_t>(r.D), 0.0);
            // Only a divisor: an empty category divides its zeros by 1, and casos itself stays 0.
            const double w = std::max(s.casos, 1.0);
            // With N = 100 and 20 records the factor is sqrt(20 * 99 / 80) = 4.975, so a mean
            // score of 0.5 gives a test value of about 2.49. A category with no records or with
            // all of them gets 0; for the latter N - w would be a zero divisor.
            const double factor = s.casos > 0.0 && s.casos < N ? std::sqrt(s.casos * (N - 1.0) / (N - s.casos)) : 0.0;
            std::string linea = FormatoDerecha(s.etiqueta, 4) + " " + F105(s.casos) + " ";
            for (double& g : s.coordenadas) g /= w;
            for (double g : s.coordenadas) {
                s.valoresTest.push_back(g * factor);
                linea += F105(g);
            }
            for (double t : s.valoresTest) linea += F105(t);
            informe.Texto(linea);
            r.suplementarias.push_back(std::move(s));
        }
    }
}

}  // namespace

// Q is the number of active questions and J that of their categories; valoresPropios must be
// filled and in descending order. Both corrections are reset first, so a repeated call does not
// append to old values.
void CorregirInercias(ResultadoAnacoMultiple& r, int Q, int J) {
    r.benzecri = {};
    r.greenacre = {};
    const double q = Q;
    // A single question has no correction, and 0 avoids the division by q - 1 = 0.
    const double factor = Q > 1 ? q / (q - 1.0) : 0.0;
    double suma = 0.0, cuadrados = 0.0;
    for (double l : r.valoresPropios) cuadrados += l * l;
    for (double l : r.valoresPropios) {
        // Only eigenvalues above 1 / Q are corrected, and the first one at or below it ends the
        // loop because the rest are no larger. With Q = 4 and an eigenvalue of 0.5, c is 4 / 3 *
        // 0.25 = 0.333 and the corrected inertia 0.111.
        if (l <= 1.0 / q) break;
        const double c = factor * (l - 1.0 / q);
        r.benzecri.inercias.push_back(c * c);
        suma += c * c;
    }
    // cuadrados runs over all eigenvalues, including those at or below 1 / Q that the loop left
    // out. With Q = 2, J = 4 and eigenvalues 0.7 and 0.3 the total is 2 * (0.58 - 0.5) = 0.16.
    r.inerciaGreenacre = factor * (cuadrados - (J - q) / (q * q));
    r.greenacre.inercias = r.benzecri.inercias;
    // The two corrections share their inertias and differ in the divisor: the first uses their own
    // sum and so reaches 100 per cent, the second the adjusted total.
    for (double c : r.benzecri.inercias) {
        r.benzecri.porcentajes.push_back(suma == 0.0 ? 0.0 : 100.0 * c / suma);
        r.greenacre.porcentajes.push_back(r.inerciaGreenacre == 0.0 ? 0.0 : 100.0 * c / r.inerciaGreenacre);
    }
}

ResultadoAnacoMultiple AnalisisCorrespondenciasMultiple(RespuestasAnacoMultiple& respuestas,
                                                        const OpcionesAnacoMultiple& opciones,
                                                        RejillasAnacoMultiple& rejillas, SalidaEstadisticos& salida) {
    ResultadoAnacoMultiple r;
    const Informe informe(salida, opciones.informe);
    // A guard whose destructor ends the progress display and closes the report block on every way
    // out, the early return included. The handler further down runs before it, so its error line
    // still falls inside the block.
    struct Bloque {
        SalidaEstadisticos& s;
        bool abierto;
        Bloque(SalidaEstadisticos& salida, bool abrir) : s(salida), abierto(abrir) {
            if (abierto) s.AbrirBloque(0);
        }
        ~Bloque() {
            TformBarPro::Terminar();
            if (abierto) s.CerrarBloque();
        }
    } bloque(salida, opciones.informe);
    TformBarPro::Iniciar(Traducir("Calculando análisis"), 3);
    try {
        const PreguntasAnacoMultiple p = PrepararPreguntas(respuestas);
        // Only a warning; the run goes on with all the categories.
        if (p.categorias >= kMaxCategoriasAnacoMultiple)
            informe.Aviso("JTOT=" + I(p.categorias) + " " + Traducir("es superior a") + " " + I(kMaxCategoriasAnacoMultiple),
                          "JTOT=" + I(p.categorias) + " " + Traducir("es superior a") + " " + I(kMaxCategoriasAnacoMultiple));
        informe.Texto(Traducir("Número de observaciones") + " " + I(respuestas.registros));
        informe.Texto(Traducir("Número de preguntas") + " " + I(respuestas.preguntas));
        informe.Texto(Traducir("Número de alternativas ") + " " + I(p.categorias));
        TformBarPro::Avanzar();
        const TablaBurtAnacoMultiple b = ContarBurt(respuestas, p);
        EscribirErrores(b, informe);
        // Kept before the check for empty categories, so the counts reach the caller even when the
        // run stops there.
        for (int j = 0; j < b.categorias; ++j) r.diagonalBurt.push_back(b.Celda(j, j));
        informe.Subtitulo(Traducir(kTituloTablas) + Traducir("Tabla de Burt"));
        informe.Texto(Traducir("Valores absolutos"));
        rejillas.datos = CabeceraBurt(p);
        LlenarBurt(p, b.celdas, false, rejillas.datos, informe);
        const std::string salto = informe.Modo() == ModoSalida::Html ? " <BR>" : std::string(SaltoCelda(informe.Modo()));
        informe.Texto(Traducir("Porcentajes base total en las posiciones diagonales") + salto +
                      Traducir("Porcentajes horizontales en los elementos no diagonales"));
        // The report shows the percentages over the counts; the window keeps the counts.
        RejillaTexto porcentajes = rejillas.datos;
        LlenarBurt(p, PorcentajesBurt(b, respuestas.registros), true, porcentajes, informe);
        // Leaves before correcto is set to true; the Burt grid and the diagonal counts are already
        // filled.
        if (!ComprobarNulos(b, informe)) return r;
        Eigen::MatrixXd F;
        Descomponer(p, b, respuestas.registros, r, F);
        // Needs the eigenvalues of Descomponer and must come before EscribirValoresPropios, which
        // prints both corrections.
        CorregirInercias(r, p.activas, p.categoriasActivas);
        TformBarPro::Avanzar();
        EscribirValoresPropios(r, rejillas.factores, informe);
        LlenarCoordenadas(r, rejillas, informe);
        Puntuar(respuestas, p, F, opciones.variables, r, informe);
        Suplementarias(respuestas, p, r, informe);
        TformBarPro::Avanzar();
        r.correcto = true;
    } catch (const std::exception&) {
        // Reached by any standard exception from the steps above, a FalloCalculo or a failed
        // allocation alike. Grids and result fields filled up to then are kept.
        informe.Error(Traducir("Se ha producido algún cálculo incorrecto"));
        r.correcto = false;
    }
    return r;
}
