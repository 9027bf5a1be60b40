// A counting run whose blocks' rows all follow from compact entry bytes (or
// are the same for every record) and whose combinations are laid out: each
// record's combination is summed straight from its entry bytes through one
// table per block of row times step, without the rows per block, then
// counted. An entry whose row is not known yet makes the combination
// negative: such a run goes the way that finds the rows. When the records
// follow one another and each table is a straight line over the entries the
// run holds (rows numbered in entry order), the combination is that line's
// arithmetic over the bytes, in 16 bits, which vectorises.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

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

// sumar(integral_constant N, bool_constant first, sources) over the sources
// three at a time, then two or one.
template <typename Fuente, typename Sumar>
void DeTresEnTres(std::span<const Fuente> fuentes, Sumar sumar) {
    using Primeras = std::true_type;
    using Siguientes = std::false_type;
    for (std::size_t i = 0; i < fuentes.size();) {
        const std::size_t quedan = fuentes.size() - i;
        const Fuente* f = fuentes.data() + i;
        const auto grupo = [&](auto primeras) {
            if (quedan >= 3) sumar(std::integral_constant<std::size_t, 3>{}, primeras, f);
            else if (quedan == 2) sumar(std::integral_constant<std::size_t, 2>{}, primeras, f);
            else sumar(std::integral_constant<std::size_t, 1>{}, primeras, f);
        };
        if (i == 0) grupo(Primeras{});
        else grupo(Siguientes{});
        i += std::min<std::size_t>(quedan, 3);
    }
}

template <bool kSeguidos>
int SumarFuentes(std::span<const FuenteClave> fuentes, int inicio, const int* lote, std::size_t n, int* clave) {
    int todas = 0;
    DeTresEnTres(fuentes, [&](auto cuantas, auto primeras, const FuenteClave* f) {
        todas |= SumarClaves<cuantas(), primeras(), kSeguidos>(f, inicio, lote, n, clave);
    });
    return todas;
}

using FuenteAfin = TPasadaTabulacion::FuenteAfin;

template <std::size_t kN, bool kPrimeras>
void SumarAfines(const FuenteAfin* fuentes, std::uint16_t inicio, std::size_t n, std::uint16_t* clave) {
    std::array<FuenteAfin, kN> f{};
    std::copy_n(fuentes, kN, f.begin());
    for (std::size_t k = 0; k < n; ++k) {
        std::uint16_t c = kPrimeras ? inicio : clave[k];
        for (std::size_t i = 0; i < kN; ++i)
            c = static_cast<std::uint16_t>(c + f[i].paso * static_cast<std::uint8_t>(f[i].bytes[k] - f[i].menor));
        clave[k] = c;
    }
}

// The smallest and the largest of n > 0 bytes.
std::pair<std::uint8_t, std::uint8_t> Extremos(const std::uint8_t* bytes, std::size_t n) {
    std::uint8_t menor = 0xFF;
    std::uint8_t mayor = 0;
    for (std::size_t k = 0; k < n; ++k) {
        menor = std::min(menor, bytes[k]);
        mayor = std::max(mayor, bytes[k]);
    }
    return {menor, mayor};
}

// Every step from menor to mayor is known and on the line through the
// first two; paso is the line's slope.
bool EnLinea(const int* pasos, int menor, int mayor, std::int64_t& paso) {
    paso = mayor > menor ? std::int64_t{pasos[menor + 1]} - pasos[menor] : 0;
    for (int e = menor; e <= mayor; ++e)
        if (pasos[e] < 0 || pasos[e] != pasos[menor] + paso * (e - menor)) return false;
    return true;
}

template <typename Clave>
void Contar(const Clave* clave, std::size_t n, std::int32_t* veces) {
    for (std::size_t k = 0; k < n; ++k) ++veces[clave[k]];
}

bool combinacionEnLinea = true;

}  // namespace

void FijarCombinacionEnLinea(bool enLinea) { combinacionEnLinea = enLinea; }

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
    if (!(loteContiguo_ && combinacionEnLinea && CombinarEnLinea(fuentes, n))) {
        combinacionTramo_.resize(n);
        int* clave = combinacionTramo_.data();
        const int todas = loteContiguo_ ? SumarFuentes<true>(fuentes, inicioClave_, lote_.data(), n, clave)
                                        : SumarFuentes<false>(fuentes, inicioClave_, lote_.data(), n, clave);
        if (todas < 0) return false;
        Contar(clave, n, combinaciones_.data());
    }
    registrosUnitarios_ += static_cast<std::int64_t>(n);
    combinados_ = true;
    return true;
}

bool TPasadaTabulacion::CombinarEnLinea(std::span<const FuenteClave> fuentes, std::size_t n) {
    if (combinaciones_.size() > std::size_t{1} << 16) return false;
    std::vector<FuenteAfin>& afines = fuentesAfines_;
    afines.clear();
    std::int64_t inicio = inicioClave_;
    for (const FuenteClave& f : fuentes) {
        const auto [menor, mayor] = Extremos(f.bytes, n);
        std::int64_t paso = 0;
        if (!EnLinea(f.pasos, menor, mayor, paso)) return false;
        inicio += f.pasos[menor];
        afines.push_back({f.bytes, menor, static_cast<std::uint16_t>(paso)});
    }
    claveCorta_.resize(n);
    std::uint16_t* clave = claveCorta_.data();
    const auto primera = static_cast<std::uint16_t>(inicio);
    DeTresEnTres(std::span<const FuenteAfin>(afines), [&](auto cuantas, auto primeras, const FuenteAfin* f) {
        SumarAfines<cuantas(), primeras()>(f, primera, n, clave);
    });
    Contar(clave, n, combinaciones_.data());
    return true;
}
