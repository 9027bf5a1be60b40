#pragma once
// The entry sections of the table dialogs' definition texts: a variable
// name per entry, its " E=" line of statistic codes and its base lines.
// Writing the entries, and reading a section up to the line that closes it,
// where a variable or base the study lacks is named and skipped, a code no
// entry takes is named and left out, and the rest is kept.
#include <functional>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "tabulation/Tabulacion.h"

inline constexpr const char* kPrefijoEstadisticos = " E=";
inline constexpr const char* kVariablesColumnas = "Variables de columnas";
inline constexpr const char* kVariablesFilas = "Variables de filas";
inline constexpr const char* kVariablesCeldas = "Variables de celdas";
// The within-group statistic of an entry of the group tabulation (0 to 3).
inline constexpr const char* kPrefijoIntra = " I=";

// Writes " E=" and the codes, separated by the list separator.
void EscribirCodigos(EscritorParametros& e, const TIntegerList& codigos);
// Each entry: its name, its " E=" line when it has codes, its " I=" line
// when it has a within-group statistic, and, with conBases, its base lines
// and page break.
void EscribirEntradas(EscritorParametros& e, const TListaTabula& entradas, bool conBases);

// The column and row sections, each after an empty line, then an empty
// line and the title of the cell section, whose entries the caller writes.
void EscribirColumnasYFilas(EscritorParametros& e, const TListaTabula& columnas, bool basesColumnas,
                            const TListaTabula& filas);

// A definition read from a file (false when it cannot be opened, said under
// titulo) or from a text in memory, by leer, which names the source in its
// messages.
using LectorDefinicion = std::function<bool(LectorParametros& l, const std::string& nombre)>;
bool LeerFicheroDefinicion(const std::string& fichero, const std::string& titulo, const LectorDefinicion& leer);
bool LeerTextoComoDefinicion(const std::string& texto, const std::string& nombre, const LectorDefinicion& leer);

// The entry points of a definition text, for a class D that writes it
// (Escritor), reads it (Leer) and names its messages (Titulo).
template <class D>
class TextoDefinicion {
public:
    // The definition text.
    std::string Texto() const { return Propia().Escritor().Texto(); }
    // Writes the text; false after "No se puede crear el archivo".
    bool GuardarDefinicion(const std::string& fichero) const {
        return !Propia().Escritor().Guardar(fichero, Propia().Titulo()).empty();
    }
    // Reads a text of this kind; false after the message that stopped it
    // (what was read before the stop stays).
    bool LeerDefinicion(const std::string& fichero) { return LeerFicheroDefinicion(fichero, Propia().Titulo(), Lector()); }
    bool LeerTextoDefinicion(const std::string& texto, const std::string& nombre) {
        return LeerTextoComoDefinicion(texto, nombre, Lector());
    }

private:
    const D& Propia() const { return static_cast<const D&>(*this); }
    LectorDefinicion Lector() {
        return [this](LectorParametros& l, const std::string& f) { return static_cast<D&>(*this).Leer(l, f); };
    }
};

// The variable type of a study variable (0 when there is none).
int TipoDeVariableEstudio(int indice);
// Appends the codes of a " E=" line that valido takes; a code it refuses is
// reported (naming the code and the variable) and left out.
void AnadirCodigosDeLinea(const std::string& linea, bool (*valido)(int), int variable, TIntegerList& destino,
                          const std::string& titulo);
// Writes the " I=" line of a within-group statistic (none for -1).
void EscribirIntra(EscritorParametros& e, int tipo);
// The within-group statistic of an " I=" line; -1 when it holds none of 0 to 3.
int IntraDeLinea(const std::string& linea);

struct ReglasSeccion {
    // The message for a name the study lacks, before the name.
    const char* noEncontrada = "";
    // " E=" lines are read (for the variable types tipoConEstadisticos takes).
    bool estadisticos = true;
    bool (*tipoConEstadisticos)(int tipo) = nullptr;
    bool (*codigoValido)(int codigo) = nullptr;
    // Other lines beginning with a blank name bases; else they are ignored.
    bool bases = true;
    // Lines beginning with "*" are page breaks; else they name variables.
    bool saltos = true;
    // " I=" lines give the entry its within-group statistic; else they are
    // read as any other line beginning with a blank.
    bool intra = false;
    // The caption of an entry added.
    std::function<std::string(const TItemTabula&)> rotulo;
};

// One section, line by line; an entry is added when the next name comes or
// the section ends (base -1 when it read none). A variable the list held
// before the section is skipped; one named twice in it gives two entries.
class LectorSeccion {
public:
    LectorSeccion(TListaTabula& lista, ReglasSeccion reglas, const std::string& titulo);
    void Linea(const std::string& linea);
    void Terminar();

private:
    void Variable(const std::string& linea);
    void Base(const std::string& nombre);

    TListaTabula& lista_;
    ReglasSeccion reglas_;
    const std::string& titulo_;
    std::vector<int> previas_;
    TItemTabula item_;
    bool pendiente_ = false;
};

// Reads the section up to the line fin (to the end of the text when fin is
// null); false when the text ended first.
bool LeerSeccion(LectorParametros& l, LectorSeccion& seccion, const char* fin);
bool AlgunaConEstadisticos(const TListaTabula& lista);
