#pragma once
// The means of a scales table's profile chart: for the total entry the
// table's own means, for a contrast variable the means of every scale
// variable by its codes, computed as a statistics-in-rows table under the
// table's selection with the base's own mean and the special answers left
// out of the base; the study's options are restored afterwards.
#include <string>

#include "charts/GraficoPerfil.h"

class TTabBasMar;

// False after "No hay suficiente memoria para realizar el gráfico de perfil"
// when the statistics cannot be computed.
bool CalcularPerfilEscalas(const TTabBasMar& tabla, const std::string& entrada, PerfilEscalas& perfil);
