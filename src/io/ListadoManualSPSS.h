#pragma once
// The manual SPSS road: a dictionary listing and a tab-separated data file
// with field names, both saved by hand from SPSS, become one study. The data
// go through the text import into a study of their own and are copied into
// the listing's variables matched by their names.
#include <string>
#include <vector>

class TEstudi;

// The versions offered for the listing: "<=10", "11" and "12" have the text
// layout, "13" and "14" the table layout.
const std::vector<std::string>& VersionesSPSS();
// What the user is asked to run in SPSS.
std::vector<std::string> SintaxisManualSPSS();

enum class ResultadoListado { Fallo, SoloEstructura, Completo };

// Reads the listing into estructura (emptied first) and, when the data file
// is there, appends its records. Each problem is shown; the structure built
// stays in estructura even when the data could not be added.
ResultadoListado ImportarListadoSPSS(TEstudi& estructura, int version, const std::string& ficheroEstructura,
                                     const std::string& ficheroDatos);

// Appends the records of datos to destino, each data column into the variable
// of the listing whose SPSS name (nombres, in study order) is the column's
// header field. Columns without a variable and variables without a column are
// reported, and so are values that do not fit their variable, with the file,
// line and column of the first one. False when nothing could be appended.
bool AnadirRegistrosPorNombre(TEstudi& destino, const std::vector<std::string>& nombres, const TEstudi& datos,
                              const std::vector<std::string>& columnas, const std::string& fichero);
