#pragma once
// The numeric core of the simple correspondence analysis: a two-way table of
// non-negative values with the state of every column and row (active,
// inactive, removed), solved on the column side. Active lines make the axes;
// inactive ones are placed on them as supplementary points. The run gives
// the principal inertias, the masses, distances, coordinates and
// contributions of every kept line, numerically and as the texts of the
// dimension, coordinate and contribution tables. It never raises: every
// failure is a result code.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

// The state of a table column or row.
enum EstadoLineaAnaco : int { kLineaActiva = 0, kLineaInactiva = 1, kLineaEliminada = 2 };

// What the table holds; it only changes the labels.
enum TipoTablaAnaco : int { kAnacoFrecuencias = 0, kAnacoMedias = 1, kAnacoSumas = 2, kAnacoFichero = 5 };

// The result codes; 0 is success.
enum CodigoAnaco : int {
    kAnacoCorrecto = 0,
    kAnacoPocasLineas = 1,    // fewer than two active rows or columns
    kAnacoDesviacionNula = 2,  // an active column without mass, or no dimension with inertia
    kAnacoMemoria = 3,
    kAnacoEnteros = 4,
    kAnacoReales = 5,  // a value that is not finite
    kAnacoOtro = 6,
};

inline constexpr int kMaxDimensionesAnaco = 6;

// The three label entries of a table column or row: its variable's name
// (on the variable's first line only), its code index as text, its code label.
struct EtiquetaLineaAnaco {
    std::string variable;
    std::string indice;
    std::string etiqueta;
};

struct TablaAnaco {
    int columnas = 0;
    int filas = 0;
    // Row i, column j (both from 0) at i * columnas + j.
    std::vector<double> valores;
    std::vector<EtiquetaLineaAnaco> etiquetasColumnas;
    std::vector<EtiquetaLineaAnaco> etiquetasFilas;
    int tipo = kAnacoFrecuencias;

    TablaAnaco() = default;
    TablaAnaco(int c, int r, int t)
        : columnas(c), filas(r), valores(static_cast<std::size_t>(c) * static_cast<std::size_t>(r), 0.0),
          etiquetasColumnas(static_cast<std::size_t>(c)), etiquetasFilas(static_cast<std::size_t>(r)), tipo(t) {}
    double& Valor(int columna, int fila) {
        return valores[static_cast<std::size_t>(fila) * static_cast<std::size_t>(columnas) +
                       static_cast<std::size_t>(columna)];
    }
    double Valor(int columna, int fila) const {
        return valores[static_cast<std::size_t>(fila) * static_cast<std::size_t>(columnas) +
                       static_cast<std::size_t>(columna)];
    }
};

// The counts of the state list (table columns first, then the table rows).
struct CuentasAnaco {
    int filas = 0;          // rows not removed
    int filasActivas = 0;
    int columnas = 0;       // columns not removed
    int columnasActivas = 0;
};
CuentasAnaco ContarActivos(const std::vector<int>& estados, int columnas, int filas);

// A kept column or row, in the order of the coordinate table: the columns'
// block, then the rows', each with its active lines first.
struct LineaAnaco {
    EtiquetaLineaAnaco etiqueta;
    bool columna = true;
    bool inactiva = false;
    double masa = 0.0;       // r(i)/N or c(j)/N; shown as 0 for an inactive line
    double distancia = 0.0;  // squared chi-square distance to the centroid
    std::vector<double> coordenadas;  // principal coordinates on dimensions 1..K
};

struct ResultadoAnaco {
    bool correcto = false;
    int codigo = kAnacoCorrecto;
    int dimensiones = 0;  // K
    double inercia = 0.0;  // the sum of the non-trivial eigenvalues
    std::vector<double> valoresPropios;  // the principal inertias of dimensions 1..K
    std::vector<LineaAnaco> lineas;
};

// In per cent of dimension k (from 0): 100 M x^2 / lambda, 0 for an
// inactive line; and 100 x^2 / d, 0 for a line at the centroid.
double ContribucionAbsoluta(const ResultadoAnaco& r, const LineaAnaco& l, int k);
double ContribucionRelativa(const LineaAnaco& l, int k);

// The dimension table (K + 2 rows, the last empty), the coordinate table
// and the contribution table.
struct RejillasAnaco {
    RejillaTexto factores;
    RejillaTexto coordenadas;
    RejillaTexto contribuciones;
};

// The run over the table with its state list (estados: the table columns,
// then the rows); the progress display advances after each of its four
// stages. K = min(6, Ca - 1, Ra - 1), less the dimensions whose eigenvalue
// is below 1e-12 of the trivial one or whose share of the inertia is below
// 0.001 per cent.
ResultadoAnaco CalcularAnaco(const TablaAnaco& tabla, const std::vector<int>& estados, RejillasAnaco& rejillas);

// The text the result window writes for a failed run's code.
std::string TextoCodigoAnaco(int codigo);
