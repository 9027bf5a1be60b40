#pragma once
// The variables an analysis adds to the study: a new numeric variable named
// by the free-name rule ("$" + stem + "_" + n; the stem in capitals, as the
// study keeps names, so the next run finds the last number), its label,
// display length 8 and decimals, every record emptied; and its values at the
// records of the analysis's rows, rounded to the decimals, "-" on every
// other record.
#include <functional>
#include <string>
#include <vector>

// The variable's index; std::bad_alloc when it cannot be made.
int CrearVariableAnalisis(const std::string& raiz, const std::string& etiqueta, int decimales);

// Row k's value goes to record registros[k].
void EscribirValoresAnalisis(int variable, const std::vector<int>& registros,
                             const std::function<double(std::size_t fila)>& valor, int decimales);
