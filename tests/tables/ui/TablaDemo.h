#pragma once
// A cross table of the current study's first two variables with codes, for
// the all-windows registrations of the table windows.
#include <memory>

#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

inline std::unique_ptr<TTabulacion> TablaDemo() {
    std::vector<int> v;
    for (int i = 0; i < EstudioActual().NumVariables() && v.size() < 2; ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) v.push_back(i);
    TListaTabula columnas(1), filas(1);
    columnas[0].Item.Variable = v.at(0);
    columnas[0].Item.Bases.Anadir(-1);
    filas[0].Item.Variable = v.at(1);
    filas[0].Item.Bases.Anadir(-1);
    auto t = std::make_unique<TTabulacion>();
    t->Definir(columnas, filas, -1, 0, false);
    t->ModoTabulacion = 2;
    return t;
}
