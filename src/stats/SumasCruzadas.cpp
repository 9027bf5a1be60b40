/*
 * Computes weighted sums of squares and products for every pair of variables in one pass over the
 * records, then turns them into correlations and t values. Records are read in stretches: each
 * variable's values are loaded as a column, shifted by a reference near its mean and rearranged by
 * record. Records with all variables feed one shared triangle, while the others feed separate sums
 * per pair. Both are joined at the end and centred on the pair's own means, which also cancels the
 * reference.
 */
#include "stats/SumasCruzadas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace {

// Bounds the four work buffers to this many records per variable, however many records there are.
constexpr std::size_t kTramo = 2048;

// The sums of the pairs over the records that miss some variable.
struct SumasIncompletas {
    explicit SumasIncompletas(std::size_t pares) : w(pares), sx(pares), sy(pares), sxx(pares), syy(pares), sxy(pares) {}
    std::vector<double> w, sx, sy, sxx, syy, sxy;
};

// The mean of the first stretch's usable values: sums about it lose no
// digits to a first value far from the rest.
void FijarReferencia(const double* v, const std::uint8_t* u, std::size_t m, double& referencia, std::uint8_t& fijada) {
    long double suma = 0;
    std::size_t usados = 0;
    for (std::size_t b = 0; b < m; ++b)
        if (u[b]) {
            suma += v[b];
            ++usados;
        }
    // With no usable value the flag stays 0 and the next stretch tries again. Nothing is lost by
    // that, since none of this variable's values has entered a sum yet.
    if (usados == 0) return;
    referencia = static_cast<double>(suma / static_cast<long double>(usados));
    fijada = 1;
}

}  // namespace

