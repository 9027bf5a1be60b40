#pragma once
// Macro files. A library (".mac") holds named blocks: a line beginning
// "<MACRO" and the name opens one, a line beginning "</MACRO" closes it.
// A block holds either one dialog step (a settings text) or macro commands,
// one per line ("CALL" + name, the words that act on the last table window,
// "ABRIR INFORME" + file, "SALIR"). Non-empty lines outside the blocks are
// commands too. A file without blocks whose first line is no command is one
// step: a settings text saved by a dialog runs as it stands.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kAbreMacro = "<MACRO";
inline constexpr const char* kCierraMacro = "</MACRO";

struct BloqueMacro {
    std::string nombre;
    int linea = 0;  // of its "<MACRO" line, from 1
    std::vector<std::string> lineas;
};

// One thing the file runs, in file order: a block or a command line.
struct ElementoMacro {
    int bloque = -1;  // index into the blocks, or -1 for a command line
    std::string orden;
    int linea = 0;
};

struct LibreriaMacros {
    std::vector<BloqueMacro> bloques;
    std::vector<ElementoMacro> elementos;
    // Why the file cannot run, and the line; empty when it reads whole.
    std::string error;
    int lineaError = 0;
    std::string bloqueError;

    // The block of a name (exact), or -1.
    int Bloque(std::string_view nombre) const;
};

// The name on an opening line: after "<MACRO", trimmed, without a closing ">".
std::string NombreBloque(std::string_view linea);
bool EsAperturaBloque(std::string_view linea);
bool EsCierreBloque(std::string_view linea);

LibreriaMacros LeerLibreriaMacros(const std::vector<std::string>& lineas);

// The macro commands, by their upper-cased first word.
enum class OrdenMacro { Ninguna, Llamar, AccionVentana, AbrirInforme, Salir };
struct OrdenLeida {
    OrdenMacro orden = OrdenMacro::Ninguna;
    std::string argumento;  // the block called, the file, or the upper-cased window word
};
OrdenLeida LeerOrdenMacro(std::string_view linea);

// The words that act on the last table window after a step ("CLOSE", "PRINT", ...).
const std::vector<std::string>& PalabrasAccionVentana();
