#pragma once
// Operations on whole records of a study: swapping, sorting by key variables,
// deleting by a condition, appending another study's records and clearing the
// selection of the locked records. Sorting and deleting touch each column once.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;

// Swaps two records in every stored variable that is no synonym, expression or
// virtual variable; the selection flags stay in place.
void IntercambiarRegistros(TEstudi& e, int a, int b);

// Negative, 0 or positive as record a orders before, with or after record b
// by the keys (display values: "&", "-" and blank after any other value, in
// that order). Moves the current record.
int CompararRegistros(TEstudi& e, const TIntegerList& claves, int a, int b, bool ascendente);

// Sorts records primero..ultimo by the keys, compared as CompararRegistros
// does; records with equal keys keep their order. Coded and numeric keys sort
// by radix passes, text keys by a merge sort. The selection flags stay in
// place. Out-of-range bounds are clipped; the current record stays. A key
// that is not a variable refuses the sort (false) before anything moves.
bool OrdenarRegistros(TEstudi& e, const TIntegerList& claves, int primero, int ultimo, bool ascendente);

// Puts record orden[k] at position k in every column the swap moves, for a
// permutation of 0..n-1 (n the record count); anything else changes nothing.
bool PermutarRegistros(TEstudi& e, const std::vector<int>& orden);

// Deletes every record whose flag is set (one pass over each column and the
// selection flags); the flags past the last record are ignored. Answers how
// many were deleted.
int BorrarRegistrosMarcados(TEstudi& e, const std::vector<std::uint8_t>& borrar);

// Deletes every record where the logical condition holds; a condition that does
// not compile, is not logical or fails while running deletes nothing. Record 0
// becomes current. Answers how many were deleted.
int BorrarRegistrosCondicion(TEstudi& e, const std::string& condicion);

// Appends every record of the other study, variable by position; variables the
// other study lacks get blank values, and the new records are selected.
bool AnadirRegistrosDe(TEstudi& e, const TEstudi& otro);

// Clears the selection flag of every record in the options' locked list.
void DeseleccionarRegistrosBloqueados(TEstudi& e);
