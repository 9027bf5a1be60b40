#pragma once
// The variable lists of the table dialogs: the current study's variables of
// a set of types in study order or sorted, or its variable groups first; and
// the item lists of the base and statistic pickers.
#include <bitset>
#include <string>
#include <vector>

#include "model/Lists.h"

// Bit n stands for type n; types of 32 or more are never in the set.
using TTiposTabulacion = std::bitset<32>;
TTiposTabulacion TiposTabulacion(int desde, int hasta);

enum ModoListaVariables : int { kListaOrdenEstudio = 0, kListaGrupos = 1, kListaOrdenada = 2 };

inline constexpr int kImagenGrupo = 24;

struct ElementoListaVariables {
    std::string Texto;
    int Imagen = 0;
    // The variable's index, or -1 for a group.
    int Variable = -1;
    int Grupo = -1;
    // Shown while the pointer is over the item: the variable's long text, or the group's name.
    std::string Pista;
};

// The items in the order the list shows them (mode 2 sorted by text).
std::vector<ElementoListaVariables> ElementosListaVariables(const TTiposTabulacion& tipos, int modo);
// The variables of a group, in study order, whatever their type.
std::vector<int> VariablesDeGrupo(int grupo);

// ---- the base picker: "- BASE TOTAL -" then the study's bases; the list
// holds base indices, -1 for the total.
inline constexpr const char* kElementoBaseTotal = "- BASE TOTAL -";
std::vector<std::string> ElementosSelectorBases();
// The item numbers to select for a list of bases.
std::vector<int> ItemsDeBases(const TIntegerList& bases);
TIntegerList BasesDeItems(const std::vector<int>& items);

// ---- the statistic picker: items 0 "Base" to 12 "Frecuencias", and 13
// "% Suma" in the calculation-centre mode.
std::vector<std::string> ElementosSelectorEstadisticos(bool centroCalculo);
