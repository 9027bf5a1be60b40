#pragma once
// What the dialogs of cross-table statistics share: the checks of the
// column variables and rows (a variable with its bases) they cross, and the
// names of those without codes, which get unit codes for one run
// (transform/TemporalesDialogo.h).
#include <optional>
#include <string>
#include <vector>

#include "tabulation/DialogoTablaBasica.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTextoSinVariablesColumnas = "Debe definir variables en columnas";
inline constexpr const char* kTextoSeleccionParaTabular = "Debe cambiar la selección de datos para tabular";

// The checks of rows, columns (in that order) and selected records, with
// their messages under titulo; union_ joins the record message's two
// sentences.
std::optional<TRechazoDialogo> ValidarCruce(const TDefinicionTablaBasica& d, const std::string& titulo,
                                            const char* sinSeleccion, const std::string& union_);

// The column and row variables without codes, each once.
std::vector<std::string> VariablesSinCodigos(const TDefinicionTablaBasica& d);
