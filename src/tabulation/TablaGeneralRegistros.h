#pragma once
// The bodies of the general tables in a table library record (what follows
// the kind byte and the title). Readers check every count, length and size
// against the bytes left and against the table's own layout, and leave the
// table without lists and sums when they refuse.
#include "platform/ByteStream.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

void EscribirCuerpo(ByteWriter& w, const TTabGenFil& t);
bool LeerCuerpo(ByteReader& r, TTabGenFil& t);
void EscribirCuerpo(ByteWriter& w, const TTabGenEstCel& t);
bool LeerCuerpo(ByteReader& r, TTabGenEstCel& t);
