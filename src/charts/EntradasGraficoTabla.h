#pragma once
// The chart entries of a general cross table, in the order the chart window
// lists them: every pair of frequency blocks, the statistics of the row
// blocks under each frequency column block, those of the column blocks under
// each frequency row block, and for a table without column variables its
// frequency row blocks and statistics. A statistic type is listed once per
// run of blocks under one base; the compared statistics (t-Student,
// correlation, ratio) once per compared block for the whole table.
#include <string>
#include <vector>

class TTabulacion;

// The kind of a frequency entry; other entries carry their statistic type.
inline constexpr int kEntradaGraficoFrecuencias = 12;

struct EntradaGraficoTabla {
    std::string texto;
    int tipo = kEntradaGraficoFrecuencias;
    int baseFil = -1;
    int baseCol = -1;
    // -1 for the entries of a table without column variables.
    int bloqueCol = -1;
    int bloqueFil = -1;
    // The compared block of types 9 to 11, else the cell's own partner (-1).
    int otroBloque = -1;
    // 1 when the statistic cells stand in the column headers.
    int orientacion = 0;
    std::string tituloDerecho;
    std::string tituloAbajo;
    bool operator==(const EntradaGraficoTabla&) const = default;
};

// True for the types that compare with another block (9, 10, 11).
bool EsEstadisticoComparado(int tipo);
// The caption of a statistic type, empty for a type without one; the
// compared types join the other block's title (entre: the text between).
std::string NombreEstadisticoGrafico(int tipo, const std::string& otroTitulo, const std::string& entre);

std::vector<EntradaGraficoTabla> EntradasGraficoTabla(TTabulacion& tabla);

// One line per entry, its fields in order, for the tests' golden lists.
std::string VolcadoEntradasGrafico(const std::vector<EntradaGraficoTabla>& entradas);
