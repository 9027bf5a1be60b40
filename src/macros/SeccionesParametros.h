#pragma once
// Sections of the settings texts of the analysis and restructuring dialogs:
// a title line, then one variable name a line up to an empty line or the
// end of the text. The title of the next list met inside a list (the stray
// "Variables de filas" the writers of some dialogs leave) is passed over; a
// name the study lacks is reported and skipped. Index lines are integers
// within the range the dialog allows.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class LectorParametros;

inline constexpr const char* kTextoVariablesColumnas = "Variables de columnas";
inline constexpr const char* kTextoVariablesFilas = "Variables de filas";
// Written so by the dialogs that leave it.
inline constexpr const char* kTextoVariablesIndepedientes = "Variables indepedientes";
inline constexpr const char* kTextoSinVariableColumna = "No se ha encontrado la variable de columna";
inline constexpr const char* kTextoSinVariableIndependiente = "No se ha encontrado la variable independiente";

// The next non-empty line must be the section's title; otherwise rechazo is
// shown (MostrarError) under the caption and the answer is false.
bool LeerTituloSeccion(LectorParametros& lector, std::string_view seccion, const std::string& rechazo,
                       const std::string& titulo);

// The study's indices of the names up to the first empty line (trailing
// blanks removed) or the end; lines equal to one of saltar are passed over;
// an unknown name gives the information box (mensaje translated) + " " +
// name under the caption and is skipped.
std::vector<int> LeerSeccionVariables(LectorParametros& lector, const std::string& mensaje, const std::string& titulo,
                                      std::initializer_list<std::string_view> saltar = {kTextoVariablesFilas});

// The next line as a whole integer within [minimo, maximo]; false, with
// valor unchanged, for a missing line, another text or a value outside.
bool LeerEnteroAcotado(LectorParametros& lector, int minimo, int maximo, int& valor);
