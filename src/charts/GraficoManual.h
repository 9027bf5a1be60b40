#pragma once
// The value table of a chart whose values the user types: S rows (series),
// P columns (values), the row names, the column labels and every value as
// text, row after row. A point map reads it the other way round: its rows are
// the points and its columns go in pairs, an X and a Y column per series.
// The table goes into the chart control and is read back from it before every
// change of its dimensions.
#include <random>
#include <string>
#include <vector>

class TChartFXCS;

// The most columns or series the dimension dialog takes.
inline constexpr int kMaxDimensionManual = 9999;

struct TablaGraficoManual {
    int tipo = 0;
    std::vector<std::string> filas;
    std::vector<std::string> columnas;
    std::vector<std::string> valores;

    int S() const { return static_cast<int>(filas.size()); }
    int P() const { return static_cast<int>(columnas.size()); }
    // Row and column from 0.
    const std::string& Valor(int fila, int columna) const;
    bool operator==(const TablaGraficoManual&) const = default;
};

// The kinds by the names the chart menu passes; 0 for any other name.
int CodigoTipoManual(const std::string& nombre);
// The kind names in the chart menu's order.
const std::vector<std::string>& NombresTiposManual();
// Pie, Pareto and doughnut show one series only.
bool UnaSerieManual(int tipo);

// The example table of a new chart of the kind: random whole values from 0 to
// 99 (Pareto its four fixed ones), written with the decimals.
TablaGraficoManual EjemploGraficoManual(int tipo, int decimales, std::mt19937& azar);

// The table into the chart: series over the columns, or for a point map one
// series per column pair with the X values of its first column. The value
// axis (and for a point map the X axis) ends at the largest value, 1 when it is 0.
void DibujarGraficoManual(const TablaGraficoManual& t, TChartFXCS& g);

// The chart's contents as a table of the kind: series as rows, points as
// columns, values in the shortest decimal form; a point map's points as rows
// and an X and Y column per series, the X columns keeping their labels.
TablaGraficoManual LeerValoresGrafico(const TChartFXCS& g, const TablaGraficoManual& anterior);

// New counts: columns beyond the old ones get "Columna n" and "0" in every
// row, rows beyond the old ones "Serie n" and "0" in every column; smaller
// counts drop the last ones. A point map's odd column count is raised by one.
// False, the table unchanged, for a count below 1 or above the maximum.
bool DimensionarGraficoManual(TablaGraficoManual& t, int columnas, int series);
// One column more (a point map: an X and Y pair).
void AnadirValorManual(TablaGraficoManual& t);
// The last column (pair) dropped; false when it is the only one.
bool EliminarValorManual(TablaGraficoManual& t);
// One series more; false for the kinds of one series.
bool AnadirSerieManual(TablaGraficoManual& t);
// The last series dropped; false when it is the only one.
bool EliminarSerieManual(TablaGraficoManual& t);
