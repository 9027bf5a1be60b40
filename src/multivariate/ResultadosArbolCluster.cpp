/*
 * Reads the join tree of a hierarchical clustering and derives the leaf order, the dendrogram
 * heights, the cut into clusters and the tables of joins. Objects are nodes 1 to N, and the join
 * at step k, counted from 0, makes node N + k + 1. RecorrerArbol must run first: the cut and the
 * contents table rely on its walk, where the leaves of a node are contiguous.
 */
#include "multivariate/ResultadosArbolCluster.h"

#include <algorithm>

#include "multivariate/FormatoAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

std::vector<int> Padres(const ArbolCluster& a) {
    std::vector<int> padre(U(std::max(a.Raiz(), 0)) + 1, 0);
    for (int k = 0; k < a.Pasos(); ++k) {
        padre[U(a.menor[U(k)])] = a.N + k + 1;
        padre[U(a.mayor[U(k)])] = a.N + k + 1;
    }
    // The root counts as its own parent, so a lookup from it still gives a valid node number.
    if (a.Raiz() >= 1) padre[U(a.Raiz())] = a.Raiz();
    return padre;
}

RejillaTexto Cabecera(std::vector<std::string> titulos, int filas) {
    RejillaTexto g(static_cast<int>(titulos.size()), filas, 0, 1);
    for (std::size_t c = 0; c < titulos.size(); ++c) g.PonerCelda(static_cast<int>(c), 0, Traducir(titulos[c]));
    return g;
}

// The columns a table of joins shares: the new cluster, the level, the nodes, the size.
void FilaUnion(RejillaTexto& g, const ArbolCluster& a, int k, double nivel) {
    const int r = a.N + k + 1;
    g.PonerCelda(0, k + 1, numfmt::IntToStr(r));
    g.PonerCelda(1, k + 1, FormatoFijo(nivel, 10, 5));
    g.PonerCelda(2, k + 1, numfmt::IntToStr(a.menor[U(k)]));
    g.PonerCelda(3, k + 1, numfmt::IntToStr(a.mayor[U(k)]));
    g.PonerCelda(4, k + 1, numfmt::IntToStr(a.tamano[U(r)]));
}

}  // namespace

RecorridoArbol RecorrerArbol(const ArbolCluster& a) {
    RecorridoArbol r;
    if (a.N < 1) return r;
    r.inicio.assign(U(a.Raiz()) + 1, 0);
    std::vector<int> pila{a.Raiz()};
    // The larger branch is pushed first so that the smaller one is popped and walked first. With N
    // = 3, join 4 of objects 1 and 3, and join 5 of 2 and 4, the leaves come out as 2, 1, 3.
    while (!pila.empty()) {
        const int x = pila.back();
        pila.pop_back();
        r.inicio[U(x)] = static_cast<int>(r.hojas.size());
        if (x <= a.N) {
            r.hojas.push_back(x);
            continue;
        }
        pila.push_back(a.mayor[U(x - a.N - 1)]);
        pila.push_back(a.menor[U(x - a.N - 1)]);
    }
    // A cluster's first leaf joins the leaves before it where the cluster
    // joins; its last leaf where that leaf joins. Later clusters overwrite.
    const std::vector<int> padre = Padres(a);
    std::vector<int> union_(U(a.N) + 1, a.Raiz());
    for (int x = a.N + 1; x <= a.Raiz(); ++x) {
        const int primero = r.hojas[U(r.inicio[U(x)])];
        const int ultimo = r.hojas[U(r.inicio[U(x)] + a.tamano[U(x)] - 1)];
        union_[U(primero)] = padre[U(x)];
        union_[U(ultimo)] = padre[U(ultimo)];
    }
    // Goes from the last leaf to the second. In the example above, leaf 3 joins at nivel[4] and
    // leaf 1 at nivel[5], so alturas holds those two levels in that order.
    for (int z = 0; z + 1 < a.N; ++z) r.alturas.push_back(a.nivel[U(union_[U(r.hojas[U(a.N - 1 - z)])])]);
    return r;
}

std::vector<int> PertenenciaCluster(const ArbolCluster& a, const RecorridoArbol& r, int k) {
    std::vector<int> grupo(U(a.N), 0);
    int p = 1;
    // Starts at the last cluster made before the cut and goes down, so an enclosing cluster is
    // numbered before those inside it. In the same example, k = 2 starts at node 4: objects 1 and
    // 3 get 1, object 2 gets 2. A k below 1 counts as 1; from N upwards no cluster is formed and
    // each object stands alone.
    for (int x = 2 * a.N - std::max(k, 1); x > a.N; --x) {
        const int desde = r.inicio[U(x)];
        // A cluster inside one already numbered has its first object numbered.
        if (grupo[U(r.hojas[U(desde)] - 1)] != 0) continue;
        for (int i = desde; i < desde + a.tamano[U(x)]; ++i) grupo[U(r.hojas[U(i)] - 1)] = p;
        ++p;
    }
    for (int& g : grupo)
        if (g == 0) g = p++;
    return grupo;
}

RejillaTexto TablaContenidosCluster(const ArbolCluster& a, const RecorridoArbol& r,
                                    const std::vector<std::string>& nombres, int ancho) {
    RejillaTexto g = Cabecera({"Nuevo cluster", "Distancia", "Menor", "Mayor", "Número de elementos", "Contenidos"},
                              a.Pasos() + 1);
    for (int k = 0; k < a.Pasos(); ++k) {
        const int x = a.N + k + 1;
        FilaUnion(g, a, k, a.nivel[U(x)]);
        std::string contenidos;
        for (int i = r.inicio[U(x)]; i < r.inicio[U(x)] + a.tamano[U(x)]; ++i)
            contenidos += FormatoDerecha(nombres[U(r.hojas[U(i)] - 1)], ancho);
        g.PonerCelda(5, k + 1, std::move(contenidos));
    }
    return g;
}

RejillaTexto TablaDescripcionCluster(const ArbolCluster& a) {
    RejillaTexto g = Cabecera({"Nuevo cluster", "Distancia", "Menor", "Mayor", "Número elementos"}, a.Pasos() + 1);
    // The distance is indexed by step, whereas the contents table takes its level by node number.
    for (int k = 0; k < a.Pasos(); ++k) FilaUnion(g, a, k, a.distancia[U(k)]);
    return g;
}
