#pragma once
// "Regresión simple" without its window: X and Y, the six model boxes, the
// missing-value choice, whether to keep the scores as variables and to open
// the charts; the settings text "Regresión simple" (the names, six lines
// "True"/"False", the choice), the checks and the run: one pass per
// calculation group (combinations first), one results page per model.
#include <optional>
#include <string>
#include <vector>

#include "stats/RegresionSimple.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;

inline constexpr const char* kCabeceraRegSim = "Regresión simple";

const TDescriptorDialogo& DescriptorRegSim();

class TRegSim : public TDialogoMarco {
public:
    TRegSim();

    std::string Var1{};  // X
    std::string Var2{};  // Y
    bool Lineal = true;
    bool Cuadra = false;
    bool Cubic = false;
    bool Expon = false;
    bool Logar = false;
    bool Poten = false;
    PerdidosRegresion Valores = PerdidosRegresion::EliminarRegistro;
    // Not stored in the settings: a replay has them off.
    bool GuardarPun = false;
    bool MosGraf = false;
    // Where the results go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    // "Restablecer": both boxes emptied.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    // One pass: false when its values could not be collected.
    bool Ejecutar(const PasadaGrupo& pasada, SalidaEstadisticos& salida);
    // One ticked model: its title, its fit, its report and scores, its chart.
    void Modelo(int modelo, TablaRegresion& tabla, const PasadaGrupo& pasada, SalidaEstadisticos& salida);

    int decimales_ = 2;
};