std::vector<SumasPar> SumasPorPares(const std::vector<int>& variables, const RegistrosAnalisis& registros,
                                    bool completos, const std::function<void(int)>& avance) {
    const std::size_t k = variables.size();
    const std::size_t pares = k * (k - 1) / 2;
    std::vector<std::size_t> inicio(k);
    // The triangle is stored by rows with the diagonal, row i holding k - i sums: for k = 4 the
    // rows start at 0, 4, 7 and 9. At i = 0 the unsigned i - 1 wraps, but the product with 0 is
    // still 0.
    for (std::size_t i = 0; i < k; ++i) inicio[i] = i * k - i * (i - 1) / 2;
    // A stretch's sums in double, added into long double totals after it.
    std::vector<double> triangulo(k * (k + 1) / 2, 0.0);
    std::vector<double> suma(k, 0.0);
    double pesoCompletos = 0.0;
    std::vector<long double> trianguloTotal(triangulo.size(), 0.0L);
    std::vector<long double> sumaTotal(k, 0.0L);
    long double pesoTotal = 0.0L;
    const auto acumularTramo = [&] {
        for (std::size_t c = 0; c < triangulo.size(); ++c) trianguloTotal[c] += triangulo[c];
        for (std::size_t c = 0; c < k; ++c) sumaTotal[c] += suma[c];
        pesoTotal += pesoCompletos;
        std::fill(triangulo.begin(), triangulo.end(), 0.0);
        std::fill(suma.begin(), suma.end(), 0.0);
        pesoCompletos = 0.0;
    };
    std::optional<SumasIncompletas> incompletas;

    std::vector<double> referencia(k, 0.0);
    std::vector<std::uint8_t> conReferencia(k, 0);
    std::vector<double> valores(kTramo * k);
    std::vector<std::uint8_t> usables(kTramo * k);
    std::vector<double> fila(kTramo * k);
    std::vector<std::uint8_t> filaUsable(kTramo * k);
    const std::size_t n = registros.registros.size();
    for (std::size_t a = 0; a < n; a += kTramo) {
        const std::size_t m = std::min(kTramo, n - a);
        const auto tramo = std::span<const int>(registros.registros).subspan(a, m);
        for (std::size_t j = 0; j < k; ++j) {
            double* v = valores.data() + j * kTramo;
            std::uint8_t* u = usables.data() + j * kTramo;
            LeerValoresRegistros(variables[j], tramo, v, u);
            // Fixed once per variable: the totals add up all stretches, so a reference that
            // changed between them would mix sums about different points.
            if (!conReferencia[j]) FijarReferencia(v, u, m, referencia[j], conReferencia[j]);
            for (std::size_t b = 0; b < m; ++b) {
                // The 0.0 only fills the place of a missing value; the flag beside it keeps it out
                // of the sums.
                fila[b * k + j] = u[b] ? v[b] - referencia[j] : 0.0;
                filaUsable[b * k + j] = u[b];
            }
        }
        for (std::size_t b = 0; b < m; ++b) {
            const double* x = fila.data() + b * k;
            const std::uint8_t* u = filaUsable.data() + b * k;
            const double w = registros.pesos[a + b];
            // One test per record lets complete records skip the checks per pair, and their weight
            // and sums of values are kept once for all pairs.
            if (std::all_of(u, u + k, [](std::uint8_t c) { return c != 0; })) {
                pesoCompletos += w;
                for (std::size_t i = 0; i < k; ++i) {
                    const double wx = w * x[i];
                    suma[i] += wx;
                    // Shifted back by i so that s[j] can be indexed by variable: for k = 4, i = 1
                    // and j = 3 it reaches 4 - 1 + 3 = 6, the last sum of row 1.
                    double* s = triangulo.data() + inicio[i] - i;
                    for (std::size_t j = i; j < k; ++j) s[j] += wx * x[j];
                }
                continue;
            }
            // With completos, a record missing any variable counts for no pair. Otherwise it
            // counts for the pairs where both values are usable, so each pair can end with its own
            // weight.
            if (completos) continue;
            if (!incompletas) incompletas.emplace(pares);
            SumasIncompletas& q = *incompletas;
            for (std::size_t i = 0; i + 1 < k; ++i) {
                if (!u[i]) continue;
                const double wx = w * x[i];
                for (std::size_t j = i + 1; j < k; ++j) {
                    if (!u[j]) continue;
                    const std::size_t p = static_cast<std::size_t>(IndicePar(static_cast<int>(i), static_cast<int>(j),
                                                                             static_cast<int>(k)));
                    q.w[p] += w;
                    q.sx[p] += wx;
                    q.sy[p] += w * x[j];
                    q.sxx[p] += wx * x[i];
                    q.syy[p] += w * x[j] * x[j];
                    q.sxy[p] += wx * x[j];
                }
            }
        }
        acumularTramo();
        // Reports records done so far: 5000 records give 2048, 4096 and 5000.
        if (avance) avance(static_cast<int>(a + m));
    }

    std::vector<SumasPar> r(pares);
    for (std::size_t i = 0; i + 1 < k; ++i)
        for (std::size_t j = i + 1; j < k; ++j) {
            const std::size_t p =
                static_cast<std::size_t>(IndicePar(static_cast<int>(i), static_cast<int>(j), static_cast<int>(k)));
            long double w = pesoTotal, sx = sumaTotal[i], sy = sumaTotal[j];
            // A row's first sum is its diagonal, the variable's own squares; the product with j
            // lies j - i places further on.
            long double sxx = trianguloTotal[inicio[i]], syy = trianguloTotal[inicio[j]];
            long double sxy = trianguloTotal[inicio[i] + j - i];
            if (incompletas) {
                const SumasIncompletas& q = *incompletas;
                w += q.w[p];
                sx += q.sx[p];
                sy += q.sy[p];
                sxx += q.sxx[p];
                syy += q.syy[p];
                sxy += q.sxy[p];
            }
            SumasPar& s = r[p];
            s.peso = static_cast<double>(w);
            // Values 1, 2 and 3 with weight 1 about a reference of 0 give 14 - 6 * 6 / 3 = 2, the
            // same as about their mean. A pair without weight keeps the sums of a fresh SumasPar.
            if (w != 0.0L) {
                s.sxx = static_cast<double>(sxx - sx * sx / w);
                s.syy = static_cast<double>(syy - sy * sy / w);
                s.sxy = static_cast<double>(sxy - sx * sy / w);
            }
        }
    return r;
}

std::optional<double> CorrelacionPar(const SumasPar& s) {
    // Written as a negated comparison so that NaN is refused too, together with a constant
    // variable. Sums 4, 9 and 3 give 3 / 6 = 0.5; the result is not clamped, so rounding may leave
    // it just beyond 1.
    if (!(s.sxx > 0.0) || !(s.syy > 0.0)) return std::nullopt;
    const double r = s.sxy / std::sqrt(s.sxx * s.syy);
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

std::optional<double> TDeCorrelacion(double r, double g) {
    // (1 - r)(1 + r) keeps the digits that 1 - r² loses for r near ±1.
    const double resto = (1.0 - r) * (1.0 + r);
    // An r of 1 or more in size gives no t, nor does a negative or NaN g. For r = 0.6 and g = 16
    // the rest is 0.64 and t is 0.6 * 5 = 3.
    if (!(resto > 0.0) || !(g >= 0.0)) return std::nullopt;
    const double t = r * std::sqrt(g / resto);
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}
