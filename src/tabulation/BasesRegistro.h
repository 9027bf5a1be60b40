#pragma once
// The study bases of the row and column records of the general tables and of
// the tables with statistics in cells. A record keeps its base's index from
// the definition on; the table library stores only the base's name and
// definition, cut, and a record read back finds its base by both.
#include <string>

#include "tabulation/RegistrosTabla.h"
#include "tabulation/Tabulacion.h"

// The study base of a stored record: the first whose name (without case) and
// definition, cut as stored, are the record's; -1 when none.
int BaseGuardada(const std::string& nombre, const std::string& definicion);

// The record takes the base (-1 none): its index, its name and its definition cut.
void FijarBaseRegistro(int base, int& indice, std::string& nombre, std::string& definicion);
template <class Registro>
void FijarBaseRegistro(Registro& r, int base) {
    FijarBaseRegistro(base, r.Base, r.NombreBase, r.DefinicionBase);
}
// The record read from a library finds its base again.
template <class Registro>
void ResolverBaseRegistro(Registro& r) {
    r.Base = r.NombreBase.empty() ? -1 : BaseGuardada(r.NombreBase, r.DefinicionBase);
}

// The first base of the entries that is gone or whose condition does not
// compile, as "No se encuentra la base" and its name; empty when all serve.
std::string BaseNoValida(const TListaTabula& entradas);
