#include "entry/ReglasEntrada.h"

#include "formula/Evaluador.h"
#include "model/Saltos.h"
#include "study/Estudi.h"

TReglasEntrada::TReglasEntrada(TEstudi& estudio) : estudio_(estudio), cambios_(estudio.CambiosVariables()) {}

TReglasEntrada::~TReglasEntrada() = default;

bool TReglasEntrada::Cumple(const std::string& condicionAlmacenada) {
    if (condicionAlmacenada.empty()) return false;
    if (cambios_ != estudio_.CambiosVariables()) {
        evaluadores_.clear();
        cambios_ = estudio_.CambiosVariables();
    }
    std::unique_ptr<TEvaluador>& evaluador = evaluadores_[condicionAlmacenada];
    if (!evaluador) evaluador = std::make_unique<TEvaluador>(&estudio_);
    bool cumple = false;
    return evaluador->EvaluarCondicion(CondicionDeUsuario(condicionAlmacenada), cumple, TEvaluador::kActual) &&
           cumple;
}

int TReglasEntrada::Destino(int variable, const std::string& destino) const {
    if (destino.empty()) return estudio_.NumVariables() - 1;
    if (destino == "?") return variable + 1;
    const int indice = estudio_.IndiceVariable(destino);
    return indice >= 0 ? indice : kDestinoInexistente;
}

int TReglasEntrada::PrimeraQueCumple(const TSaltoList& reglas) {
    for (int n = 0; n < reglas.Count(); ++n)
        if (Cumple(reglas.Salto(n).Condicion())) return n;
    return -1;
}
