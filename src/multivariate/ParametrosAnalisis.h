#pragma once
// What the settings readers and variable lists of the multivariate dialogs
// share: the list of the study's variables a dialog offers, the section
// "Variables de columnas" (its title line, then one name a line up to an
// empty one; "Variables de filas" passed over; a name the study lacks said
// with the dialog's message and left out; each variable once), and a line
// that must be a whole number ("'x' no es un valor entero válido" ends the
// reading otherwise).
#include <functional>
#include <string>
#include <vector>

class LectorParametros;
class TVariable;

// The study's variables that the test accepts, in study order.
std::vector<int> VariablesAnalizables(const std::function<bool(const TVariable&)>& acepta);
// Types 3, 4 and 13, and types 1, 2 and 14 with codes, in study order.
std::vector<int> VariablesNumericasOCodificadas();

// The title line of the section; false after "No se encuentran las variables de columnas".
bool LeerTituloColumnas(LectorParametros& l, const std::string& titulo);
// The names up to the empty line.
std::vector<int> LeerVariablesLista(LectorParametros& l, const std::string& noEncontrada, const std::string& titulo);
// The opening of a text: its header (rechazo otherwise), the dialog's reset,
// then the section's title and its names ("No se ha encontrado la variable
// de columna" for a name the study lacks).
bool LeerInicioColumnas(LectorParametros& l, const std::string& cabecera, const std::string& rechazo,
                        const std::string& titulo, const std::function<void()>& restablecer,
                        std::vector<int>& variables);
// The next line as a whole number; no line leaves the value as it was.
bool LeerEnteroParametro(LectorParametros& l, const std::string& titulo, int& valor);
