#pragma once
// What the classification units share: the variable of the current study at
// an index and its type code without the high bit.
#include "model/Variable.h"

namespace codcom {

// Null for an index outside the study.
TVariable* VariableDeIndice(int variable);
// -1 for an index outside the study.
int TipoDeVariable(int variable);
int TipoDe(const TVariable& v);

// Type codes the classification tells apart.
inline constexpr int kCategoria = 1;
inline constexpr int kMultiple = 2;
inline constexpr int kMetrica = 3;
inline constexpr int kOrdinal = 4;
inline constexpr int kTexto = 5;
inline constexpr int kFecha = 6;
inline constexpr int kHora = 7;
inline constexpr int kExpresion = 13;
inline constexpr int kVirtual = 14;

inline bool EsNumerico(int tipo) { return (tipo >= kCategoria && tipo <= kOrdinal) || tipo == kExpresion; }
inline bool EsEspecial(const std::string& t) { return t == "+" || t == "&" || t == "-"; }

}  // namespace codcom
