/*
 * Fits one weight per active record so that the weighted count of every quota row approaches its
 * target, by iterative proportional fitting. Building a TIteracionEquilibrio classifies the active
 * records into quota rows once, reads the destination column and picks how weights are held: one
 * per record, or one per cell of records that share the same rows. Iterar then runs Pasada for
 * each variable in turn. Each pass turns the current marginals into factors, rescales the weights
 * and recounts every marginal for the next pass, so the order of the variables affects the result.
 * The destination is written only when a batch ends.
 */
#include "transform/EquilIte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"
#include "transform/ColumnaNumerica.h"
#include "transform/RegistrosActivos.h"

namespace {

// Up to this many decimals a scaled product stays an exact integer in a double.
constexpr int kDecimalesRapidos = 9;
// Scaled values this close to a half go through the decimal rounding.
constexpr double kCercaDeMedio = 1e-6;

// Up to this many cells of rows the weights are kept by cells.
constexpr std::size_t kMaxCeldas = std::size_t{1} << 16;

// These switches are shared by the whole process and read at different moments: this one at each
// pass, the next when a classifier is built, the last when a TIteracionEquilibrio is built.
// Changing the last two does not alter objects that already exist.
bool margenesAlEscribir = true;
bool clasificarPorEntradas = true;
bool pesosPorCeldas = true;

}  // namespace

void FijarMargenesAlEscribir(bool alEscribir) { margenesAlEscribir = alEscribir; }
void FijarClasificacionPorEntradas(bool porEntradas) { clasificarPorEntradas = porEntradas; }
void FijarPesosPorCeldas(bool porCeldas) { pesosPorCeldas = porCeldas; }

