#include "transform/EquilIte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"
#include "transform/ColumnaNumerica.h"

namespace {

// Up to this many decimals a scaled product stays an exact integer in a double.
constexpr int kDecimalesRapidos = 9;
// Scaled values this close to a half go through the decimal rounding.
constexpr double kCercaDeMedio = 1e-6;

bool margenesAlEscribir = true;
bool clasificarPorEntradas = true;

}  // namespace

void FijarMargenesAlEscribir(bool alEscribir) { margenesAlEscribir = alEscribir; }
void FijarClasificacionPorEntradas(bool porEntradas) { clasificarPorEntradas = porEntradas; }

double RedondearEscrito(double x, int decimales) {
    if (!EsValorValido(x)) return x;
    if (decimales < 0 || decimales > kDecimalesRapidos) return numfmt::RoundHalfAway(x, decimales);
    static constexpr double kEscalas[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double escala = kEscalas[decimales];
    const double y = x * escala;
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

ClasificacionCuotas ClasificarCuotas(const std::vector<VariableEquilibrada>& variables) {
    ClasificacionCuotas c;
    for (int r = 0; r < ::NumRegistros(); ++r)
        if (RegistroSeleccionado(r)) c.registros.push_back(r);
    c.inicio.resize(variables.size());
    c.filas.resize(variables.size());
    for (std::size_t v = 0; v < variables.size(); ++v) {
        const std::unique_ptr<TCodComList> lista = CrearCodComList(variables[v].variable);
        if (!lista) throw std::bad_alloc();
        TClasificadorCodigos clasificador(variables[v].variable, *lista, false);
        std::vector<std::int32_t>& inicio = c.inicio[v];
        std::vector<std::int32_t>& filas = c.filas[v];
        inicio.reserve(c.registros.size() + 1);
        filas.reserve(c.registros.size());
        // A compact column's records are classified once per entry.
        int num = 0;
        const std::uint8_t* entradas = clasificarPorEntradas ? EntradasCompactas(variables[v].variable, num) : nullptr;
        std::array<std::vector<std::int32_t>, 256> deEntrada;
        std::array<bool, 256> vista{};
        for (const int r : c.registros) {
            inicio.push_back(static_cast<std::int32_t>(filas.size()));
            const bool porEntrada = entradas && r < num;
            if (porEntrada && vista[entradas[r]]) {
                const std::vector<std::int32_t>& propias = deEntrada[entradas[r]];
                filas.insert(filas.end(), propias.begin(), propias.end());
                continue;
            }
            const std::size_t desde = filas.size();
            for (const std::int32_t e : clasificador.Clasificar(r))
                filas.push_back(e >= kClasePrimerCodigo ? variables[v].desplazamiento + e - kClasePrimerCodigo : -1);
            if (!porEntrada) continue;
            vista[entradas[r]] = true;
            deEntrada[entradas[r]].assign(filas.begin() + static_cast<std::ptrdiff_t>(desde), filas.end());
        }
        inicio.push_back(static_cast<std::int32_t>(filas.size()));
        if (filas.size() == c.registros.size()) inicio.clear();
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
      columna_(LeerColumnaNumerica(destino).valores),
      escala_(decimales_ >= 0 && decimales_ <= kDecimalesRapidos ? std::pow(10.0, decimales_) : 0.0) {
    pesos_.reserve(clasificacion_.registros.size());
    // A weight that is no valid value yet is kept as NaN while the batches run.
    for (const int r : clasificacion_.registros) {
        const double w = columna_[static_cast<std::size_t>(r)];
        pesos_.push_back(EsValorValido(w) ? w : std::numeric_limits<double>::quiet_NaN());
    }
    marginales_.resize(teoricas_.size(), 0.0);
    std::vector<std::uint8_t> anulado(pesos_.size(), 0);
    for (std::size_t v = 0; v < variables_.size(); ++v)
        for (std::size_t k = 0; k < pesos_.size(); ++k)
            for (std::int32_t i = clasificacion_.Desde(v, k); i < clasificacion_.Hasta(v, k); ++i)
                anulado[k] |= clasificacion_.filas[v][static_cast<std::size_t>(i)] < 0;
    anulados_ = static_cast<int>(std::count(anulado.begin(), anulado.end(), 1));
}

void TIteracionEquilibrio::Pasada(std::size_t v) {
    // T / m of every row; 0 where m is 0.
    std::vector<double> factor(marginales_.size(), 0.0);
    for (std::size_t f = 0; f < factor.size(); ++f)
        if (marginales_[f] != 0.0) factor[f] = teoricas_[f] / marginales_[f];
    std::vector<double> acumulado(marginales_.size(), 0.0);
    const ClasificacionCuotas& c = clasificacion_;
    const std::vector<std::int32_t>& filas = c.filas[v];
    const auto redondear = [this](double x) {
        return escala_ > 0.0 ? RedondearEscritoRapido(x, escala_, decimales_) : RedondearEscrito(x, decimales_);
    };
    bool simples = true;
    for (std::size_t u = 0; u < variables_.size(); ++u) simples = simples && c.inicio[u].empty();
    if (simples) {
        // One row per record in every variable: each new weight goes into
        // every variable's count as it is written. The rows of the variables
        // are apart, so each count takes the weights in record order, as
        // counting after all the weights does.
        const auto nuevo = [&](std::size_t k) {
            const std::int32_t fila = filas[k];
            const double f = fila < 0 ? 0.0 : factor[static_cast<std::size_t>(fila)];
            const double w = pesos_[k];
            return pesos_[k] = f == 0.0 ? 0.0 : redondear(std::isnan(w) ? f : f * w);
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
        for (std::int32_t i = c.Desde(v, k); i < c.Hasta(v, k); ++i) {
            const std::int32_t fila = filas[static_cast<std::size_t>(i)];
            const double f = fila < 0 ? 0.0 : factor[static_cast<std::size_t>(fila)];
            w = f == 0.0 ? 0.0 : redondear(std::isnan(w) ? f : f * w);
        }
        pesos_[k] = w;
        for (std::size_t u = 0; u < variables_.size(); ++u)
            for (std::int32_t i = c.Desde(u, k); i < c.Hasta(u, k); ++i)
                if (const std::int32_t fila = c.filas[u][static_cast<std::size_t>(i)]; fila >= 0)
                    acumulado[static_cast<std::size_t>(fila)] += w;
    }
    marginales_ = std::move(acumulado);
}

void TIteracionEquilibrio::Escribir() {
    for (std::size_t k = 0; k < pesos_.size(); ++k)
        if (!std::isnan(pesos_[k])) columna_[static_cast<std::size_t>(clasificacion_.registros[k])] = pesos_[k];
    EscribirColumnaNumerica(destino_, columna_);
}

int TIteracionEquilibrio::Iterar(int n, const Aviso& aviso) {
    for (int i = 0; i < n; ++i) {
        for (std::size_t v = 0; v < variables_.size(); ++v) {
            Pasada(v);
            if (aviso) aviso(static_cast<int>(v) + 1, iteraciones_);
        }
        ++iteraciones_;
        if (aviso) aviso(NumBalanceadas(), iteraciones_);
    }
    Escribir();
    return anulados_;
}
