#pragma once
// "Normalizar variables" without its window: for each chosen metric variable
// the weighted mean and population deviation over the active records, from
// the stored values, and a new metric variable "$NAME_n" (8 wide, 5
// decimals) holding every active record's z-score, marks and empty values
// copied. A variable with no valid value or a deviation of 0 stops the run
// before any variable is made.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloNormalizar = "Normalizar variables";
inline constexpr const char* kCabeceraNormalizar = "Normalizar";

const TDescriptorDialogo& DescriptorNormalizar();
// The variables the dialog lists: type 3, in study order.
std::vector<int> CandidatasNormalizar();

// Σw·x / Σw and √(Σw·(x − mean)² / Σw) over the active records' valid values,
// weights rounded (1 where the weight is not valid); pesos is Σw.
struct TMediaDesviacion {
    double media = 0.0;
    double desviacion = 0.0;
    double pesos = 0.0;
};
TMediaDesviacion CalcularMediaDesviacion(int variable);
// (x − mean) / deviation as the new variable stores it: five decimals.
std::string TextoTipificado(double x, const TMediaDesviacion& m);

class TNormalizar : public TDialogoMarco {
public:
    TNormalizar();

    // listboxCol: the names, in order.
    std::vector<std::string> Variables{};
    // The variables the last run made.
    const std::vector<int>& Creadas() const { return creadas_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::vector<int> creadas_{};
};
