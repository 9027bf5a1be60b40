/*
 * Writes one value on construction and undoes it on destruction unless confirmed. The constructor
 * notes the study's flag, the order counters and the old cell before each is disturbed; the
 * destructor either deletes the record it added or restores the single cell. The study must
 * outlive the object, and its variables must keep their order meanwhile.
 */
#include "entry/EscrituraProvisional.h"

#include "model/VariableAlfanumerica.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "model/VariablesGeneradas.h"
#include "study/Estudi.h"

namespace {

using TEnteros = TVariableValores<std::int32_t>;
using TReales = TVariableValores<double>;

}  // namespace

TEscrituraProvisional::TEscrituraProvisional(TEstudi& estudio, int registro, int variable, const std::string& texto)
    : estudio_(estudio), variable_(variable), estudioModificado_(estudio.Modificado) {
    if (registro == estudio.NumRegistros()) {
        // Read before the record is added, since adding it can move these counters.
        for (int v = 0; v < estudio.NumVariables(); ++v)
            if (const auto* orden = dynamic_cast<const TVariableOrden*>(estudio.Variable(v)))
                contadores_.push_back(orden->Contador());
        registro = estudio.AnadirRegistro(true);
        nuevo_ = registro >= 0;
    }
    // registro_ stays -1 here, so Valida() is false and the destructor has nothing to undo.
    if (registro < 0 || registro >= estudio.NumRegistros()) return;
    registro_ = registro;
    // Has to precede the write, or the new value would be saved as the old one.
    GuardarCelda();
    estudio.EscribirValor(registro, variable, texto);
}

TEscrituraProvisional::~TEscrituraProvisional() {
    if (confirmada_ || registro_ < 0) return;
    if (nuevo_) {
        estudio_.BorrarRegistro(registro_);
        // Counters are matched by position: the k-th saved one goes back to the k-th order
        // variable.
        std::size_t k = 0;
        for (int v = 0; v < estudio_.NumVariables() && k < contadores_.size(); ++v)
            if (auto* orden = dynamic_cast<TVariableOrden*>(estudio_.Variable(v))) orden->SetContador(contadores_[k++]);
    } else {
        RestaurarCelda();
    }
    // Comes last because the undo itself goes through calls that may mark the study as modified.
    estudio_.Modificado = estudioModificado_;
}

void TEscrituraProvisional::GuardarCelda() {
    const TVariable* v = estudio_.Variable(variable_);
    if (!v) return;
    variableModificada_ = v->Modificado();
    anchoColumna_ = v->AnchoColumna;
    // Numbers are kept as numbers, not as displayed text, so no digits are lost in formatting and
    // reading back.
    if (const auto* e = dynamic_cast<const TEnteros*>(v)) {
        forma_ = Forma::Entero;
        entero_ = e->LeerValor(registro_);
    } else if (const auto* r = dynamic_cast<const TReales*>(v)) {
        forma_ = Forma::Real;
        real_ = r->LeerValor(registro_);
    } else if (const auto* b = dynamic_cast<const TVariableBooleana*>(v)) {
        forma_ = Forma::Logico;
        texto_ = b->TextoValor(registro_);
    } else if (const auto* m = dynamic_cast<const TVariableMultiple*>(v)) {
        forma_ = Forma::Multiple;
        texto_ = m->TextoValorAlmacenado(registro_);
    } else if (const auto* a = dynamic_cast<const TVariableAlfanumerica*>(v)) {
        // A variable of no class listed here leaves forma_ at Ninguna, and then only its width and
        // flag are restored.
        forma_ = Forma::Texto;
        texto_ = a->Valor(registro_);
    }
}

void TEscrituraProvisional::RestaurarCelda() {
    TVariable* v = estudio_.Variable(variable_);
    if (!v) return;
    // forma_ records which cast succeeded when saving, so the same cast holds for the same
    // variable here.
    switch (forma_) {
        case Forma::Entero: dynamic_cast<TEnteros&>(*v).EscribirValor(registro_, entero_); break;
        case Forma::Real: dynamic_cast<TReales&>(*v).EscribirValor(registro_, real_); break;
        case Forma::Logico: dynamic_cast<TVariableBooleana&>(*v).SetValorTexto(registro_, texto_); break;
        case Forma::Multiple: dynamic_cast<TVariableMultiple&>(*v).SetValorTexto(registro_, texto_); break;
        case Forma::Texto: dynamic_cast<TVariableAlfanumerica&>(*v).SetValor(registro_, texto_); break;
        case Forma::Ninguna: break;
    }
    // Set after the value, because writing it may change both the width and the flag.
    v->AnchoColumna = anchoColumna_;
    v->SetModificado(variableModificada_);
}
