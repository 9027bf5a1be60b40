/*
 * Turns field text into whole numbers and finds the flags that several variable classes each
 * declare for themselves. The finders try the classes in turn and return pointers into the
 * variable itself, so the page code can read and store a flag without knowing the class.
 */
#include "variables/PropsVarInterno.h"

#include "model/StringUtils.h"
#include "model/VariableEntera.h"
#include "model/VariableExpAri.h"
#include "model/VariableMultiple.h"
#include "model/VariableReal.h"
#include "model/VariableSinonimo.h"
#include "model/VariableVirtual.h"
#include "platform/NumberFormat.h"

namespace propsvar {

std::string Recortado(const std::string& texto) {
    std::string t = texto;
    RecortarBlancos(t);
    return t;
}

// Returns nothing rather than 0 for bad text, so callers can leave a value untouched. A decimal
// form with a whole value passes: "12.0" gives 12 and "12.5" gives nothing. The lowest accepted
// number is -2147483647.
std::optional<int> Entero(const std::string& texto) {
    const std::string t = Recortado(texto);
    if (t.empty()) return std::nullopt;
    double valor = 0;
    if (!numfmt::ParseNumber(t, '.', valor) || valor != static_cast<double>(static_cast<long long>(valor)) ||
        valor < -2147483647.0 || valor > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(valor);
}

std::string TextoEntero(long long n) { return numfmt::IntToStr(n); }

// The pointers refer to members of v, so they are valid only while v lives, and writing through
// them changes it.
BanderasEstadisticos Estadisticos(TVariable& v) {
    if (auto* c = dynamic_cast<TVariableCatNom*>(&v))
        return {&c->MediaAritmetica, &c->DesviacionTipica, &c->CasosValidos, &c->NombreEstadisticos};
    if (auto* r = dynamic_cast<TVariableReal*>(&v))
        return {&r->MediaAritmetica, &r->DesviacionTipica, &r->CasosValidos, &r->NombreEstadisticos};
    if (auto* x = dynamic_cast<TVariableExpAri*>(&v))
        return {&x->MediaAritmetica, &x->DesviacionTipica, &x->CasosValidos, &x->NombreEstadisticos};
    if (auto* s = dynamic_cast<TVariableSinonimo*>(&v))
        return {&s->MediaAritmetica, &s->DesviacionTipica, &s->CasosValidos, &s->NombreEstadisticos};
    // All pointers stay null here, so Hay() must be asked before reading one.
    return {};
}

BanderasMultiple Multiple(TVariable& v) {
    if (auto* m = dynamic_cast<TVariableMultiple*>(&v))
        return {&m->MediaSobreMenciones, &m->BaseSobreMenciones, &m->PorcentajeSobreRespuestas};
    if (auto* w = dynamic_cast<TVariableVirtual*>(&v))
        return {&w->MediaSobreMenciones, &w->BaseSobreMenciones, &w->PorcentajeSobreRespuestas};
    if (auto* s = dynamic_cast<TVariableSinonimo*>(&v))
        return {&s->MediaSobreMenciones, &s->BaseSobreMenciones, &s->PorcentajeSobreRespuestas};
    return {};
}

std::string TextoNoMencion(const TVariable& v) {
    if (const auto* m = dynamic_cast<const TVariableMultiple*>(&v)) return m->TextoCodigosNoMencion();
    if (const auto* w = dynamic_cast<const TVariableVirtual*>(&v)) return w->TextoCodigosNoMencion();
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(&v)) return s->TextoCodigosNoMencion();
    return {};
}

}  // namespace propsvar
