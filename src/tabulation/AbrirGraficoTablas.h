#pragma once
// The opener of the chart windows of the basic, marginal and general
// tables, which the interface installs; their windows' "Gráficos" calls it.
#include "platform/FuncionInstalada.h"

class TResultadoVentana;

FuncionInstalada<bool(TResultadoVentana&)>& AbridorGraficoTablas();
// True when a chart window opened on the table.
bool AbrirGraficoTabla(TResultadoVentana& tabla);

class TTabulacion;

// The column selection of the XY chart of a general tabulation, shown
// modally; the interface installs it.
FuncionInstalada<void(TTabulacion&)>& AbridorSeleccionGraficoXY();
void AbrirSeleccionGraficoXY(TTabulacion& tabla);
