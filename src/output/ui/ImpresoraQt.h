#pragma once
// The program's printer, chosen in this one place for every print (tables,
// results, variable lists, charts): the print file when one is set (the tests,
// printing to a file), else the printer the user picks for each print among
// the system's printers and the PDF printer that is always there (Qt's PDF
// output to a file the user names); without system printers the PDF printer
// is taken at once. Print jobs make their own printer object on their own thread from
// these settings.
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

// "" goes back to the system's printer.
void FijarArchivoImpresion(const QString& pdf);
QString ArchivoImpresion();
bool ImpresoraDeArchivo();
// A print file is set or a system printer is installed (the PDF printer aside).
bool HayImpresoras();
// Before each print: true when it has somewhere to go; without a print file
// the printer is asked ("Impresora") when the system has any, then the file
// of the PDF printer when that is the one, proposing nombre (the print's own
// name) or, without one, the last file; false means the user cancelled.
// While a macro runs without system printers nothing is asked: each print
// goes to a new PDF named after it beside the study (else the macro) and
// says so; a folder that takes no file stops the macro and gives false.
bool ElegirImpresora(QWidget* owner, const QString& nombre = {});
// Where the print chosen last goes: a PDF file, or "" for a system printer.
QString ArchivoDestino();
// The system printer the print chosen last goes to; "" when it goes to a file.
QString ImpresoraDestino();
// A printer for the current choice at 300 dots per inch for files; null when
// there is none.
std::unique_ptr<QPrinter> CrearImpresora();
// For a choice taken earlier (a queued job): the file, else the system printer.
std::unique_ptr<QPrinter> CrearImpresora(const QString& archivo, const QString& impresora);
// A printer that measures pages: the current one, or the PDF printer.
std::unique_ptr<QPrinter> CrearImpresoraMedidas();
// The current printer's name with " on " as " en "; "PDF" for the PDF printer.
QString NombreImpresora();
// "PDF".
QString NombreImpresoraPdf();
