#pragma once
// What dividing, combining, binarising and grouping share: the multiple
// variables of the study and the section "Variables de columnas" of their
// settings texts.
#include <string>
#include <vector>

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kSeccionColumnas = "Variables de columnas";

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
