#pragma once
// Access databases (.mdb, .accdb) through mdbtools: the user tables (none of
// the "MSys" ones) and one of them read row by row. Every date column is a
// date and time; OLE objects and binary columns are of no importable kind.
#include <memory>
#include <string>
#include <vector>

#include "io/LectorTabla.h"

// The user tables' names; false with the reason when the file does not open.
bool TablasMdb(const std::string& fichero, std::vector<std::string>& tablas, std::string& motivo);
// Null with the reason when the table cannot be read.
std::unique_ptr<LectorTabla> AbrirTablaMdb(const std::string& fichero, const std::string& tabla, std::string& motivo);
