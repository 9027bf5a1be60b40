#pragma once
// The macro interpreter. A macro file runs its blocks and command lines in
// file order; a block that a "CALL" of the file names runs only when called
// (so a library whose last block calls the others runs once), and a call
// returns to the line after it. Each step goes to its dialog through the
// registry (macros/RegistroDialogos.h): the dialog is created unshown, reads
// the step, accepts, and the structure is released. An execution file
// (".eje") lists macro files, one per line, relative to its folder. A failure
// stops the run with a message naming the file, the line and the step; the
// study stays as the last good step left it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kTituloEjecutarMacro = "Ejecutar macro";
inline constexpr const char* kExtensionEjecucion = ".eje";
inline constexpr const char* kCabeceraExportarExcel = "EXPORTAR EXCEL";
// Lines of a step that the interpreter answers before the dialog reads it.
inline constexpr const char* kPreguntaVariable = "?V";
inline constexpr const char* kPreguntaVariables = "?VS";

// What the interpreter asks of the windows; each part installs its own. A
// post-action that nothing installed stops the macro.
struct ServiciosMacro {
    // The picker for "?V" (one variable) and "?VS" (several): the chosen
    // names, or no value when cancelled.
    std::function<std::optional<std::vector<std::string>>(bool varias)> elegirVariables;
    // Acts on the last table window (or chart window) with a word of
    // PalabrasAccionVentana; "" when done, else why not (a text to translate).
    std::function<std::string(const std::string& palabra)> accionVentana;
    // The "EXPORTAR EXCEL" block of the last table window, from a step file;
    // null when done, else why not.
    std::function<const char*(const std::string& fichero)> exportarExcel;
    // "ABRIR INFORME": loads a text file as the results document; false when it could not.
    std::function<bool(const std::string& fichero)> abrirInforme;
};
ServiciosMacro& ServiciosMacroActuales();

struct ResultadoMacro {
    bool completa = true;
    int pasos = 0;        // dialog steps run
    bool salir = false;   // the file asked the program to end ("SALIR")
    std::string fichero;  // where it stopped
    int linea = 0;
    std::string paso;
    std::string motivo;
};

// Runs a macro file or an execution file with the macro-running flag on.
// A stop is shown under "Ejecutar macro" and returned.
ResultadoMacro EjecutarMacro(const std::string& fichero);
// The file given to the EjecutarMacro running now; "" when none runs.
const std::string& MacroEnCurso();
// Work inside a step or post-action that cannot go on (a print with nowhere
// to go) stops the running macro after it, with this reason (translated).
void DetenerMacro(const std::string& motivo);
// The text of a stop.
std::string MensajeParada(const ResultadoMacro& r);
