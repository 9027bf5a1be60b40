#pragma once
// "Unir variables" without its window: the ordered sources, the destination
// with its extra text, the join kind and the two options, the settings text,
// the checks in their order and the join.
#include <optional>
#include <string>
#include <vector>

#include "restructure/UnirVariables.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloUnirVar = "Unir variables";
inline constexpr const char* kCabeceraUnirVar = "Unir variables";
inline constexpr const char* kRaizUnirVar = "UNIRVAR";

const TDescriptorDialogo& DescriptorUnirVar();

// The variables that may be joined: types 1 to 4, in study order.
std::vector<int> CandidatasUnirVar();
// The labels of the kinds as the dialog shows them, in index order.
const std::vector<std::string>& EtiquetasTipoUnirVar();

class TUnirVar : public TDialogoMarco {
public:
    TUnirVar() : TDialogoMarco(DescriptorUnirVar()) {}

    std::vector<std::string> Fuentes{};  // in the order of the join
    std::string Destino{};
    std::string TextoExtra{};
    TipoUnion Tipo = TipoUnion::Acumulacion;
    bool ComprobarCodigos = true;
    bool Sustituir = false;

    // "Restablecer": no sources and a free destination name; the rest stays.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // A failed accumulation leaves the dialog open; any other failed join closes it.
    bool CerrarTrasFallo() const { return trabajoFallido_ && Tipo != TipoUnion::Acumulacion; }

protected:
    bool Trabajar() override;

private:
    bool trabajoFallido_ = false;
};
