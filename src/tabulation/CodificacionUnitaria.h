#pragma once
// Unit coding: variables without codes get one code per distinct value of the
// selected records, sorted by value, so that they can be tabulated; the dialog
// that asked takes the codes away again when it closes. The record values are
// never changed: a text value holding a double quote gets a definition with
// the quote doubled, as code definitions write it.
#include <string>
#include <vector>

inline constexpr int kMaxVariablesCodificacionUnitaria = 256;

// Codes the named variables of the current study (which must have no codes)
// and sorts their codes; false after a message.
bool CodificacionUnitaria(const std::vector<std::string>& nombres);
// Sorts the codes of the variables of the last list coded or uncoded by their
// definitions.
void OrdenarCodigosUnitarios();
// Removes every code of each named variable.
void QuitarCodificacionUnitaria(const std::vector<std::string>& nombres);

// The valid-cases code that the table dialogs give an uncoded numeric
// variable for its statistics: every number, both ends of its range open.
std::string DefinicionCasosValidos();
bool AnadirCodigoCasosValidos(int variable, const std::string& etiqueta);

// The definition of a code that holds exactly the text: between double
// quotes, each quote inside doubled.
std::string DefinicionDeTexto(const std::string& texto);
