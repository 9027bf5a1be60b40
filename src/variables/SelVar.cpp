/*
 * Filters a study's variables by data type and gathers one variable's properties as display text.
 * Type sets are built by TiposVariable and tested through TipoEnConjunto, which both ignore codes
 * outside the set's range. Nothing here changes the study, which is passed in as const.
 */
#include "variables/SelVar.h"

#include "platform/NumberFormat.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"

// Codes that do not fit are skipped, as bitset::set would throw for them: {3, 40} gives a set
// holding 3 alone.
TTiposVariable TiposVariable(std::initializer_list<int> tipos) {
    TTiposVariable conjunto;
    for (int t : tipos)
        if (t >= 0 && t < static_cast<int>(conjunto.size())) conjunto.set(static_cast<std::size_t>(t));
    return conjunto;
}

bool TipoEnConjunto(const TTiposVariable& tipos, int tipo) {
    return tipo >= 0 && tipo < static_cast<int>(tipos.size()) && tipos.test(static_cast<std::size_t>(tipo));
}

std::vector<int> VariablesDeTipos(const TEstudi& e, const TTiposVariable& tipos) {
    std::vector<int> indices;
    for (int i = 0; i < e.NumVariables(); ++i)
        if (tipos.none() || TipoEnConjunto(tipos, e.Variable(i)->TipoDato())) indices.push_back(i);
    return indices;
}

std::vector<int> VariablesElegiblesUna(const TEstudi& e) {
    return VariablesDeTipos(e, TiposVariable({1, 2, 3, 4, 5, 6, 7}));
}

std::string UnirNombres(const std::vector<std::string>& nombres) {
    std::string texto;
    for (const std::string& n : nombres) texto += (texto.empty() ? "" : ";") + n;
    return texto;
}

std::optional<TPropiedadesVariable> PropiedadesVariable(const TEstudi& e, int indice) {
    const TVariable* v = e.Variable(indice);
    if (!v) return std::nullopt;
    TPropiedadesVariable p;
    p.nombre = v->Nombre();
    const int d = v->TipoDato();
    NombreTipoVariable(d, p.tipo);
    p.texto = v->Texto();
    p.grupo = NombreGrupo(e, GrupoDeVariable(e, indice));
    // Only the low seven bits are kept, so a stored 130 is shown as 2.
    p.tipoVisual = v->TipoVisual() & 127;
    // For other types the optional stays unset, which differs from an empty text.
    if (d == 3 || d == 4 || d == 5) p.campo = numfmt::IntToStr(v->Longitud);
    if (d == 3 || d == 4 || d == 13) p.decimales = numfmt::IntToStr(v->Decimales());
    for (int c = 0; c < v->NumCodigos(); ++c)
        p.codigos.push_back({TextoCodigo(e, indice, c), DefinicionCodigo(e, indice, c), ValorNumericoCodigo(e, indice, c)});
    if (p.codigos.empty()) p.codigos.emplace_back();
    return p;
}
