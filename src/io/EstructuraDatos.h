#pragma once
// The structure of a study as a study of its own: one record per variable,
// alphanumeric columns Nombre, Tipo, Texto1, Alias, CodVal, TamCamGra, the
// checks, the jumps (VarSaltoK, SaltoK) and the filters (VarFiltroK,
// FiltroK). Read back, it creates the variables it describes; its cells may
// name other records' variables through the wildcard "<#NVAR+k#>".
#include <string>
#include <vector>

// Writes the table study of the current study to the file; false when it
// cannot be saved (the save reports why).
bool ExportarEstructuraDatos(const std::string& fichero);

// Reads a table study and creates its variables in the current study (first
// emptied when nuevo). False, with nothing changed, when the file cannot be
// read or lacks the Nombre or Tipo column. Checks, jumps and filters that do
// not compile are listed at the end ("errores") and the rest goes on.
bool ImportarEstructuraDatos(const std::string& fichero, bool nuevo);

// The cell with its wildcard (from "<#" to "#>", holding "NVAR" and maybe a
// signed offset k) replaced by the name of the record k records away, empty
// past the last; false, the cell unchanged, when that falls before the first.
bool SustituirComodin(std::string& celda, int registro, const std::vector<std::string>& nombres);
