#pragma once
// The k-means cluster core: n cases of p numeric columns split into K
// clusters. The starting centres are the first cases, cases drawn at
// random, the most distant of the first 100 cases, the groups of the
// hierarchical minimum-distance tree, or the user's. The columns are
// standardised by their population deviation for the two euclidean
// distances (a constant column stays as it is, said in a line) and left as
// they are for the chi-square distance between profiles. Online passes: each
// case joins its nearest centre (the lowest on a tie), which moves to the
// running mean of the pass; the passes stop when the change of the centres
// is within T = 0.05 · p · K' of the previous one's or of 0, or after the
// pass limit + 1. Keeping the K most numerous of 2K clusters runs a first
// round of one pass. The report: starting centres, descriptives,
// correlations, the distribution of the cases, each cluster's cases on
// request, the analysis of variance per column (an empty cell where F is
// undefined), the distances between the final centres and the final
// centres; the membership variable "GRUPOS_"K with the codes "Grupo c".
#include <optional>
#include <random>
#include <string>
#include <vector>

class SalidaEstadisticos;
class TMatDouble;

enum class InicioKMeans { Primeros = 0, Aleatorios = 1, MasDistantes = 2, Jerarquico = 3, Usuario = 4 };
enum class DistanciaKMeans { Euclidea = 0, EuclideaCuadrado = 1, JiCuadrado = 2 };

inline constexpr int kCandidatosMasDistantes = 100;
inline constexpr double kUmbralKMeans = 0.05;

struct EntradaKMeans {
    const TMatDouble* datos = nullptr;  // at least (p + 1) x (n + 1), (column, case) from 1
    int n = 0;
    int p = 0;
    int K = 2;
    std::vector<std::string> columnas{};  // p names
    std::vector<std::string> casos{};     // n labels
    // The user's starting centres: K rows of p values on the scale of the data.
    std::vector<std::vector<double>> centrosUsuario{};
    bool mostrarElementos = false;
    bool masNumerosos = false;
    bool crearVariable = false;
    std::vector<int> registros{};  // the study record of each case
    InicioKMeans inicio = InicioKMeans::Primeros;
    DistanciaKMeans distancia = DistanciaKMeans::Euclidea;
    int limitePases = 90;
    // The random starts' generator; the program's when none.
    std::mt19937* generador = nullptr;
};

struct ResultadoKMeans {
    int clusters = 0;  // K' at the end
    int pases = 0;
    bool convergencia = false;
    std::vector<int> grupo{};   // per case, its cluster 1..K'
    std::vector<int> casos{};   // per cluster, its cases
    // Per cluster, per column: the final centre on the clustering scale and as given.
    std::vector<std::vector<double>> centros{};
    std::vector<std::vector<double>> centrosDatos{};
    // Per column: F and its probability, none where they are undefined.
    std::vector<std::optional<double>> F{};
    std::vector<std::optional<double>> probabilidad{};
    std::vector<std::vector<double>> distancias{};  // between the final centres, the mean inner distance on the diagonal
    int variable = -1;
};

// False only when the hierarchical start could not be made.
bool CalcularKMeans(const EntradaKMeans& entrada, SalidaEstadisticos& salida, ResultadoKMeans& resultado);
