#pragma once
// Opening a study file it did not just write: the first six bytes choose the
// reader.
#include <string>

class TEstudi;

// True when the study was read into estudio. A current-format file of either
// product goes to the current-format reader and any other file to the
// version-1 reader; each accepts only the running product's magics. A file
// that cannot be opened, or an error inside a reader, gives false. No message
// is shown here (the readers show their own).
bool AbrirFichero(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso);
