#pragma once
// Opening a study file it did not just write: the first six bytes choose the
// reader.
#include <string>

class TEstudi;

// True when the study was read into estudio. A current-format file of either
// product goes to the current-format reader, which accepts only the running
// product's magic; any other file, or one that cannot be opened, is refused
// (false). No message is shown here.
bool AbrirFichero(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso);
