#pragma once
// The opener of the chart window of a general cross table, which the
// interface installs; TTabulacion::AbrirGrafico calls it.
#include "platform/FuncionInstalada.h"

class TTabulacion;

// True when a window opened on the table.
FuncionInstalada<bool(TTabulacion&)>& AbridorGraficoTabulacion();
