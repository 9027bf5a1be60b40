#pragma once
// "Cálculo de rangos R.L.Q." without its window: the ranks of the score
// variables of its list within every selected record, by the rank pass of
// "Jerarquizar (obtener rangos)" (transform/Rang.h), into the same variables
// or into new rank variables "$" + name + "_" + n with the codes 1 to the
// highest brand of the study's RLQ variables. Its settings text opens with
// "Rangos RLQ" and is also one block of the rank macro library.
#include <string>
#include <vector>

#include "transform/Rang.h"

class TVariable;

inline constexpr const char* kTituloRangosRLQ = "Cálculo de rangos R.L.Q.";

const TDescriptorDialogo& DescriptorRangosRLQ();

// The highest brand number among the RLQ variables that are no rank
// variables (the two characters before the last "_"); at least 1.
int MarcaMayorRLQ();

// The table settings a rank variable takes over from its score variable.
void CopiarAjustesTabla(const TVariable& origen, TVariable& destino);

class TRangosRLQ : public TRangos {
public:
    // Mean ranks are not the default here: "De mayor a menor", "En otras".
    TRangosRLQ();

    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool LeerCabecera(LectorParametros& lector) override;
    std::vector<int> Destinos(const std::vector<int>& fuentes) const override;
};
