/*
 * Reads and writes a variable's numbers for every record, in one block where the storage allows it
 * and record by record elsewhere. The storage class is found by dynamic_cast and confirmed by the
 * data type, and both must agree before the block path is taken. LeerColumnaNumerica adds the
 * special flags to the values of LeerValoresNumericos, and LectorNumerico falls back on it when it
 * cannot read in place. The variable index must be a valid one, as it is not checked.
 */
#include "transform/ColumnaNumerica.h"

#include <span>

#include "model/VariableValores.h"
#include "study/EstudioActual.h"

namespace {

bool EsReal(int tipo) { return tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8; }

}  // namespace

std::vector<double> LeerValoresNumericos(int variable) {
    const int n = NumRegistros();
    std::vector<double> valores(static_cast<std::size_t>(n));
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    const auto* reales = dynamic_cast<const TVariableValores<double>*>(&v);
    const auto* enteros = dynamic_cast<const TVariableValores<std::int32_t>*>(&v);
    // A double storage whose type is outside EsReal's list goes to the slow loop, which asks
    // ValorNumerico for each record.
    if (reales && EsReal(v.TipoDato())) {
        reales->LeerValores(0, n, valores.data());
    } else if (enteros && v.TipoDato() == 1) {
        // The integers are read into their own buffer and then widened to double, which holds any
        // 32-bit integer exactly.
        std::vector<std::int32_t> t(static_cast<std::size_t>(n));
        enteros->LeerValores(0, n, t.data());
        for (std::size_t r = 0; r < t.size(); ++r) valores[r] = t[r];
    } else {
        for (int r = 0; r < n; ++r) valores[static_cast<std::size_t>(r)] = ValorNumerico(r, variable);
    }
    return valores;
}

ColumnaNumerica LeerColumnaNumerica(int variable) {
    const int n = NumRegistros();
    ColumnaNumerica c;
    c.valores = LeerValoresNumericos(variable);
    c.especiales.resize(static_cast<std::size_t>(n));
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    const auto* reales = dynamic_cast<const TVariableValores<double>*>(&v);
    // With equivalents an ordinary number can be special too, so the value alone does not settle
    // it and EsEspecial is asked below.
    if (reales && EsReal(v.TipoDato()) && reales->SinEquivalentes()) {
        // Without equivalents a real value is special exactly when it is a mark.
        for (std::size_t r = 0; r < c.valores.size(); ++r)
            c.especiales[r] = TMarcas<double>::BajoMarcas(c.valores[r]) ? 1 : 0;
        return c;
    }
    for (int r = 0; r < n; ++r) c.especiales[static_cast<std::size_t>(r)] = v.EsEspecial(r) ? 1 : 0;
    return c;
}

void EscribirColumnaNumerica(int variable, const std::vector<double>& valores) {
    TVariable& v = *VariablePorIndice(variable)->Objeto;
    if (auto* reales = dynamic_cast<TVariableValores<double>*>(&v); reales && EsReal(v.TipoDato())) {
        // The write starts at record 0, so valores[0] belongs to the first record.
        reales->PonerValores(0, std::span<const double>(valores));
        return;
    }
    for (std::size_t r = 0; r < valores.size(); ++r) EscribirValorNumerico(static_cast<int>(r), variable, valores[r]);
}

LectorNumerico::LectorNumerico(int variable) {
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    const auto* reales = dynamic_cast<const TVariableValores<double>*>(&v);
    // The pointer is borrowed from the study's variable, so the reader must not outlive it. Values
    // read this way follow later changes to the column, while the copy in leida_ does not.
    if (reales && EsReal(v.TipoDato()) && reales->SinEquivalentes()) directa_ = reales;
    else leida_ = LeerColumnaNumerica(variable);
}
