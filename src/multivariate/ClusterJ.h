#pragma once
// "Cluster jerárquico" without its window: 2 to 100 analysed variables, the
// method, the distance, records or variables as the objects, the
// identification variable that names the records, the missing-value choice,
// the output wanted and the membership variable for a cut into 2 to 15
// clusters. The settings text "Cluster jerárquico" holds all but the output
// choices (a replay takes a fresh dialog's: contents, dendrogram and report
// on, no membership variable). The run: per calculation-group pass
// (combinations first) the data of the analysis data builder (a coded
// variable one 0/1 column per code), transposed when the variables are the
// objects (named 1..A), then the core. Making the membership variable with
// variables as the objects is refused: a column's cluster has no record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multivariate/ClusterJerarquico.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;
class TMatDouble;

inline constexpr const char* kTituloClusterJ = "Cluster jerárquico";
inline constexpr int kMaxVariablesCluster = 100;
inline constexpr int kMinClustersJ = 2;
inline constexpr int kMaxClustersJ = 15;

const TDescriptorDialogo& DescriptorClusterJ();

// One pass's objects.
struct DatosClusterJ {
    std::unique_ptr<TMatDouble> matriz{};  // (attributes + 1) x (objects + 1)
    int objetos = 0;
    int atributos = 0;
    std::vector<std::string> nombres{};
    std::vector<int> registros{};  // with records as the objects
    bool nombrados = false;        // named by the identification variable, or variables
};

class TClusterJ : public TDialogoMarco {
public:
    TClusterJ();

    std::vector<int> Variables{};  // listboxCol
    int Valores = 0;               // 0 "Eliminar registro", 1 "Sustituir por la media"
    int Metodo = 0;                // core method - 1
    int Distancia = 0;             // core distance - 1
    int TipoObj = 0;               // 0 records, 1 variables
    std::string VarID{};
    bool MosDist = false;
    bool MosCont = true;
    bool CheckDendo = true;
    bool CheckVar = false;
    int SpinClus = kMinClustersJ;
    bool CheckInfor = true;
    // Where the reports go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    bool Anadir(int variable);
    // "Restablecer": the analysed list and the identification variable emptied.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The pass's objects; false when the pass examined no record.
    bool PrepararDatosCluster(const PasadaGrupo& pasada, DatosClusterJ& d) const;
    // The report of one pass.
    ResultadoCluster EjecutarClusterJerarquico(const PasadaGrupo& pasada, const DatosClusterJ& d,
                                               SalidaEstadisticos& salida) const;

    // The variables the last run made.
    const std::vector<int>& Creadas() const { return creadas_; }

protected:
    bool Trabajar() override;

private:
    std::vector<int> creadas_;
};
