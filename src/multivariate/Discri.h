#pragma once
// "Discriminante" without its window: the analysis variables, the group
// variable, the naming switch (a name variable given: the groups are named
// by their values' texts, else "1", "2" ... in ascending order of value) and
// the missing-value choice; the settings text "Discriminante", the checks,
// and the run: per calculation-group pass (combinations first) the data of
// the analysis data builder (a coded variable one 0/1 column per code,
// named name + "_" + k), the rows sorted by group value as a selection sort
// leaves them with the unclassified ones last, and the report of
// multivariate/Discriminante.h.
#include <optional>
#include <string>
#include <vector>

#include "multivariate/DatosAnalisis.h"
#include "multivariate/Discriminante.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;

inline constexpr const char* kTituloDiscri = "Discriminante";
inline constexpr int kMaxVariablesDiscri = 100;

const TDescriptorDialogo& DescriptorDiscri();

// Types 3, 4 and 13, and types 1, 2 and 14 with codes, in study order.
std::vector<int> CandidatasDiscri();

// One pass's prepared data.
struct DatosDiscriminante {
    DatosAnalisis datos{};
    std::vector<double> valoresGrupo{};      // per row, +1.0E300 unclassified
    std::vector<std::string> textos{};       // the groups' value texts, ascending
    std::vector<std::string> grupos{};       // their names
    std::vector<int> tamanos{};
    int noClasificados = 0;
    std::vector<std::string> sinValores{};   // columns left out: no valid value
};

class TDiscri : public TDialogoMarco {
public:
    TDiscri();

    std::vector<int> Variables{};  // listboxCol
    int Valores = 0;               // 0 "Eliminar registro", 1 "Sustituir por la media"
    std::string EditVarGrp{};
    std::string VarID{};
    // Where the reports go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    bool Anadir(int variable);
    // "Restablecer": the analysis list emptied (not the group variable).
    void Restablecer() { Variables.clear(); }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The pass's data; false (after its message) when it must not run.
    bool ObtenerDatos(const PasadaGrupo& pasada, DatosDiscriminante& d) const;
    void Calcular(const PasadaGrupo& pasada, const DatosDiscriminante& d, SalidaEstadisticos& salida) const;

protected:
    bool Trabajar() override;
};
