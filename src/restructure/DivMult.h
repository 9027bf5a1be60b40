#pragma once
// "Variables a dividir" without its window: multiple variables split into one
// variable per position of the answer (first value, second value, ...) or per
// code of the source, the settings text, the checks and the division.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloDivMult = "Variables a dividir";
inline constexpr const char* kCabeceraDivMult = "Dividir multiples";

const TDescriptorDialogo& DescriptorDivMult();

enum class MetodoDivision { PorValores = 0, PorCodigos = 1 };

// The division of the sources over every record of the study. Targets are
// S + "_" + position (or + the code's label with nombresCodigos), cut to 18
// characters: existing ones with sustituir, emptied first; otherwise new
// categorical (alphanumeric with etiquetas) variables with S's label and
// codes, under free names. False after "Existen variables que no pueden ser
// divididas" when a target to replace is missing, the study unchanged.
struct TDivision {
    std::vector<std::string> fuentes{};
    MetodoDivision metodo = MetodoDivision::PorValores;
    bool nombresCodigos = false;
    bool sustituir = false;  // switched off when some S_n of a code n is missing
    bool etiquetas = false;
    std::string titulo{};
};
bool DividirMultiples(TDivision& division);

class TDivMult : public TDialogoMarco {
public:
    TDivMult() : TDialogoMarco(DescriptorDivMult()) {}

    std::vector<std::string> Fuentes{};
    MetodoDivision Metodo = MetodoDivision::PorValores;
    bool NomVar = false;  // shown only with the code method
    bool Sustit = false;
    bool SusCod = false;

    void Restablecer() { Fuentes.clear(); }
    // The method chosen; the first unchecks the code names.
    void ElegirMetodo(MetodoDivision metodo);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
