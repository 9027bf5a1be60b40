#pragma once
// A table entry of the general tables for the tests: a variable, its bases
// and its statistic codes.
#include <initializer_list>

#include "tabulation/RegistrosTabla.h"

inline TItemTabula Item(int variable, std::initializer_list<int> bases,
                        std::initializer_list<int> estadisticos = {}) {
    TItemTabula i;
    i.Variable = variable;
    for (int b : bases) i.Bases.Anadir(b);
    for (int s : estadisticos) i.Estadisticos.Anadir(s);
    return i;
}
