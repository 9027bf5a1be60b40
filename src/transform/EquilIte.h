#pragma once
// Direct quotas by iterative proportional fitting. Every active record is
// classified once into the quota rows of each balanced variable; the weights
// live in an array while a batch runs, each written value rounded to the
// destination's decimals as the study would keep its text, and go back to the
// destination at the end of the batch.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "model/CodComList.h"

// One balanced variable: its study index and the quota row of its first code.
struct VariableEquilibrada {
    int variable = -1;
    int desplazamiento = 0;
};

// The quota rows of every active record for each balanced variable: a row
// per answered code, or -1 for "+", "&", "-", empty or uncoded.
struct ClasificacionCuotas {
    std::vector<int> registros{};  // the active records, in order
    // Per variable: where each record's rows start (size + 1); empty when
    // every record has exactly one row, the k-th row being record k's.
    std::vector<std::vector<std::int32_t>> inicio{};
    std::vector<std::vector<std::int32_t>> filas{};  // per variable: the rows, record after record
    std::int32_t Desde(std::size_t v, std::size_t k) const {
        return inicio[v].empty() ? static_cast<std::int32_t>(k) : inicio[v][k];
    }
    std::int32_t Hasta(std::size_t v, std::size_t k) const {
        return inicio[v].empty() ? static_cast<std::int32_t>(k + 1) : inicio[v][k + 1];
    }
};
// The selected records, in order.
std::vector<int> RegistrosActivos();

// One variable's classification record by record. A stored column of codes
// or numbers in compact storage is classified once per entry (the default)
// or record by record; the tests hold the two ways to the same rows.
class ClasificadorPorEntradas {
public:
    static constexpr std::int32_t kVarias = std::numeric_limits<std::int32_t>::min();

    explicit ClasificadorPorEntradas(int variable);
    // The record's classes as TClasificadorCodigos gives them; valid until the next call.
    std::span<const std::int32_t> Clasificar(int registro) {
        if (!entradas_ || registro >= num_) return clasificador_->Clasificar(registro);
        return deEntrada_[Entrada(registro)];
    }
    // The record's first class.
    std::int32_t Primera(int registro) {
        if (!entradas_ || registro >= num_) return clasificador_->Clasificar(registro).front();
        return primera_[Entrada(registro)];
    }
    // The record's class when it has one alone, else kVarias.
    std::int32_t Unica(int registro) {
        if (!entradas_ || registro >= num_) return Sola(clasificador_->Clasificar(registro));
        return unica_[Entrada(registro)];
    }

private:
    static std::int32_t Sola(std::span<const std::int32_t> clases) { return clases.size() == 1 ? clases[0] : kVarias; }
    std::uint8_t Entrada(int registro) {
        const std::uint8_t e = entradas_[registro];
        if (!vista_[e]) Recordar(e, registro);
        return e;
    }
    void Recordar(std::uint8_t entrada, int registro);

    std::unique_ptr<TCodComList> lista_;
    std::unique_ptr<TClasificadorCodigos> clasificador_;
    const std::uint8_t* entradas_ = nullptr;  // null: record by record
    int num_ = 0;                             // the records the entries cover
    std::array<std::vector<std::int32_t>, 256> deEntrada_{};
    std::array<std::int32_t, 256> primera_{};
    std::array<std::int32_t, 256> unica_{};
    std::array<bool, 256> vista_{};
};
ClasificacionCuotas ClasificarCuotas(const std::vector<VariableEquilibrada>& variables);
void FijarClasificacionPorEntradas(bool porEntradas);

// The value the study keeps for x written with that many decimals.
double RedondearEscrito(double x, int decimales);
// The same for a valid x of at most 9 decimals, in a few instructions: the
// scaled value rounded to a whole number and scaled back, both exact in a
// double; a scaled value near a half goes through RedondearEscrito.
inline double RedondearEscritoRapido(double x, double escala, int decimales) {
    constexpr double kDos52 = 4503599627370496.0;
    const double y = x * escala;
    if (!(y < kDos52 && y > -kDos52)) return RedondearEscrito(x, decimales);
    // Adding and taking away 2^52 rounds to a whole number (halves to even).
    const double entero = y >= 0.0 ? (y + kDos52) - kDos52 : -((-y + kDos52) - kDos52);
    const double resto = y - entero;
    if (resto > 0.4999990 || resto < -0.4999990) return RedondearEscrito(x, decimales);
    return entero / escala;
}

// A pass counts the marginals as it writes the weights (the default) or after
// all of them; the tests hold the two ways to the same weights.
void FijarMargenesAlEscribir(bool alEscribir);
// When every record has one row per variable and all start from the same
// weight, records of one cell of rows keep one weight, so a pass computes
// each cell's weight once (the default) instead of each record's; the tests
// hold the two ways to the same weights.
void FijarPesosPorCeldas(bool porCeldas);

class TIteracionEquilibrio {
public:
    // teoricas and reales: one per quota row; reales are the first marginals.
    TIteracionEquilibrio(std::vector<VariableEquilibrada> variables, std::vector<double> teoricas,
                         std::vector<double> reales, int destino);

    // After each variable's pass: the passes done in this iteration; after
    // each iteration: the variables' count and the iterations done so far.
    using Aviso = std::function<void(int variablesHechas, int iteraciones)>;
    // A batch of n iterations from the current weights and marginals; the
    // weights are written into the destination. Answers the records annulled
    // (weight 0) for "+", "&", "-", empty or uncoded in some variable.
    int Iterar(int n, const Aviso& aviso = {});

    int Iteraciones() const { return iteraciones_; }
    int NumBalanceadas() const { return static_cast<int>(variables_.size()); }
    int NumActivos() const { return static_cast<int>(clasificacion_.registros.size()); }
    const std::vector<double>& Marginales() const { return marginales_; }
    const std::vector<double>& Teoricas() const { return teoricas_; }

private:
    // One variable's pass: the new weights, and every marginal counted from them.
    void Pasada(std::size_t v);
    // The same over the cells: each cell's new weight, then every record's
    // weight counted into its rows, in record order.
    void PasadaPorCeldas(std::size_t v, const std::vector<double>& factor);
    // Every record's cell weight into the counts of the cell's rows, in record order.
    template <std::size_t N>
    void ContarPorCeldas(double* suma, std::size_t nv) const;
    // The cells of rows when every record has one row per variable and the
    // same starting weight, and not too many cells; false otherwise.
    bool FormarCeldas();
    // The record's weight as the batches start.
    double Inicial(int registro) const;
    // The new weight from the old (NaN while none) and the row's factor.
    double Nuevo(double factor, double peso) const;
    void Escribir();

    std::vector<VariableEquilibrada> variables_;
    std::vector<double> teoricas_;
    std::vector<double> marginales_;
    int destino_;
    int decimales_;
    ClasificacionCuotas clasificacion_;
    std::vector<double> columna_;  // the destination over every record
    std::vector<double> pesos_;    // the active records' weights (not kept by cells)
    // By cells: each active record's cell, each cell's weight, and each
    // cell's row in every variable (the row past the quotas for none).
    std::vector<std::uint16_t> celda_;
    std::vector<double> pesoCelda_;
    std::vector<std::int32_t> filasCelda_;
    double escala_;                // 10 to the destination's decimals, up to 9; 0 beyond
    int iteraciones_ = 0;
    int anulados_ = 0;
};
