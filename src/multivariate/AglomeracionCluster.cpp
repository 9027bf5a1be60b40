/*
 * Builds the cluster tree by two routes that share the slot bookkeeping of Ranuras and the step
 * record of Anotar. The pair table route repeatedly takes the smallest entry, rewrites the table
 * for the joined cluster and refreshes the cached row minima. The spanning tree route first
 * collects N - 1 edges, sorts them by distance and joins their ends through a union-find,
 * reordering tied edges by slot as it goes. Both finish with FijarNiveles, which needs the
 * complete list of steps. Objects count from 0 in the distances and edges, while nodes and slots
 * count from 1.
 */
#include "multivariate/AglomeracionCluster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>

#include "stats/FallosNumericos.h"
#include "study/Memoria.h"

namespace {

// Slot s (from 1) holds a node; the node's slot; the number of slots in use.
class Ranuras {
public:
    // Object node i starts in slot i. ranura_ has room for the nodes made later, up to 2n - 1;
    // their entries stay 0 until Unir places them.
    explicit Ranuras(int n) : nodo_(static_cast<std::size_t>(n) + 1), ranura_(2 * static_cast<std::size_t>(n) + 1), l_(n) {
        std::iota(nodo_.begin(), nodo_.end(), 0);
        std::iota(ranura_.begin(), ranura_.begin() + n + 1, 0);
    }
    int L() const { return l_; }
    int Nodo(int s) const { return nodo_[static_cast<std::size_t>(s)]; }
    int Ranura(int nodo) const { return ranura_[static_cast<std::size_t>(nodo)]; }
    // The clusters of slots s > t joined into node r: r takes slot s, then
    // the last slot moves into t.
    void Unir(int s, int t, int r) {
        // This must come before the next line. When s is the last slot, Nodo(l_) is then already
        // r, so r itself moves down into t: with 5 slots, joining 5 and 2 leaves r in slot 2. The
        // joined nodes keep stale entries in ranura_ and must not be looked up again.
        Poner(s, r);
        Poner(t, Nodo(l_));
        --l_;
    }

private:
    void Poner(int s, int nodo) {
        nodo_[static_cast<std::size_t>(s)] = nodo;
        ranura_[static_cast<std::size_t>(nodo)] = s;
    }

