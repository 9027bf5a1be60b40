#pragma once
// The records a map selection looks at: the selected records where a
// condition holds, the condition compiled once and run over them; with no
// record selected, the current record alone (the walk over the selection
// starts where the first selected record would be and leaves the current
// record as it was).
#include <string>
#include <vector>

// False when the condition does not compile as a logical condition.
bool RegistrosQueCumplen(const std::string& condicion, std::vector<int>& registros);
