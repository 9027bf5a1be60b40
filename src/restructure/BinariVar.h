#pragma once
// "Binarizar variables" without its window: each chosen coded variable turned
// into one numeric variable per code, S_1, S_2, ..., that holds the "Sí" value
// where the record's value falls in the code and the "No" value where it
// does not; the settings text, the checks and the pass.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloBinariVar = "Binarizar variables";
inline constexpr const char* kCabeceraBinariVar = "Binarizar";

const TDescriptorDialogo& DescriptorBinariVar();

// Categorical, multiple and virtual variables with a code, in study order.
std::vector<int> CandidatasBinariVar();

class TBinariVar : public TDialogoMarco {
public:
    TBinariVar() : TDialogoMarco(DescriptorBinariVar()) {}

    std::vector<std::string> Fuentes{};
    std::string Si = "1";
    std::string No = "0";
    bool Sustit = false;  // switched off when some S_i is missing

    // "Restablecer": no variables, "Sí" 1 and "No" 0; the replace choice stays.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // Makes or reuses the binary variables and fills them over the active
    // records; false when a variable could not be made.
    bool BinarizarVariables();

protected:
    bool Trabajar() override;
};
