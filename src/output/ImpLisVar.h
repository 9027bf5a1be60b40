#pragma once
// The variable-list printouts: the full list (name, type, width, decimals,
// text, alias, default value or expression, synonym target, codes, checks,
// filters and jumps) and the short one (name, type, text and alias).
#include <string>

#include "output/Impresora.h"

class TImpLisVar : public TImpresora {
public:
    TImpLisVar(DispositivoImpresion& d, VentanaImpresion* v, std::string nombreEstudio)
        : TImpresora(d, v), nombreEstudio_(std::move(nombreEstudio)) {}
    void Imprimir();

protected:
    void Encabezado(const std::string& titulo);
    void Regla();
    std::string nombreEstudio_;

private:
    void Variable(int indice);
};

class TImpLisVarRes : public TImpLisVar {
public:
    using TImpLisVar::TImpLisVar;
    void Imprimir();
};
