#include "transform/EquilIte.h"

#include <algorithm>
#include <cmath>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"

namespace {

// Up to this many decimals a scaled product stays an exact integer in a double.
constexpr int kDecimalesRapidos = 9;
// Scaled values this close to a half go through the decimal rounding.
constexpr double kCercaDeMedio = 1e-6;

}  // namespace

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
        for (const int r : c.registros) {
            inicio.push_back(static_cast<std::int32_t>(filas.size()));
            for (const std::int32_t e : clasificador.Clasificar(r))
                filas.push_back(e >= kClasePrimerCodigo ? variables[v].desplazamiento + e - kClasePrimerCodigo : -1);
        }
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
      clasificacion_(ClasificarCuotas(variables_)) {
    pesos_.reserve(clasificacion_.registros.size());
    for (const int r : clasificacion_.registros) pesos_.push_back(ValorNumerico(r, destino_));
    marginales_.resize(teoricas_.size(), 0.0);
    std::vector<std::uint8_t> anulado(pesos_.size(), 0);
    for (std::size_t v = 0; v < variables_.size(); ++v)
        for (std::size_t k = 0; k < pesos_.size(); ++k)
            for (std::int32_t i = clasificacion_.inicio[v][k]; i < clasificacion_.inicio[v][k + 1]; ++i)
                anulado[k] |= clasificacion_.filas[v][static_cast<std::size_t>(i)] < 0;
    anulados_ = static_cast<int>(std::count(anulado.begin(), anulado.end(), 1));
}

void TIteracionEquilibrio::Pasada(std::size_t v) {
    const std::vector<std::int32_t>& inicio = clasificacion_.inicio[v];
    const std::vector<std::int32_t>& filas = clasificacion_.filas[v];
    for (std::size_t k = 0; k < pesos_.size(); ++k) {
        double w = pesos_[k];
        for (std::int32_t i = inicio[k]; i < inicio[k + 1]; ++i) {
            const std::int32_t fila = filas[static_cast<std::size_t>(i)];
            if (fila < 0) {
                w = 0.0;
                continue;
            }
            const double m = marginales_[static_cast<std::size_t>(fila)];
            const double t = teoricas_[static_cast<std::size_t>(fila)];
            w = m == 0.0 ? 0.0 : RedondearEscrito(EsValorValido(w) ? t / m * w : t / m, decimales_);
        }
        pesos_[k] = w;
    }
}

void TIteracionEquilibrio::Recontar() {
    std::vector<double> acumulado(marginales_.size(), 0.0);
    for (std::size_t v = 0; v < variables_.size(); ++v) {
        const std::vector<std::int32_t>& inicio = clasificacion_.inicio[v];
        const std::vector<std::int32_t>& filas = clasificacion_.filas[v];
        for (std::size_t k = 0; k < pesos_.size(); ++k)
            for (std::int32_t i = inicio[k]; i < inicio[k + 1]; ++i)
                if (const std::int32_t fila = filas[static_cast<std::size_t>(i)]; fila >= 0)
                    acumulado[static_cast<std::size_t>(fila)] += pesos_[k];
    }
    marginales_ = std::move(acumulado);
}

void TIteracionEquilibrio::Escribir() const {
    for (std::size_t k = 0; k < pesos_.size(); ++k)
        EscribirValorNumerico(clasificacion_.registros[k], destino_, pesos_[k]);
}

int TIteracionEquilibrio::Iterar(int n, const Aviso& aviso) {
    for (int i = 0; i < n; ++i) {
        for (std::size_t v = 0; v < variables_.size(); ++v) {
            Pasada(v);
            Recontar();
            if (aviso) aviso(static_cast<int>(v) + 1, iteraciones_);
        }
        ++iteraciones_;
        if (aviso) aviso(NumBalanceadas(), iteraciones_);
    }
    Escribir();
    return anulados_;
}
