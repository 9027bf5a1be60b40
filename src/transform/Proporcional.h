#pragma once
// "Proporcionalizar" without its window: in every active record that meets
// the condition, each chosen variable's value becomes value × base / the sum
// of the chosen variables' values in the record, written into the variable
// itself or into a destination of its own. The base is a whole number or
// another offered variable's value in the record.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloProporcional = "Proporcionalizar";
inline constexpr const char* kCabeceraProporcional = "PROPORCIONAR VARIABLES";

const TDescriptorDialogo& DescriptorProporcional();

// The variables that may be proportionalised: numeric, arithmetic
// expressions, and categorical ones with a numeric value on some code.
std::vector<int> CandidatasProporcionar();

class TProporcional : public TDialogoMarco {
public:
    TProporcional() : TDialogoMarco(DescriptorProporcional()) {}

    std::vector<std::string> Variables{};  // the sources, in the order chosen
    std::vector<std::string> Destinos{};   // the grid's names, row by row
    std::string Decimales = "5";
    std::string Base = "100";
    bool Nuevas = true;  // "Crear en nuevas variables"
    std::string Condicion{};

    // "Restablecer": no variables or destinations, base 100, 5 decimals, new variables.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;

    std::optional<TRechazoDialogo> Validar() override;
    // The pairs of source and destination by position; a pair whose source or
    // destination is missing is dropped whole (a missing name is reported).
    std::vector<std::pair<int, int>> Pares(bool avisar) const;
    void Proporcionalizar();

protected:
    bool Trabajar() override;

private:
    // The base variable, or -1 for a fixed base.
    int VariableBase() const;
    bool CrearDestinos();
};
