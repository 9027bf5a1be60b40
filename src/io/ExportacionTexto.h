#pragma once
// The text file export of the selected records of the current study:
// delimited by a separator or in fixed-width columns, optionally after a line
// of names, text values quoted, a multiple-response variable as one 0/1
// column per code. Written as UTF-8 (the DOS code page when asked), LF line
// ends, to a temporary name put in place only when complete.
#include <string>

class TEstudi;

inline constexpr const char* kTituloExportacionTexto = "Exportación de fichero de texto";

struct OpcionesExportacionTexto {
    std::string fichero;
    bool msdos = false;
    bool nombres = true;
    char comillas = '"';  // '"', '\'' or 0 for none
    std::string separador = "\t";  // one character; ignored with a fixed width
    bool tamanoFijo = false;
    int tamFijo = 8;
};

// How a field is quoted: as asked, also when it holds the separator, or never
// (the 0/1 columns of a multiple-response variable, joined by the separator).
enum class Comillas { No, Si, Nunca };

// Appends a field and its separator, or its fixed-width cell. A quoted text
// doubles the quotes inside it; a text that holds the separator is quoted
// unless told never (in double quotes when no quote is chosen), so that it
// stays one field.
void AnadirCampoTexto(std::string& linea, const std::string& texto, Comillas comillas,
                      const OpcionesExportacionTexto& o);

// The names of the exported columns, one line without its end.
std::string LineaNombresTexto(const TEstudi& e, const OpcionesExportacionTexto& o);

// Writes the selected records of the study, which must be the current one.
// False, with the message shown, when the file cannot be written; the old
// file then stays as it was.
bool ExportarTexto(TEstudi& e, const OpcionesExportacionTexto& o);

// The dialog's Aceptar: with a fixed width the warning (No stops) and the
// width typed, which must be a whole number; a selection with records; then
// the export. False keeps the dialog open.
bool AceptarExportacionTexto(TEstudi& e, OpcionesExportacionTexto o, const std::string& tamFijo);
