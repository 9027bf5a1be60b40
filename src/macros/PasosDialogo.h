#pragma once
// What an accepted dialog leaves behind, each at the point of its accept that
// its description gives: the macro step while a macro is recorded, the
// repeat-last file in the calculation-centre mode, and the history entry.
// The dialog hands over its settings text (EscritorParametros::Texto).
#include <string>

// While a macro is recorded: the text goes to a step file of its own in the
// temporary folder ("~macro1974.txt", numbered when taken), into the library
// under the keyword, and the file is deleted.
void GrabarPasoDialogo(const std::string& texto, const std::string& palabra);

// In the calculation-centre mode: replaces the repeat-last file of that name
// ("~macroCalVar.txt") in the temporary folder with the text.
void EscribirFicheroRepeticion(const std::string& nombre, const std::string& texto);
// The path of a repeat-last file when it exists ("Repetir anterior"), else "".
// Given a header, only a file whose first line begins with it: the file that
// another dialog shares was not last written by this one.
std::string FicheroRepeticion(const std::string& nombre, const std::string& cabecera = {});

// Unless macro files run or the history replays, and only while the history
// is on: the text goes to NombreFicheroAccion(titulo); an entry of the same
// lines for the current study makes it go again; otherwise the entry is added
// with the code, "11#" + path and the caption. True when an entry was added.
bool AgregarAccionDialogo(int codigo, const std::string& titulo, const std::string& texto);
