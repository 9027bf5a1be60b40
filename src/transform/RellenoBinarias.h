#pragma once
// The yes/no pass shared by dichotomising and binarising: every active record
// gives each variable of a source's codes the "No" value, the variables of
// the codes its value falls in the "Sí" value, and all of them nothing when
// the value is a dash. An empty "Sí" or "No" text writes nothing either.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/CodComList.h"

// One source with its classification and one yes/no variable per code, in code order.
struct TFuenteBinaria {
    int variable = -1;
    std::unique_ptr<TCodComList> lista{};
    std::vector<int> binarias{};
};

// The pass over the active records, with the progress "Generando valores".
void RellenarBinarias(const std::vector<TFuenteBinaria>& fuentes, const std::string& si, const std::string& no);

// The check of the "Sí" and "No" texts: each empty or a number strictly
// within the valid range. The message of the first that fails: "valores
// incorrectos" for a text that does not read, "Valor incorrecto para el Sí"
// or "... el No" for one out of range.
std::optional<std::string> MotivoValoresSiNo(const std::string& si, const std::string& no);
