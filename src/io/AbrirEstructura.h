#pragma once
// The roads by which a structure-definition text ("'VER 4.0'") becomes the
// current study: the Open command's and the structure editor's share the
// check before the study is emptied and the offer of the column data.
#include <functional>
#include <string>

class TAnaStr;

inline constexpr const char* kTextoEstructuraIncorrecta = "La estructura no es correcta.";

// The first line of the file, trimmed and upper-cased, is "'VER 4.0'"; false
// for any other file and for one that cannot be read.
bool EsTextoEstructura(const std::string& fichero);

// Checks the file's text first ("La estructura no es correcta." on an
// error), then empties the current study and builds it from the text with
// the analyser, whose target is the current study. False, the study as it
// was, when the check failed.
bool CrearEstudioDeTextoEstructura(TAnaStr& ana, const std::string& fichero);

// When the last run declared data columns, asks "¿ Desea cargar datos ?" and
// loads the file that pedir names (empty: none). True when records were loaded.
bool OfrecerDatosTextoEstructura(TAnaStr& ana, const std::function<std::string()>& pedir);
