#include "entry/PaginasListado.h"

#include <algorithm>

namespace {

struct Tramo {
    int primero;
    int ultimo;
};

// Items desde..hasta - 1 in runs that fit in espacio (an item alone always does).
template <class Tam>
std::vector<Tramo> Tramos(int desde, int hasta, int espacio, Tam tam) {
    std::vector<Tramo> tramos;
    int inicio = desde;
    int usado = 0;
    for (int i = desde; i < hasta; ++i) {
        if (i > inicio && usado + tam(i) > espacio) {
            tramos.push_back({inicio, i - 1});
            inicio = i;
            usado = 0;
        }
        usado += tam(i);
    }
    if (inicio < hasta) tramos.push_back({inicio, hasta - 1});
    return tramos;
}

}  // namespace

std::vector<TPaginaListado> PaginarListado(const std::vector<int>& anchos, int altoFila, int filas, int anchoPagina,
                                           int altoPagina) {
    std::vector<TPaginaListado> paginas;
    if (anchos.empty() || altoFila <= 0) return paginas;
    const int columnas = static_cast<int>(anchos.size());
    const std::vector<Tramo> bandas =
        columnas > 1 ? Tramos(1, columnas, anchoPagina - anchos.front(), [&](int c) { return anchos[static_cast<std::size_t>(c)]; })
                     : std::vector<Tramo>{{1, 0}};
    const int porPagina = std::max(1, altoPagina / altoFila - 1);
    for (const Tramo& b : bandas) {
        for (int f = 0; f < std::max(filas, 1); f += porPagina)
            paginas.push_back({f, std::min(filas, f + porPagina) - 1, b.primero, b.ultimo});
    }
    return paginas;
}