    std::vector<int> nodo_;
    std::vector<int> ranura_;
    int l_;
};

ArbolCluster ArbolVacio(int n) {
    ArbolCluster a;
    a.N = n;
    // Entry 0 is unused, so 2n entries reach the root 2n - 1; n = 0 still needs the one entry
    // written below.
    const auto nodos = static_cast<std::size_t>(std::max(2 * n, 1));
    a.tamano.assign(nodos, 1);
    a.tamano[0] = 0;
    a.nivel.assign(nodos, 0.0);
    return a;
}

// The join of nodes a and b at distance d as the next step; its node.
int Anotar(ArbolCluster& arbol, int a, int b, double d) {
    // Read before the lists grow, since Pasos() counts menor: with 4 objects the first join makes
    // node 5, the second node 6.
    const int r = arbol.N + arbol.Pasos() + 1;
    arbol.menor.push_back(std::min(a, b));
    arbol.mayor.push_back(std::max(a, b));
    arbol.distancia.push_back(d);
    arbol.tamano[static_cast<std::size_t>(r)] =
        arbol.tamano[static_cast<std::size_t>(a)] + arbol.tamano[static_cast<std::size_t>(b)];
    return r;
}

void FijarNiveles(ArbolCluster& arbol, MetodoCluster metodo) {
    for (int k = 1; k <= arbol.Pasos(); ++k)
        arbol.nivel[static_cast<std::size_t>(arbol.N + k)] =
            metodo == MetodoCluster::Minima ? arbol.distancia[static_cast<std::size_t>(k - 1)] : k;
}

// The Lance-Williams update of the distance from a third cluster to the new one.
double LanceWilliams(MetodoCluster metodo, double a, double b, double dmin, double ns, double nt) {
    // a and b are the third cluster's distances to the two joined ones, dmin the distance between
    // those, ns and nt their sizes. For centroids with ns = 2, nt = 1, a = 4, b = 9 and dmin = 3
    // the result is 17/3 - 6/9 = 5.
    switch (metodo) {
        case MetodoCluster::Minima: return std::min(a, b);
        case MetodoCluster::Maxima: return std::max(a, b);
        case MetodoCluster::Medianas: return (a + b) / 2.0 - dmin / 4.0;
        case MetodoCluster::Centroides: {
            const double n = ns + nt;
            return (ns * a + nt * b) / n - ns * nt * dmin / (n * n);
        }
    }
    return a;
}

// The smallest distance of a row of the table and the last column holding it.
struct MinimoFila {
    double valor = 0.0;
    int columna = 1;
};

class TablaPares {
public:
    // Keeps a reference to the caller's table and changes it in place; the table must outlive this
    // object. Row 1 has no entries in the lower triangle, so minima start at row 2.
    TablaPares(std::vector<double>& d, int n) : d_(d), minimos_(static_cast<std::size_t>(n) + 1) {
        for (int s = 2; s <= n; ++s) Recalcular(s);
    }
    double& operator()(int i, int j) { return d_[PosicionPar(i, j)]; }
    // The pair the scan meets last among the smallest: the last row, then its last column.
    int FilaMinima(int l) const {
        // Needs l of at least 2. With the minimum of each row cached, this costs one comparison
        // per row instead of one per pair.
        int s = 2;
        for (int i = 3; i <= l; ++i)
            if (Minimo(i).valor <= Minimo(s).valor) s = i;
        return s;
    }
    const MinimoFila& Minimo(int s) const { return minimos_[static_cast<std::size_t>(s)]; }
    void Recalcular(int s) {
        MinimoFila m{d_[PosicionPar(s, 1)], 1};
        // <= lets a later column win a tie: row 4 with distances 3, 1, 1 gives value 1 in column
        // 3.
        for (int t = 2; t < s; ++t)
            if (const double v = d_[PosicionPar(s, t)]; v <= m.valor) m = {v, t};
        minimos_[static_cast<std::size_t>(s)] = m;
    }
    // After a join whose rows and columns s and t changed, l slots left.
    void Renovar(int s, int t, int l) {
        // Keeps every cached minimum exact without rescanning the whole table. Rows s and t have
        // new contents, and a row whose minimum sat in column s or t may have lost it, so those
        // are rescanned.
        for (int i = 2; i <= l; ++i) {
            MinimoFila& m = minimos_[static_cast<std::size_t>(i)];
            if (i == s || i == t || (m.columna == t && t < i) || (m.columna == s && s < i)) {
                Recalcular(i);
                continue;
            }
            // The other rows kept their minimum, so only the two changed columns can beat it. On
            // an equal value the higher column wins, as in Recalcular.
            for (const int c : {t, s})
                if (c < i)
                    if (const double v = d_[PosicionPar(i, c)]; v < m.valor || (v == m.valor && c > m.columna)) m = {v, c};
        }
    }

private:
    std::vector<double>& d_;
    std::vector<MinimoFila> minimos_;
};

struct Arista {
    int a = 0;  // objects from 0
    int b = 0;
    double d = 0.0;
};

// Prim's tree from the last object; a tie goes to the object added last,
// and among equally near objects to the highest.
std::vector<Arista> ArbolMinimo(const DistanciasCluster& d) {
    const int n = d.Objetos();
    std::vector<Arista> aristas;
    aristas.reserve(static_cast<std::size_t>(std::max(n - 1, 0)));
    // Objects not yet in the tree, in no particular order. clave and padre are indexed by object,
    // not by position here, and hold the nearest distance to the tree and the tree object that
    // gives it.
    std::vector<int> fuera(static_cast<std::size_t>(std::max(n - 1, 0)));
    std::iota(fuera.begin(), fuera.end(), 0);
    std::vector<double> clave(fuera.size(), std::numeric_limits<double>::infinity());
    std::vector<int> padre(fuera.size(), n - 1);
    std::vector<double> nuevas(fuera.size());
    int actual = n - 1;
    while (!fuera.empty()) {
        d.Distancias(actual, fuera, nuevas.data());
        std::size_t mejor = 0;
        for (std::size_t k = 0; k < fuera.size(); ++k) {
            const auto j = static_cast<std::size_t>(fuera[k]);
            if (nuevas[k] <= clave[j]) {
                clave[j] = nuevas[k];
                padre[j] = actual;
            }
            const auto m = static_cast<std::size_t>(fuera[mejor]);
            // mejor never points past k, so the key compared against has already been refreshed in
            // this pass. Ties are decided by object number because removals shuffle the positions.
            if (clave[j] < clave[m] || (clave[j] == clave[m] && j > m)) mejor = k;
        }
        const int elegido = fuera[mejor];
        aristas.push_back({elegido, padre[static_cast<std::size_t>(elegido)], clave[static_cast<std::size_t>(elegido)]});
        actual = elegido;
        fuera[mejor] = fuera.back();
        fuera.pop_back();
    }
    return aristas;
}

// The spanning tree's edges joined in order of distance, ties by the slot rule.
class UnionArbolMinimo {
public:
    UnionArbolMinimo(int n, ArbolCluster& arbol)
        : arbol_(arbol), ranuras_(n), raiz_(static_cast<std::size_t>(n)), nodo_(static_cast<std::size_t>(n)),
          objeto_(2 * static_cast<std::size_t>(n)), incidentes_(static_cast<std::size_t>(n)) {
        // Each object starts as its own root, holding node o + 1.
        std::iota(raiz_.begin(), raiz_.end(), 0);
        std::iota(nodo_.begin(), nodo_.end(), 1);
        for (int o = 0; o < n; ++o) objeto_[static_cast<std::size_t>(o) + 1] = o;
    }

