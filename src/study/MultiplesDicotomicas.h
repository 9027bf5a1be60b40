#pragma once
// Multiple-response variables built from groups of dichotomous variables named
// after a common root (P5_1, P5_2 ... become P5 with the codes 1, 2 ...).
// A group text is the root and the members' numbers joined by ";": "P5;1;2;4".
// One detector and one builder serve the study's own routines and the
// assembling of binary batteries; the rules say where the two differ.
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;

struct TReglasBinarias {
    // Another study: only the roots that it holds as a multiple variable.
    const TEstudi* otro = nullptr;
    // An empty value counts as "-" for a member.
    bool vaciosComoGuion = true;
    // A root that is a variable's name is reported before it is dropped.
    bool avisarRaiz = true;
    // A record without a member at 1 gets "-"; otherwise the study's rule: "-"
    // or "&" by the last member, in a group with blanks, else "-" added to the
    // codes when the last member is neither 0 nor 1.
    bool guionSinCodigos = false;
    // Every record selected after the build.
    bool seleccionarTodos = true;
};

// The root and the members' numbers of a group text, in order.
std::vector<std::string> PartesGrupo(const std::string& grupo);

// Every record's stored value is "0", "1" or "-"; false for a name no variable
// has and for a study without records.
bool EsBinaria(const TEstudi& e, const std::string& nombre);
// The same with an empty value counting as "-".
bool EsBinariaConVacios(const TEstudi& e, const std::string& nombre);

// The group texts found, with progress "buscando variables múltiples".
std::vector<std::string> DetectarGruposBinarios(TEstudi& e, const TReglasBinarias& reglas);
// One variable per group text with progress "Creando variables múltiples";
// with no list (or an empty one) the groups are detected first.
void CrearGruposBinarios(TEstudi& e, const std::vector<std::string>* grupos, const TReglasBinarias& reglas);

// The study's own routines: blanks count as "-", a clashing root is reported.
std::vector<std::string> DetectarMultiples(TEstudi& e, const TEstudi* otro);
void CrearMultiples(TEstudi& e, const TEstudi* otro, const std::vector<std::string>* grupos);
// Builds the variable of one group at the first member's place, warns about a
// member that weights the study or that a formula names, and deletes the
// members with their bookkeeping.
bool CrearMultipleDeBinarias(TEstudi& e, const std::string& grupo, const TReglasBinarias& reglas = {});
// Stores the codes at the record (-5 "-", -4 "&", -3 "+", -2 blank); nothing
// when the index is not a multiple-response variable.
void FijarCodigosMultiple(TEstudi& e, int registro, int indice, const TIntegerList& codigos);
