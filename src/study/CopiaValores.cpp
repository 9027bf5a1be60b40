/*
 * Copies values between variables by the most direct route their types allow. CopiarValor tries
 * the typed copiers when the data types match, then number to number, and last the display text.
 * Each typed copier returns false without writing when the two objects are not of its class, which
 * lets the next one try. In the origin list, a negative entry stands for a mark instead of a
 * record.
 */
#include "study/CopiaValores.h"

#include <cstdint>
#include <string>
#include <vector>

#include "model/VariableAlfanumerica.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "model/VariableValores.h"
#include "study/Estudi.h"

namespace {

// The stored variable that a read goes to: a synonym's target.
const TVariable* Leida(const TEstudi& e, int indice) {
    const TVariable* v = e.Variable(indice);
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(v)) return s->VariableDestino();
    return v;
}

bool Numerica(const TVariable& v) {
    return dynamic_cast<const TVariableValores<double>*>(&v) || dynamic_cast<const TVariableValores<std::int32_t>*>(&v);
}

// For negative entries only: kOrigenGuion gives "-", and any other gives the empty value.
std::string TextoMarca(int r) { return r == kOrigenGuion ? "-" : ""; }

template <typename T>
bool CopiarTipado(TVariable& destino, int desde, const TVariable& origen, std::span<const int> origenes) {
    auto* d = dynamic_cast<TVariableValores<T>*>(&destino);
    const auto* o = dynamic_cast<const TVariableValores<T>*>(&origen);
    if (!d || !o) return false;
    using Marcas = typename TVariableValores<T>::Marcas;
    std::vector<T> valores(origenes.size());
    for (std::size_t k = 0; k < origenes.size(); ++k) {
        const int r = origenes[k];
        // Marks are stored as reserved values of T, so they go into the same array as the numbers.
        // Origins 5, -1, -2 give the value of record 5, the dash and the empty value.
        valores[k] = r >= 0 ? o->Valor(r) : (r == kOrigenGuion ? Marcas::kGuion : Marcas::kVacio);
    }
    d->EscribirValores(desde, valores);
    return true;
}

// Logical variables have their own storage, so marks are their own byte codes here and the raw
// byte is copied without interpretation.
bool CopiarLogico(TVariable& destino, int desde, const TVariable& origen, std::span<const int> origenes) {
    auto* d = dynamic_cast<TVariableBooleana*>(&destino);
    const auto* o = dynamic_cast<const TVariableBooleana*>(&origen);
    if (!d || !o) return false;
    std::vector<std::uint8_t> bytes(origenes.size());
    for (std::size_t k = 0; k < origenes.size(); ++k) {
        const int r = origenes[k];
        bytes[k] = r >= 0 ? o->Byte(r) : (r == kOrigenGuion ? kLogicoGuion : kLogicoVacio);
    }
    d->EscribirBytes(desde, bytes);
    return true;
}

// Texts of the same type: a free text or a code list as stored.
bool CopiarTexto(TVariable& destino, int desde, const TVariable& origen, std::span<const int> origenes) {
    std::vector<std::string> textos(origenes.size());
    if (auto* d = dynamic_cast<TVariableAlfanumerica*>(&destino)) {
        const auto* o = dynamic_cast<const TVariableAlfanumerica*>(&origen);
        if (!o) return false;
        for (std::size_t k = 0; k < origenes.size(); ++k)
            textos[k] = origenes[k] >= 0 ? o->Valor(origenes[k]) : TextoMarca(origenes[k]);
        d->SetValores(desde, textos);
        return true;
    }
    auto* d = dynamic_cast<TVariableMultiple*>(&destino);
    const auto* o = dynamic_cast<const TVariableMultiple*>(&origen);
    if (!d || !o) return false;
    for (std::size_t k = 0; k < origenes.size(); ++k)
        textos[k] = origenes[k] >= 0 ? o->TextoValorAlmacenado(origenes[k]) : TextoMarca(origenes[k]);
    d->SetValoresTexto(desde, textos);
    return true;
}

}  // namespace

void CopiarValor(TEstudi& destino, int variable, int desde, const TEstudi& origen, int variableOrigen,
                 std::span<const int> origenes) {
    TVariable* d = destino.Variable(variable);
    const TVariable* o = Leida(origen, variableOrigen);
    // The class test keeps out destinations without stored data, and a negative start is refused
    // before any write.
    if (!d || !o || desde < 0 || !dynamic_cast<TVariableFisica*>(d)) return;
    // Equal data types are required as well as equal classes, because different data types may
    // share a storage class. The first copier that fits does the write and ends the chain.
    if (d->TipoDato() == o->TipoDato() &&
        (CopiarTipado<double>(*d, desde, *o, origenes) || CopiarTipado<std::int32_t>(*d, desde, *o, origenes) ||
         CopiarLogico(*d, desde, *o, origenes) || CopiarTexto(*d, desde, *o, origenes))) {
        destino.Modificado = true;
        return;
    }
    // Between two kinds of numbers a number goes as its value, so that its
    // decimals are not cut to the ones shown; a mark as its text.
    if (Numerica(*d) && Numerica(*o)) {
        for (std::size_t k = 0; k < origenes.size(); ++k) {
            const int r = origenes[k];
            const int registro = desde + static_cast<int>(k);
            // EsEspecial is asked only for real records. A marked record must not go as a number,
            // so it takes the text route below.
            if (r >= 0 && !o->EsEspecial(r))
                destino.EscribirValorNumerico(registro, variable, origen.ValorNumerico(r, variableOrigen));
            else
                destino.EscribirValor(registro, variable, r >= 0 ? origen.LeerValor(r, variableOrigen) : TextoMarca(r));
        }
        return;
    }
    // Across any other change of type the value goes as its display text.
    std::vector<std::string> textos(origenes.size());
    for (std::size_t k = 0; k < origenes.size(); ++k) {
        const int r = origenes[k];
        textos[k] = r >= 0 ? origen.LeerValor(r, variableOrigen) : TextoMarca(r);
    }
    destino.EscribirTextos(variable, desde, textos);
}

void EscribirGuiones(TEstudi& estudio, int variable, int desde, int cuenta) {
    // Stops a negative count from turning into a huge size in the cast below.
    if (cuenta <= 0) return;
    const std::vector<int> guiones(static_cast<std::size_t>(cuenta), kOrigenGuion);
    // The variable is passed as its own origin so that the types match; no record is read, since
    // every entry is the dash mark.
    CopiarValor(estudio, variable, desde, estudio, variable, guiones);
}
