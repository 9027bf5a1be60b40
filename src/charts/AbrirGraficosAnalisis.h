#pragma once
// The openers of the analyses' chart windows, which the interface installs:
// the univariate count windows open the counts chart of their variable, the
// simple regression one chart per fitted model, the scales table its profile
// charts. Each answers whether a window opened.
#include <string>
#include <vector>

#include "charts/GraficoPerfil.h"
#include "charts/GraficoRecuentos.h"
#include "charts/GraficoRegresion.h"
#include "platform/FuncionInstalada.h"

FuncionInstalada<bool(const std::string& variable, const std::vector<FilaRecuento>& filas, bool agregados)>&
AbridorGraficoRecuentos();
bool AbrirGraficoRecuentos(const std::string& variable, const std::vector<FilaRecuento>& filas, bool agregados);

FuncionInstalada<bool(const ResultadoRegresion&)>& AbridorGraficoRegresion();
bool AbrirGraficoRegresion(const ResultadoRegresion& resultado);

// The profile chart of a scales table's entry under its display name.
FuncionInstalada<bool(const PerfilEscalas&, const std::string& nombre)>& AbridorGraficoPerfil();
bool AbrirGraficoPerfil(const PerfilEscalas& perfil, const std::string& nombre);
