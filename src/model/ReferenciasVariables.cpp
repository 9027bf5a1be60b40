/*
 * Finds the variables that another variable's formulas name, by collecting those formulas as texts
 * and looking for each candidate name in them. VariablesReferidas gathers the texts once and
 * passes them, name by name, to MencionaVariable, so the work grows with variables times formulas.
 * A separate scan measures the longest value over the selected records. Everything is read from
 * the current study by index.
 */
#include "model/ReferenciasVariables.h"

#include <algorithm>

#include "formula/AnaLex.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;

// The formula texts of the variable at the index, in the order they are tested.
std::vector<std::string> FormulasDe(int variable) {
    std::vector<std::string> formulas;
    for (int i = 0; i < NumSaltos(variable); ++i) {
        formulas.push_back(CondicionSalto(variable, i));
        formulas.push_back(VariableDestinoSalto(variable, i));
    }
    for (int i = 0; i < NumFiltros(variable); ++i) {
        formulas.push_back(CondicionFiltro(variable, i));
        formulas.push_back(VariableFiltro(variable, i));
    }
    for (int i = 0; i < NumControles(variable); ++i) formulas.push_back(CondicionControl(variable, i));
    // The lookup is not tested here: the index must be one that VariablePorIndice accepts, which
    // VariablesReferidas checks first.
    const TVariable* v = VariablePorIndice(variable)->Objeto.get();
    // The high bit is dropped before comparing, so a type byte of 141 (0x8D) counts as 13, an
    // expression.
    const int tipo = v->TipoDato() & 0x7F;
    if (tipo == kTipoExpresion) formulas.push_back(v->Expresion());
    if (tipo == kTipoVirtual) {
        for (int c = 0; c < v->NumCodigos(); ++c) formulas.push_back(v->DefinicionCodigo(c));
    }
    return formulas;
}

}  // namespace

bool MencionaVariable(const std::string& nombre, const std::string& texto) {
    const std::string nombreMayus = cp1252::Upper(nombre);
    const std::string textoMayus = cp1252::Upper(texto);
    // A cheap test that spares most of the tokenizing. It can only rule a name out: "P1" is found
    // inside "P10", and the token comparison below must still reject it. An empty name would be
    // found in any text, hence the first condition.
    if (nombreMayus.empty() || textoMayus.find(nombreMayus) == std::string::npos) return false;
    for (const TTokenLex& token : TokenizarFormula(textoMayus, kTablaInterna)) {
        if (token.tipo == kTokIdentificador && token.texto == nombreMayus) return true;
        // A quoted text may be a plain value, so it counts only when it is also the name of a
        // study variable.
        if (token.tipo == kTokCadena && cp1252::Upper(token.texto) == nombreMayus && IndiceVariable(token.texto) >= 0)
            return true;
    }
    return false;
}

std::unique_ptr<TIntegerList> VariablesReferidas(int variable) {
    auto lista = std::make_unique<TIntegerList>();
    if (!VariablePorIndice(variable)) return lista;
    const std::vector<std::string> formulas = FormulasDe(variable);
    for (int r = 0; r < NumVariables(); ++r) {
        if (r == variable) continue;
        const std::string& nombre = VariablePorIndice(r)->Objeto->Nombre();
        const bool nombrada = std::any_of(formulas.begin(), formulas.end(),
                                          [&nombre](const std::string& f) { return MencionaVariable(nombre, f); });
        // One test per candidate, so an index enters the list once however many formulas name it.
        if (nombrada) lista->Anadir(r);
    }
    return lista;
}

int LongitudMaximaValor(int variable) {
    const int n = NumRegistrosSeleccionados();
    if (n == 0 || !VariablePorIndice(variable)) return -1;
    // A result of 0 means that there are records but their values are all empty, unlike -1.
    int maximo = 0;
    for (int r = 0; r < n; ++r) {
        maximo = std::max(maximo, static_cast<int>(cp1252::Length(LeerValor(r, variable))));
    }
    return maximo;
}
