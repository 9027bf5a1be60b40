/*
 * Computes Cronbach's alpha and its companion statistics for a set of items over the weighted
 * complete cases, and writes the report. CalcularFiabilidad goes through the records twice, first
 * for the total weight and item means, then for the deviations from those means. From these sums
 * it derives the scale figures, the figures with one item left out and the analysis of variance.
 * The covariance method adds matrices, summaries, standardized alpha, multiple correlations and
 * Hotelling's T² to the same result. MostrarFiabilidad only formats that result, so its names must
 * follow the order of the items.
 */
#include "stats/Fiabilidad.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "model/LineasNombres.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "multivariate/Matrices.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "stats/RegresionSimple.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {

using Largo = long double;
constexpr int kAncho = 16;
constexpr int kAnchoNombre = 14;

// Records read at a time: the value matrix stays at kBloque rows by one column per item, however
// many records the pass has.
constexpr int kBloque = 2048;

using Bloque = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic>;
using Vector = Eigen::VectorXd;

// The complete cases of the pass, read a stretch of records at a time: each
// block's cases as the rows of a matrix (one column per item) with their weights.
class BloquesCompletos {
public:
    // Only a reference to the item list is kept, so that vector must outlive this object.
    BloquesCompletos(const std::vector<int>& items, const PasadaGrupo& pasada)
        : items_(items), registros_(RegistrosAnalisis::DePasada(pasada)) {}

    // The visitor receives views of buffers that the next block overwrites, so it must use or copy
    // the values before it returns.
    template <class Visita>
    void Recorrer(Visita visita) const {
        const auto k = static_cast<Eigen::Index>(items_.size());
        Bloque x(kBloque, k);
        Vector w(kBloque);
        std::vector<std::uint8_t> usables(kBloque), completos(kBloque);
        for (int desde = 0; desde < registros_.Cuenta(); desde += kBloque) {
            const int n = std::min(kBloque, registros_.Cuenta() - desde);
            const std::span<const int> tramo(registros_.registros.data() + desde, static_cast<std::size_t>(n));
            // Each record of the block starts as complete and is struck out by the first item
            // whose value is not usable.
            std::fill(completos.begin(), completos.begin() + n, std::uint8_t{1});
            for (Eigen::Index j = 0; j < k; ++j) {
                LeerValoresRegistros(items_[static_cast<std::size_t>(j)], tramo, x.col(j).data(), usables.data());
                for (int r = 0; r < n; ++r) completos[static_cast<std::size_t>(r)] &= usables[static_cast<std::size_t>(r)];
            }
            Eigen::Index m = 0;
            for (int r = 0; r < n; ++r) {
                if (!completos[static_cast<std::size_t>(r)]) continue;
                // Moves the complete rows to the top in place. As m is at most r, only rows
                // already examined are overwritten: with rows 0, 2 and 3 complete, 2 goes to 1 and
                // 3 to 2. The weight is still looked up by the original position.
                if (m != r) x.row(m) = x.row(r);
                w(m++) = registros_.pesos[static_cast<std::size_t>(desde + r)];
            }
            // A block without complete cases is skipped, so visitors need not handle an empty
            // matrix.
            if (m > 0) visita(x.topRows(m), w.head(m));
        }
    }

private:
    const std::vector<int>& items_;
    RegistrosAnalisis registros_;
};

// The weighted sums of the complete cases: their weight and each item's.
struct SumasItems {
    Largo N = 0;
    std::size_t casos = 0;
    std::vector<Largo> sumas{};
};

// First reading. Each block is summed in double and added to long double totals, which limits the
// rounding error over many blocks. N adds weights while casos counts rows, so the two differ when
// weights are not 1.
SumasItems Sumar(const BloquesCompletos& bloques, std::size_t k) {
    SumasItems s;
    s.sumas.assign(k, 0);
    bloques.Recorrer([&](const auto& x, const auto& w) {
        s.N += w.sum();
        s.casos += static_cast<std::size_t>(x.rows());
        const Vector b = x.transpose() * w;
        for (std::size_t i = 0; i < k; ++i) s.sumas[i] += b(static_cast<Eigen::Index>(i));
    });
    return s;
}

