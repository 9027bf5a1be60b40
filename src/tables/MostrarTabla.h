#pragma once
// How a finished general table reaches its window. The interface installs
// the opener when it starts; a run without interface has none, and the
// caller then stores or frees the table itself.
//
// Ownership: the table is made with new. When MostrarTablaGeneral answers
// true a window holds it (its use count) and frees it with
// TTabulacion::Destruir when the last window on it closes; the caller must
// not free it. When it answers false nothing holds the table.
#include <functional>

class TTabulacion;

using AbridorTablaGeneral = std::function<bool(TTabulacion* tabla)>;

// Installs (or, with an empty function, removes) the opener.
void InstalarAbridorTablaGeneral(AbridorTablaGeneral abridor);
// Opens the table in a new general tabulation window; false without an
// interface or without a table.
bool MostrarTablaGeneral(TTabulacion* tabla);
