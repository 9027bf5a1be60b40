#pragma once
// One text written into one variable at many records, stored exactly as the
// study's value setter stores it. For the coded and numeric variables the
// setter runs once, at the first record, and the value it stored is then put
// straight into the column; the other kinds go through the setter each time.
#include <cstdint>
#include <string>

#include "model/VariableValores.h"

class TEstudi;

class TEscrituraValor {
public:
    TEscrituraValor(TEstudi& estudio, int variable, std::string texto);
    // As TEstudi::EscribirValor(registro, variable, texto).
    void Escribir(int registro);

private:
    TEstudi& estudio_;
    int variable_;
    std::string texto_;
    TVariableValores<std::int32_t>* enteros_ = nullptr;
    TVariableValores<double>* reales_ = nullptr;
    bool preparada_ = false;
    bool rechazado_ = false;  // the setter refuses the text: nothing is ever stored
    std::int32_t entero_ = 0;
    double real_ = 0.0;
};
