#include "maps/CodigosObjetos.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/CodComList.h"

namespace {

// The next number at or after k not yet given a code (n + 1 when none), with
// the path shortened as it is walked.
int Siguiente(std::vector<int>& libre, int k) {
    int raiz = k;
    while (libre[static_cast<std::size_t>(raiz)] != raiz) raiz = libre[static_cast<std::size_t>(raiz)];
    while (libre[static_cast<std::size_t>(k)] != raiz) {
        const int siguiente = libre[static_cast<std::size_t>(k)];
        libre[static_cast<std::size_t>(k)] = raiz;
        k = siguiente;
    }
    return raiz;
}

}  // namespace

std::vector<int> CodigosDeObjetos(int variable, int n) {
    std::vector<int> codigos(static_cast<std::size_t>(std::max(0, n)) + 1, -1);
    const std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
    if (!lista || n <= 0) return codigos;
    std::vector<int> libre(static_cast<std::size_t>(n) + 2);
    for (std::size_t k = 0; k < libre.size(); ++k) libre[k] = static_cast<int>(k);
    for (int e = 0; e < lista->Count(); ++e) {
        const TCodCom& intervalo = lista->Elemento(e);
        if (!(intervalo.NumAlto >= 1.0) || !(intervalo.NumBajo <= n)) continue;
        const int desde = static_cast<int>(std::max(1.0, std::ceil(intervalo.NumBajo)));
        const int hasta = static_cast<int>(std::min(static_cast<double>(n), std::floor(intervalo.NumAlto)));
        for (int k = Siguiente(libre, desde); k <= hasta; k = Siguiente(libre, k)) {
            codigos[static_cast<std::size_t>(k)] = intervalo.Codigo;
            libre[static_cast<std::size_t>(k)] = k + 1;
        }
    }
    return codigos;
}
