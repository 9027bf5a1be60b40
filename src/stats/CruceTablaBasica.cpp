/*
 * Copies the crossing of one row and one column variable out of a tabulated table and derives
 * association measures from it. The item lists choose which rows and columns enter the MatrizCruce
 * and in what order. ContarPares turns the matrix into pair counts for gamma, Somers' d and the
 * taus, while lambda and eta read the matrix directly. A measure whose denominator is zero comes
 * back as kValorAusente.
 */
#include "stats/CruceTablaBasica.h"

#include <cmath>

#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "tabulation/TablaBasica.h"

namespace {

// The running maximum: the first value is taken, a later one only when
// strictly greater; a special non-zero value taken marks the flag.
class MaximoCorriente {
public:
    // On equal values the first visited stays, so a special item that only ties with an earlier
    // code does not set the flag.
    void Visitar(double x, bool especial) {
        if (!hay_ || x > valor_) {
            valor_ = x;
            hay_ = true;
            if (especial && x != 0.0) especial_ = true;
        }
    }
    double Valor() const { return hay_ ? valor_ : 0.0; }
    bool Especial() const { return especial_; }

private:
    double valor_ = 0.0;
    bool hay_ = false;
    bool especial_ = false;
};

double CocienteDefinido(double a, double b) {
    if (!EsValorValido(a) || !EsValorValido(b) || b == 0.0) return kValorAusente;
    return a / b;
}

double CocientePositivo(double a, double b) { return b > 0.0 ? a / b : kValorAusente; }

}  // namespace

// The parameters are moved from, so the sizes must come from the members, which have to be
// declared before the vectors sized by them. Item -1 asks the table for a total; totals are read
// there, not added up from the chosen cells. Cells are stored row by row.
MatrizCruce::MatrizCruce(const TTabBas& t, int a, int b, std::vector<int> itemsFila, std::vector<int> itemsColumna)
    : itemsFila_(std::move(itemsFila)), itemsColumna_(std::move(itemsColumna)),
      celdas_(itemsFila_.size() * itemsColumna_.size()), totalFila_(itemsFila_.size()),
      totalColumna_(itemsColumna_.size()), total_(t.Valor(-1, 0, -1, b)) {
    for (int i = 0; i < Filas(); ++i) {
        totalFila_[static_cast<std::size_t>(i)] = t.Valor(-1, 0, ItemFila(i), b);
        for (int j = 0; j < Columnas(); ++j)
            celdas_[static_cast<std::size_t>(i * Columnas() + j)] = t.Valor(a, ItemColumna(j), ItemFila(i), b);
    }
    for (int j = 0; j < Columnas(); ++j) totalColumna_[static_cast<std::size_t>(j)] = t.Valor(a, ItemColumna(j), -1, b);
}

bool MatrizCruce::EspecialFila(int i) const { return ItemFila(i) < kPrimerItemCodigo; }
bool MatrizCruce::EspecialColumna(int j) const { return ItemColumna(j) < kPrimerItemCodigo; }

// The codes come first because position matters: CalcularEta pairs score k with row k, and
// ContarPares takes position as rank, which puts these special items above the last code.
std::vector<int> ItemsOrdinales(int codigos) {
    std::vector<int> items;
    for (int k = 0; k < codigos; ++k) items.push_back(kPrimerItemCodigo + k);
    items.insert(items.end(), {kItemNsNc, kItemGuion, kItemNoDefinido});
    return items;
}

std::vector<int> ItemsJhiFila(const TTabBas& t, int b) {
    std::vector<int> items;
    // Items with a zero total are left out, since their expected frequencies would be zero and
    // chi-square divides by them.
    for (int k = 0; k < t.NumCodigosVarFil(b); ++k)
        if (t.Valor(-1, 0, kPrimerItemCodigo + k, b) != 0.0) items.push_back(kPrimerItemCodigo + k);
    if (t.Valor(-1, 0, kItemNsNc, b) != 0.0) items.push_back(kItemNsNc);
    return items;
}

