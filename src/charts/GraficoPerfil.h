#pragma once
// The profile chart of a scales table: one point per scale variable and one
// series per code of a contrast variable (or the total), the value of each
// the mean of that variable among the series' records.
#include <string>
#include <vector>

class TChartFXCS;

struct PerfilEscalas {
    // The scale variables' texts (their names when empty).
    std::vector<std::string> puntos;
    std::vector<std::string> series;
    // series x points, by series; 0 where a mean is missing.
    std::vector<double> medias;
    int decimales = 0;
};

// The value axis from round(min - 0.5) to round(max + 0.5), halves to even,
// with the statistics decimals; the top title "Tabla escalas contrastada
// con" and the display name.
void LlenarGraficoPerfil(const PerfilEscalas& p, const std::string& nombre, TChartFXCS& g);

// The study variables with codes that are not the scale's, in study order.
std::vector<std::string> VariablesContrasteEscalas(const std::vector<std::string>& escalas);
// The total's entry is offered when the scale's first variable is numeric
// (metric, ordinal) or an arithmetic expression.
bool TotalEscalasPosible(const std::vector<std::string>& escalas);
// "Total (medias)", the total's entry of the profile dialog.
std::string EntradaTotalEscalas();
// The entry's display name: a variable's text when it has one, else the entry.
std::string NombrePerfil(const std::string& entrada);
