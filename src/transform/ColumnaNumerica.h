#pragma once
// A variable's values over every record in one read, as ValorNumerico gives
// them, with whether each is special, and a numeric column written back in
// one step: for passes that visit every record of a few variables.
#include <cstdint>
#include <limits>
#include <vector>

#include "model/VariableValores.h"

struct ColumnaNumerica {
    std::vector<double> valores{};
    std::vector<std::uint8_t> especiales{};
};

ColumnaNumerica LeerColumnaNumerica(int variable);
// The values alone.
std::vector<double> LeerValoresNumericos(int variable);

// A variable's numbers record by record: a real column without equivalents
// read in place, any other through LeerColumnaNumerica; a special value
// reads as not finite.
class LectorNumerico {
public:
    explicit LectorNumerico(int variable);
    double Valor(int registro) const {
        if (directa_) {
            const double x = directa_->Valor(registro);
            return TMarcas<double>::BajoMarcas(x) ? std::numeric_limits<double>::quiet_NaN() : x;
        }
        const auto r = static_cast<std::size_t>(registro);
        return leida_.especiales[r] ? std::numeric_limits<double>::quiet_NaN() : leida_.valores[r];
    }

private:
    const TVariableValores<double>* directa_ = nullptr;
    ColumnaNumerica leida_;
};

// valores[r] into record r, as EscribirValorNumerico would put each.
void EscribirColumnaNumerica(int variable, const std::vector<double>& valores);
