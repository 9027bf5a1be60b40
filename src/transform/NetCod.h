#pragma once
// "Limpiar códigos de variables" without its window: the chosen variables,
// the frequency limit and the four value tests that pick the codes to take
// out; the rest is shared with "Limpiar Variables" (transform/NetVar.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "transform/NetVar.h"

inline constexpr const char* kTituloNetCod = "Limpiar códigos de variables";

const TDescriptorDialogo& DescriptorNetCod();

class TNetCod : public TLimpiezaVariables {
public:
    TNetCod() : TLimpiezaVariables(DescriptorNetCod()) {}

    std::string Frecuencia{};     // "Con frecuencia <=": an integer, or empty
    std::string Codigo{};         // "Que contengan el código"
    std::string Combinacion{};    // "Que contengan la combinación": values by the list separator
    std::string NoCodigo{};       // "Que NO contengan el código"
    std::string NoCombinacion{};  // "Que NO contengan la combinación"

    // The common checks, then each filled field must read as integers.
    std::optional<TRechazoDialogo> Validar() const override;

protected:
    // A code definition that the value tests need and that does not read
    // stops the work with its name.
    bool Elegir(const TVariable& v, const std::vector<double>& cuentas, std::vector<int>& codigos) const override;

private:
    bool HayPruebasValor() const;
    bool Cumple(const std::vector<std::int32_t>& valores) const;
};
