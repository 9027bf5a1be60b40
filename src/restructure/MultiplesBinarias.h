#pragma once
// Batteries of binary variables named STEM_1, STEM_2 ... (values 0, 1 and "-"
// on every record) found in the current study and assembled into one
// multiple-response variable STEM each, whose codes are the suffixes. The
// importers, the Open command and "Detectar múltiples" all go through these.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The group entries "STEM;n1;n2;..." of the current study, in study order.
std::vector<std::string> DetectarMultiplesBinarias();
// Builds the groups of the list ("Creando variables múltiples"); an empty list
// is detected first. Members go through the study's deletion, after a warning
// when one weights the study or a formula names it.
void MontarMultiplesBinarias(const std::vector<std::string>& lista);

// The chooser of groups that the interface gives: the entries chosen, or none
// when the user cancelled.
using ElegirGruposBinarios = std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>&)>;

// After an import: when the study has batteries, asks whether to convert them,
// lets the user choose and assembles the chosen ones. True when it built any.
bool OfrecerMultiplesBinarias(const ElegirGruposBinarios& elegir);
