#pragma once
// Multiple-response variables built from groups of dichotomous variables named
// after a common root (P5_1, P5_2 ... become P5 with the codes 1, 2 ...).
// A group text is the root and the members' numbers joined by ";": "P5;1;2;4".
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;

// Every record's stored value is "0", "1" or "-"; false for a name no variable
// has and for a study without records.
bool EsBinaria(const TEstudi& e, const std::string& nombre);
// The same with an empty value counting as "-".
bool EsBinariaConVacios(const TEstudi& e, const std::string& nombre);
// The group texts found; with another study only the roots that it holds as a
// multiple-response variable. A root that is itself a variable's name is
// reported and dropped.
std::vector<std::string> DetectarMultiples(TEstudi& e, const TEstudi* otro);
// Builds one variable per group text; with no list (or an empty one) the
// groups are detected first.
void CrearMultiples(TEstudi& e, const TEstudi* otro, const std::vector<std::string>* grupos);
// Builds the variable of one group at the first member's place and deletes
// the members.
bool CrearMultipleDeBinarias(TEstudi& e, const std::string& grupo);
// Stores the codes at the record (-5 "-", -4 "&", -3 "+", -2 blank); nothing
// when the index is not a multiple-response variable.
void FijarCodigosMultiple(TEstudi& e, int registro, int indice, const TIntegerList& codigos);
