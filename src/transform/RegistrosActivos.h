#pragma once
// The active records where a condition holds, first to last, for the passes
// that write a value record by record under an optional condition.
#include <string>
#include <vector>

class TEstudi;

// Every active record with no condition; none, compila false, when the
// condition does not compile now.
std::vector<int> RegistrosActivos(TEstudi& estudio, const std::string& condicion, bool& compila);
