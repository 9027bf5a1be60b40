#pragma once
// Direct quotas by iterative proportional fitting. Every active record is
// classified once into the quota rows of each balanced variable; the weights
// live in an array while a batch runs, each written value rounded to the
// destination's decimals as the study would keep its text, and go back to the
// destination at the end of the batch.
#include <cstdint>
#include <functional>
#include <vector>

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
// A stored column of codes or numbers in compact storage is classified once
// per entry (the default) or record by record; the tests hold the two ways
// to the same rows.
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
    void Escribir();

    std::vector<VariableEquilibrada> variables_;
    std::vector<double> teoricas_;
    std::vector<double> marginales_;
    int destino_;
    int decimales_;
    ClasificacionCuotas clasificacion_;
    std::vector<double> columna_;  // the destination over every record
    std::vector<double> pesos_;    // the active records' weights
    double escala_;                // 10 to the destination's decimals, up to 9; 0 beyond
    int iteraciones_ = 0;
    int anulados_ = 0;
};
