#pragma once
// "Segmentación" without its window, in its two kinds (AID by a numeric
// dependent, chi-square by a dichotomy condition): the settings text
// "Segmentación AID" / "Segmentación JHI" (either is read whatever the
// kind), the accept checks in their order, and the run: the valid cases,
// the tree grown automatically or with a person deciding, the results
// pages and, when asked for, the segment variable.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multivariate/ArbolSegmentacion.h"
#include "multivariate/Segmentacion.h"
#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kTituloSegmentacion = "Segmentación";
inline constexpr const char* kCabeceraSegmentacionAid = "Segmentación AID";
inline constexpr const char* kCabeceraSegmentacionJhi = "Segmentación JHI";
inline constexpr const char* kPalabraSegmentacion = "segmen";

const TDescriptorDialogo& DescriptorSegmen(TipoSegmentacion tipo);

class TSegmen : public TDialogoMarco {
public:
    explicit TSegmen(TipoSegmentacion tipo);

    TipoSegmentacion Tipo() const { return tipo_; }

    // The lists in the run's order (study indices).
    std::vector<int> Independientes{};
    std::vector<int> Unicos{};
    std::vector<int> Consecutivos{};
    int Dependiente = -1;
    std::string Condicion{};
    // The description the selection dialog gave the condition.
    std::string Descripcion{};
    bool CasosCheck = true;
    std::string EditCasos = "30";
    bool SigCheck = true;
    std::string EditSig{};
    bool Mostrar = true;
    bool DivCheck = true;
    int NodDiv = 4;
    bool CreaVar = false;
    bool CheckAut = true;

    // Who decides in an interactive run; the run is automatic without one.
    TInteraccionSegmentacion* Interaccion = nullptr;
    // Where the pages go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    // "btnRestClick": the three lists of independents and the dependent emptied.
    void Restablecer();
    // An independent appended unless listed: also a single-code one when it
    // has more than 10 codes, a consecutive-code one when numeric.
    bool AnadirIndependiente(int variable);
    void QuitarIndependiente(int variable);
    // The single-code and consecutive-code lists refuse the dependent, each
    // other's variables and a variable twice.
    bool AnadirUnico(int variable);
    bool AnadirConsecutivo(int variable);

    // The run of the last accept, kept until the next one.
    const DatosSegmentacion& Datos() const { return datos_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    void Entregar();

    TipoSegmentacion tipo_;
    int casosMinimos_ = kCasosMinimosDefecto;
    double significacion_ = kSignificacionDefecto;
    DatosSegmentacion datos_{};
};
