#pragma once
// What dividing, combining, binarising and grouping share: free names for
// the variables made per code or position, which keep a separator before
// their counter so that "S_1" taken gives "S_1_1" and never "S_11" (which
// reads as code 11), and the section "Variables de columnas" of their
// settings texts.
#include <string>
#include <vector>

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kSeccionColumnas = "Variables de columnas";

// The name itself when no variable has it, else the first free of name + "_1", name + "_2", ...
std::string NombreLibreSeparado(const std::string& nombre);


// The multiple variables of the current study, in study order.
std::vector<int> VariablesMultiples();

// Every name has a variable in the current study.
bool ExistenTodas(const std::vector<std::string>& nombres);

// The section and its names, closed by an empty line.
void EscribirColumnas(EscritorParametros& e, const std::vector<std::string>& nombres);
// The next non-empty line must be the section's title ("No se encuentran las
// variables de columnas" under titulo otherwise, false); then the names up to
// an empty line: "Variables de filas" is passed over, a name the study lacks
// is reported ("No se ha encontrado la variable de columna") and skipped.
bool LeerColumnas(LectorParametros& l, const std::string& titulo, std::vector<std::string>& nombres);
