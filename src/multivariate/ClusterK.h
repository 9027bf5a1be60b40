#pragma once
// "Cluster K-Means" without its window: 2 to 100 analysed variables, the
// starting method, the distance, the missing-value choice, K, the pass
// limit, keeping the K most numerous of 2K, each cluster's cases, the
// membership variable and the intermediate solutions for 2 .. K - 1 clusters;
// the identification variable that labels the cases (else their visit
// number, dropped records counted) is not in the settings text "Cluster
// K-Means" (booleans "1"/"0"). The run: per calculation-group pass
// (combinations first) the data of the analysis data builder (a coded
// variable one 0/1 column per code), the user's centres asked for when they
// start the run, then the core once per solution.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "multivariate/KMeans.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;
class TMatDouble;

inline constexpr const char* kTituloClusterK = "Cluster K-Means";
inline constexpr int kMinPasesKMeans = 5;
inline constexpr int kMaxPasesKMeans = 200;

const TDescriptorDialogo& DescriptorClusterK();

// The cells of the starting centres, K rows of the columns' texts, as the
// user typed them; none when the user gave none.
using PeticionCentrosKMeans =
    std::function<std::optional<std::vector<std::vector<std::string>>>(const std::vector<std::string>& columnas, int K)>;

// One pass's cases.
struct DatosClusterK {
    std::unique_ptr<TMatDouble> matriz{};  // (p + 1) x (n + 1)
    int n = 0;
    int p = 0;
    std::vector<std::string> columnas{};
    std::vector<std::string> casos{};
    std::vector<int> registros{};
    std::vector<std::vector<double>> centros{};  // the user's
};

class TClusterK : public TDialogoMarco {
public:
    TClusterK();

    std::vector<int> Variables{};  // listboxCol
    int Metodo = 0;
    int Distancia = 0;
    int Valores = 0;
    int SpinCluster = 2;
    int SpinIter = 90;
    bool CheckDens = false;
    bool CheckMosEle = false;
    bool CheckVar = true;
    bool CheckMen = false;
    std::string VarID{};
    // Where the reports go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;
    // The random starts' generator; the program's when none.
    std::mt19937* Generador = nullptr;
    // The window of the user's starting centres.
    PeticionCentrosKMeans PedirCentros{};

    bool Anadir(int variable);
    void Restablecer() { Variables.clear(); }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The pass's cases; false when the pass visited no record.
    bool ObtenerValores(const PasadaGrupo& pasada, DatosClusterK& d) const;
    // The user's centres of the pass; false (after its message) when they cannot be had.
    bool CentrosUsuario(DatosClusterK& d) const;
    void EjecutarAnalisis(const PasadaGrupo& pasada, const DatosClusterK& d, SalidaEstadisticos& salida);

    // The variables the last run made.
    const std::vector<int>& Creadas() const { return creadas_; }

protected:
    bool Trabajar() override;

private:
    std::vector<int> creadas_;
};
