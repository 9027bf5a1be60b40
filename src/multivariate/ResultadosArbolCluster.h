#pragma once
// What the tree of the hierarchical cluster gives: the walk of every
// cluster (the leaves of the smaller-numbered branch first, at every level;
// the root's walk orders the dendrogram), the join level of every leaf with
// the one before it, the tables of the joins, and the membership of a cut
// into k clusters: the clusters made at steps 1..N - k, numbered from the
// one made last downwards, then each object left alone in object order.
#include <string>
#include <vector>

#include "multivariate/AglomeracionCluster.h"
#include "output/RejillaTexto.h"

struct RecorridoArbol {
    // The root's leaves (objects from 1) in walk order; every node's leaves
    // are the tamano[node] that follow position inicio[node].
    std::vector<int> hojas{};
    std::vector<int> inicio{};
    // alturas[z]: the level at which the leaf z + 1 from the last joins the
    // leaves before it (N - 1 entries).
    std::vector<double> alturas{};
};

RecorridoArbol RecorrerArbol(const ArbolCluster& arbol);

// The cluster number of every object (from 0) in a cut into k clusters.
std::vector<int> PertenenciaCluster(const ArbolCluster& arbol, const RecorridoArbol& recorrido, int k);

// "Contenido de los clusters y agenda de composición": per join the new
// cluster, its level, the two nodes, its size and its objects' names, each
// right-aligned in ancho characters.
RejillaTexto TablaContenidosCluster(const ArbolCluster& arbol, const RecorridoArbol& recorrido,
                                    const std::vector<std::string>& nombres, int ancho);
// "Descripción de los clusters": per join the new cluster, its distance, the two nodes and its size.
RejillaTexto TablaDescripcionCluster(const ArbolCluster& arbol);
