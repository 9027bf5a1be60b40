#pragma once
// Chart files (".chd"): the line "Quorva Celvane chart 1" and the chart
// model's canonical text. A file without that first line, of a later
// version or damaged is refused with its reason and nothing is opened.
#include <string>

#include "charts/ChartModel.h"

inline constexpr const char* kCabeceraFicheroGrafico = "Quorva Celvane chart";
inline constexpr int kVersionFicheroGrafico = 1;

// Written atomically: a failed save leaves the old file as it was.
bool GuardarFicheroGrafico(const ChartModel& g, const std::string& fichero, std::string& error);
bool AbrirFicheroGrafico(const std::string& fichero, ChartModel& g, std::string& error);
