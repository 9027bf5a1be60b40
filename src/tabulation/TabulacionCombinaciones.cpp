// The combinations of values of a counting table's records: where every base
// always holds and no filter applies, a record's additions are those of its
// blocks' distinct values, so records of one combination add alike.
#include <algorithm>
#include <cstdint>

#include "tabulation/NumerosPorClave.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

constexpr std::size_t kRegistrosPorCombinar = 4096;
constexpr std::uint32_t kDensos = 256;

}  // namespace

bool TPasadaTabulacion::CombinacionesDeValores(std::span<const int> registros, std::vector<int>& combinaciones,
                                               int& cuantas) {
    if (!soloRecuentos_ || !SinFiltro()) return false;
    if (std::any_of(bases_.begin(), bases_.end(), [](const Condicion& c) { return !c.siempre; })) return false;
    std::vector<int> lectores;
    for (const std::vector<Bloque>* lado : {&col_, &fil_})
        for (const Bloque& b : *lado) {
            if (b.lector < 0) continue;
            if (!b.conPatrones || !lectores_[static_cast<std::size_t>(b.lector)]->NumeraValores()) return false;
            if (std::find(lectores.begin(), lectores.end(), b.lector) == lectores.end()) lectores.push_back(b.lector);
        }
    combinaciones.assign(registros.size(), 0);
    // Per reader after the first: the pairs of the combination so far and its
    // value, numbered.
    std::vector<TNumerosPorClave> pares(lectores.size());
    std::vector<int> numerados(lectores.size(), 0);
    // Pairs of small numbers by a table, the others by their bits.
    std::vector<std::vector<int>> densos(lectores.size());
    std::vector<int> deEntradas(kRegistrosPorCombinar);
    int mayor = -1;
    for (std::size_t desde = 0; desde < registros.size(); desde += kRegistrosPorCombinar) {
        const std::span<const int> tramo = registros.subspan(desde, std::min(kRegistrosPorCombinar, registros.size() - desde));
        int* destino = combinaciones.data() + desde;
        for (std::size_t l = 0; l < lectores.size(); ++l) {
            TLectorVariable& lector = *lectores_[static_cast<std::size_t>(lectores[l])];
            // The first reader's numbers go straight to the combinations.
            int* leidos = l == 0 ? destino : deEntradas.data();
            const int* huecos = leidos;
            if (!lector.HuecosDeEntradas(tramo, leidos)) {
                lector.LeerTramo(tramo, false);
                huecos = lector.HuecosTramo();
                if (!huecos || lector.TramoConSinNumero()) return false;
                if (l == 0) std::copy_n(huecos, tramo.size(), destino);
            }
            if (l == 0) continue;
            std::vector<int>& denso = densos[l];
            if (denso.empty()) denso.assign(std::size_t{kDensos} * kDensos, -1);
            int* const numeroDenso = denso.data();
            int numerado = numerados[l];
            for (std::size_t k = 0; k < tramo.size(); ++k) {
                // The pairs of small numbers up to the first other.
                for (; k < tramo.size(); ++k) {
                    const auto hasta = static_cast<std::uint32_t>(destino[k]);
                    const auto hueco = static_cast<std::uint32_t>(huecos[k]);
                    if ((hasta | hueco) >= kDensos) break;
                    int& n = numeroDenso[hasta * kDensos + hueco];
                    if (n < 0) n = numerado++;
                    destino[k] = n;
                }
                if (k == tramo.size()) break;
                const std::uint64_t clave = static_cast<std::uint64_t>(static_cast<std::uint32_t>(destino[k])) << 32 |
                                            static_cast<std::uint32_t>(huecos[k]);
                const int n = pares[l].Numero(clave, numerado);
                if (n == numerado) ++numerado;
                destino[k] = n;
            }
            numerados[l] = numerado;
        }
        for (std::size_t k = 0; k < tramo.size(); ++k) mayor = std::max(mayor, destino[k]);
    }
    cuantas = mayor + 1;
    return true;
}
