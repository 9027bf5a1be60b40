#pragma once
// The agglomeration of the hierarchical cluster: N objects joined, two
// clusters at a time, N - 1 times into one tree. Nodes 1..N are the objects
// and node N + k the cluster made at step k. The current clusters sit in
// slots 1..L; the joined pair leaves its new node in the higher slot and the
// last slot moves into the lower one. The closest pair wins; among equal
// distances the pair that the scan of slots (2, 1), (3, 1), (3, 2), (4, 1) ...
// meets last.
//
// Two algorithms: the pair table (N(N - 1)/2 distances, Lance-Williams
// updates, any method, up to kMaxObjetosTablaPares objects) and, for the
// minimum distance, the spanning tree (O(N²) time, O(N) memory, up to
// kMaxObjetosArbolMinimo objects), which gives the same tree when no two
// distances tie and applies the same slot rule to the tied joins it holds.
#include <cstddef>
#include <span>
#include <vector>

class TMatDouble;

enum class MetodoCluster { Minima = 1, Maxima = 2, Medianas = 3, Centroides = 4 };
enum class DistanciaCluster { JiCuadrado = 0, Euclidea = 1, EuclideaCuadrado = 2 };

inline constexpr int kMaxObjetosTablaPares = 10000;
inline constexpr int kMaxObjetosArbolMinimo = 100000;

// The most objects the method can join (those of the pair table when the
// distances are shown).
int MaxObjetosCluster(MetodoCluster metodo, bool tablaDistancias = false);

struct ArbolCluster {
    int N = 0;
    // Per step k (from 0): the smaller and the larger node joined and the distance of the join.
    std::vector<int> menor{};
    std::vector<int> mayor{};
    std::vector<double> distancia{};
    // Per node 1..2N - 1 (entry 0 unused): its objects and its level (0 for
    // an object; the join distance with the minimum distance, the step
    // number 1..N - 1 with the other methods).
    std::vector<int> tamano{};
    std::vector<double> nivel{};

    int Pasos() const { return static_cast<int>(menor.size()); }
    int Raiz() const { return 2 * N - 1; }
};

// The objects' attributes and the distance between two of them. The chi-square
// distance between profiles weighs each attribute by its mass; an object
// whose attributes add up to 0 is eOperacionReal.
class DistanciasCluster {
public:
    // datos: (A + 1) x (N + 1), (attribute, object) from 1.
    DistanciasCluster(const TMatDouble& datos, int N, int A, DistanciaCluster distancia);

    int Objetos() const { return n_; }
    // Objects from 0: the distance the joins use (the euclidean distance is
    // the root of the sum of squares, the squared one that sum).
    double Distancia(int s, int t) const;
    // The distances from object t to each listed object.
    void Distancias(int t, std::span<const int> objetos, double* salida) const;

private:
    int n_;
    int a_;
    DistanciaCluster distancia_;
    std::vector<double> x_;      // object after object, A values each
    std::vector<double> masas_;  // chi-square: each attribute's mass
};

// The position from 0 of the pair of slots (i, j), i != j, from 1: the
// strictly lower triangle by rows.
inline std::size_t PosicionPar(int i, int j) {
    const auto a = static_cast<std::size_t>(i > j ? i : j);
    const auto b = static_cast<std::size_t>(i > j ? j : i);
    return (a - 1) * (a - 2) / 2 + b - 1;
}

// The pair table of the distances, in PosicionPar order; std::bad_alloc when it does not fit.
std::vector<double> TablaDistancias(const DistanciasCluster& d);

// Joins by the pair table, which it overwrites.
ArbolCluster AglomerarTablaPares(std::vector<double>& tabla, int N, MetodoCluster metodo);

// The minimum distance by the spanning tree of the distances.
ArbolCluster AglomerarArbolMinimo(const DistanciasCluster& d);
