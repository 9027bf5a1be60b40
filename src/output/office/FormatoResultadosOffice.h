#pragma once
// What the results' Word and Excel operations share: colours given as
// COLORREF values and the table styles standing in for "Office" "TableFormat".
#include <cstdint>
#include <string>

#include "platform/FuncionInstalada.h"

// The RGB value (red in the high byte) of a COLORREF (red in the low byte);
// a system colour (high byte set) counts as black.
std::uint32_t RgbDeColorref(std::int32_t color);
// "RRGGBB" of the same.
std::string HexDeColorref(std::int32_t color);

// The Word table look that a "TableFormat" number asks for.
enum class EstiloTablaWord { Simple, Lineas, Cuadricula, Lista };
// The number of "Office" "TableFormat"; 0 when it is no number.
int FormatoTablaConfigurado();
// The families of the number (Word's table formats): 0 and unknown numbers
// plain; 1-3 simple lines; 4-7 classic, 16-23 grid, 32-34 3D and 40-42 web a
// grid; 8-15 colourful and columns, 24-31 lists and 35-39 the others a list
// with a shaded heading row.
EstiloTablaWord EstiloDeFormatoTabla(int formato);
// The style id in the document's styles ("" for plain).
const char* IdEstiloTabla(EstiloTablaWord estilo);

// Puts a text on the clipboard; the interface installs it.
FuncionInstalada<bool(const std::string&)>& TextoAlPortapapeles();
