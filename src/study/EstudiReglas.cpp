// Entry rules of the stored variables (jumps, filters, checks) by variable
// index and position, and the comparisons used when several variables are
// edited together.
#include <optional>

#include "formula/CompNomVar.h"
#include "model/CodigoVir.h"
#include "model/TypeCodes.h"
#include "model/VariableFisica.h"
#include "study/Estudi.h"

namespace {

using ListaReglas = TSaltoList TVariableFisica::*;

// The name that the variable-name compiler reads back, none when it fails.
std::optional<std::string> NombreLeido(const std::string& destino) {
    TCompilaNomVar compilador(destino);
    if (!compilador.Compilar()) return std::nullopt;
    return compilador.LeerNombre();
}

// Compiles the target and the condition separately and hands both results, with the original
// texts, to Definir. A target that does not compile still arrives there, as an empty optional, and
// Definir's answer decides whether the rule was accepted.
bool DefinirRegla(TSalto& s, const std::string& destino, const std::string& condicion) {
    return s.Definir(destino, NombreLeido(destino), condicion, CompilarCondicion(condicion));
}

// The member pointer picks the jump or the filter list, so both kinds share this bounds test. Null
// covers a missing variable and an n outside 0 to Count() - 1, and the text getters below turn it
// into an empty string.
TSalto* ReglaEn(TVariableFisica* f, ListaReglas lista, int n) {
    if (!f || n < 0 || n >= (f->*lista).Count()) return nullptr;
    return &(f->*lista).Salto(n);
}

TControl* ControlEn(TVariableFisica* f, int n) {
    if (!f || n < 0 || n >= f->Controles.Count()) return nullptr;
    return &f->Controles.Control(n);
}

// The rule is finished before it enters the list, so a failed compilation returns false with the
// list untouched and the unique_ptr frees the rule. With compilar false the two texts are kept
// uncompiled and the addition succeeds.
bool AnadirRegla(TVariableFisica* f, ListaReglas lista, std::uint8_t clase, const std::string& destino,
                 const std::string& condicion, bool compilar, const std::string& comentario) {
    if (!f) return false;
    auto s = std::make_unique<TSalto>(static_cast<std::uint8_t>(f->TipoDato()));
    s->SetClase(clase);
    s->SetTexto(comentario);
    if (!compilar)
        s->SetTextos(destino, condicion);
    else if (!DefinirRegla(*s, destino, condicion))
        return false;
    (f->*lista).Agregar(std::move(s));
    return true;
}

// False when there is no such rule.
bool CambiarRegla(TSalto* s, const std::string& destino, bool compilar, const std::string& comentario,
                  const std::string& condicion) {
    if (!s) return false;
    s->SetTexto(comentario);
    if (compilar)
        DefinirRegla(*s, destino, condicion);
    else
        s->SetTextos(destino, condicion);
    // True says that the rule was found, whatever the compilation gave. Its comment text has been
    // replaced by then in any case, so the callers mark the study modified.
    return true;
}

// Both texts must match exactly, and of several equal rules the lowest index is returned; -1 means
// no variable or no match.
int IndiceRegla(TVariableFisica* f, ListaReglas lista, const std::string& destino, const std::string& condicion) {
    if (!f) return -1;
    for (int i = 0; i < (f->*lista).Count(); ++i) {
        const TSalto& s = (f->*lista).Salto(i);
        if (s.Destino() == destino && s.Condicion() == condicion) return i;
    }
    return -1;
}

// True when the rule existed.
bool BorrarDeLista(TCodigoCompiladoConModList& lista, int n) {
    // Takes the base list type, so jumps, filters and checks are all deleted through here. The
    // result lets the callers mark the study modified only for a real deletion.
    if (n < 0 || n >= lista.Count()) return false;
    lista.Eliminar(n);
    return true;
}

}  // namespace

// ---- jumps

