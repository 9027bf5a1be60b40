#pragma once
// The charts of the general tables of statistics, one entry at a time.
// Statistics in rows: an entry per column variable and statistic of each row
// variable (its number the statistic code with its partner in the low 24
// bits, the column variable above), the column variable's shown codes and
// special items as points, the row variables as series. Statistics in
// columns: the same with rows and columns swapped. Statistics in cells: an
// entry per (column variable, row variable) pair drawing the table's current
// cell variable and statistic, the row items as series. Descriptives: an
// entry per statistic column, the row variables as points of one series. A
// series gets values only where its variable was given the entry's
// statistic (0 elsewhere); invalid values are drawn as 0, percentages over a
// zero base empty. Texts repeated in a list are listed once.
#include <cstdint>
#include <string>
#include <vector>

#include "charts/RellenoGrafico.h"

class TChartFXCS;
class TTabGenEstCel;
class TTabGenEstCol;
class TTabGenEstFil;
class TTabGenFil;

struct EntradaGraficoGeneral {
    std::string texto;
    // Statistic code in bits 0-7, partner in 8-23, coded variable in 24-31.
    std::int32_t numero = 0;
    bool operator==(const EntradaGraficoGeneral&) const = default;
};

// The statistic of an entry number with its partner (code + 256 x partner).
inline std::int32_t EstadisticoEntrada(std::int32_t numero) { return numero & 0xFFFFFF; }
inline int VariableEntrada(std::int32_t numero) { return static_cast<int>(static_cast<std::uint32_t>(numero) >> 24); }

std::vector<EntradaGraficoGeneral> EntradasGraficoGenEstFil(const TTabGenEstFil& t);
std::vector<EntradaGraficoGeneral> EntradasGraficoGenEstCol(const TTabGenEstCol& t);
std::vector<EntradaGraficoGeneral> EntradasGraficoGenFil(const TTabGenFil& t);
std::vector<std::string> EntradasGraficoGenEstCel(const TTabGenEstCel& t);

// A choice of comboEst: a cell variable and one of its statistics.
struct EstadisticoGraficoCelda {
    std::string texto;
    int variable = 0;
    std::int32_t estadistico = 0;
    bool operator==(const EstadisticoGraficoCelda&) const = default;
};
std::vector<EstadisticoGraficoCelda> EstadisticosGraficoGenEstCel(const TTabGenEstCel& t);

// arriba: set the top title (the entry's text); izquierdo: the left title.
void DibujarGraficoGenEstFil(const TTabGenEstFil& t, const EntradaGraficoGeneral& e, bool absolutos, bool arriba,
                             bool izquierdo, TChartFXCS& g);
void DibujarGraficoGenEstCol(const TTabGenEstCol& t, const EntradaGraficoGeneral& e, bool absolutos, bool arriba,
                             bool izquierdo, TChartFXCS& g);
void DibujarGraficoGenFil(const TTabGenFil& t, const EntradaGraficoGeneral& e, TChartFXCS& g);
// The table's current cell variable and statistic.
void DibujarGraficoGenEstCel(const TTabGenEstCel& t, int entrada, VistaTablaGrafico vista, bool arriba,
                             bool izquierdo, TChartFXCS& g);