// The weighted cross-products of the deviations from the item means, k × k
// (the covariance method), or only what the normal method needs of them:
// each item's square, its product with the case total and the total's square.
struct ProductosDesviaciones {
    std::vector<Largo> P{};  // k × k, row-major, covariance method only
    std::vector<Largo> dd{}, dt{};
    Largo tt = 0;
};

// Second reading; medias must be the means of the same cases. Both methods fill dd, dt and tt, so
// the caller can use them without knowing which one ran.
ProductosDesviaciones Productos(const BloquesCompletos& bloques, const std::vector<double>& medias, bool cruzados) {
    const std::size_t k = medias.size();
    const auto K = static_cast<Eigen::Index>(k);
    ProductosDesviaciones p;
    p.dd.assign(k, 0);
    p.dt.assign(k, 0);
    if (cruzados) p.P.assign(k * k, 0);
    const Eigen::Map<const Eigen::RowVectorXd> m(medias.data(), K);
    Bloque d, wd, bloque;
    bloques.Recorrer([&](const auto& x, const auto& w) {
        d = x.rowwise() - m;
        // The weight goes into one factor only; multiplying wd by wd would square it.
        wd = d.array().colwise() * w.array();
        if (cruzados) {
            bloque.noalias() = d.transpose() * wd;
            for (Eigen::Index i = 0; i < K; ++i)
                for (Eigen::Index j = 0; j < K; ++j) p.P[static_cast<std::size_t>(i * K + j)] += bloque(i, j);
            return;
        }
        // The normal method needs just the case's total deviation t, which avoids building a k × k
        // product for each block.
        const Vector t = d.rowwise().sum();
        const Vector dt = wd.transpose() * t;
        for (Eigen::Index i = 0; i < K; ++i) {
            p.dd[static_cast<std::size_t>(i)] += d.col(i).dot(wd.col(i));
            p.dt[static_cast<std::size_t>(i)] += dt(i);
        }
        p.tt += t.dot((t.array() * w.array()).matrix());
    });
    // A case's total deviation is the sum of its item deviations, so the other sums follow from P:
    // dd is the diagonal, dt the row sums and tt the sum of all cells. With rows (40, 30) and (30,
    // 90), dd is 40 and 90, dt is 70 and 120, and tt is 190.
    if (cruzados)
        for (std::size_t i = 0; i < k; ++i) {
            p.dd[i] = p.P[i * k + i];
            for (std::size_t j = 0; j < k; ++j) {
                p.dt[i] += p.P[i * k + j];
                p.tt += p.P[i * k + j];
            }
        }
    return p;
}

// N is a sum of weights and may not be whole, so the degrees of freedom are rounded to an integer.
int Gl(double x) { return RedondearPeso(x); }

// The mean square divides by the rounded degrees of freedom, the ones the report shows. When they
// are 0, Cociente throws and the analysis ends.
FuenteVarianza Fuente(double suma, double gl) {
    FuenteVarianza f{suma, Gl(gl), 0.0};
    f.media = Cociente(f.suma, f.gl);
    return f;
}

// Needs entreMedidas and residual already filled; a residual mean square of 0 throws. The
// denominator's degrees of freedom are passed before the numerator's.
void PruebaF(ResultadoFiabilidad& r) {
    r.F = Cociente(r.entreMedidas.media, r.residual.media);
    r.significacion = ProbabilidadEstadisticoSuperior(kEstadisticoF, r.residual.gl, r.entreMedidas.gl, r.F);
}

// The list must hold at least one value. The ratio stays unset when the minimum is 0, and
// FilaResumen then prints "No definido".
ResumenFiabilidad Resumir(const std::vector<double>& v, double media, double varianza) {
    ResumenFiabilidad s;
    s.media = media;
    s.minimo = v.front();
    s.maximo = v.front();
    for (double x : v) {
        s.minimo = std::min(s.minimo, x);
        s.maximo = std::max(s.maximo, x);
    }
    s.rango = s.maximo - s.minimo;
    if (s.minimo != 0) s.razon = s.maximo / s.minimo;
    s.varianza = varianza;
    return s;
}