std::vector<int> ItemsJhiColumna(const TTabBas& t, int a, int b) {
    std::vector<int> items;
    for (int k = 0; k < t.NumCodigosVarCol(a); ++k)
        if (t.Valor(a, kPrimerItemCodigo + k, -1, b) != 0.0) items.push_back(kPrimerItemCodigo + k);
    if (t.Valor(a, kItemNsNc, -1, b) != 0.0) items.push_back(kItemNsNc);
    return items;
}

// Counts each pair of cases in different cells once by looking only at cells below, or to the
// right in the same row. For rows 2 1 and 1 3 this gives P = 2·3 = 6, Q = 1·1 = 1, TC = 2·1 + 1·3
// = 5 and TF = 2·1 + 1·3 = 5.
ParesCruce ContarPares(const MatrizCruce& m) {
    const int filas = m.Filas();
    const int columnas = m.Columnas();
    // mayores(x, y): cells with x' >= x and y' >= y; menores(x, y): x' <= x and y' >= y.
    const int ancho = columnas + 2;
    // The extra row and the column on each side stay zero, so x = -1, x = columnas and y = filas
    // can be read without tests.
    std::vector<double> mayores(static_cast<std::size_t>((filas + 1) * ancho), 0.0);
    std::vector<double> menores(mayores.size(), 0.0);
    const auto en = [ancho](std::vector<double>& v, int x, int y) -> double& {
        return v[static_cast<std::size_t>(y * ancho + x + 1)];
    };
    for (int y = filas - 1; y >= 0; --y) {
        // The right and lower sums both contain the diagonal block, so it is subtracted once. Rows
        // must run upwards, as each needs the one below.
        for (int x = columnas - 1; x >= 0; --x)
            en(mayores, x, y) = m.O(y, x) + en(mayores, x + 1, y) + en(mayores, x, y + 1) - en(mayores, x + 1, y + 1);
        for (int x = 0; x < columnas; ++x)
            en(menores, x, y) = m.O(y, x) + en(menores, x - 1, y) + en(menores, x, y + 1) - en(menores, x - 1, y + 1);
    }
    ParesCruce p;
    std::vector<double> columnaDebajo(static_cast<std::size_t>(columnas), 0.0);
    for (int y = filas - 1; y >= 0; --y) {
        double filaDerecha = 0.0;
        for (int x = columnas - 1; x >= 0; --x) {
            const double o = m.O(y, x);
            p.P += o * en(mayores, x + 1, y + 1);
            p.Q += o * en(menores, x - 1, y + 1);
            p.TC += o * columnaDebajo[static_cast<std::size_t>(x)];
            p.TF += o * filaDerecha;
            filaDerecha += o;
        }
        // Added only after the row is scanned, so TC pairs a cell with strictly lower rows.
        for (int x = 0; x < columnas; ++x) columnaDebajo[static_cast<std::size_t>(x)] += m.O(y, x);
    }
    return p;
}

bool HayEspeciales(const MatrizCruce& m) {
    for (int i = 0; i < m.Filas(); ++i)
        for (int j = 0; j < m.Columnas(); ++j)
            if ((m.EspecialFila(i) || m.EspecialColumna(j)) && m.O(i, j) != 0.0) return true;
    return false;
}

double Gamma(const ParesCruce& p) { return CocientePositivo(p.P - p.Q, p.P + p.Q); }
// The denominator leaves out pairs tied on the independent variable but keeps those tied on the
// other: with P = 6, Q = 1 and TC = 5 the result is 5 / 12.
double DFilaIndependiente(const ParesCruce& p) { return CocientePositivo(p.P - p.Q, p.P + p.Q + p.TC); }
double DColumnaIndependiente(const ParesCruce& p) { return CocientePositivo(p.P - p.Q, p.P + p.Q + p.TF); }
double TauA(const ParesCruce& p, double n) { return CocientePositivo(p.P - p.Q, n * (n - 1.0) / 2.0); }

