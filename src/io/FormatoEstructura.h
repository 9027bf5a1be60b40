#pragma once
// What the structure files and the structure table share: the type letter a
// variable is written with, and the card punch form of a code.
#include <string>

class TVariable;

// C, C1, C2 (categorical by recording kind), M, M1, M2 (multiple), NM, NO, A,
// F, H, E, V; a kind without a letter of its own takes the letter of the
// values it shows: date and time A, order and random numbers and logical
// values NM, recording date F, recording time H, a synonym its target's.
std::string LetraEstructura(const TVariable& v);

// Punches per card column: 10 for tens (export type 1), 12 for dozens (2);
// 0 for the other export types.
int PerforacionesPorColumna(int tipoExportacion);

// The punch of code n: (n div P) blanks (one fewer when n mod P is 0), then
// the row: for tens the digit n mod P, for dozens "&" for 0, "0" for 10, "-"
// for 11, else the digit; the punch falls in card column (n - 1) div P.
std::string FormaPerforada(int codigo, int perforaciones);
