/*
 * Decides the comparisons in which an operand is an interval or the code list of a multiple-answer
 * variable. One method tests a number against an interval, another a list against a value or a
 * second list, and the third a list against an interval or its own length. They only read the
 * operands and return whether the comparison holds, leaving nothing behind for the next one.
 */
#include "formula/EjeCodComp.h"
#include "model/TypeCodes.h"

namespace {

bool Contiene(const TIntegerList& lista, double valor) {
    for (int i = 0; i < lista.Count(); ++i) {
        if (RealesIguales(lista.Elemento(i), valor)) return true;
    }
    return false;
}

// Every code of a is in b.
bool Incluida(const TIntegerList& a, const TIntegerList& b) {
    // An empty a is included in any b, because no code fails the test.
    for (int i = 0; i < a.Count(); ++i) {
        if (!Contiene(b, a.Elemento(i))) return false;
    }
    return true;
}

bool Comparten(const TIntegerList& a, const TIntegerList& b) {
    for (int i = 0; i < a.Count(); ++i) {
        if (Contiene(b, a.Elemento(i))) return true;
    }
    return false;
}

// Order does not count: 1, 3 and 3, 1 are the same codes.
bool MismosCodigos(const TIntegerList& a, const TIntegerList& b) { return a.Count() == b.Count() && Incluida(a, b); }

// The integer code of an engine mark in code-list tests.
double CodigoDeMarca(double x) {
    if (x == kMarcaMas) return -3.0;
    if (x == kMarcaAmpersand) return -4.0;
    if (x == kMarcaGuion) return -5.0;
    if (x == kMarcaBlanco) return -2.0;
    return x;
}

bool EsIgualdad(std::uint8_t op) { return op == codop::RIGUAL || op == codop::RIIGUAL; }
bool EsDistinto(std::uint8_t op) { return op == codop::RDIST || op == codop::RDDIST; }

// Takes the place of an operand without a list, so that searches find nothing and its count is 0.
const TIntegerList kSinCodigos;

}  // namespace

bool TEjeCodComp::InstruccionIntervalo(const Paso& p) const {
    if (!EsIgualdad(p.opcode) && !EsDistinto(p.opcode)) return false;
    bool dentro = false;
    if (p.op1.tipo == kOpRango) {
        const double b = Numero(p.op2);
        // Both ends belong to the interval: 5 is inside 1 to 5.
        dentro = p.op1.valor <= b && b <= p.op1.alto;
    } else if (p.op2.tipo == kOpRango) {
        const double a = Numero(p.op1);
        dentro = p.op2.valor <= a && a <= p.op2.alto;
    }
    return EsIgualdad(p.opcode) ? dentro : !dentro;
}

bool TEjeCodComp::InstruccionMultiple(const Paso& p) const {
    const auto lista = [](const Operando& o) -> const TIntegerList* {
        return o.entrada && o.tabla == kTablaVariables && o.entrada->TieneLista() ? &o.entrada->lista : nullptr;
    };
    // Only constants are translated from mark to code; other operands go through Numero as they
    // are.
    const auto valor = [this](const Operando& o) { return o.tipo == kOpReal ? CodigoDeMarca(o.valor) : Numero(o); };
    const TIntegerList* l1 = lista(p.op1);
    const TIntegerList* l2 = lista(p.op2);
    if (l1 && l2) {
        switch (p.opcode) {
            // The shorter list must be contained in the longer: 1, 3 against 1, 2, 3 holds here
            // but fails under RIIGUAL, which also needs equal counts. An empty list therefore
            // matches any other.
            case codop::RIGUAL: return l1->Count() < l2->Count() ? Incluida(*l1, *l2) : Incluida(*l2, *l1);
            case codop::RDDIST: return Comparten(*l1, *l2);
            case codop::RIIGUAL: return MismosCodigos(*l1, *l2);
            case codop::RDIST: return !MismosCodigos(*l1, *l2);
            default: return false;
        }
    }
    // The value comes from whichever operand is not the list.
    const bool enLista = l1 ? Contiene(*l1, valor(p.op2)) : Contiene(l2 ? *l2 : kSinCodigos, valor(p.op1));
    if (EsIgualdad(p.opcode)) return enLista;
    // "!=" and "<>" with one value hold when it is none of the record's codes.
    return EsDistinto(p.opcode) && !enLista;
}

bool TEjeCodComp::InstruccionListaIntervalo(const Paso& p) const {
    const bool listaPrimero = p.op1.entrada && p.op1.tabla == kTablaVariables && p.op1.entrada->TieneLista();
    const Operando& otro = listaPrimero ? p.op2 : p.op1;
    const Operando& conLista = listaPrimero ? p.op1 : p.op2;
    const TIntegerList& codigos =
        conLista.entrada && conLista.entrada->TieneLista() ? conLista.entrada->lista : kSinCodigos;
    // Compares the number of codes, not the codes: a record with three codes matches 3.
    if (p.opcode == codop::ELON) return codigos.Count() == Numero(otro);
    if (!EsIgualdad(p.opcode) && !EsDistinto(p.opcode)) return false;
    // A single value becomes an interval with equal ends, so one loop serves both cases.
    const double bajo = otro.tipo == kOpRango ? otro.valor : Numero(otro);
    const double alto = otro.tipo == kOpRango ? otro.alto : bajo;
    bool alguno = false;
    for (int i = 0; i < codigos.Count() && !alguno; ++i) {
        const double c = codigos.Elemento(i);
        alguno = bajo <= c && c <= alto;
    }
    // One code inside is enough: 2, 9 against 5 to 10 is an equality. An empty list makes only the
    // "distinct" opcodes hold.
    return EsIgualdad(p.opcode) ? alguno : !alguno;
}
