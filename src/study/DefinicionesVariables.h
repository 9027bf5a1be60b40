#pragma once
// A variable's whole definition (no data) as a block of "key=value" lines
// opened by the marker "@QTVVAR" and closed by "FIN=", and the reading of such
// a block into a new variable of a study.
#include <string>

class TEstudi;

inline constexpr const char* kMarcaDefinicion = "@QTVVAR";

// The block of the variable at the index, every line ended by CR LF; empty out
// of range.
std::string CopiarVariablesTexto(const TEstudi& estudio, int indice);

// Reads the first block of the text into a new variable of the study. False
// for a text without the marker, a block without a name or a known type (then
// nothing is created), and a number key whose value is no whole number (the
// variable created so far stays). existia tells whether the block's name was
// taken (the new variable then got another); nombre is the block's name.
bool PegarVariablesTexto(TEstudi& estudio, const std::string& texto, bool& existia, std::string& nombre);