    void Unir(const std::vector<Arista>& aristas) {
        for (std::size_t desde = 0; desde < aristas.size();) {
            // Needs edges sorted by distance. Only exactly equal distances form a group; a lone
            // edge needs no slot comparison.
            std::size_t hasta = desde + 1;
            while (hasta < aristas.size() && aristas[hasta].d == aristas[desde].d) ++hasta;
            if (hasta - desde == 1)
                Juntar(aristas[desde]);
            else
                UnirEmpatadas(std::span<const Arista>(aristas).subspan(desde, hasta - desde));
            desde = hasta;
        }
    }

private:
    int Raiz(int o) {
        while (raiz_[static_cast<std::size_t>(o)] != o) {
            // Path halving: each visited object is pointed at its grandparent, which keeps later
            // searches short.
            const int abuelo = raiz_[static_cast<std::size_t>(raiz_[static_cast<std::size_t>(o)])];
            raiz_[static_cast<std::size_t>(o)] = abuelo;
            o = abuelo;
        }
        return o;
    }
    int RanuraDe(int objeto) { return ranuras_.Ranura(nodo_[static_cast<std::size_t>(Raiz(objeto))]); }
    std::int64_t Clave(const Arista& e) {
        const int a = RanuraDe(e.a);
        const int b = RanuraDe(e.b);
        // Orders pairs by higher slot, then lower slot, because slots never exceed N. With N = 4,
        // slots 3 and 2 give 17 and slots 4 and 1 give 21, so the latter goes first. The 64-bit
        // type matters: N = 100000 gives keys near 10^10.
        return static_cast<std::int64_t>(std::max(a, b)) * (arbol_.N + 1) + std::min(a, b);
    }
    std::vector<std::size_t>& Incidentes(int raiz) { return incidentes_[static_cast<std::size_t>(raiz)]; }

    // Joins the edge's clusters; the root of the joined cluster.
    int Juntar(const Arista& e) {
        // The two roots differ as long as the edges come from a tree, which has no cycle; joining
        // a cluster with itself would corrupt the slots.
        const int ra = Raiz(e.a);
        const int rb = Raiz(e.b);
        const int na = nodo_[static_cast<std::size_t>(ra)];
        const int nb = nodo_[static_cast<std::size_t>(rb)];
        const int sa = ranuras_.Ranura(na);
        const int sb = ranuras_.Ranura(nb);
        const int r = Anotar(arbol_, na, nb, e.d);
        ranuras_.Unir(std::max(sa, sb), std::min(sa, sb), r);
        // ra stays the root whatever the sizes, and its node becomes the new one. nodo_ is
        // meaningful only at roots, so the entry of rb is left stale.
        raiz_[static_cast<std::size_t>(rb)] = ra;
        nodo_[static_cast<std::size_t>(ra)] = r;
        objeto_[static_cast<std::size_t>(r)] = e.a;
        return ra;
    }

