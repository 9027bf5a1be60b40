#pragma once
// The chart of a univariate analysis' counts: one series "Recuentos" over
// the rows of the count grid, the value axis ending at the largest count.
#include <string>
#include <vector>

class TChartFXCS;

struct FilaRecuento {
    // The grid's first column (the value's label) and second (the count) texts.
    std::string valor;
    std::string frecuencia;
};

// agregados: the aggregated counts, titled "Análisis de recuentos agregados";
// otherwise "Análisis recuentos de" and the variable. A count that does not
// read as a number is drawn as 0.
void LlenarGraficoRecuentos(const std::vector<FilaRecuento>& filas, const std::string& variable, bool agregados,
                            TChartFXCS& g);
