#pragma once
// Values of one variable carried to a variable of another (or the same)
// study as the values they are: numbers, codes, dates and logical bytes in
// their stored form, texts and code lists as their texts. Only a change of
// type goes through the display text.
#include <span>

class TEstudi;

// An entry of the origin records that names no record.
inline constexpr int kOrigenGuion = -1;  // the record takes "-"
inline constexpr int kOrigenVacio = -2;  // the record takes the empty value

// Record desde + k of the destination variable takes the value of record
// origenes[k] of the origin variable. The origin values are all read before
// anything is written, so origin and destination may be one study. A
// destination without stored data (expression, virtual, synonym) or an index
// out of range writes nothing.
void CopiarValor(TEstudi& destino, int variable, int desde, const TEstudi& origen, int variableOrigen,
                 std::span<const int> origenes);

// Records desde .. desde + cuenta - 1 of the variable take "-".
void EscribirGuiones(TEstudi& estudio, int variable, int desde, int cuenta);
