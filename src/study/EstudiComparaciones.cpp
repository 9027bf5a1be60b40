// Comparisons over a list of variables edited together: their jumps, filters,
// checks, assigned bases and ranges.
#include <functional>

#include "model/TypeCodes.h"
#include "model/VariableFisica.h"
#include "study/Estudi.h"

namespace {

using Cuenta = std::function<int(const TVariableFisica&)>;
// Whether the k-th rule of the other variable matches the first variable's rules.
using Coincide = std::function<bool(const TVariableFisica& primera, const TVariableFisica& otra, int k)>;

// The cast gives null for a null variable as well as for one of another class, so callers need a
// single test for every index that takes no part in the rule comparisons.
const TVariableFisica* Entrada(const TEstudi& e, int indice) {
    const auto* f = dynamic_cast<const TVariableFisica*>(e.Variable(indice));
    return f && f->Indicador16() ? f : nullptr;
}

// Indices without an entry variable are passed over, so an empty list, or one holding only such
// indices, answers false.
bool Alguna(const TEstudi& e, const TIntegerList& variables, const Cuenta& cuenta) {
    for (std::int32_t i : variables.Items())
        if (const TVariableFisica* f = Entrada(e, i); f && cuenta(*f) > 0) return true;
    return false;
}

bool Mismas(const TEstudi& e, const TIntegerList& variables, const Cuenta& cuenta, const Coincide& coincide) {
    if (variables.Count() == 0) return false;
    // A single variable agrees with itself; it is not even looked up, so the answer is true
    // whatever its index.
    if (variables.Count() == 1) return true;
    const TVariableFisica* primera = Entrada(e, variables.Elemento(0));
    // The first variable is the yardstick, so without it the answer is false, while a later one
    // that is no entry variable is merely skipped.
    if (!primera) return false;
    const int n = cuenta(*primera);
    for (int j = 1; j < variables.Count(); ++j) {
        const TVariableFisica* otra = Entrada(e, variables.Elemento(j));
        if (!otra) continue;
        // Equal counts come first because k then is a valid position in both lists, which the
        // check comparison relies on when it reads both at k.
        if (cuenta(*otra) != n) return false;
        for (int k = 0; k < n; ++k)
            if (!coincide(*primera, *otra, k)) return false;
    }
    return true;
}

// The member pointer selects jumps or filters, so one search serves both. It is captured by value
// because the returned function is used after this call has ended. Each rule is searched for in
// the whole list of the first variable, so order does not matter: rules A, B agree with B, A.
// Comments on the rules are not compared.
Coincide ReglaEncontrada(TSaltoList TVariableFisica::*lista) {
    return [lista](const TVariableFisica& primera, const TVariableFisica& otra, int k) {
        const TSalto& s = (otra.*lista).Salto(k);
        for (int i = 0; i < (primera.*lista).Count(); ++i) {
            const TSalto& p = (primera.*lista).Salto(i);
            if (p.Destino() == s.Destino() && p.Condicion() == s.Condicion()) return true;
        }
        return false;
    };
}

int CuentaSaltos(const TVariableFisica& f) { return f.Saltos.Count(); }
int CuentaFiltros(const TVariableFisica& f) { return f.Filtros.Count(); }
int CuentaControles(const TVariableFisica& f) { return f.Controles.Count(); }

bool MismosRangosQue(const TVariable& a, const TVariable& b) {
    if (a.NumRangos() != b.NumRangos()) return false;
    // Ranges are compared by position: 1-5, 6-9 against 6-9, 1-5 already differs at i = 0. The
    // equal counts tested above keep i valid for both variables.
    for (int i = 0; i < a.NumRangos(); ++i) {
        double ba = 0, aa = 0, bb = 0, ab = 0;
        a.LimitesRango(i, ba, aa);
        b.LimitesRango(i, bb, ab);
        if (!RealesIguales(ba, bb) || !RealesIguales(aa, ab)) return false;
    }
    return true;
}

// Every listed variable exists and agrees with the first one.
bool TodasComoPrimera(const TEstudi& e, const TIntegerList& variables,
                      const std::function<bool(const TVariable&, const TVariable&)>& iguales) {
    if (variables.Count() == 0) return false;
    const TVariable* primera = e.Variable(variables.Elemento(0));
    if (!primera) return false;
    for (std::int32_t i : variables.Items()) {
        const TVariable* v = e.Variable(i);
        // Stricter than Mismas: an index with no variable makes the whole answer false instead of
        // being skipped.
        if (!v || !iguales(*primera, *v)) return false;
    }
    return true;
}

}  // namespace

bool TEstudi::AlgunaConSaltos(const TIntegerList& variables) const { return Alguna(*this, variables, CuentaSaltos); }
bool TEstudi::AlgunaConFiltros(const TIntegerList& variables) const { return Alguna(*this, variables, CuentaFiltros); }
bool TEstudi::AlgunaConControles(const TIntegerList& variables) const {
    return Alguna(*this, variables, CuentaControles);
}

bool TEstudi::MismosSaltos(const TIntegerList& variables) const {
    // The counter and the member pointer must name the same list, since k runs up to that count.
    return Mismas(*this, variables, CuentaSaltos, ReglaEncontrada(&TVariableFisica::Saltos));
}

bool TEstudi::MismosFiltros(const TIntegerList& variables) const {
    return Mismas(*this, variables, CuentaFiltros, ReglaEncontrada(&TVariableFisica::Filtros));
}

bool TEstudi::MismosControles(const TIntegerList& variables) const {
    return Mismas(*this, variables, CuentaControles,
                  [](const TVariableFisica& primera, const TVariableFisica& otra, int k) {
                      // Checks are matched by position and by condition alone: conditions A, B
                      // against B, A differ, unlike jumps, and a different message or type goes
                      // unnoticed.
                      return primera.Controles.Control(k).Condicion() == otra.Controles.Control(k).Condicion();
                  });
}

bool TEstudi::MismasBases(const TIntegerList& variables) const {
    return TodasComoPrimera(*this, variables, [](const TVariable& a, const TVariable& b) {
        return TIntegerList::Iguales(a.Bases(), b.Bases());
    });
}

bool TEstudi::MismosRangos(const TIntegerList& variables) const {
    return TodasComoPrimera(*this, variables, MismosRangosQue);
}

TIntegerList TEstudi::BasesComunes(const TIntegerList& variables) const {
    TIntegerList comunes;
    // Without this exit no variable could rule a base out, and an empty list would answer with
    // every base of the study.
    if (variables.Count() == 0) return comunes;
    for (int base = 0; base < NumBases(); ++base) {
        bool enTodas = true;
        for (std::int32_t i : variables.Items()) {
            const TVariable* v = Variable(i);
            // An index with no variable rules out each base in turn, leaving the result empty.
            // Variables with bases 0, 2 and 2, 3 give just 2; positions come out in ascending
            // order.
            enTodas = enTodas && v && v->TieneBase(base);
        }
        if (enTodas) comunes.Anadir(base);
    }
    return comunes;
}