// Summary of the pairs i > j of a k × k matrix.
ResumenFiabilidad ResumenPares(const std::vector<double>& m, int k, double& suma) {
    std::vector<double> pares;
    Largo s = 0, s2 = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < i; ++j) {
            const double x = m[static_cast<std::size_t>(i * k + j)];
            pares.push_back(x);
            s += x;
            s2 += static_cast<Largo>(x) * x;
        }
    suma = static_cast<double>(s);
    // kk is twice the number of pairs, as if both halves of the matrix were listed, hence the
    // doubled sums. For k = 3 and pairs 1, 2, 3: kk = 6, the mean is 12 / 6 = 2 and the variance
    // (28 - 144 / 6) / 5 = 0.8.
    const double kk = static_cast<double>(k) * (k - 1);
    return Resumir(pares, 2.0 * suma / kk, Cociente(static_cast<double>(2 * s2 - 4 * s * s / kk), kk - 1));
}

// Variance with divisor k - 1, taken from the sum and the sum of squares. For 2, 4, 6 it is (56 -
// 144 / 3) / 2 = 4. A single value makes the divisor 0 and throws.
ResumenFiabilidad ResumenLista(const std::vector<double>& v) {
    Largo s = 0, s2 = 0;
    for (double x : v) {
        s += x;
        s2 += static_cast<Largo>(x) * x;
    }
    const double k = static_cast<double>(v.size());
    return Resumir(v, static_cast<double>(s / k), Cociente(static_cast<double>(s2 - s * s / k), k - 1));
}

// celda takes row then column, while TMatDouble takes column then row, hence the swapped indices.
std::unique_ptr<TMatDouble> Matriz(int n, const std::function<double(int, int)>& celda) {
    auto m = std::make_unique<TMatDouble>(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) m->Escribir(j, i, celda(i, j));
    return m;
}

// Runs last, because it reads k, N, the item means and the deviations from r. It also replaces
// alfa with the value worked out from the covariances.
void Covarianzas(ResultadoFiabilidad& r, const std::vector<Largo>& P) {
    const int k = r.k;
    const auto K = static_cast<std::size_t>(k);
    r.correlaciones.assign(K * K, 0.0);
    r.covarianzasItems.assign(K * K, 0.0);
    for (std::size_t i = 0; i < K; ++i)
        for (std::size_t j = 0; j <= i; ++j) {
            // The divisor N cancels out, so P is used undivided. With squares 40 and 90 and
            // product 30, the correlation is 30 / 60 = 0.5; for N = 10 the deviations are 2 and 3
            // and the covariance 2 · 0.5 · 3 = 3.
            const double rij = i == j ? 1.0 : static_cast<double>(P[i * K + j] / std::sqrt(P[i * K + i] * P[j * K + j]));
            const double cij = r.desviaciones[i] * rij * r.desviaciones[j];
            r.correlaciones[i * K + j] = r.correlaciones[j * K + i] = std::isfinite(rij) ? rij : 0.0;
            r.covarianzasItems[i * K + j] = r.covarianzasItems[j * K + i] = cij;
        }
    double b = 0;
    for (double s : r.desviaciones) b += s * s;
    double c2 = 0, rho = 0;
    r.resumenCovarianzas = ResumenPares(r.covarianzasItems, k, c2);
    r.resumenCorrelaciones = ResumenPares(r.correlaciones, k, rho);
    // b + 2 · c2 is the variance of the scale: the diagonal plus both halves of the matrix. With
    // variances 4 and 9 and covariance 3, alpha is 2 · (1 - 13 / 19) = 0.632.
    r.alfa = Real(k / (k - 1.0) * (1.0 - Cociente(b, b + 2 * c2)));
    // The standardized alpha uses the mean correlation instead of the variances: for two items
    // correlated 0.5 it is 2 · 0.5 / (0.5 + 1) = 0.667.
    const double media = Cociente(2 * rho, k * (k - 1.0));
    r.alfaEstandarizado = Cociente(k * media, (k - 1) * media + 1);
    r.resumenMedias = ResumenLista(r.medias);
    std::vector<double> varianzas;
    for (double s : r.desviaciones) varianzas.push_back(s * s);
    r.resumenVarianzas = ResumenLista(varianzas);
    const auto C = [&](int i, int j) { return r.covarianzasItems[static_cast<std::size_t>(i * k + j)]; };
    std::unique_ptr<TMatDouble> inversa;
    // The squared multiple correlation of an item with the others comes from the diagonal of the
    // inverse. With variances 4 and 9 and covariance 3, the first diagonal cell is 9 / 27, giving
    // 1 - 1 / (4 / 3) = 0.25. If the inversion fails the result stays unset and its table is left
    // out.
    if (InvertirMatriz(*Matriz(k, C), inversa)) {
        std::vector<double> smc;
        for (int i = 0; i < k; ++i)
            smc.push_back(1.0 - 1.0 / (inversa->Leer(i, i) * varianzas[static_cast<std::size_t>(i)]));
        r.correlacionMultiple = smc;
    }
    // The analysis of variance stays the normal method's: with population
    // covariances the residual is N(k - 1)/k · (b - 2c/(k - 1)), the same sum.
    const double N = r.N;
    // Hotelling's T²: every item mean against the last one's.
    const int q = k - 1;
    // Equal means make all these differences 0. The last item is the reference, so k items give k
    // - 1 differences.
    const auto dif = [&](int i) { return r.medias[static_cast<std::size_t>(i)] - r.medias[K - 1]; };
    std::unique_ptr<TMatDouble> inversaS;
    // Covariance matrix of the differences with the last item, built from C without another
    // reading of the records. With variances 4 and 9 and covariance 3, the only cell is 4 - 3 - 3
    // + 9 = 7. A failed inversion leaves hotelling unset.
    if (q > 0 && InvertirMatriz(*Matriz(q, [&](int i, int j) { return C(i, j) - C(i, k - 1) - C(j, k - 1) + C(k - 1, k - 1); }),
                                inversaS)) {
        // The same differences as a column and as a row: row · inverse · column is a single cell,
        // read below at (0, 0).
        TMatDouble dc(1, q), df(q, 1);
        for (int i = 0; i < q; ++i) {
            dc.Escribir(0, i, dif(i));
            df.Escribir(i, 0, dif(i));
        }
        std::unique_ptr<TMatDouble> e, t2;
        if (MultiplicarMatrices(*inversaS, dc, e) && MultiplicarMatrices(df, *e, t2)) {
            ResultadoFiabilidad::Hotelling h;
            h.T2 = N * t2->Leer(0, 0);
            // Turns T² into an F with k - 1 and N - k + 1 degrees of freedom. For N = 11, k = 3
            // and T² = 4 it is 9 · 4 / 20 = 1.8. Unlike a failed inversion, a result that is not
            // finite ends the whole analysis.
            h.F = Real((N - k + 1) * h.T2 / ((k - 1) * (N - 1)));
            h.significacion = ProbabilidadEstadisticoSuperior(kEstadisticoF, N - k + 1, k - 1, h.F);
            r.hotelling = h;
        }
    }
}

