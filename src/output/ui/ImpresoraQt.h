#pragma once
// The program's printer: the system's default one, or a PDF file when one is
// set (printing to a file, and the tests). Print jobs make their own printer
// object on their own thread from these settings.
#include <QString>
#include <memory>

class QPrinter;

// "" goes back to the system's printer.
void FijarArchivoImpresion(const QString& pdf);
QString ArchivoImpresion();
bool ImpresoraDeArchivo();
// A printer is installed, or a file is set.
bool HayImpresoras();
// A printer for the current settings at 300 dots per inch for files; null when there is none.
std::unique_ptr<QPrinter> CrearImpresora();
std::unique_ptr<QPrinter> CrearImpresora(const QString& archivo);
// The current printer's name with " on " as " en ".
QString NombreImpresora();
