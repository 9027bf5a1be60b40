#pragma once
// The study data check: every record where a value, a filter, a jump or a
// check of the listed variables is broken, one tab-separated line per problem
// (record from 1, variable, kind, rule number, comment, wrong variable, value).
// Nothing in the study changes; the current record ends at 0.
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;

// Direct check with checks, direct check without checks, reverse check of dashes.
inline constexpr int kDepurarDirecto = 0;
inline constexpr int kDepurarSinControles = 1;
inline constexpr int kDepurarInverso = 2;

// True when no problem was found.
bool DepurarEstudio(TEstudi& e, const TIntegerList& variables, std::vector<std::string>& problemas, int modo);
// The marks and the empty text are valid for every variable; otherwise by the
// variable's data type.
bool ValorValido(const TEstudi& e, const std::string& texto, int variable);
bool EsEnteroValido(const std::string& texto);
bool EsListaEnterosValida(const std::string& texto);
// A real number whose integer part is no wider than the variable's width.
bool EsNumeroValido(const TEstudi& e, const std::string& texto, int variable);
bool EsFechaValida(const std::string& texto);
bool EsHoraValida(const std::string& texto);
