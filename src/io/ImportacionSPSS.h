#pragma once
// The study of an SPSS data file: one variable per SPSS variable, named after
// it ("@" as "A"), labelled, typed by its format and measurement level (but
// numeric when a categorical one could not hold its values exactly), with its
// width and decimals, its value labels as codes, user-missing values as the
// marks "+", "&" and "-" (their labels naming the mark's rows), system-missing
// values blank, dates as the texts SPSS writes, and the file's weight variable
// as the study's. A closing message lists what was changed or not carried.
// The pieces that build a variable serve the listing road too.
#include <string>

class TEstudi;

inline constexpr const char* kTituloAbrirSPSS = "Abrir estudio SPSS";

// The name a study variable takes from an SPSS name: "@" as "A" and "." as
// "_"; made readable and free in the study.
std::string NombreDeSPSS(const TEstudi& e, const std::string& nombre);

// Creates the variable with the type TipoVariableSPSS gives, its label, width
// and decimals; its index, -1 when it cannot be created.
int CrearVariableSPSS(TEstudi& e, const std::string& nombre, const std::string& etiqueta,
                      const std::string& formato, const std::string& medida);

// The same with the type given.
int CrearVariableSPSSDeTipo(TEstudi& e, const std::string& nombre, const std::string& etiqueta,
                            const std::string& formato, int tipo);

// Adds a code; a definition the variable refuses is reported once per
// variable (avisado remembers it) and skipped.
void AnadirCodigoSPSS(TEstudi& e, int variable, const std::string& etiqueta, const std::string& definicion,
                      bool& avisado);

// Reads the file into e, a fresh study the caller swaps in on success. Every
// problem is shown with its message and gives false.
bool ImportarEstudioSPSS(TEstudi& e, const std::string& fichero);
