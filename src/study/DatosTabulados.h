#pragma once
// A study's records as a table of tab-separated text: the variable names on
// the first line, then one line per record of display values.
#include <string>

class TEstudi;

// The file kind of tab-separated text; the other kinds are left alone.
inline constexpr int kTipoFicheroTabulado = 15;

// Writes every variable at every record. A tab inside a value is written as a
// blank so that the columns stay in place. False with the
// reason in *error (when given) when the file cannot be written; true for
// another kind, which writes nothing.
bool ExportarDatosTexto(const TEstudi& estudio, int tipo, const std::string& fichero,
                        std::string* error = nullptr);
// Appends one record per non-blank line after the first, fields taken by
// position, and selects every record. False with a message for a missing file
// and when a record cannot be added (the records read so far stay).
bool ImportarDatosTexto(TEstudi& estudio, const std::string& fichero, int tipo);
