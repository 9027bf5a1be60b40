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

bool TPasadaTabulacion::CombinacionesDeValores(std::span<const int> registros, std::vector<int>& combinaciones) {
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
    for (std::size_t desde = 0; desde < registros.size(); desde += kRegistrosPorCombinar) {
        const std::span<const int> tramo = registros.subspan(desde, std::min(kRegistrosPorCombinar, registros.size() - desde));
        int* destino = combinaciones.data() + desde;
        for (std::size_t l = 0; l < lectores.size(); ++l) {
            TLectorVariable& lector = *lectores_[static_cast<std::size_t>(lectores[l])];
            lector.LeerTramo(tramo, false);
            const int* huecos = lector.HuecosTramo();
            if (!huecos || lector.TramoConSinNumero()) return false;
            if (l == 0) {
                std::copy_n(huecos, tramo.size(), destino);
                continue;
            }
            std::vector<int>& denso = densos[l];
            for (std::size_t k = 0; k < tramo.size(); ++k) {
                const auto hasta = static_cast<std::uint32_t>(destino[k]);
                const auto hueco = static_cast<std::uint32_t>(huecos[k]);
                if (hasta < kDensos && hueco < kDensos) {
                    const std::size_t i = hasta * kDensos + hueco;
                    if (i >= denso.size()) denso.resize(std::max(i + 1, 2 * denso.size()), -1);
                    if (denso[i] < 0) denso[i] = numerados[l]++;
                    destino[k] = denso[i];
                    continue;
                }
                const int n = pares[l].Numero(static_cast<std::uint64_t>(hasta) << 32 | hueco, numerados[l]);
                if (n == numerados[l]) ++numerados[l];
                destino[k] = n;
            }
        }
    }
    return true;
}