double TauB(const ParesCruce& p) {
    const double producto = (p.P + p.Q + p.TC) * (p.P + p.Q + p.TF);
    // Written as a negation so that a NaN product is refused too, before the square root.
    if (!(producto > 0.0)) return kValorAusente;
    return CocientePositivo(p.P - p.Q, std::sqrt(producto));
}

// Measures how much knowing one variable improves the guess of the other. For rows 2 1 and 1 3 the
// row maxima add to 5, the largest column total is 4 and n is 7, so fila is (5 - 4) / (7 - 4) =
// 0.33. If all cases share one column, that denominator is 0 and fila is absent.
Lambdas CalcularLambdas(const MatrizCruce& m) {
    Lambdas l;
    double sc = 0.0;
    for (int j = 0; j < m.Columnas(); ++j) {
        MaximoCorriente maximo;
        for (int i = 0; i < m.Filas(); ++i) maximo.Visitar(m.O(i, j), m.EspecialFila(i) || m.EspecialColumna(j));
        sc += maximo.Valor();
        l.especial = l.especial || maximo.Especial();
    }
    double sf = 0.0;
    for (int i = 0; i < m.Filas(); ++i) {
        MaximoCorriente maximo;
        for (int j = 0; j < m.Columnas(); ++j) maximo.Visitar(m.O(i, j), m.EspecialFila(i) || m.EspecialColumna(j));
        sf += maximo.Valor();
        l.especial = l.especial || maximo.Especial();
    }
    MaximoCorriente mc;
    for (int j = 0; j < m.Columnas(); ++j) mc.Visitar(m.C(j), m.EspecialColumna(j));
    MaximoCorriente mf;
    for (int i = 0; i < m.Filas(); ++i) mf.Visitar(m.R(i), m.EspecialFila(i));
    l.especial = l.especial || mc.Especial() || mf.Especial();
    const double n = m.N();
    l.fila = CocienteDefinido(sf - mc.Valor(), n - mc.Valor());
    l.columna = CocienteDefinido(sc - mf.Valor(), n - mf.Valor());
    l.simetrica = CocienteDefinido(sc + sf - mc.Valor() - mf.Valor(), 2.0 * n - mc.Valor() - mf.Valor());
    return l;
}

// Takes the root of the between-column share of the variation in the row scores. Scores 1 and 2
// over rows 2 1 and 1 3 give 0.298 / 1.714, so eta is 0.417. The matrix needs at least as many
// rows as y; rows beyond it do not enter the means.
Eta CalcularEta(const MatrizCruce& m, const std::vector<double>& y) {
    const int codigos = static_cast<int>(y.size());
    const auto media = [&](auto peso) {
        double suma = 0.0;
        double n = 0.0;
        for (int k = 0; k < codigos; ++k) {
            suma += y[static_cast<std::size_t>(k)] * peso(k);
            n += peso(k);
        }
        return n > 0.0 ? suma / n : 0.0;
    };
    const double global = media([&](int k) { return m.R(k); });
    Eta eta;
    double entre = 0.0;
    for (int j = 0; j < m.Columnas(); ++j) {
        const double mediaColumna = media([&](int k) { return m.O(k, j); });
        entre += m.C(j) * (mediaColumna - global) * (mediaColumna - global);
        if (m.EspecialColumna(j) && (m.C(j) != 0.0 || mediaColumna != 0.0)) eta.especial = true;
    }
    double total = 0.0;
    for (int k = 0; k < codigos; ++k) {
        const double d = y[static_cast<std::size_t>(k)] - global;
        total += m.R(k) * d * d;
    }
    // The total is 0 when all cases have the same score, which leaves eta undefined.
    eta.valor = total > 0.0 && entre >= 0.0 ? std::sqrt(entre / total) : kValorAusente;
    return eta;
}