// Fixed decimals apply to finite values only; others take the general conversion. Both are padded
// to the common column width.
std::string Numero(double x, int decimales) {
    const std::string s = TMisc::SeparadorDecimal();
    const char decimal = s.empty() ? '.' : s.front();
    const std::string texto = std::isfinite(x) ? numfmt::FormatFixed(x, decimales, decimal) : numfmt::FloatToStr(x, decimal);
    return RellenarCaracter(texto, false, U' ', kAncho);
}

std::string Entero(int n) { return RellenarCaracter(numfmt::IntToStr(n), false, U' ', kAncho); }

void Tabla(SalidaEstadisticos& salida, const std::string& nombre, const std::vector<std::vector<std::string>>& filas,
           bool columnaCabecera) {
    salida.AgregarTabla(RejillaDeFilas(filas, columnaCabecera ? 1 : 0, 1), "", nombre, true);
}

// titulo is the untranslated text; its translation serves as both the heading and the table's
// name. Tabla, in contrast, expects a name already translated.
void Titulada(SalidaEstadisticos& salida, const char* titulo, const std::vector<std::vector<std::string>>& filas,
              bool columnaCabecera) {
    const std::string t = Traducir(titulo);
    salida.AgregarCursiva(t);
    Tabla(salida, t, filas, columnaCabecera);
}

// m is row-major and must have as many rows and columns as there are names. The top left cell
// stays empty.
std::vector<std::vector<std::string>> MatrizTexto(const std::vector<double>& m, const std::vector<std::string>& nombres,
                                                  int d) {
    const std::size_t k = nombres.size();
    std::vector<std::vector<std::string>> filas(k + 1, std::vector<std::string>(k + 1));
    for (std::size_t i = 0; i < k; ++i) {
        filas[0][i + 1] = nombres[i];
        filas[i + 1][0] = nombres[i];
        for (std::size_t j = 0; j < k; ++j) filas[i + 1][j + 1] = Numero(m[i * k + j], d);
    }
    return filas;
}

