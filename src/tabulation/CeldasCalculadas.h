#pragma once
// The evaluator of computed cells: an arithmetic formula over named values,
// through the formula subsystem's arithmetic parser. Names compare in upper
// case; the first of two equal names counts.
#include <string>
#include <vector>

#include "formula/MathParser.h"

class TFormMath {
public:
    TFormMath();

    void AnadirVariable(const std::string& nombre, double valor);
    // The upper-cased text's value; -1.0E300 when it does not parse, names a
    // value not offered or fails to evaluate.
    double Evaluar(const std::string& expresion);
    bool Evaluado() const { return evaluado_; }

private:
    void MathParser1GetVar(const std::string& nombre, long double& valor, bool& encontrado) const;

    TMathParser MathParser1;
    std::vector<std::string> nombres_;
    std::vector<double> valores_;
    bool evaluado_ = false;
};
