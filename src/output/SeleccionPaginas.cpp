/*
 * Turns the user's choice of pages into positions within the document. For an interval it reads
 * the text into pairs of limits, cuts each pair to the pages that exist and collects the positions
 * without repeats.
 */
#include "output/SeleccionPaginas.h"

#include <algorithm>
#include <cmath>

#include "formula/Evaluador.h"
#include "shell/Traduccion.h"

namespace {

constexpr int kMaxIntervalos = 50;

}  // namespace

PaginasElegidas ElegirPaginas(EleccionPaginas eleccion, int actual, int total, std::string_view intervalo,
                              int primeraPagina) {
    PaginasElegidas r;
    if (eleccion == EleccionPaginas::Todas) {
        // With a total of 0 the list stays empty although bien is true.
        for (int p = 1; p <= total; ++p) r.posiciones.push_back(p);
        r.bien = true;
        return r;
    }
    if (eleccion == EleccionPaginas::Actual) {
        r.posiciones.push_back(actual);
        r.bien = true;
        return r;
    }
    int pos = 1;
    int cuenta = kMaxIntervalos;
    std::vector<double> limites;
    if (!TEvaluador::LeerListaRangosEnteros(intervalo, pos, limites, cuenta)) {
        r.error = Traducir("Los intervalos de páginas no son correctos");
        return r;
    }
    const double primera = primeraPagina;
    const double ultima = primeraPagina + total - 1.0;
    for (std::size_t i = 0; i + 1 < limites.size(); i += 2) {
        // Cutting to the existing pages first bounds the loop and keeps the later conversion to
        // int in range. With first page 10 and 5 pages, the range 12 to 20 becomes 12 to 14,
        // giving positions 3, 4 and 5.
        const double bajo = std::max(limites[i], primera);
        const double alto = std::min(limites[i + 1], ultima);
        for (double n = std::ceil(bajo); n <= alto; ++n) {
            const int posicion = static_cast<int>(n) - primeraPagina + 1;
            if (std::find(r.posiciones.begin(), r.posiciones.end(), posicion) == r.posiciones.end())
                r.posiciones.push_back(posicion);
        }
    }
    r.bien = !r.posiciones.empty();
    // Separates a readable text that names no existing page from one that could not be read, which
    // returned above with ninguna false.
    r.ninguna = !r.bien;
    if (!r.bien) r.error = Traducir("Debe introducir alguna página correcta en el intervalo");
    return r;
}

std::string EjemploIntervalo(char separador) {
    std::string t = "1,3,5_12,14";
    std::replace(t.begin(), t.end(), ',', separador);
    return t;
}
