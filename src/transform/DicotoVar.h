#pragma once
// "Dicotomizar variables" without its window: the chosen coded variables, the
// "Sí" and "No" values, the replace and negate choices, the settings text and
// the accept. Each code k of a variable S becomes a numeric variable S_k that
// holds "Sí" where the record's value falls in the code, "No" where it does
// not and nothing where the value is a dash.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloDicotoVar = "Dicotomizar variables";
inline constexpr const char* kCabeceraDicotoVar = "Dicotomizar";

const TDescriptorDialogo& DescriptorDicotoVar();

// The variables that may be dichotomised: types 1 to 5 with a code, study order.
std::vector<int> CandidatasDicotomizar();

class TDicotoVar : public TDialogoMarco {
public:
    TDicotoVar() : TDialogoMarco(DescriptorDicotoVar()) {}

    std::vector<std::string> Variables{};  // the chosen names, in the order added
    std::string Si = "1";
    std::string No = "0";
    bool Sustituir = false;
    bool Negar = false;

    // Appends a name not yet chosen.
    void Anadir(const std::string& nombre);
    // "Restablecer": no variables, "Sí" 1 and "No" 0.
    void Restablecer();

    EscritorParametros Escritor() const override;
    // A missing variable is reported and skipped; false when the text is not this dialog's.
    bool Leer(LectorParametros& lector) override;

    // The first failed check, shown.
    std::optional<TRechazoDialogo> Validar() override;
    // Makes or reuses the dichotomous variables and fills them over the active records.
    void Dicotomizar();

protected:
    bool Trabajar() override;
};
