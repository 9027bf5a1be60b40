#pragma once
// Variable libraries without their windows: telling the two kinds of ".qtl"
// file apart (a study file written by "Guardar variable", or the older
// "QTL1.0" library), the lines the library dialogs list, creating variables
// from library entries, copying variables out of a study-format library with
// the variables they depend on, and saving variables to a library file.
#include <functional>
#include <string>
#include <vector>

class TEstudi;
class TLibVar;
class TVariable;
struct TEntradaLibVar;

// What the library load asks of the interface: the entries chosen in the
// library file dialog (false when cancelled), and the copy dialog over a
// study-format library.
struct TDialogosLibreria {
    std::function<bool(const std::string& fichero, TLibVar& libreria, std::vector<int>& elegidas)> ElegirEntradas;
    std::function<void(TEstudi& libreria)> CopiarDeEstudio;
};

inline constexpr const char* kExtensionLibreria = ".qtl";
inline constexpr const char* kTituloLibreria = "Librería de variables";

enum class ClaseFicheroVariables { Otro, Estudio, Libreria };

// A study file of the running program's magic, an older library (its first
// length-prefixed text is "QTL1.0"), or anything else, unreadable files too.
ClaseFicheroVariables ClaseFichero(const std::string& fichero);

// A line of a library dialog's code list: a variable's name (cabecera) or a
// code's label and definition joined by a tab.
struct LineaCodigoLibreria {
    std::string texto;
    bool cabecera = false;
    int tipo = 0;  // the variable's type code, for its picture
};

// Name, tab, type name, tab, label.
std::string LineaEntradaLibreria(const TEntradaLibVar& entrada);
std::string LineaVariableLibreria(const TVariable& variable);
// The codes of the chosen entries (or variables), in list order, for those that have codes.
std::vector<LineaCodigoLibreria> CodigosEntradas(const TLibVar& libreria, const std::vector<int>& elegidas);
std::vector<LineaCodigoLibreria> CodigosVariables(const TEstudi& libreria, const std::vector<int>& elegidas);

// The type codes that an entry may create: those of the new-variable menu.
bool TipoCreable(int tipo);

// One new variable per chosen entry, in order, with the entry's name, type,
// label and codes. An entry whose type cannot be created is reported and
// skipped; a first variable of a calculated or generated type ends the load.
// Answers how many were created.
int CrearVariablesDeLibreria(TEstudi& e, const TLibVar& libreria, const std::vector<int>& elegidas);

// Removes the chosen entries from the library and rewrites its file after each.
bool BorrarEntradasLibreria(TLibVar& libreria, const std::string& fichero, std::vector<int> elegidas);

// Copies the chosen variables of a study-format library into the study, in
// order. An expression or synonym needs the variables it uses among those
// chosen before it; otherwise the copy stops there with a message (the ones
// copied stay). Copies that took another name are renamed in the copied
// formulas; then the study's formulas are compiled again. True when all were copied.
bool CopiarVariablesDeLibreria(TEstudi& e, TEstudi& libreria, const std::vector<int>& elegidas);

// The load of a library file through its dialogs; answers how many variables
// the study gained.
int CargarFicheroVariables(TEstudi& e, const std::string& fichero, const TDialogosLibreria& dialogos);

// Saves the listed variables to a study-format library (the extension becomes
// ".qtl"). An existing library gets only the variables whose names it does
// not hold; a file that cannot be read as a study library is never written
// over: that is reported and the answer is false.
bool GuardarVariablesEnLibreria(TEstudi& e, const std::vector<int>& lista, const std::string& fichero);
