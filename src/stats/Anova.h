#pragma once
// The analysis of variance dialog without its window: the kind (5 one
// factor, 6 two), the dependent variable and the factors, one or two tails;
// the settings text "AnovaUnF" / "AnovaDosF", the eleven checks in their
// order and the run of the engine over every calculation group,
// combinations first, with the factors that have no codes coded for the run.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kCabeceraAnovaUnFactor = "AnovaUnF";
inline constexpr const char* kCabeceraAnovaDosFactores = "AnovaDosF";

// The kind's caption ("Análisis de Varianza (ANOVA) de 1 factor"), first
// line and descriptor; kinds other than 6 are 5.
std::string TituloAnova(int tipo);
std::string CabeceraAnova(int tipo);
const TDescriptorDialogo& DescriptorAnova(int tipo);
// The variables the dialog offers: all but virtual ones, in study order.
std::vector<int> CandidatasAnova();

class TAnova : public TDialogoMarco {
public:
    explicit TAnova(int tipo);

    int Tipo() const { return tipo_; }
    std::string Var1{};  // the dependent variable
    std::string Var2{};  // factor 1
    std::string Var3{};  // factor 2 (kind 6)
    bool Bilateral = false;
    // The engine's items of the last accept: the factors, then the dependent.
    std::vector<std::string> Columnas{};
    // Where the results go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    int tipo_;
};
