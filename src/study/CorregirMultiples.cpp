/*
 * Walks the variables by index, passing over null ones and other data types, and counts those
 * where AmpliarRespuestas reports a change.
 */
#include "study/CorregirMultiples.h"

#include "model/Variable.h"
#include "study/Estudi.h"

namespace {

constexpr int kTipoMultiple = 2;

}  // namespace

int CorregirMultiples(TEstudi& estudio, int referencia) {
    int ampliadas = 0;
    for (int v = 0; v < estudio.NumVariables(); ++v) {
        TVariable* variable = estudio.Variable(v);
        if (variable != nullptr && variable->TipoDato() == kTipoMultiple && variable->AmpliarRespuestas(referencia))
            ++ampliadas;
    }
    return ampliadas;
}