    // Equal distances: the join that the scan of slots meets last goes
    // first. A heap of the edges by their slots; an entry whose slots changed
    // since it went in is dropped, a fresh one having gone in then.
    void UnirEmpatadas(std::span<const Arista> grupo) {
        std::priority_queue<std::pair<std::int64_t, std::size_t>> monton;
        std::vector<char> hecha(grupo.size(), 0);
        for (std::size_t i = 0; i < grupo.size(); ++i) {
            monton.push({Clave(grupo[i]), i});
            // Each edge is listed at the clusters of both its ends, so that a change of slot on
            // either side finds it.
            for (const int o : {grupo[i].a, grupo[i].b}) Incidentes(Raiz(o)).push_back(i);
        }
        const auto volver = [&](const std::vector<std::size_t>& lista) {
            for (const std::size_t i : lista)
                if (!hecha[i]) monton.push({Clave(grupo[i]), i});
        };
        while (!monton.empty()) {
            const auto [clave, i] = monton.top();
            monton.pop();
            // A cluster's slot may have changed after the entry was pushed, leaving an old key;
            // comparing with the current key rejects it.
            if (hecha[i] || Clave(grupo[i]) != clave) continue;
            hecha[i] = 1;
            const Arista& e = grupo[i];
            const bool aArriba = RanuraDe(e.a) > RanuraDe(e.b);
            const int s = std::max(RanuraDe(e.a), RanuraDe(e.b));
            const int l = ranuras_.L();
            // Must be read before Juntar, which lowers L and may move this node into slot t.
            const int ultimo = ranuras_.Nodo(l);
            // Both lists are taken out before the join, while the two ends still have different
            // roots and slots.
            std::vector<std::size_t> deS = std::move(Incidentes(Raiz(aArriba ? e.a : e.b)));
            std::vector<std::size_t> deT = std::move(Incidentes(Raiz(aArriba ? e.b : e.a)));
            const int raiz = Juntar(e);
            // The side whose slot changed, then the cluster that left the last slot.
            volver(ranuras_.Ranura(nodo_[static_cast<std::size_t>(raiz)]) == s ? deT : deS);
            // The shorter list is appended to the longer, which limits copying over many joins.
            // The swap mixes up which side is which, so the requeueing above has to come first.
            if (deS.size() < deT.size()) std::swap(deS, deT);
            deS.insert(deS.end(), deT.begin(), deT.end());
            Incidentes(raiz) = std::move(deS);
            // When s was the last slot, the node that moved is the joined cluster, already
            // requeued above. Otherwise ultimo changed slot without being joined, and its edges
            // need new keys.
            if (s != l) volver(Incidentes(Raiz(objeto_[static_cast<std::size_t>(ultimo)])));
        }
        // By now both ends of each edge share a root. Leftover lists would hold positions within
        // this group, which mean nothing in the next one.
        for (const Arista& e : grupo) Incidentes(Raiz(e.a)).clear();
    }

    ArbolCluster& arbol_;
    Ranuras ranuras_;
    std::vector<int> raiz_;     // union-find over the objects
    std::vector<int> nodo_;     // a root's current node
    std::vector<int> objeto_;   // an object of each node
    std::vector<std::vector<std::size_t>> incidentes_;  // a root's tied edges
};

}  // namespace

int MaxObjetosCluster(MetodoCluster metodo, bool tablaDistancias) {
    // The limit follows memory: 10000 objects make 49995000 pairs, about 400 MB of doubles, while
    // the spanning tree keeps no pairs.
    return metodo == MetodoCluster::Minima && !tablaDistancias ? kMaxObjetosArbolMinimo : kMaxObjetosTablaPares;
}

DistanciasCluster::DistanciasCluster(const TMatDouble& datos, int N, int A, DistanciaCluster distancia)
    : n_(N), a_(A), distancia_(distancia), x_(static_cast<std::size_t>(N) * static_cast<std::size_t>(A)) {
    for (int s = 0; s < N; ++s)
        for (int v = 0; v < A; ++v)
            x_[static_cast<std::size_t>(s) * static_cast<std::size_t>(A) + static_cast<std::size_t>(v)] =
                datos.Leer(v + 1, s + 1);
    // The euclidean distances use the values as read and leave masas_ empty.
    if (distancia != DistanciaCluster::JiCuadrado) return;
    // Profiles x / T_s and masses m_v = (sum over s of x) / G.
    std::vector<double> columnas(static_cast<std::size_t>(A), 0.0);
    double total = 0.0;
    for (int s = 0; s < N; ++s) {
        double* fila = x_.data() + static_cast<std::size_t>(s) * static_cast<std::size_t>(A);
        double t = 0.0;
        for (int v = 0; v < A; ++v) {
            t += fila[v];
            columnas[static_cast<std::size_t>(v)] += fila[v];
        }
        total += t;
        // Must follow the loop above, which adds the raw values to the column sums; a row 2, 3, 5
        // becomes 0.2, 0.3, 0.5.
        for (int v = 0; v < A; ++v) fila[v] = Cociente(fila[v], t);
    }
    masas_.resize(static_cast<std::size_t>(A));
    for (int v = 0; v < A; ++v) masas_[static_cast<std::size_t>(v)] = Cociente(columnas[static_cast<std::size_t>(v)], total);
}

