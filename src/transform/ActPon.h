#pragma once
// "Ponderación" without its window: the weight candidates (numeric metric and
// ordinal, record order, random number and expression variables), the choice
// with the expression of an expression variable, the settings text
// ("VAR=" + name or "NOPON=") and the accept, which leaves the chosen index
// (or -1, weighting off) for the caller to apply with FijarVariablePonderacion.
// The accept answers false when it refused, and the caller then applies nothing.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloActPon = "Ponderación";
inline constexpr const char* kCabeceraActPon = "Ponderación";
inline constexpr const char* kRaizPonderar = "PONDERAR";

const TDescriptorDialogo& DescriptorActPon();

// The variables that may weight, in study order.
std::vector<int> CandidatasPonderacion();
// Whether the study has a variable of the weightable kinds (formula classes 3, 4 and 8).
bool HayVariablesPonderables();

class TActPon : public TDialogoMarco {
public:
    // peso: the weight variable when the dialog opens (-1 none).
    explicit TActPon(int peso);

    // The chosen candidate (-1 none); an expression variable shows its expression.
    void Elegir(int indice);
    int Eleccion() const { return eleccion_; }
    bool EleccionEsExpresion() const;
    std::string Expresion{};

    // The accept's result: the chosen index or -1.
    int Resultado() const { return resultado_; }

    EscritorParametros Escritor() const override;
    // A "VAR=" naming a variable that cannot weight is reported, and the
    // reader answers false with the choice as it was.
    bool Leer(LectorParametros& lector) override;
    // The result from the choice; an expression variable's text must compile
    // as a number and is then stored in it (the study marked modified).
    std::optional<TRechazoDialogo> Validar() override;

    // A new expression variable "$PONDERAR_n" of 2 decimals and expression
    // "0", emptied, chosen; its index (-1 when it could not be made).
    int CrearVariableExpresion();

private:
    int resultado_;
    int eleccion_ = -1;
};

// The accepted result applied to the study: the weight variable, or none.
void AplicarPonderacion(const TActPon& ponderacion);
