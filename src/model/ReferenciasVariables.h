#pragma once
// Which variables of the current study a variable's formulas name: its jump,
// filter and check conditions and targets, an expression variable's
// expression, a virtual variable's code conditions. A name counts only as a
// whole token of the formula language.
#include <memory>
#include <string>

#include "model/Lists.h"

// True when the formula text names the variable, as an identifier or as a
// quoted name of a study variable; case does not matter.
bool MencionaVariable(const std::string& nombre, const std::string& texto);
// The indices of the other variables that the formulas of the variable name,
// in index order; empty for an index outside the study.
std::unique_ptr<TIntegerList> VariablesReferidas(int variable);
// The longest value text of the variable over records 0 to n - 1, n being the
// selected count; -1 when n is 0 or the index is outside the study.
int LongitudMaximaValor(int variable);
