#pragma once
// Text exports of a general table: the grid as tab-separated lines, one file
// per figure (counts, vertical, horizontal and total percentages) or all in
// one, and the semicolon table for the outside program Ovidan (".inf").
// Files are written whole under a temporary name and put in place, so a
// failed export leaves the old file as it was; "appending" rewrites the old
// text followed by the new.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "tables/VistaTabla.h"

class TTabulacion;

// One line per grid row and one more, each cell after its prefix (at most
// 1000 characters) with CR as a blank, a tab after every cell and after the
// last column one empty field more; header cells also lose their LF.
std::string EscribirRejillaTexto(const RejillaTexto& rejilla);

// The same for the windows whose cells break lines: in the header rows every
// line break (CR) is deleted; in the body it becomes a blank in the fixed
// columns and is deleted in the others.
std::string TextoRejillaSinSaltos(const RejillaTexto& rejilla);

// The ".inf" table with the separator (";" when empty). A separator, CR, LF
// or TAB inside a field becomes a blank; every line loses its last character.
std::string TablaInf(TTabulacion& tabla, const std::string& separador);

// A title as one safe file-name component: "/", "\", NUL and control
// characters become "_"; empty for an empty name, "." and "..".
std::string ComponenteFichero(const std::string& titulo);

// The export modes of "Exportar a Ascii": bit 1 one file per window, bit 2
// one file per figure.
inline constexpr int kExportarPorVentanas = 1;
inline constexpr int kExportarPorFiguras = 2;
inline constexpr int kExportacionCancelada = -1;
// The mode of the last use of "Guardar tablas ....", program-wide: 0 until
// it is first accepted, kExportacionCancelada after "Cancelar".
int& ModoExportacionVentanas();

// The base names of the text export of windows with these captions (the
// main window's " - [n]" included) in the folder: the caption's text after
// its "#" when that makes a file name; otherwise "Tabla_nnn", the first
// number from 001 whose files (".txt" and the four figure files) do not
// exist and that no window before took. Without kExportarPorVentanas the
// windows without such a name share one.
std::vector<std::string> BasesExportacionVentanas(const std::string& carpeta, const std::vector<std::string>& titulos,
                                                  int modo);

// The one file of a window that writes all its grids together: base +
// ".txt", or + "_otros.txt" when the mode asks for a file per figure.
std::string FicheroExportacionOtros(const std::string& base, int modo);

struct ResultadoExportacion {
    bool correcto = true;
    std::string error;  // names the file that failed
};

// Writes the four figures of the table: base + "_abs.txt", "_ver.txt",
// "_hor.txt", "_tot.txt" with kExportarPorFiguras, else base + ".txt" with
// all four; each figure after the header line when conCabecera. Existing
// files are appended to when anadir, else replaced. The view is the
// window's; it is not changed.
ResultadoExportacion ExportarFiguras(TTabulacion& tabla, const VistaTabla& vista, const std::string& base, int modo,
                                     bool anadir, bool conCabecera, const std::string& cabecera);
// Writes the text to the file, after its old text when anadir.
ResultadoExportacion EscribirExportacion(const std::string& fichero, const std::string& texto, bool anadir);
// The default name of "Guardar ASCII" in the folder: "Tabla_001", or the
// first "Tabla_nnn" from 002 for which none of its figure files exists (the
// first figuras of "_abs", "_ver", "_hor", "_tot").
std::string NombreAsciiPorDefecto(const std::string& carpeta, int figuras = 4);
// "Guardar ASCII" to the chosen file: a ".txt" name writes the four figure
// files of the name without extension, ".inf" the Ovidan table with the
// separator, any other name the grid as the window shows it.
ResultadoExportacion GuardarAscii(TTabulacion& tabla, const VistaTabla& vista, const RejillaTexto& mostrada,
                                  const std::string& fichero, bool anadir, const std::string& separador);
// The name without its extension (a "." after the last "/").
std::string SinExtension(const std::string& fichero);
