#pragma once
// What the one-sample tests share: the regional decimal separator of their
// cells and tables, a variable's valid values over a calculation-group pass
// (read under the progress display "Leyendo datos", sorted ascending), and
// the visit of every analysed variable in every pass, with the name and the
// pass's text as its title.
#include <functional>
#include <string>
#include <vector>

class PasadaGrupo;

char SeparadorDecimalUnaMuestra();

std::vector<double> ValoresValidosOrdenados(int variable, const PasadaGrupo& pasada);

// Variables the study no longer has are passed over.
using TrabajoVariable = std::function<void(int variable, const std::string& titulo, const PasadaGrupo& pasada)>;
void RecorrerVariablesPorPasada(const std::vector<std::string>& variables, const TrabajoVariable& trabajo);
