#pragma once
// A dialog's column or row entries as one line for the tests: each entry's
// variable, bases and statistics, and "S" after a page break.
#include <string>

#include "tabulation/Tabulacion.h"

inline std::string ResumenEntradas(const TListaTabula& lista) {
    std::string s;
    for (const TEntradaTabula& e : lista) {
        s += std::to_string(e.Item.Variable) + "[";
        for (int b : e.Item.Bases.Items()) s += std::to_string(b) + ",";
        s += "][";
        for (int c : e.Item.Estadisticos.Items()) s += std::to_string(c) + ",";
        s += e.Item.Salto ? "]S " : "] ";
    }
    return s;
}
