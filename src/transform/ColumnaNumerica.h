#pragma once
// A variable's values over every record in one read, as ValorNumerico gives
// them, with whether each is special, and a numeric column written back in
// one step: for passes that visit every record of a few variables.
#include <cstdint>
#include <vector>

struct ColumnaNumerica {
    std::vector<double> valores{};
    std::vector<std::uint8_t> especiales{};
};

ColumnaNumerica LeerColumnaNumerica(int variable);
// valores[r] into record r, as EscribirValorNumerico would put each.
void EscribirColumnaNumerica(int variable, const std::vector<double>& valores);
