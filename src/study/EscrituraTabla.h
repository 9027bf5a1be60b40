#pragma once
// Many records of one variable written from a small table of distinct writes,
// for passes that map every record through such a table.
#include <cstdint>
#include <span>
#include <string>

#include "model/ListaGeneral.h"

class TEstudi;

// A number as EscribirValorNumerico stores it, any other write as the text
// EscribirValor stores.
struct TEscrituraTabla {
    std::string texto{};
    bool numero = false;
    double valor = 0.0;
};

// Record k takes tabla[indices[k]], from record 0, exactly as the writer that
// entry names would put it; each entry is worked out once, and a categorical
// variable takes the whole column in one step.
void EscribirPorTabla(TEstudi& estudio, int variable, std::span<const TEscrituraTabla> tabla,
                      std::span<const std::int32_t> indices);

// EscribirNumeros of cuenta values from record desde, record desde + k taking
// valores[claves.Clave(desde + k)]; a plain numeric variable looks each key's
// value up in its column once.
void EscribirNumerosPorClaves(TEstudi& estudio, int variable, int desde, int cuenta, const ClavesEntradas& claves,
                              std::span<const double> valores);
