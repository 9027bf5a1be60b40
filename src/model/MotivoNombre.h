#pragma once
// Why a text cannot be a variable's name (TVariable::NombreValido refuses it):
// its length (1 to 20 characters before trimming), its first character, the
// first character a name cannot hold, or a word of the formula language. The
// text is judged on its Windows-1252 characters, so "Ñ" and "Ç" are one each.
#include <string>

// The reason, translated; empty for a valid name.
std::string MotivoNombreNoValido(const std::string& texto);
