#pragma once
// "Cálculo de rangos R.L.Q." without its window: the ranks of the score
// variables of its list within every selected record, by the rank pass of
// "Jerarquizar (obtener rangos)" (transform/Rang.h), into the same variables
// or into new rank variables "$" + name + "_" + n with the codes 1 to the
// highest brand of the study's RLQ variables. Its settings text opens with
// "Rangos RLQ" and is also one block of the rank macro library.
#include <string>
#include <vector>

#include "centre/NombresRLQ.h"
#include "transform/Rang.h"

class TVariable;

inline constexpr const char* kTituloRangosRLQ = "Cálculo de rangos R.L.Q.";

const TDescriptorDialogo& DescriptorRangosRLQ();

// The highest brand number among the RLQ variables that are no rank
// variables (the two characters before the last "_"); at least 1.
int MarcaMayorRLQ();

// The table settings a rank variable takes over from its score variable.
void CopiarAjustesTabla(const TVariable& origen, TVariable& destino);

inline constexpr const char* kPrefijoLibreriaRangos = "RLQ_Rango";
inline constexpr const char* kBloqueEjecutarRangos = "RLQ_EXE";

class TRangosRLQ : public TRangos {
public:
    // The defaults here: "De mayor a menor", "En otras".
    TRangosRLQ();

    // "Variable Inicial" and "Última Variable" (the last bounds nothing).
    std::string VariableInicial{};
    std::string VariableFinal{};
    // The accept from the button also writes the dated library; a replay does not.
    bool EscribirLibreria = false;

    std::optional<TRechazoDialogo> Validar() override;

    // The library over the study's score variables (RLQgg_mm_ii) from the
    // initial variable's item and brand on: one "Rangos RLQ" block per
    // generation and item, with this dialog's options, then "RLQ_EXE"
    // calling them in order.
    std::string TextoLibreria() const;
    // Writes it to the dated file in the study's folder: its path, or ""
    // after the message.
    std::string GuardarLibreria() const;
    // The inicial variable read as a score name; none when there is none.
    std::optional<ClaveRLQ> Inicial() const;

protected:
    bool LeerCabecera(LectorParametros& lector) override;
    std::vector<int> Destinos(const std::vector<int>& fuentes) const override;
    bool Trabajar() override;
};
