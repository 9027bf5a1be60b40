#pragma once
// "Regresión" (the stepwise multiple regression) without its window: the
// independent variables, the forced ones, the dependent, the missing-value
// choice and whether to keep the predictions and residuals; the settings
// text "Regresión múltiple", the checks, and the run: one regression per
// calculation-group pass (combinations first) over the pass's data, the
// dependent inserted at the top of the independents when it is not among
// them (the settings text then lists it there), and the variables
// "$PREDIC_REG_n" and "$RESID_REG_n" when asked.
#include <optional>
#include <string>
#include <vector>

#include "multivariate/DatosAnalisis.h"
#include "multivariate/RegMul.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;

inline constexpr const char* kTituloRegreDlg = "Regresión";
inline constexpr const char* kCabeceraRegresionMultiple = "Regresión múltiple";
inline constexpr int kMaxIndependientes = 50;

const TDescriptorDialogo& DescriptorRegreDlg();

// The study's numeric variables (types 3 and 4), in study order.
std::vector<int> CandidatasRegresion();

class TRegreDlg : public TDialogoMarco {
public:
    TRegreDlg();

    std::vector<int> Variables{};  // listboxCol, the independents
    std::vector<int> Forzadas{};   // ListBoxPar
    int Dependiente = -1;          // VarDep
    int Valores = 0;               // 0 "Eliminar registro", 1 "Sustituir por la media"
    bool GuardarPun = false;
    // Where the reports go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    bool AnadirIndependiente(int variable);
    // An independent becomes forced (the dependent never does).
    bool Forzar(int variable);
    // Removes an independent and its forced entry.
    void QuitarIndependiente(int variable);
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The variables the last run made.
    const std::vector<int>& Creadas() const { return creadas_; }

protected:
    bool Trabajar() override;

private:
    // The pass's data; false when it examined no record.
    bool PrepararDatosRegresion(const PasadaGrupo& pasada, SalidaEstadisticos& salida, DatosAnalisis& datos);
    void CrearVariablesRegresion(SalidaEstadisticos& salida, const DatosAnalisis& datos,
                                 const ResultadoRegresionMultiple& r);

    int decimales_ = 2;
    std::vector<int> creadas_;
};
