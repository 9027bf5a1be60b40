#pragma once
// Paradox tables (.db, versions 3 to 7) read from their bytes: the header's
// fields and names checked within the header, the chain of data blocks
// followed once on opening (a chain that loops or leaves the file refuses
// the table), then each row read from its block. Texts are decoded by the
// table's code page (Windows-1252 unless it names 437 or 850).
#include <memory>
#include <string>

#include "io/LectorTabla.h"

// Null with the reason when the file cannot be read as a Paradox table.
std::unique_ptr<LectorTabla> AbrirTablaParadox(const std::string& fichero, std::string& motivo);
