#pragma once
// The lexer's keyword lookup, for the variable-name compiler.
#include <string_view>

// What EsIdentificador answers for the Windows-1252 bytes of a variable name
// as the name compiler reads it ("$" or A to Z, then "$", digits, A to Z,
// "_", "Ç", "Ñ"), without scanning it: every such text is one token.
bool EsNombreIdentificador(std::string_view bytes);
