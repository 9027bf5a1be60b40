#pragma once
// "Agrupar binarias" without its window: a battery of yes/no variables
// grouped back into one new multiple variable whose code i stands for the
// i-th chosen variable; a record's answer lists the variables whose value
// equals the grouping value. The settings text, the checks and the pass.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloAgrBin = "Agrupar binarias";
inline constexpr const char* kCabeceraAgrBin = "Agrupar binarias";
inline constexpr const char* kRaizAgrBin = "AGRBIN";

const TDescriptorDialogo& DescriptorAgrBin();

// Categorical and numeric (metric or ordinal) variables, in study order.
std::vector<int> CandidatasAgrBin();

class TAgrBin : public TDialogoMarco {
public:
    TAgrBin() : TDialogoMarco(DescriptorAgrBin()) {}

    std::vector<std::string> Fuentes{};
    std::string Nombre{};
    std::string Valor{};

    // "Restablecer": no variables, a free name from "AGRBIN" and no value.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The new variable over the active records, comparing each chosen
    // variable's typed value with the grouping value; a record where none
    // equals it and one holds the dash gets the dash. False when the
    // variable could not be made.
    bool AgruparBinarias();

protected:
    bool Trabajar() override;
};
