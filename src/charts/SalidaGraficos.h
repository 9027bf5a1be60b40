#pragma once
// What the chart windows' output commands need besides the windows: the
// views of the Office export mask, the chart files' names and the study's
// font family put into a chart's fonts.
#include <string>
#include <vector>

class ChartModel;

// The views of the mask's bits in queue order: 1 absolutes (0), 2 vertical
// (1), 4 horizontal (2), 8 total percentages (3).
std::vector<int> VistasMascara(int mascara);

// base + "_" + n + ".chd" for the first n from n on whose file does not
// exist yet; n moves past it.
std::string FicheroGraficoLibre(const std::string& base, int& n);
// The folder of a path ("." for a bare name).
std::string CarpetaDe(const std::string& ruta);

// ORs the family code of the font name into the attribute of every chart
// element; a name without a code changes nothing.
void AplicarFamiliaFuente(ChartModel& grafico, const std::string& nombre);