bool TEstudi::AnadirSalto(int variable, const std::string& destino, const std::string& condicion, bool compilar,
                          const std::string& comentario) {
    const bool hecho = AnadirRegla(Fisica(variable), &TVariableFisica::Saltos, TSalto::kSalto, destino, condicion,
                                   compilar, comentario);
    // The old value is or-ed in so that a refused rule does not wipe out the mark of an earlier
    // change.
    Modificado = Modificado || hecho;
    return hecho;
}

void TEstudi::CambiarSalto(int variable, int n, const std::string& destino, bool compilar,
                           const std::string& comentario, const std::string& condicion) {
    if (CambiarRegla(ReglaEn(Fisica(variable), &TVariableFisica::Saltos, n), destino, compilar, comentario, condicion))
        Modificado = true;
}

int TEstudi::NumSaltos(int variable) const {
    const TVariableFisica* f = Fisica(variable);
    return f ? f->Saltos.Count() : 0;
}

// An empty string means either that there is no such rule or that its target is empty; NumSaltos
// tells which indices exist.
std::string TEstudi::VariableDestinoSalto(int variable, int n) const {
    const TSalto* s = ReglaEn(Fisica(variable), &TVariableFisica::Saltos, n);
    return s ? s->Destino() : std::string();
}

std::string TEstudi::CondicionSalto(int variable, int n) const {
    const TSalto* s = ReglaEn(Fisica(variable), &TVariableFisica::Saltos, n);
    return s ? s->Condicion() : std::string();
}

std::string TEstudi::ComentarioSalto(int variable, int n) const {
    const TSalto* s = ReglaEn(Fisica(variable), &TVariableFisica::Saltos, n);
    return s ? s->Texto() : std::string();
}

// Hands out the stored rule rather than a copy, so changes made through the pointer reach the
// list, and marking the study modified is left to the caller.
TSalto* TEstudi::Salto(int variable, int n) const {
    TVariableFisica* f = Fisica(variable);
    return f ? &f->Saltos.Salto(n) : nullptr;
}

void TEstudi::BorrarSalto(int variable, int n) {
    // The deletion stands to the left of the || on purpose: the other way round, a study already
    // marked modified would skip it.
    if (TVariableFisica* f = Fisica(variable)) Modificado = BorrarDeLista(f->Saltos, n) || Modificado;
}

int TEstudi::IndiceSalto(int variable, const std::string& destino, const std::string& condicion) const {
    return IndiceRegla(Fisica(variable), &TVariableFisica::Saltos, destino, condicion);
}

// ---- filters

bool TEstudi::AnadirFiltro(int variable, const std::string& origen, const std::string& condicion, bool compilar,
                           const std::string& comentario) {
    // A filter is a TSalto with another class code, and its origin variable is kept in the field
    // where a jump keeps its target.
    const bool hecho = AnadirRegla(Fisica(variable), &TVariableFisica::Filtros, TSalto::kFiltro, origen, condicion,
                                   compilar, comentario);
    Modificado = Modificado || hecho;
    return hecho;
}

void TEstudi::CambiarFiltro(int variable, int n, const std::string& origen, bool compilar,
                            const std::string& comentario, const std::string& condicion) {
    if (CambiarRegla(ReglaEn(Fisica(variable), &TVariableFisica::Filtros, n), origen, compilar, comentario, condicion))
        Modificado = true;
}

int TEstudi::NumFiltros(int variable) const {
    const TVariableFisica* f = Fisica(variable);
    return f ? f->Filtros.Count() : 0;
}

std::string TEstudi::VariableFiltro(int variable, int n) const {
    const TSalto* s = ReglaEn(Fisica(variable), &TVariableFisica::Filtros, n);
    // Destino holds the origin variable here, because filters share the rule type of the jumps.
    return s ? s->Destino() : std::string();
}

std::string TEstudi::CondicionFiltro(int variable, int n) const {
    const TSalto* s = ReglaEn(Fisica(variable), &TVariableFisica::Filtros, n);
    return s ? s->Condicion() : std::string();
}

