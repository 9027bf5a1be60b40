/*
 * Answers the tables' questions about a study variable by testing its class at run time. Synonyms
 * need care: the type comes from the target, but the statistics switches and the non-mention codes
 * are the synonym's own. EstadisticosAutomaticos relies on EsMultipleTabla, and through it on
 * TipoTabla, to choose between a synonym's two sets of switches.
 */
#include "tabulation/VariableTabla.h"

#include "model/Variable.h"
#include "model/VariableEntera.h"
#include "model/VariableExpAri.h"
#include "model/VariableMultiple.h"
#include "model/VariableReal.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "study/EstudioActual.h"

TVariable* VariableDelEstudio(int indice) {
    TEntradaVariable* e = VariablePorIndice(indice);
    // Null also when the entry exists but holds no object. The pointer is lent; the entry keeps
    // the object.
    return e ? e->Objeto.get() : nullptr;
}

std::string NombreVariableEstudio(int indice) {
    const TVariable* v = VariableDelEstudio(indice);
    return v ? v->Nombre() : std::string();
}

int TipoTabla(const TVariable& v) {
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(&v)) {
        const TVariable* destino = s->VariableDestino();
        // Asks the target for TipoVisual, not TipoTabla, so this function itself follows a single
        // link.
        return destino ? destino->TipoVisual() : 0;
    }
    return v.TipoVisual();
}

bool EsMultipleTabla(const TVariable& v) {
    const int tipo = TipoTabla(v);
    return tipo == 2 || tipo == 14;
}

TEstadisticosAutomaticos EstadisticosAutomaticos(const TVariable& v) {
    TEstadisticosAutomaticos e;
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(&v)) {
        // The target's type picks which of the synonym's switches count. Without a target the type
        // is 0, so the arithmetic set applies.
        if (EsMultipleTabla(v))
            e = {s->MediaSobreMenciones, false, s->BaseSobreMenciones, s->PorcentajeSobreRespuestas};
        else
            e = {s->MediaAritmetica, s->DesviacionTipica, s->CasosValidos, false};
    } else if (const auto* c = dynamic_cast<const TVariableCatNom*>(&v)) {
        e = {c->MediaAritmetica, c->DesviacionTipica, c->CasosValidos, false};
    } else if (const auto* r = dynamic_cast<const TVariableReal*>(&v)) {
        e = {r->MediaAritmetica, r->DesviacionTipica, r->CasosValidos, false};
    } else if (const auto* x = dynamic_cast<const TVariableExpAri*>(&v)) {
        e = {x->MediaAritmetica, x->DesviacionTipica, x->CasosValidos, false};
    } else if (const auto* m = dynamic_cast<const TVariableMultiple*>(&v)) {
        e = {m->MediaSobreMenciones, false, m->BaseSobreMenciones, m->PorcentajeSobreRespuestas};
    } else if (const auto* w = dynamic_cast<const TVariableVirtual*>(&v)) {
        e = {w->MediaSobreMenciones, false, w->BaseSobreMenciones, w->PorcentajeSobreRespuestas};
    }
    // A class that matches no branch keeps the defaults, all false.
    return e;
}

const TIntegerList* CodigosNoMencion(const TVariable& v) {
    // Hands out the address of the variable's own list, so the result must not be kept longer than
    // the variable.
    if (const auto* m = dynamic_cast<const TVariableMultiple*>(&v)) return &m->CodigosNoMencion();
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(&v)) return &s->CodigosNoMencion;
    if (const auto* w = dynamic_cast<const TVariableVirtual*>(&v)) return &w->CodigosNoMencion();
    return nullptr;
}

// The further flag byte beside the code-base switches of the variable record.
bool UsaPrimerCodigoComoBase(const TVariable& v) { return v.ReservadoBases != 0; }
