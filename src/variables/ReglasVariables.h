#pragma once
// Rules that the dialogs which create and define variables share: whether the
// formula language reads a typed name, and the codes made from a text of
// allowed integer values.
#include <string>

class TEstudi;

// The most codes the automatic coding makes at once.
inline constexpr int kMaxCodigosAutomaticos = 500;

// Whether a trimmed, upper-cased name is one a variable may take
// (TVariable::NombreValido). When it is not, a name that only holds "-" or "."
// where "_" belongs may still be taken for a new variable (the study writes
// "_" there): alCrear asks whether to accept it. Any other name is refused
// with a message that gives the reason.
bool NombreLegible(const std::string& nombre, bool alCrear);
// "El nombre de la variable no es correcto." with the reason on its own line.
std::string TextoNombreIncorrecto(const std::string& nombre);

// The reserved names "RESULT" and "REG_ACT" (any case).
bool NombreReservado(const std::string& nombre);

// Codes from a list of integer ranges: for each integer not yet the
// definition of a code of the variable, a code with it as label and
// definition; the recording field size of a variable that has none becomes
// the width its values need. Nothing for a text that does not read as ranges;
// more than 500 integers make none and show the limit message under titulo.
// Answers whether codes were made (or none were needed).
bool CrearCodigosDeValores(TEstudi& e, int indice, const std::string& texto, const std::string& titulo);

// The deletion questions of the variable dialogs: the general one, asked only
// when the study has records, and the one about a variable that another
// variable's formulas, codes, target or rules use. True to go on deleting.
bool ConfirmarBorrado(const TEstudi& e);
bool ConfirmarBorradoReferenciada(const TEstudi& e, const std::string& nombre, int indice);
