#pragma once
// The XY chart of a general tabulation: two of its column cells give the X
// and Y of every row of the chosen kind (codes in absolutes or one of three
// percentages, or one statistic), each row with both values valid a point
// labelled by its block and code, grouped by its row block (numbered from 1).
// A percentage over a divisor of 0 keeps the absolute value.
#include <string>
#include <vector>

#include "charts/GraficoXY.h"

class TTabulacion;
struct TDefCabTabVar;

enum class FilasXY { Absolutos, Verticales, Horizontales, Totales, Estadisticos };

struct EleccionXY {
    // Column blocks and the n-th visible cell of each; -1 when not chosen.
    int bloqueX = -1;
    int itemX = -1;
    int bloqueY = -1;
    int itemY = -1;
    FilasXY filas = FilasXY::Absolutos;
    // The statistic's short name when the rows are statistics.
    std::string estadistico;
    bool Completa() const { return bloqueX >= 0 && itemX >= 0 && bloqueY >= 0 && itemY >= 0; }
};

// Its variable's name ("Base" for a base block, else empty), then " (" +
// base text + ")" when the block has one.
std::string TituloBloqueXY(const TDefCabTabVar& b, const std::string& nombreVariable);
std::string TituloBloqueColXY(TTabulacion& t, int bloque);
// "Cod:", "Est:", "Cad:" or "Fun:" with the text of each visible cell of a
// column block; none for a block with neither variable nor base.
std::vector<std::string> ItemsBloqueXY(TTabulacion& t, int bloque);
// The short names of the visible statistic rows, each once.
std::vector<std::string> EstadisticosFilasXY(TTabulacion& t);
PuntosGraficoXY PuntosXY(TTabulacion& t, const EleccionXY& e);
// An axis title left empty: the block's text, a space and the item's text.
std::string TituloEjeXY(const std::string& titulo, const std::string& bloque, const std::string& item);
