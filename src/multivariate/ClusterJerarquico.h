#pragma once
// The hierarchical cluster core: N objects of A numeric attributes (used as
// they are) joined step by step by the minimum, maximum, median or centroid
// method on the chi-square distance between profiles, the euclidean or the
// squared euclidean distance, then the tree's products: the contents table
// (or, without it, the description of the joins), the membership of a cut
// into numClusters clusters (returned, and written to a new variable
// "GRUPOS_" + k when asked), and the dendrogram. With the report on, one
// results block holds it all, with the heading, and the faults become one
// error line; without it the core writes nothing but the list of names
// (when asked). More objects than the method allows are refused before any
// memory is taken.
#include <string>
#include <vector>

#include "multivariate/AglomeracionCluster.h"

class SalidaEstadisticos;
class TMatDouble;

struct EntradaCluster {
    const TMatDouble* datos = nullptr;  // (A + 1) x (N + 1), (attribute, object) from 1
    int N = 0;
    int A = 0;
    MetodoCluster metodo = MetodoCluster::Minima;
    DistanciaCluster distancia = DistanciaCluster::Euclidea;
    bool mostrarDistancias = false;
    bool mostrarContenidos = false;
    bool mostrarNombres = false;  // the list of names, and name columns as wide as the longest
    bool mostrarDendrograma = false;
    bool crearVariable = false;
    bool informe = false;
    bool progreso = false;
    int numClusters = 2;
    std::vector<std::string> nombres{};  // N object names
    std::vector<int> registros{};        // the study record of each object
};

struct ResultadoCluster {
    ArbolCluster arbol{};
    std::vector<int> pertenencia{};  // per object from 0, its cluster 1..
    int variable = -1;               // the variable made, or -1
};

inline constexpr const char* kRaizVariableGrupos = "GRUPOS_";

// True when the tree and every product asked for were made.
bool ClusterJerarquico(const EntradaCluster& entrada, SalidaEstadisticos& salida, ResultadoCluster& resultado);

// The refusal of more objects than maximo.
std::string TextoMaximoObjetosCluster(int maximo);

// The name of a new membership variable for k clusters: "GRUPOS_" + k, made unused.
std::string NombreVariableGrupos(int k);
// Writes the group of every listed record (its text), records not listed left as they are.
void EscribirGrupos(int variable, const std::vector<int>& registros, const std::vector<int>& grupos);