// Scales, rounds to a whole number and scales back, leaving to numfmt::RoundHalfAway the cases
// where binary error could pick the wrong side. With 2 decimals, 2.346 scales to 234.6 and gives
// 2.35 directly; 1.005 scales to just under 100.5, too near a half, and takes the decimal route. A
// value that is not valid comes back unchanged.
double RedondearEscrito(double x, int decimales) {
    if (!EsValorValido(x)) return x;
    if (decimales < 0 || decimales > kDecimalesRapidos) return numfmt::RoundHalfAway(x, decimales);
    static constexpr double kEscalas[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double escala = kEscalas[decimales];
    const double y = x * escala;
    // Written as a negated "less than" so that a product that is not a number also leaves by this
    // exit, along with those too large to keep a usable fraction.
    if (!(std::fabs(y) < 4.0e15)) return numfmt::RoundHalfAway(x, decimales);
    const double entero = std::round(y);
    if (std::fabs(std::fabs(y - entero) - 0.5) < kCercaDeMedio) return numfmt::RoundHalfAway(x, decimales);
    return entero / escala;
}

namespace {

// The entry bytes of a stored column of codes or numbers in compact storage
// (null otherwise) and how many records they cover: every record of an
// entry holds its value, and so its classification.
const std::uint8_t* EntradasCompactas(int variable, int& num) {
    // Zero goes with the null result, so a caller that gets no entries also sees no records
    // covered.
    num = 0;
    const TVariable* v = VariablePorIndice(variable)->Objeto.get();
    if (v->TipoDato() != 1 && v->TipoDato() != 3 && v->TipoDato() != 4) return nullptr;
    if (const auto* e = dynamic_cast<const TVariableValores<std::int32_t>*>(v)) {
        num = e->Columna().Num();
        return e->Columna().Entradas();
    }
    if (const auto* d = dynamic_cast<const TVariableValores<double>*>(v)) {
        num = d->Columna().Num();
        return d->Columna().Entradas();
    }
    return nullptr;
}

}  // namespace

std::vector<int> RegistrosActivos() {
    bool compila = true;
    return RegistrosActivos(EstudioActual(), {}, compila);
}

// The classifier is built on the list, so the object owns both; lista_ is declared first and
// therefore outlives clasificador_ on destruction.
ClasificadorPorEntradas::ClasificadorPorEntradas(int variable) : lista_(CrearCodComList(variable)) {
    if (!lista_) throw std::bad_alloc();
    clasificador_ = std::make_unique<TClasificadorCodigos>(variable, *lista_, false);
    if (clasificarPorEntradas) entradas_ = EntradasCompactas(variable, num_);
}

// Runs once per entry value, on the first record that shows it; later records with that entry
// reuse the answer. The classes are copied because the classifier's span lasts only until its next
// call. A record must have at least one class, since front() is taken.
void ClasificadorPorEntradas::Recordar(std::uint8_t entrada, int registro) {
    const std::span<const std::int32_t> clases = clasificador_->Clasificar(registro);
    deEntrada_[entrada].assign(clases.begin(), clases.end());
    primera_[entrada] = clases.front();
    unica_[entrada] = Sola(clases);
    vista_[entrada] = true;
}

ClasificacionCuotas ClasificarCuotas(const std::vector<VariableEquilibrada>& variables) {
    ClasificacionCuotas c;
    c.registros = RegistrosActivos();
    c.inicio.resize(variables.size());
    c.filas.resize(variables.size());
    for (std::size_t v = 0; v < variables.size(); ++v) {
        ClasificadorPorEntradas clasificador(variables[v].variable);
        // Folds the two offsets into one, so that the variable's first code lands on its first
        // quota row. With desplazamiento 3, the class kClasePrimerCodigo + 2 becomes row 5;
        // classes below kClasePrimerCodigo become -1.
        const std::int32_t desplazamiento = variables[v].desplazamiento - kClasePrimerCodigo;
        const auto fila = [desplazamiento](std::int32_t e) { return e >= kClasePrimerCodigo ? desplazamiento + e : -1; };
        std::vector<std::int32_t>& filas = c.filas[v];
        // One row a record, the common case, written in place; else every
        // record's rows with where they start.
        filas.resize(c.registros.size());
        // Optimistic attempt: the first record with several classes stops it, and the variable is
        // then done again from the first record in the general layout. An empty inicio is what
        // marks the one-row layout for Desde, Hasta and the passes.
        bool unaFila = true;
        for (std::size_t k = 0; k < c.registros.size() && unaFila; ++k) {
            const std::int32_t clase = clasificador.Unica(c.registros[k]);
            unaFila = clase != ClasificadorPorEntradas::kVarias;
            filas[k] = fila(clase);
        }
        if (unaFila) continue;
        filas.clear();
        std::vector<std::int32_t>& inicio = c.inicio[v];
        inicio.reserve(c.registros.size() + 1);
        for (const int r : c.registros) {
            inicio.push_back(static_cast<std::int32_t>(filas.size()));
            for (const std::int32_t e : clasificador.Clasificar(r)) filas.push_back(fila(e));
        }
        // The closing entry lets Hasta read k + 1 for the last record too. Records with 1, 2 and 1
        // rows give 0, 1, 3, 4.
        inicio.push_back(static_cast<std::int32_t>(filas.size()));
    }
    return c;
}

TIteracionEquilibrio::TIteracionEquilibrio(std::vector<VariableEquilibrada> variables, std::vector<double> teoricas,
                                           std::vector<double> reales, int destino)
    : variables_(std::move(variables)),
      teoricas_(std::move(teoricas)),
      marginales_(std::move(reales)),
      destino_(destino),
      decimales_(VariablePorIndice(destino)->Objeto->Decimales()),
      clasificacion_(ClasificarCuotas(variables_)),
      columna_(LeerValoresNumericos(destino)),
      escala_(decimales_ >= 0 && decimales_ <= kDecimalesRapidos ? std::pow(10.0, decimales_) : 0.0) {
    // Keeps one marginal per target, as Pasada indexes both with the same row; missing counts
    // start at 0 and so give factor 0.
    marginales_.resize(teoricas_.size(), 0.0);
    const std::vector<int>& registros = clasificacion_.registros;
    // One flag per record, so a record without a row in several variables is counted once. Among
    // several answers, a single one without a row is enough to set it.
    std::vector<std::uint8_t> anulado(registros.size(), 0);
    for (std::size_t v = 0; v < variables_.size(); ++v) {
        const std::int32_t* filas = clasificacion_.filas[v].data();
        if (clasificacion_.inicio[v].empty()) {
            for (std::size_t k = 0; k < anulado.size(); ++k) anulado[k] |= filas[k] < 0 ? 1 : 0;
            continue;
        }
        for (std::size_t k = 0; k < anulado.size(); ++k)
            for (std::int32_t i = clasificacion_.Desde(v, k); i < clasificacion_.Hasta(v, k); ++i)
                anulado[k] |= filas[i] < 0 ? 1 : 0;
    }
    anulados_ = static_cast<int>(std::count(anulado.begin(), anulado.end(), 1));
    // When cells are formed pesos_ stays empty, and a non-empty celda_ tells Pasada and Escribir
    // which storage is in use.
    if (pesosPorCeldas && FormarCeldas()) return;
    pesos_.reserve(registros.size());
    for (const int r : registros) pesos_.push_back(Inicial(r));
}

double TIteracionEquilibrio::Inicial(int registro) const {
    // A weight that is no valid value yet is kept as NaN while the batches run.
    const double w = columna_[static_cast<std::size_t>(registro)];
    return EsValorValido(w) ? w : std::numeric_limits<double>::quiet_NaN();
}

// Numbers each combination of rows in mixed radix. With 2 and 3 rows at offsets 0 and 2, the
// digits have 3 and 4 values, the bases are 1 and 3, and there are 12 cells; a record in rows 1
// and 4 has digits 2 and 3, so its cell is 2 + 3 * 3 = 11. Returns false before touching any
// member when cells cannot be used.
bool TIteracionEquilibrio::FormarCeldas() {
    const ClasificacionCuotas& c = clasificacion_;
    const std::vector<int>& registros = c.registros;
    const std::size_t nv = variables_.size();
    if (registros.empty() || nv == 0) return false;
    for (std::size_t v = 0; v < nv; ++v)
        if (!c.inicio[v].empty()) return false;
    // The same stored value, or no valid value like the first record's.
    const double primero = columna_[static_cast<std::size_t>(registros[0])];
    const double inicial = Inicial(registros[0]);
    for (const int r : registros) {
        const double w = columna_[static_cast<std::size_t>(r)];
        // Compares bit patterns, so 0.0 and -0.0 count as different; two invalid values match
        // whatever their bits, because both start as NaN.
        if (std::memcmp(&w, &primero, sizeof w) != 0 && !(std::isnan(inicial) && std::isnan(Inicial(r)))) return false;
    }
    // A cell is a row of each variable or none; variable v's digit is its
    // row past its first plus one, 0 for none.
    std::vector<std::size_t> base(nv), digitos(nv);
    std::size_t celdas = 1;
    for (std::size_t v = 0; v < nv; ++v) {
        // A variable's rows end where the next one's begin, so the variables must come in
        // ascending order of desplazamiento with the targets ending after the last block.
        const std::size_t fin = v + 1 < nv ? static_cast<std::size_t>(variables_[v + 1].desplazamiento) : teoricas_.size();
        digitos[v] = fin - static_cast<std::size_t>(variables_[v].desplazamiento) + 1;
        base[v] = celdas;
        celdas *= digitos[v];
        // With at most 65536 cells the highest number, 65535, still fits the 16 bits of celda_.
        // Having more cells than records would save no work. Testing at every step also stops the
        // product while it is small.
        if (celdas > kMaxCeldas || celdas > registros.size()) return false;
    }
    celda_.assign(registros.size(), 0);
    for (std::size_t v = 0; v < nv; ++v) {
        const std::int32_t primera = variables_[v].desplazamiento;
        const std::int32_t* filas = c.filas[v].data();
        const auto paso = static_cast<std::int32_t>(base[v]);
        for (std::size_t k = 0; k < celda_.size(); ++k)
            celda_[k] = static_cast<std::uint16_t>(celda_[k] + (filas[k] < 0 ? 0 : (filas[k] - primera + 1) * paso));
    }
    // Points one past the last quota row, so that counting can add to it without testing for a
    // missing row.
    const auto ninguna = static_cast<std::int32_t>(teoricas_.size());
    filasCelda_.resize(celdas * nv);
    for (std::size_t k = 0; k < celdas; ++k)
        for (std::size_t v = 0; v < nv; ++v) {
            // Undoes the numbering: cell 11 of the example gives 11 / 1 % 3 = 2, row 1, and 11 / 3
            // % 4 = 3, row 4.
            const std::size_t d = k / base[v] % digitos[v];
            filasCelda_[k * nv + v] = d == 0 ? ninguna : variables_[v].desplazamiento + static_cast<std::int32_t>(d) - 1;
        }
    pesoCelda_.assign(celdas, inicial);
    return true;
}

// Factor 0 gives exactly 0, even for a record that has no weight yet. Otherwise a missing weight
// counts as 1: factor 1.25 gives 1.25 without a weight and 1.0 from a weight of 0.8.
double TIteracionEquilibrio::Nuevo(double factor, double peso) const {
    if (factor == 0.0) return 0.0;
    const double x = std::isnan(peso) ? factor : factor * peso;
    return escala_ > 0.0 ? RedondearEscritoRapido(x, escala_, decimales_) : RedondearEscrito(x, decimales_);
}

template <std::size_t N>
void TIteracionEquilibrio::ContarPorCeldas(double* suma, std::size_t nv) const {
    // N variables when known here, nv otherwise: the rows of a cell in one unrolled step.
    const std::size_t ancho = N > 0 ? N : nv;
    const std::int32_t* filas = filasCelda_.data();
    const double* pesos = pesoCelda_.data();
    // Adds record by record instead of multiplying each cell's weight by its size: floating-point
    // sums depend on the order and number of additions, and this keeps them equal to those of the
    // pass without cells.
    for (const std::uint16_t celda : celda_) {
        const std::int32_t* propias = filas + static_cast<std::size_t>(celda) * ancho;
        const double w = pesos[celda];
        for (std::size_t u = 0; u < ancho; ++u) suma[propias[u]] += w;
    }
}

void TIteracionEquilibrio::PasadaPorCeldas(std::size_t v, const std::vector<double>& factor) {
    const std::size_t nv = variables_.size();
    // The row past the quotas has no factor and takes the counts of no row.
    for (std::size_t k = 0; k < pesoCelda_.size(); ++k) {
        // The row past the quotas equals factor.size(), so a cell with no row in this variable
        // gets weight 0 here.
        const auto fila = static_cast<std::size_t>(filasCelda_[k * nv + v]);
        pesoCelda_[k] = Nuevo(fila < factor.size() ? factor[fila] : 0.0, pesoCelda_[k]);
    }
    std::vector<double> acumulado(marginales_.size() + 1, 0.0);
    switch (nv) {
        case 2: ContarPorCeldas<2>(acumulado.data(), nv); break;
        case 3: ContarPorCeldas<3>(acumulado.data(), nv); break;
        case 4: ContarPorCeldas<4>(acumulado.data(), nv); break;
        default: ContarPorCeldas<0>(acumulado.data(), nv); break;
    }
    // Drops the extra slot, which only collected weights of records without a row; marginales_
    // must return to one entry per target.
    acumulado.pop_back();
    marginales_ = std::move(acumulado);
}

// Brings variable v's counts to their targets, apart from rounding and annulled records. A row
// with target 50 and count 40 has factor 1.25, so its weights of 0.8 become 1.0. This shifts the
// counts of the other variables, which is why all marginals are recounted and the passes repeated.
void TIteracionEquilibrio::Pasada(std::size_t v) {
    // T / m of every row; 0 where m is 0.
    std::vector<double> factor(marginales_.size(), 0.0);
    // All factors are fixed before any weight changes; the new counts gather in a separate array,
    // so no record sees a half-updated marginal.
    for (std::size_t f = 0; f < factor.size(); ++f)
        if (marginales_[f] != 0.0) factor[f] = teoricas_[f] / marginales_[f];
    if (!celda_.empty()) return PasadaPorCeldas(v, factor);
    std::vector<double> acumulado(marginales_.size(), 0.0);
    const ClasificacionCuotas& c = clasificacion_;
    const std::vector<std::int32_t>& filas = c.filas[v];
    bool simples = true;
    for (std::size_t u = 0; u < variables_.size(); ++u) simples = simples && c.inicio[u].empty();
    if (simples) {
        // One row per record in every variable: each new weight goes into
        // every variable's count as it is written. The rows of the variables
        // are apart, so each count takes the weights in record order, as
        // counting after all the weights does.
        const auto nuevo = [&](std::size_t k) {
            const std::int32_t fila = filas[k];
            return pesos_[k] = Nuevo(fila < 0 ? 0.0 : factor[static_cast<std::size_t>(fila)], pesos_[k]);
        };
        const auto contar = [&](std::size_t u, std::size_t k, double w) {
            if (const std::int32_t fila = c.filas[u][k]; fila >= 0) acumulado[static_cast<std::size_t>(fila)] += w;
        };
        if (margenesAlEscribir) {
            for (std::size_t k = 0; k < pesos_.size(); ++k) {
                const double w = nuevo(k);
                for (std::size_t u = 0; u < variables_.size(); ++u) contar(u, k, w);
            }
        } else {
            for (std::size_t k = 0; k < pesos_.size(); ++k) nuevo(k);
            for (std::size_t u = 0; u < variables_.size(); ++u)
                for (std::size_t k = 0; k < pesos_.size(); ++k) contar(u, k, pesos_[k]);
        }
        marginales_ = std::move(acumulado);
        return;
    }
    for (std::size_t k = 0; k < pesos_.size(); ++k) {
        double w = pesos_[k];
        // A record with several answers takes the factor of each row in turn, rounding after each:
        // factors 1.2 and 0.5 turn weight 1 into 1.2 and then 0.6. A row of -1 makes the weight 0,
        // and later finite factors leave it there.
        for (std::int32_t i = c.Desde(v, k); i < c.Hasta(v, k); ++i) {
            const std::int32_t fila = filas[static_cast<std::size_t>(i)];
            w = Nuevo(fila < 0 ? 0.0 : factor[static_cast<std::size_t>(fila)], w);
        }
        // The final weight is added in full to each of the record's rows, so a record with two
        // codes counts in both.
        pesos_[k] = w;
        for (std::size_t u = 0; u < variables_.size(); ++u)
            for (std::int32_t i = c.Desde(u, k); i < c.Hasta(u, k); ++i)
                if (const std::int32_t fila = c.filas[u][static_cast<std::size_t>(i)]; fila >= 0)
                    acumulado[static_cast<std::size_t>(fila)] += w;
    }
    marginales_ = std::move(acumulado);
}

// Starts from the column read at construction, so inactive records are written back with the value
// they had then. A weight still NaN, as when no pass has run, leaves the record's earlier value in
// place.
void TIteracionEquilibrio::Escribir() {
    const std::vector<int>& registros = clasificacion_.registros;
    for (std::size_t k = 0; k < registros.size(); ++k) {
        const double w = celda_.empty() ? pesos_[k] : pesoCelda_[static_cast<std::size_t>(celda_[k])];
        if (!std::isnan(w)) columna_[static_cast<std::size_t>(registros[k])] = w;
    }
    EscribirColumnaNumerica(destino_, columna_);
}

// Weights, marginals and the iteration count carry over between calls, so two calls with n = 5
// amount to ten iterations, apart from the extra write in between. With n = 0 it only writes.
int TIteracionEquilibrio::Iterar(int n, const Aviso& aviso) {
    for (int i = 0; i < n; ++i) {
        for (std::size_t v = 0; v < variables_.size(); ++v) {
            Pasada(v);
            // Here the iteration under way is not yet counted. With two variables the first
            // iteration reports (1, 0), (2, 0) and finally (2, 1).
            if (aviso) aviso(static_cast<int>(v) + 1, iteraciones_);
        }
        ++iteraciones_;
        if (aviso) aviso(NumBalanceadas(), iteraciones_);
    }
    Escribir();
    return anulados_;
}
