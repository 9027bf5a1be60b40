#pragma once
// The "Variables de columnas" section that several restructuring settings
// texts share: its title line, then one variable name a line up to an empty
// line; a "Variables de filas" line is passed over and a name the study
// lacks is said ("No se ha encontrado la variable de columna") and dropped.
#include <string>
#include <vector>

class LectorParametros;

inline constexpr const char* kSeccionVariablesColumnas = "Variables de columnas";

// The title, then the names; false, after its message, without the title.
bool LeerSeccionColumnas(LectorParametros& lector, const std::string& titulo, std::vector<std::string>& nombres);
// The names alone, appended, up to an empty line or the end.
void LeerNombresColumnas(LectorParametros& lector, const std::string& titulo, std::vector<std::string>& nombres);
