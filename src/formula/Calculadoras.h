#pragma once
// What the logical and arithmetic calculators show, insert and accept, as
// plain functions over a study and texts; the dialogs only move them between
// their widgets. Lengths count Windows-1252 characters.
#include <optional>
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;

// The expression editors hold at most this many characters.
inline constexpr int kLongitudMaximaCalculadora = 1024;
// The help context of both calculators.
inline constexpr int kAyudaCalculadoras = 5;

// The study the calculators show: the current one; null when the workspace has none.
TEstudi* EstudioCalculadora();

// An item of the variable list: the name shown, the variable's label (its
// hint) and its index.
struct TElementoVariable {
    std::string nombre;
    std::string texto;
    int indice = -1;
};

// The study's variables in order, leaving out propia and every index in excluidas.
std::vector<TElementoVariable> VariablesCalculadora(const TEstudi& estudio, const TIntegerList& excluidas,
                                                    int propia = -1);
// One line per code of the variable: its label, a tab and, for a virtual
// variable, the 1-based code number, for any other its definition.
std::vector<std::string> LineasCodigos(const TEstudi& estudio, int variable);
// The part of a code line after the tab; empty without one.
std::string ParteCodigo(const std::string& linea);

// A name as inserted: between double quotes when it holds a blank.
std::string NombreInsertado(const std::string& nombre);
// A function signature up to and including its first "(" (whole without one).
std::string FuncionInsertada(const std::string& firma);
// Names of the variables joined by ";", each as NombreInsertado.
std::string VariablesInsertadas(const std::vector<std::string>& nombres);
// name=(c1;c2…) with the codes joined by the list separator and quoted for
// dates and times (data types 6 and 7); empty without codes.
std::string CodigosInsertados(const std::string& nombre, int tipoDato, const std::vector<std::string>& definiciones,
                              char separadorLista);
// True when texto can take insercion within the editor's maximum.
bool CabeEnCalculadora(const std::string& texto, const std::string& insercion);
// The text cut to the editor's maximum.
std::string RecortarACalculadora(const std::string& texto);

// A keypad key.
struct TTeclaCalculadora {
    const char* nombre;  // the button's name
    std::string texto;   // caption and insertion
};
// Keys in keypad order; logico adds the comparisons, the quote and "_". The
// keywords Y, O and NO are those of the interface language.
std::vector<TTeclaCalculadora> TeclasCalculadora(bool logico);

// A refusal of "&Aceptar": the message and its caption.
struct TRechazoCalculadora {
    std::string texto;
    std::string titulo;
};
// What the compiler reports first for a calculator's text, for the refusal's
// second line: the unknown variable's name and position, or the position and
// the message of the error; empty when the text compiles.
std::string DetalleCompilacion(const std::string& texto);
// The logical calculator's check: with validar set the text must compile and
// run on the current record as a logical expression; a text that does not
// compile is refused with that detail under the message.
std::optional<TRechazoCalculadora> ComprobarExpresionLogica(const std::string& texto, bool validar);
// The arithmetic calculator's check: "RESULT:=" + text + ";" must compile, run
// on the current record and not be logical, and name none of prohibidas.
std::optional<TRechazoCalculadora> ComprobarExpresionAritmetica(const std::string& texto,
                                                               const std::vector<std::string>& prohibidas);
// True when a name occurs in the text as a substring, regardless of case.
bool ContieneVariablePropia(const std::string& texto, const std::vector<std::string>& nombres);
// The names of the variable being defined and of the shared exclusion list.
std::vector<std::string> NombresProhibidos(const TEstudi& estudio, const TIntegerList& excluidas, int propia);

// Colours of the formula editor.
enum class ColorFormula { Negro, Azul, Rojo, Granate, Verde };
// A coloured stretch: 0-based character indices [inicio, fin).
struct TTramoColor {
    int inicio = 0;
    int fin = 0;
    ColorFormula color = ColorFormula::Negro;
};
// The tokens of the text, coloured: identifiers blue; numbers, dates and times
// red; ranges maroon; quoted texts blue when they name a variable of the
// study (none: never), else green; anything else black.
std::vector<TTramoColor> ColorearFormula(const std::string& texto, const TEstudi* estudio);

// A stored compiled expression as the compiled-code window shows it.
struct TListadoCompilado {
    std::string fuente;
    std::vector<std::string> lineas;
};
// Reads the source from the start of the stream and loads the stream into a
// compiler of its own bound to the study; a damaged stream gives what could
// be read.
TListadoCompilado ListadoCompilado(const std::string& compilado, TEstudi* estudio);
// Every variable of the study as "index.- name".
std::vector<std::string> VariablesNumeradas(const TEstudi& estudio);
