#pragma once
// The point-biserial dialog without its window: the variable to analyse,
// the filter condition that forms the dichotomy, one or two tails; the
// settings text "Biserial", the checks, "Aplicar" (the filter made the
// study's active selection) and the run of the engine over every record.
// The accept applies the typed filter first, so the run and its macro step
// agree; the selection that was active at creation comes back with
// RestaurarSeleccion.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kCabeceraBiserial = "Biserial";
inline constexpr const char* kTituloBiserial = "Coeficiente de correlación biserial-puntual";

const TDescriptorDialogo& DescriptorCorBiPun();
// The variables offered: numeric metric and ordinal, in study order.
std::vector<int> CandidatasCorBiPun();
// "seleccionados" n "de" m ", " the truncated percentage "%" (0% without records).
std::string TextoCasosSeleccionados();

class TCorBiPun : public TDialogoMarco {
public:
    TCorBiPun();

    std::string VarDes{};
    std::string Filtro{};
    bool Bilateral = false;
    // Where the results go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    // The filter as the active selection (every record when it is empty);
    // false, after its message, when it is no condition.
    bool Aplicar();
    // The variable emptied; a filter emptied and applied.
    void Restablecer();
    // The selection that was active at creation made active again.
    void RestaurarSeleccion() const;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::string condicion_;
    std::string descripcion_;
};
