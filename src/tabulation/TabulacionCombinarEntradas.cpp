// A counting run whose blocks' rows all follow from compact entry bytes (or
// are the same for every record) and whose combinations are laid out: each
// record's combination is summed straight from its entry bytes through one
// table per block of row times step, without the rows per block, then
// counted. An entry whose row is not known yet makes the combination
// negative: such a run goes the way that finds the rows.
#include <algorithm>
#include <span>

#include "tabulation/PasadaTabulacion.h"

namespace {

// The step of an entry whose row is not known: no sum of steps makes it valid.
constexpr int kPasoDesconocido = -(1 << 24);

// clave[k] = (kPrimeras ? inicio : clave[k]) plus kN sources' steps for
// the run's record k (k itself, or lote[k]). Answers the OR of the sums,
// negative when some row is not known.
using FuenteClave = TPasadaTabulacion::FuenteClave;

template <std::size_t kN, bool kPrimeras, bool kSeguidos>
int SumarClaves(const FuenteClave* fuentes, int inicio, const int* lote, std::size_t n, int* clave) {
    std::array<FuenteClave, kN> f{};
    std::copy_n(fuentes, kN, f.begin());
    int todas = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t r = kSeguidos ? k : static_cast<std::size_t>(lote[k]);
        int c = kPrimeras ? inicio : clave[k];
        for (std::size_t i = 0; i < kN; ++i) c += f[i].pasos[f[i].bytes[r]];
        clave[k] = c;
        todas |= c;
    }
    return todas;
}

// Three sources at a time, then two or one.
template <bool kSeguidos>
int SumarFuentes(std::span<const FuenteClave> fuentes, int inicio, const int* lote, std::size_t n, int* clave) {
    int todas = 0;
    for (std::size_t i = 0; i < fuentes.size();) {
        const std::size_t quedan = fuentes.size() - i;
        const FuenteClave* f = fuentes.data() + i;
        if (i == 0) {
            todas |= quedan >= 3   ? SumarClaves<3, true, kSeguidos>(f, inicio, lote, n, clave)
                     : quedan == 2 ? SumarClaves<2, true, kSeguidos>(f, inicio, lote, n, clave)
                                   : SumarClaves<1, true, kSeguidos>(f, inicio, lote, n, clave);
        } else {
            todas |= quedan >= 3   ? SumarClaves<3, false, kSeguidos>(f, inicio, lote, n, clave)
                     : quedan == 2 ? SumarClaves<2, false, kSeguidos>(f, inicio, lote, n, clave)
                                   : SumarClaves<1, false, kSeguidos>(f, inicio, lote, n, clave);
        }
        i += std::min<std::size_t>(quedan, 3);
    }
    return todas;
}

}  // namespace

bool TPasadaTabulacion::PasosDeEntradas() {
    const std::size_t bloques = col_.size() + fil_.size();
    pasosEntradas_.resize(bloques);
    fuentesClave_.clear();
    inicioClave_ = 0;
    for (std::size_t i = 0; i < bloques; ++i) {
        const Bloque& b = BloqueN(i);
        if (!bases_[static_cast<std::size_t>(b.base)].siempre) return false;
        const int paso = pasosCombinacion_[i];
        if (b.lector < 0) {
            // Every record is in a base block alike.
            if (b.filaDeHueco.empty() || b.filaDeHueco[0] < 0) return false;
            inicioClave_ += b.filaDeHueco[0] * paso;
            continue;
        }
        if (!b.entradas) return false;
        std::array<int, 256>& pasos = pasosEntradas_[i];
        for (std::size_t e = 0; e < pasos.size(); ++e) {
            const int fila = b.filaDeEntrada[e];
            pasos[e] = fila >= 0 ? fila * paso : kPasoDesconocido;
        }
        fuentesClave_.push_back({static_cast<int>(i), b.entradas});
    }
    return true;
}

bool TPasadaTabulacion::CombinarEntradas(std::size_t n) {
    if (!unosTramo_ || !todosCuentan_ || marcarEscritas_ || combinaciones_.empty() ||
        (!gemela_ && 4 * n < combinaciones_.size()) || !ConteosAlDia())
        return false;
    if (filasNuevas_ != filasEnPasos_) {
        filasEnPasos_ = filasNuevas_;
        pasosListos_ = PasosDeEntradas();
    }
    if (!pasosListos_) return false;
    std::vector<FuenteClave>& fuentes = fuentesTramo_;
    fuentes.clear();
    const std::size_t desde = loteContiguo_ ? static_cast<std::size_t>(desdeTramo_) : 0;
    for (const auto& [bloque, entradas] : fuentesClave_) {
        // The block's entry bytes may have moved since the steps were made.
        const Bloque& b = BloqueN(static_cast<std::size_t>(bloque));
        if (b.entradas != entradas) return false;
        fuentes.push_back({b.entradas + desde, pasosEntradas_[static_cast<std::size_t>(bloque)].data()});
    }
    if (gemela_) fuentes.push_back({marcas_ + desde, pasoOla_.data()});
    if (fuentes.empty()) return false;
    combinacionTramo_.resize(n);
    int* clave = combinacionTramo_.data();
    const int todas = loteContiguo_ ? SumarFuentes<true>(fuentes, inicioClave_, lote_.data(), n, clave)
                                    : SumarFuentes<false>(fuentes, inicioClave_, lote_.data(), n, clave);
    if (todas < 0) return false;
    std::int32_t* veces = combinaciones_.data();
    for (std::size_t k = 0; k < n; ++k) ++veces[clave[k]];
    registrosUnitarios_ += static_cast<std::int64_t>(n);
    combinados_ = true;
    return true;
}
