#pragma once
// The opener of the chart window of a table with statistics in its cells,
// which the interface installs.
#include "platform/FuncionInstalada.h"

class TTabulaEstCel;

// True when a window opened on the table.
FuncionInstalada<bool(TTabulaEstCel&)>& AbridorGraficoEstCeldas();
