#pragma once
// The canonical text of a chart model: every field on its own line
// ("galeria 2", "titulo 2 color 0 \"Ventas\"", "valores 0 1 2.5 -"), texts
// quoted with \" \\ \n \r escaped, numbers with 17 significant digits and "-"
// for an empty value. Two models with the same text are the same model; the
// chart files keep this text after their first line, and LeerVolcadoGrafico
// reads it back.
#include <string>
#include <string_view>

#include "charts/ChartModel.h"

std::string VolcadoGrafico(const ChartModel& g);
// False with the line number and its fault in error, the model unchanged.
bool LeerVolcadoGrafico(std::string_view texto, ChartModel& g, std::string& error);
