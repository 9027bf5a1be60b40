#pragma once
// The classes by which the vector-map window colours a table column, one
// selection each: mode 0 equal classes between the column's smallest and
// largest value, 1 one class per distinct value (at most 25), 2 equal
// classes of a range with one more below and one above it, 3 the user's
// bounds with one class more above; colours along a gradient of one base
// colour, increasing or decreasing; names with "%8.2f".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/TextoRejilla.h"

inline constexpr int kMaxValoresDistintos = 25;
inline constexpr const char* kDemasiadosValores = "Hay demasiados valores diferentes (máx. 25)";

struct ParametrosColumnaVectorial {
    double minimo = 1.0;
    double maximo = 4.0;
    int clases = 10;
    std::int32_t color = 0x00FF00;
    bool creciente = true;
};

struct ClaseVectorial {
    std::string nombre;
    std::int32_t color = 0;
    std::vector<std::string> claves;
};

struct ColoreadoVectorial {
    bool demasiadosValores = false;
    // Only the classes that have members, in class order.
    std::vector<ClaseVectorial> clases;
};

// The class (from 1) of a value, and the colour of class k of n.
int ClaseDeValor(int modo, double valor, double minimo, double maximo, int clases, const std::vector<double>& limites);
std::int32_t ColorClaseVectorial(std::int32_t base, int k, int clases, bool creciente);
// "%8.2f" with the regional decimal separator.
std::string Formato82(double valor);

// The rows as (key, value) pairs of the shown column.
ColoreadoVectorial ClasesDeColumna(int modo, const ParametrosColumnaVectorial& p, const std::vector<double>& limites,
                                   const std::vector<std::pair<std::string, double>>& filas);

// The rows of a table-map grid (after its total row) as (key, value) of a data
// column: the row's label, without "^", gives the key of that label; rows
// whose label names no key, or whose cell does not read, are left out.
std::vector<std::pair<std::string, double>> FilasDeColumna(const CeldasRejilla& tabla, int columna,
                                                          const std::vector<std::string>& claves,
                                                          const std::vector<std::string>& etiquetas);
// The cell of the column in the first row whose label is the key's label or
// the key; empty when none.
std::string ValorDeClave(const CeldasRejilla& tabla, int columna, const std::string& clave, const std::string& etiqueta);
