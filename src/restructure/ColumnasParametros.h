#pragma once
// The list of variables headed "Variables de columnas" that the settings
// texts of several restructuring dialogs share.
#include <string>

class LectorParametros;

inline constexpr const char* kVariablesColumnas = "Variables de columnas";

// The next non-empty line must be "Variables de columnas"; otherwise "No se
// encuentran las variables de columnas" is shown under titulo.
bool LeerCabeceraColumnas(LectorParametros& lector, const std::string& titulo);
// The next line of the list, trimmed; false at the empty line that ends it
// or at the end of the text.
bool LeerNombreColumna(LectorParametros& lector, std::string& nombre);
// The study's index of the name, or -1 after "No se ha encontrado la variable
// de columna" and the name under titulo.
int VariableDeColumna(const std::string& nombre, const std::string& titulo);