// The order of the cells must match the headings of "Estadísticos entre los ítems" in
// MostrarFiabilidad.
std::vector<std::string> FilaResumen(const char* nombre, const ResumenFiabilidad& s, int d) {
    return {Traducir(nombre), Numero(s.media, d), Numero(s.minimo, d), Numero(s.maximo, d), Numero(s.rango, d),
            s.razon ? Numero(*s.razon, d) : Traducir("No definido"), Numero(s.varianza, d)};
}

void VariablesAnalizadas(SalidaEstadisticos& salida, const std::vector<std::string>& nombres, int columnasCorte) {
    salida.AgregarSubtitulo(Traducir("Variables analizadas: "));
    for (const std::string& linea : LineasDeNombres(nombres, kAnchoNombre, ", ", columnasCorte))
        salida.AgregarTexto(linea);
}

}  // namespace

// Shows the alias when there is one, otherwise the variable's name; one entry per item, in the
// items' order.
std::vector<std::string> NombresFiabilidad(const std::vector<int>& items) {
    std::vector<std::string> nombres;
    for (int i : items) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        nombres.push_back(v.Alias.empty() ? v.Nombre() : v.Alias);
    }
    return nombres;
}

ResultadoFiabilidad CalcularFiabilidad(const std::vector<int>& items, const PasadaGrupo& pasada, bool covarianzas) {
    const ProgresoRegresion progreso(Traducir("Calculando valores método 1"), 1);
    const BloquesCompletos bloques(items, pasada);
    const std::size_t K = items.size();
    const SumasItems sumas = Sumar(bloques, K);
    // With no complete case, or weights adding up to 0, the means would be divisions by 0.
    if (!(sumas.N != 0) || sumas.casos == 0) throw eFalloFiabilidad({kTextoErrorCalculos, kTextoErrorCalculos2});
    ResultadoFiabilidad r;
    r.covarianzas = covarianzas;
    r.k = static_cast<int>(K);
    const int k = r.k;
    const double N = static_cast<double>(sumas.N);
    r.N = N;
    for (std::size_t i = 0; i < K; ++i) r.medias.push_back(static_cast<double>(sumas.sumas[i] / sumas.N));
    // Deviations about the item means and the case totals' deviations.
    std::optional<ProgresoRegresion> segundo;
    if (covarianzas) segundo.emplace(Traducir("Calculando valores método 2"), 1);
    const ProductosDesviaciones p = Productos(bloques, r.medias, covarianzas);
    const std::vector<Largo>& sdd = p.dd;
    const std::vector<Largo>& sdt = p.dt;
    const Largo stt = p.tt;
    const std::vector<std::string> nombres = NombresFiabilidad(items);
    double sumaS2 = 0;
    for (std::size_t i = 0; i < K; ++i) {
        // Divides by N, not N - 1: a sum of squares of 40 with N = 10 gives a deviation of 2.
        r.desviaciones.push_back(std::sqrt(static_cast<double>(sdd[i] / sumas.N)));
        // An item with the same value in all cases has no correlation with the rest, so the
        // analysis stops with a message naming it.
        if (r.desviaciones[i] == 0)
            throw eFalloFiabilidad({Traducir("No se puede seguir calculando. La desviación típica de") + " " + nombres[i] +
                                    " " + Traducir("es") + " 0"});
        sumaS2 += r.desviaciones[i] * r.desviaciones[i];
    }
    double sumaMedias = 0;
    for (double m : r.medias) sumaMedias += m;
    r.mediaEscala = sumaMedias;
    r.varianzaEscala = static_cast<double>(stt / sumas.N);
    const double V = r.varianzaEscala;
    // A single item ends here: k / (k - 1.0) is infinite and Real throws, before the pair
    // summaries, which need two items.
    r.alfa = Real(k / (k - 1.0) * (1.0 - Cociente(sumaS2, V)));
    for (std::size_t i = 0; i < K; ++i) {
        const double s2 = r.desviaciones[i] * r.desviaciones[i];
        const double cov = static_cast<double>(sdt[i] / sumas.N);
        // Variance of the scale without the item. With variances 4 and 9 and covariance 3, V is 19
        // and the first item's covariance with the total 7, so 4 + 19 - 14 = 9, the other item's
        // variance.
        const double vi = s2 + V - 2 * cov;
        r.mediaSinItem.push_back(r.mediaEscala - r.medias[i]);
        r.varianzaSinItem.push_back(vi);
        // Subtracting s2 takes the item's own share out of its covariance with the total. In that
        // example it is (7 - 4) / (2 · 3) = 0.5.
        r.correlacionCorregida.push_back(Cociente(cov - s2, r.desviaciones[i] * Raiz(vi)));
        // Leaving one of two items out leaves a single item, for which alpha has no value; the
        // report shows an empty cell.
        r.alfaSinItem.push_back(k > 2 ? std::optional<double>((k - 1.0) / (k - 2.0) * (1.0 - Cociente(sumaS2 - s2, vi)))
                                      : std::nullopt);
    }
    const double general = sumaMedias / k;
    double ssm = 0, sst = 0;
    for (std::size_t i = 0; i < K; ++i) {
        const double e = r.medias[i] - general;
        ssm += N * e * e;
        // Squares about the general mean are those about the item's own mean plus N times the
        // squared distance between both. With N = 10, means 5 and 7 and sums 40 and 90, ssm is 20
        // and sst 130 + 20 = 150.
        sst += static_cast<double>(sdd[i]) + N * e * e;
    }
    // The remaining sources are found by subtraction. With N = 10, k = 2, V = 19, ssm = 20 and sst
    // = 150, ssp is 95, the part within records 55 and the residual 35; the degrees of freedom are
    // 9, 10, 1 and 9, with 19 in total.
    const double ssp = N * V / k;
    r.entreRegistros = Fuente(ssp, N - 1);
    r.intraRegistros = Fuente(sst - ssp, (k - 1) * N);
    r.entreMedidas = Fuente(ssm, k - 1.0);
    r.residual = Fuente(sst - ssp - ssm, (N - 1) * (k - 1));
    r.total = Fuente(sst, k * N - 1);
    PruebaF(r);
    if (covarianzas) Covarianzas(r, p.P);
    return r;
}

