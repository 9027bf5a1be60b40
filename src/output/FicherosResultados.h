#pragma once
// The results saved as an HTML page (with copies of its pictures beside it)
// or as a report file that holds the text and the pictures' bytes, and read
// back. Report layout: "QTVIN1", a 30-byte title, the picture count and the
// text length as "%10d" texts, the text (Windows-1252, other characters as
// numeric references), then per picture its 20-byte base name, its size as
// "%10d" and its bytes; the older "QTVINF" has 4-, 5- and 4-character numbers.
// Every length is checked against the bytes left.
#include <string>
#include <string_view>
#include <vector>

#include "output/DocumentoResultados.h"

enum class ErrorInforme { Ninguno, NoEsInforme, Danado };

struct InformeLeido {
    ErrorInforme error = ErrorInforme::Ninguno;
    std::string texto;
    std::vector<std::string> nombres;  // as stored
    std::vector<std::string> datos;
};

// The report's bytes for a document, its pictures in the order the text shows them.
std::string BytesInforme(const DocumentoResultados& documento, std::string_view titulo);
InformeLeido LeerInforme(std::string_view bytes);

// The references of the text's pictures, in document order: the path of each
// "<img src=" up to its closing quote, trailing blanks dropped.
std::vector<std::string> ReferenciasImagenes(std::string_view texto);
// The text with the k-th picture reference replaced by rutas[k].
std::string ReemplazarReferencias(std::string_view texto, const std::vector<std::string>& rutas);

// The saves show "No se ha podido grabar el fichero" and the file name on failure.
bool GuardarPagina(const DocumentoResultados& documento, const std::string& fichero);
bool GuardarInforme(const DocumentoResultados& documento, const std::string& fichero, std::string_view titulo);
// Checks the report before anything changes: "No es un informe" or "El informe
// está dañado" leave the results as they were. Then the document takes the
// text, each picture written to a new temporary file and referenced there.
bool AbrirInforme(DocumentoResultados& documento, const std::string& fichero);
// A page file as the document; false (nothing changed) when it cannot be read.
bool AbrirPagina(DocumentoResultados& documento, const std::string& fichero);
// The macro's load of a text file; "No se ha podido encontrar la página" when it cannot be read.
bool CargarDocumento(DocumentoResultados& documento, const std::string& fichero);
