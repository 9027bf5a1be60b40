#pragma once
// The bodies of the general tables in a table library record (what follows
// the kind byte and the title). Readers check every count, length and size
// against the bytes left and against the table's own layout, and leave the
// table without lists and sums when they refuse.
#include <string>

#include "platform/ByteStream.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

void EscribirCuerpo(ByteWriter& w, const TTabGenFil& t);
bool LeerCuerpo(ByteReader& r, TTabGenFil& t);
void EscribirCuerpo(ByteWriter& w, const TTabGenEstFil& t);
bool LeerCuerpo(ByteReader& r, TTabGenEstFil& t);
void EscribirCuerpo(ByteWriter& w, const TTabGenEstCol& t);
bool LeerCuerpo(ByteReader& r, TTabGenEstCol& t);
void EscribirCuerpo(ByteWriter& w, const TTabGenEstCel& t);
bool LeerCuerpo(ByteReader& r, TTabGenEstCel& t);

// Appends the table to a library under the title as a record of its kind;
// false, after the library's message, when it could not.
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenFil& t);
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenEstFil& t);
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenEstCol& t);
bool GuardarTablaGeneral(const std::string& fichero, const std::string& titulo, const TTabGenEstCel& t);
// Fills a new table from a record's body (the reader after the title), whose
// title becomes the table's; false when the body is refused.
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenFil& t);
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenEstFil& t);
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenEstCol& t);
bool CargarTablaGeneral(ByteReader& r, const std::string& titulo, TTabGenEstCel& t);
