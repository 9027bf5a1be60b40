#pragma once
// A second study file read into a study the caller owns, outside the list of
// open studies: its formulas compile against it while it is read, and the
// current study stays current. No message is shown; false leaves the study
// empty.
#include <string>

class TEstudi;

// A study of either product, of the current or an older format.
bool LeerEstudioOrigen(TEstudi& estudio, const std::string& fichero);
// A current-format study of the running product only.
bool CargarEstudioOrigen(TEstudi& estudio, const std::string& fichero);

// The extension of a file name, from its last ".", in capitals; "" without one.
std::string ExtensionMayusculas(const std::string& fichero);
