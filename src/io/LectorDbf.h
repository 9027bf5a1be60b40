#pragma once
// dBase tables (.dbf) through shapelib, their header checked first so that a
// file whose header lies about its sizes is refused before it is read. The
// code page comes from the .cpg file beside the table or the header's
// language byte (Windows-1252 unless either says UTF-8 or 850).
#include <memory>
#include <string>

#include "io/LectorTabla.h"

// Null with the reason when the file cannot be read as a dBase table.
std::unique_ptr<LectorTabla> AbrirTablaDbf(const std::string& fichero, std::string& motivo);