double DistanciasCluster::Distancia(int s, int t) const {
    double d = 0.0;
    Distancias(t, std::span<const int>(&s, 1), &d);
    return d;
}

void DistanciasCluster::Distancias(int t, std::span<const int> objetos, double* salida) const {
    const auto a = static_cast<std::size_t>(a_);
    const double* xt = x_.data() + static_cast<std::size_t>(t) * a;
    for (std::size_t k = 0; k < objetos.size(); ++k) {
        const double* xo = x_.data() + static_cast<std::size_t>(objetos[k]) * a;
        double suma = 0.0;
        if (distancia_ == DistanciaCluster::JiCuadrado) {
            // An attribute without positive mass is left out, which avoids dividing by 0.
            for (std::size_t v = 0; v < a; ++v)
                if (masas_[v] > 0.0) suma += (xo[v] - xt[v]) * (xo[v] - xt[v]) / masas_[v];
        } else {
            for (std::size_t v = 0; v < a; ++v) suma += (xo[v] - xt[v]) * (xo[v] - xt[v]);
        }
        // Differences of 3 and 4 give 25 for the squared distance and 5 for the plain euclidean
        // one.
        salida[k] = distancia_ == DistanciaCluster::EuclideaCuadrado ? suma : std::sqrt(suma);
    }
}

std::vector<double> TablaDistancias(const DistanciasCluster& d) {
    const auto n = static_cast<std::size_t>(d.Objetos());
    std::vector<double> tabla(n * (n - 1) / 2);
    std::vector<int> anteriores(n);
    std::iota(anteriores.begin(), anteriores.end(), 0);
    // Object s is slot s + 1, whose row is contiguous, so the distances to objects 0..s - 1 are
    // written straight into place: s = 2 fills positions 1 and 2.
    for (std::size_t s = 1; s < n; ++s)
        d.Distancias(static_cast<int>(s), std::span<const int>(anteriores).first(s), tabla.data() + PosicionPar(static_cast<int>(s) + 1, 1));
    return tabla;
}

ArbolCluster AglomerarTablaPares(std::vector<double>& tabla, int N, MetodoCluster metodo) {
    ArbolCluster arbol = ArbolVacio(N);
    if (N < 2) return arbol;
    Ranuras ranuras(N);
    TablaPares d(tabla, N);
    for (int k = 1; k < N; ++k) {
        const int l = ranuras.L();
        const int s = d.FilaMinima(l);
        const int t = d.Minimo(s).columna;
        const double dmin = d.Minimo(s).valor;
        const int ns = ranuras.Nodo(s);
        const int nt = ranuras.Nodo(t);
        const double tamS = arbol.tamano[static_cast<std::size_t>(ns)];
        const double tamT = arbol.tamano[static_cast<std::size_t>(nt)];
        // Slot s receives the joined cluster's distances. The sizes and dmin were copied
        // beforehand because the table and the slots change below.
        for (int i = 1; i <= l; ++i)
            if (i != s && i != t) d(i, s) = LanceWilliams(metodo, d(i, s), d(i, t), dmin, tamS, tamT);
        // Moves the last slot's row into t, and must follow the update so that the distance
        // between l and s is the new one. If s is l, this carries the joined cluster itself into
        // t, matching Ranuras::Unir.
        for (int i = 1; i < l; ++i)
            if (i != t) d(t, i) = d(l, i);
        ranuras.Unir(s, t, Anotar(arbol, ns, nt, dmin));
        // One slot fewer is in use now, so the last row is left out; its old entries remain in the
        // table unread.
        d.Renovar(s, t, l - 1);
    }
    FijarNiveles(arbol, metodo);
    return arbol;
}

ArbolCluster AglomerarArbolMinimo(const DistanciasCluster& d) {
    ArbolCluster arbol = ArbolVacio(d.Objetos());
    if (d.Objetos() < 2) return arbol;
    std::vector<Arista> aristas = ArbolMinimo(d);
    // Unir relies on this order both to join nearest first and to find equal distances side by
    // side.
    std::stable_sort(aristas.begin(), aristas.end(), [](const Arista& x, const Arista& y) { return x.d < y.d; });
    UnionArbolMinimo(d.Objetos(), arbol).Unir(aristas);
    FijarNiveles(arbol, MetodoCluster::Minima);
    return arbol;
}
