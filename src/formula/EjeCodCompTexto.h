#pragma once
// Text work of the executor on UTF-8 texts, counting Windows-1252 characters
// (one per code point): wildcard matching, substrings and the 150-character cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace ejecuta {

// Identical texts match. Otherwise exactly one of the two may hold wildcards:
// "?" stands for one character (same length required) and the first "*" for
// the rest, at least one character when more of the pattern follows it. Two
// texts that both hold wildcards never match.
bool CoincideComodin(std::string_view a, std::string_view b);

// hasta - desde + 1 characters of texto from the 1-based position desde (a
// position below 1 starts at the first; past the end there are fewer).
void Subcadena(std::string_view texto, int desde, int hasta, std::string& destino);

// Cuts the text to at most n characters, in place.
void Cortar(std::string& texto, std::size_t n);

}  // namespace ejecuta
