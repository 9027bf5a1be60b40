#pragma once
// "Análisis de Residuos" without its window: the column variables and rows
// (with their bases), the kind of residual, the settings text, the checks
// and the run, which computes one basic table per calculation-group pass
// and writes for every pair the table of observed and expected counts and
// residuals; a residual that cannot be computed shows "**".
#include <optional>
#include <string>

#include "stats/PasadasGruposCalculo.h"
#include "tabulation/DialogoTablaBasica.h"
#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;
class TTabBas;

inline constexpr const char* kTituloAnalisisResiduos = "Análisis de Residuos";
inline constexpr const char* kCabeceraAnalisisResiduos = "Análisis de residuos";

// Raw O - E, standardised (O - E) / root E, adjusted (O - E) / root(E (1 - R/N) (1 - C/N)).
enum class TipoResiduo { NoNormalizados = 0, Normalizados = 1, Corregidos = 2 };

const TDescriptorDialogo& DescriptorAnalisisResiduos();

// The residual of a cell; false when it has none (a division by zero, the
// root of a negative number).
bool Residuo(TipoResiduo tipo, double o, double e, double r, double c, double n, double& residuo);

// The residual tables of one basic table, under the title "Análisis de
// residuos " + the table's title + the pass's text.
void AnalisisResiduos(TTabBas& t, const PasadaGrupo& pasada, TipoResiduo tipo, SalidaEstadisticos& salida);

class TAnalisisResiduos : public TDialogoMarco {
public:
    TAnalisisResiduos() : TDialogoMarco(DescriptorAnalisisResiduos()) {}

    TDefinicionTablaBasica Definicion{};
    TipoResiduo Tipo = TipoResiduo::Corregidos;
    // The results; the results document when none is given.
    SalidaEstadisticos* Salida = nullptr;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
