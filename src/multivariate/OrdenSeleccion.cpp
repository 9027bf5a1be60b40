/*
 * Computes the permutation a selection sort produces, without its linear scan at each step. A
 * working copy of the values, the list of original indices and a minimum tree are kept in step:
 * each exchange is made in both lists and then written to the tree, so that the next query sees
 * the new arrangement. The tree's nodes are numbered from 1, with the children of node i at 2i and
 * 2i + 1, and four slots per value are enough for that numbering.
 */
#include "multivariate/OrdenSeleccion.h"

#include <limits>
#include <utility>

namespace {

// A segment tree of (value, position) minima, the first position on ties.
class ArbolMinimos {
public:
    explicit ArbolMinimos(const std::vector<double>& v) : n_(static_cast<int>(v.size())), nodos_(4 * v.size() + 4) {
        if (n_ > 0) Construir(1, 0, n_ - 1, v);
    }
    void Poner(int posicion, double valor) { Poner(1, 0, n_ - 1, posicion, valor); }
    // The first position of the smallest value in [desde, n).
    int Primero(int desde) const { return Consultar(1, 0, n_ - 1, desde).second; }

private:
    using Nodo = std::pair<double, int>;
    // Only a strictly smaller b wins. As the callers pass the left half as a, a tie goes to the
    // lower position.
    static Nodo Menor(const Nodo& a, const Nodo& b) { return b.first < a.first ? b : a; }

    void Construir(int nodo, int a, int b, const std::vector<double>& v) {
        if (a == b) {
            nodos_[static_cast<std::size_t>(nodo)] = {v[static_cast<std::size_t>(a)], a};
            return;
        }
        const int m = (a + b) / 2;
        Construir(2 * nodo, a, m, v);
        Construir(2 * nodo + 1, m + 1, b, v);
        nodos_[static_cast<std::size_t>(nodo)] = Menor(nodos_[static_cast<std::size_t>(2 * nodo)], nodos_[static_cast<std::size_t>(2 * nodo + 1)]);
    }
    void Poner(int nodo, int a, int b, int posicion, double valor) {
        if (a == b) {
            // The leaf's position was fixed when the tree was built, so only the value changes;
            // the minima above it are renewed as the recursion returns.
            nodos_[static_cast<std::size_t>(nodo)].first = valor;
            return;
        }
        const int m = (a + b) / 2;
        if (posicion <= m)
            Poner(2 * nodo, a, m, posicion, valor);
        else
            Poner(2 * nodo + 1, m + 1, b, posicion, valor);
        nodos_[static_cast<std::size_t>(nodo)] = Menor(nodos_[static_cast<std::size_t>(2 * nodo)], nodos_[static_cast<std::size_t>(2 * nodo + 1)]);
    }
    Nodo Consultar(int nodo, int a, int b, int desde) const {
        // A stretch wholly before desde answers infinity, which loses to any finite value in
        // range.
        if (b < desde) return {std::numeric_limits<double>::infinity(), -1};
        if (a >= desde) return nodos_[static_cast<std::size_t>(nodo)];
        const int m = (a + b) / 2;
        return Menor(Consultar(2 * nodo, a, m, desde), Consultar(2 * nodo + 1, m + 1, b, desde));
    }

    int n_;
    std::vector<Nodo> nodos_;
};

}  // namespace

std::vector<int> OrdenPorSeleccion(const std::vector<double>& valores) {
    const int n = static_cast<int>(valores.size());
    std::vector<double> v = valores;
    std::vector<int> orden(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) orden[static_cast<std::size_t>(i)] = i;
    ArbolMinimos arbol(v);
    // With {2, 2, 1}, k = 0 exchanges positions 0 and 2, giving {1, 2, 2} and the order {2, 1, 0}.
    // At k = 1 the first 2 is already in place, so the equal values end reversed. The last
    // position needs no step, and an empty list never queries the tree.
    for (int k = 0; k + 1 < n; ++k) {
        const int j = arbol.Primero(k);
        if (j == k) continue;
        std::swap(v[static_cast<std::size_t>(k)], v[static_cast<std::size_t>(j)]);
        std::swap(orden[static_cast<std::size_t>(k)], orden[static_cast<std::size_t>(j)]);
        arbol.Poner(j, v[static_cast<std::size_t>(j)]);
        arbol.Poner(k, v[static_cast<std::size_t>(k)]);
    }
    return orden;
}
