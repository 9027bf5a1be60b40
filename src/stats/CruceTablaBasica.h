#pragma once
// The counts of one row-by-column pair of a basic table as the association
// measures read them: a dense matrix over chosen items of the two variables
// (codes 3 + k, the specials 0 Ns/Nc, 1 dash, 2 undefined) with the table's
// own totals, and the measures of association computed from it. Nothing
// here passes over the records again: every figure comes from the table.
#include <vector>

class TTabBas;

class MatrizCruce {
public:
    // Column variable a and row variable b; the items in the order wanted.
    MatrizCruce(const TTabBas& t, int a, int b, std::vector<int> itemsFila, std::vector<int> itemsColumna);

    int Filas() const { return static_cast<int>(itemsFila_.size()); }
    int Columnas() const { return static_cast<int>(itemsColumna_.size()); }
    int ItemFila(int i) const { return itemsFila_[static_cast<std::size_t>(i)]; }
    int ItemColumna(int j) const { return itemsColumna_[static_cast<std::size_t>(j)]; }
    bool EspecialFila(int i) const;
    bool EspecialColumna(int j) const;
    double O(int i, int j) const { return celdas_[static_cast<std::size_t>(i * Columnas() + j)]; }
    double R(int i) const { return totalFila_[static_cast<std::size_t>(i)]; }
    double C(int j) const { return totalColumna_[static_cast<std::size_t>(j)]; }
    // The row variable's total.
    double N() const { return total_; }

private:
    std::vector<int> itemsFila_;
    std::vector<int> itemsColumna_;
    std::vector<double> celdas_;
    std::vector<double> totalFila_;
    std::vector<double> totalColumna_;
    double total_ = 0.0;
};

// The codes in code order, then Ns/Nc, dash and undefined.
std::vector<int> ItemsOrdinales(int codigos);
// The codes whose total is not 0, then Ns/Nc when its total is not 0: the
// categories of the chi-square family (rows of b by the total column,
// columns of a by the valid row of b).
std::vector<int> ItemsJhiFila(const TTabBas& t, int b);
std::vector<int> ItemsJhiColumna(const TTabBas& t, int a, int b);

// Pairs of cases over a matrix whose columns (x) and rows (y) are ordered:
// concordant (both larger), discordant (x smaller, y larger), tied in the
// column only (same x, larger y) and tied in the row only (same y, larger
// x). Suffix sums make it one visit of the cells.
struct ParesCruce {
    double P = 0.0;
    double Q = 0.0;
    double TC = 0.0;
    double TF = 0.0;
};
ParesCruce ContarPares(const MatrizCruce& m);
// Any non-zero cell in a special row or column.
bool HayEspeciales(const MatrizCruce& m);

// Each answers the missing value where it is undefined.
double Gamma(const ParesCruce& p);
// Row variable independent: ties within a column; column variable
// independent: ties within a row.
double DFilaIndependiente(const ParesCruce& p);
double DColumnaIndependiente(const ParesCruce& p);
double TauA(const ParesCruce& p, double n);
double TauB(const ParesCruce& p);

// Goodman and Kruskal's lambda with the row variable, the column variable
// or neither independent; especial when a special category's non-zero
// value was a maximum that entered them.
struct Lambdas {
    double fila = 0.0;
    double columna = 0.0;
    double simetrica = 0.0;
    bool especial = false;
};
Lambdas CalcularLambdas(const MatrizCruce& m);

// Eta of a numeric row variable whose codes carry the values y (one per row
// code, the rows of m being the codes then the three specials) by the
// columns of m. The missing value when the total sum of squares is 0;
// especial when a special column has a non-zero total or mean.
struct Eta {
    double valor = 0.0;
    bool especial = false;
};
Eta CalcularEta(const MatrizCruce& m, const std::vector<double>& y);
