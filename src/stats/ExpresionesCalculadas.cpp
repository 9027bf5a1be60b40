/*
 * Computes the expression variables found in a list on construction and clears them on
 * destruction; a list without any makes neither call.
 */
#include "stats/ExpresionesCalculadas.h"

#include "model/Variable.h"
#include "study/EstudioActual.h"

ExpresionesCalculadas::ExpresionesCalculadas(const std::vector<int>& variables) {
    for (const int v : variables)
        if (VariablePorIndice(v)->Objeto->TipoVisual() == 13) expresiones_.Anadir(v);
    if (expresiones_.Count() > 0) CalcularExpresiones(expresiones_, true);
}

ExpresionesCalculadas::~ExpresionesCalculadas() {
    if (expresiones_.Count() > 0) CalcularExpresiones(expresiones_, false);
}