std::string TEstudi::ComentarioFiltro(int variable, int n) const {
    const TSalto* s = ReglaEn(Fisica(variable), &TVariableFisica::Filtros, n);
    return s ? s->Texto() : std::string();
}

TSalto* TEstudi::Filtro(int variable, int n) const {
    TVariableFisica* f = Fisica(variable);
    return f ? &f->Filtros.Salto(n) : nullptr;
}

void TEstudi::BorrarFiltro(int variable, int n) {
    // As with jumps, the deletion must come before the || test of Modificado, or it would be
    // skipped once the study is modified.
    if (TVariableFisica* f = Fisica(variable)) Modificado = BorrarDeLista(f->Filtros, n) || Modificado;
}

int TEstudi::IndiceFiltro(int variable, const std::string& origen, const std::string& condicion) const {
    return IndiceRegla(Fisica(variable), &TVariableFisica::Filtros, origen, condicion);
}

// ---- checks

bool TEstudi::AnadirControl(int variable, const std::string& condicion, bool compilar, const std::string& mensaje,
                            std::int32_t tipo) {
    // Checks have a type and list of their own, but follow the same order as AnadirRegla: build,
    // compile if asked, and only then add. A condition that does not compile returns false, and
    // neither the list nor Modificado changes.
    TVariableFisica* f = Fisica(variable);
    if (!f) return false;
    auto c = std::make_unique<TControl>(static_cast<std::uint8_t>(f->TipoDato()));
    c->SetMensaje(mensaje);
    c->SetModo(tipo);
    if (!compilar)
        c->SetTextoCondicion(condicion);
    else if (!c->Compilar(condicion, CompilarCondicion(condicion)))
        return false;
    f->Controles.Agregar(std::move(c));
    Modificado = true;
    return true;
}

void TEstudi::CambiarControl(int variable, int n, const std::string& mensaje, std::int32_t tipo, bool compilar,
                             const std::string& condicion) {
    TControl* c = ControlEn(Fisica(variable), n);
    if (!c) return;
    c->SetMensaje(mensaje);
    c->SetModo(tipo);
    // Marked before the compilation, since message and mode have already been replaced and count
    // as a change even if the condition is refused.
    Modificado = true;
    if (compilar)
        c->Compilar(condicion, CompilarCondicion(condicion));
    else
        c->SetTextoCondicion(condicion);
}

int TEstudi::NumControles(int variable) const {
    const TVariableFisica* f = Fisica(variable);
    return f ? f->Controles.Count() : 0;
}

std::string TEstudi::CondicionControl(int variable, int n) const {
    const TControl* c = ControlEn(Fisica(variable), n);
    return c ? c->Condicion() : std::string();
}

std::string TEstudi::MensajeControl(int variable, int n) const {
    const TControl* c = ControlEn(Fisica(variable), n);
    return c ? c->Mensaje() : std::string();
}

std::int32_t TEstudi::TipoControl(int variable, int n) const {
    const TControl* c = ControlEn(Fisica(variable), n);
    // A missing check also reads as 0, so 0 alone does not prove that the check exists.
    return c ? c->Modo() : 0;
}

TControl* TEstudi::Control(int variable, int n) const {
    TVariableFisica* f = Fisica(variable);
    return f ? &f->Controles.Control(n) : nullptr;
}

void TEstudi::BorrarControl(int variable, int n) {
    if (TVariableFisica* f = Fisica(variable)) Modificado = BorrarDeLista(f->Controles, n) || Modificado;
}

// Only the condition text is compared; checks that differ just in message or mode count as equal,
// and the first one is returned.
int TEstudi::IndiceControl(int variable, const std::string& condicion) const {
    const TVariableFisica* f = Fisica(variable);
    if (!f) return -1;
    for (int i = 0; i < f->Controles.Count(); ++i)
        if (f->Controles.Control(i).Condicion() == condicion) return i;
    return -1;
}
