#pragma once
// "Análisis" of the special counts without its window: the variables of any
// kind but expressions and virtual ones (at most 256), "Agregadas" and the
// separator option; the settings text ("AGR=", then "SEP=" for the separator
// option, which a text without it leaves as it was), the check and the run:
// per calculation-group pass (combinations first, then codes) one special
// counts window per variable, or one for all of them with "Agregadas".
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloRecuentosEspecial = "Análisis";
inline constexpr const char* kCabeceraRecuentosEspecial = "Análisis de recuentos especial";

const TDescriptorDialogo& DescriptorRecuentosEspecial();
// Every type but 13 (arithmetic expression) and 14 (virtual).
bool VariableDeRecuentosEspecial(int variable);

class TAnalisisRecuentosEspecial : public TDialogoMarco {
public:
    TAnalisisRecuentosEspecial() : TDialogoMarco(DescriptorRecuentosEspecial()) {}

    // The analysis list (listboxAna), in order.
    std::vector<int> Variables{};
    bool Agregadas = false;
    bool Separador = false;

    // The study's variables the dialog lists, in study order.
    std::vector<int> Candidatas() const;
    // Whether that many more fit in the list (256); the message when not.
    bool Caben(std::size_t nuevas) const;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