// Sufijo brings its own leading blank, so only the combination text needs one added. Any other
// mode gets the bare title.
std::string TituloFiabilidad(const PasadaGrupo& pasada) {
    const std::string titulo = Traducir("Análisis de fiabilidad - Escalas (alfa)");
    if (pasada.Modo() == ModoPasada::PorCodigo) return titulo + " " + Traducir("para") + pasada.Sufijo(" (", "=", " )");
    if (pasada.Modo() == ModoPasada::Combinacion) return titulo + " " + Traducir("para") + " " + pasada.TextoCombinacion();
    return titulo;
}

// nombres must have one entry per item, since its size drives the loops that index the result's
// vectors.
void MostrarFiabilidad(SalidaEstadisticos& salida, const ResultadoFiabilidad& r, const std::vector<std::string>& nombres,
                       int d, int columnasCorte) {
    const auto n = [d](double x) { return Numero(x, d); };
    VariablesAnalizadas(salida, nombres, columnasCorte);
    salida.AgregarTexto("");
    salida.AgregarNegrita(Traducir(r.covarianzas ? "Método de las covarianzas" : "Método normal"));
    salida.AgregarTexto("");
    std::vector<std::vector<std::string>> items{{Traducir("Ítem"), Traducir("Media"), Traducir("Desv. tip.")}};
    for (std::size_t i = 0; i < nombres.size(); ++i) items.push_back({nombres[i], n(r.medias[i]), n(r.desviaciones[i])});
    Titulada(salida, "Estadísticos de los ítems", items, true);
    if (r.covarianzas) {
        Titulada(salida, "Matriz de correlaciones", MatrizTexto(r.correlaciones, nombres, d), true);
        Titulada(salida, "Matriz de covarianzas", MatrizTexto(r.covarianzasItems, nombres, d), true);
    }
    Titulada(salida, "Estadísticos de la escala",
             {{Traducir("Media"), Traducir("% Varianza explicada"), Traducir("Desv. tip.")},
              {n(r.mediaEscala), n(r.varianzaEscala), n(std::sqrt(r.varianzaEscala))}},
             false);
    if (r.covarianzas)
        Titulada(salida, "Estadísticos entre los ítems",
                 {{"", Traducir("Media"), Traducir("Mínimo"), Traducir("Máximo"), Traducir("Rango"), Traducir("Razón"),
                   Traducir("% Varianza explicada")},
                  FilaResumen("Media de ítems", r.resumenMedias, d), FilaResumen("Varianza de ítems", r.resumenVarianzas, d),
                  FilaResumen("Covarianza de ítems", r.resumenCovarianzas, d),
                  FilaResumen("Correlación de ítems", r.resumenCorrelaciones, d)},
                 true);
    salida.AgregarCursiva(Traducir("Análisis de varianza"));
    // Only the row between measures carries the F test; the others keep two empty cells so that
    // all rows have six columns.
    const auto fuente = [&](const char* nombre, const FuenteVarianza& f, bool prueba) {
        std::vector<std::string> fila{Traducir(nombre), n(f.suma), Entero(f.gl), n(f.media), "", ""};
        if (prueba) {
            fila[4] = n(r.F);
            fila[5] = n(r.significacion);
        }
        return fila;
    };
    Tabla(salida, Traducir("Análisis de Varianza"),
          {{"", Traducir("Suma medias"), Traducir("Grados libertad"), Traducir("Cuadrados medios"), Traducir("Prueba F"),
            Traducir("Significación")},
           fuente("Entre registros", r.entreRegistros, false), fuente("Intra registros", r.intraRegistros, false),
           fuente("Entre medidas", r.entreMedidas, true), fuente("Entre residuos", r.residual, false),
           fuente("Total", r.total, false)},
          true);
    // Present only with the covariance method, and only when the matrix of differences could be
    // inverted.
    if (r.hotelling) {
        const std::string t2 = Traducir("T²") + Traducir(" de Hotelling");
        salida.AgregarCursiva(t2);
        Tabla(salida, t2,
              {{Traducir("Coeficiente T") + "²", Traducir("Prueba F"), Traducir("Significación")},
               {n(r.hotelling->T2), n(r.hotelling->F), n(r.hotelling->significacion)}},
              false);
    }
    std::vector<std::vector<std::string>> totales{{Traducir("Ítem"), Traducir("Media si ítem borrado"),
                                                   Traducir("Varianza si ítem borrado"), Traducir("Correlación corregida"),
                                                   Traducir("Alfa si ítem borrado")}};
    for (std::size_t i = 0; i < nombres.size(); ++i)
        totales.push_back({nombres[i], n(r.mediaSinItem[i]), n(r.varianzaSinItem[i]), n(r.correlacionCorregida[i]),
                           r.alfaSinItem[i] ? n(*r.alfaSinItem[i]) : ""});
    Titulada(salida, "Estadísticos de los ítems totales", totales, true);
    if (r.correlacionMultiple) {
        std::vector<std::vector<std::string>> smc{{Traducir("Ítem"), Traducir("Correlación múltiple (²)")}};
        for (std::size_t i = 0; i < nombres.size(); ++i) smc.push_back({nombres[i], n((*r.correlacionMultiple)[i])});
        Tabla(salida, Traducir("coeficientes de correlación multipe cuadrados"), smc, true);
    }
    salida.AgregarCursiva(Traducir("Resumen de coeficientes de fiabilidad"));
    salida.AgregarTexto("");
    const auto derecha = [](const std::string& t) { return RellenarCaracter(t, false, U' ', kAncho); };
    // Label and number are each padded to the same width, which lines up the two counts. N is
    // rounded like the degrees of freedom.
    salida.AgregarNegrita(derecha(Traducir("Número de casos")) + Entero(RedondearPeso(r.N)));
    salida.AgregarNegrita(derecha(Traducir("Número de ítems")) + Entero(r.k));
    salida.AgregarTexto("");
    salida.AgregarNegrita(Traducir("Coeficiente alpha de Cronbach ") + n(r.alfa));
    if (r.covarianzas) salida.AgregarNegrita(Traducir("Coeficiente alpha de Cronbach estandarizado ") + n(r.alfaEstandarizado));
    salida.NuevaPagina();
}
