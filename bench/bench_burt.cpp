// The Burt table of the multiple correspondence analysis: 50 questions of
// three categories over 1,000,000 records, counted with the answer checks,
// against a hand-written loop over the same answers adding the same
// per-record category pairs into one plain array (counter "ratio", bound 2).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Medianas.h"
#include "multivariate/BurtAnacoMultiple.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kPreguntas = 50;
constexpr int kCategorias = 3;

// Answers by a formula, one in 17 left unanswered.
RespuestasAnacoMultiple Respuestas() {
    RespuestasAnacoMultiple r;
    r.registros = kRegistros;
    r.preguntas = kPreguntas;
    r.matriz.resize(static_cast<std::size_t>(kRegistros) * kPreguntas);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRegistros); ++i)
        for (std::size_t q = 0; q < kPreguntas; ++q) {
            const std::size_t h = (i * (2 * q + 3) + 7 * q * q + i / 5) % 17;
            r.matriz[i * kPreguntas + q] = h == 0 ? 0 : static_cast<std::int32_t>(1 + h % kCategorias);
        }
    r.activas.assign(kPreguntas, 0);
    return r;
}

PreguntasAnacoMultiple Preguntas() {
    PreguntasAnacoMultiple p;
    for (int q = 0; q < kPreguntas; ++q) {
        PreguntaAnacoMultiple pr;
        pr.columna = q;
        pr.etiquetas.assign(kCategorias, "");
        pr.desde = q * kCategorias;
        p.preguntas.push_back(pr);
    }
    p.activas = kPreguntas;
    p.categorias = p.categoriasActivas = kPreguntas * kCategorias;
    return p;
}

// The same pairs, no checks: each answered question against those before it.
double Referencia(const std::vector<std::int32_t>& matriz, std::vector<double>& b) {
    const std::size_t n = kPreguntas * kCategorias;
    b.assign(n * n, 0.0);
    std::size_t marcadas[kPreguntas];
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRegistros); ++i) {
        const std::int32_t* fila = matriz.data() + i * kPreguntas;
        std::size_t k = 0;
        for (std::size_t q = 0; q < kPreguntas; ++q)
            if (fila[q] > 0) marcadas[k++] = q * kCategorias + static_cast<std::size_t>(fila[q] - 1);
        for (std::size_t a = 0; a < k; ++a)
            for (std::size_t c = 0; c <= a; ++c) b[marcadas[a] * n + marcadas[c]] += 1.0;
    }
    return b[0];
}

void BM_TablaBurt(benchmark::State& state) {
    const RespuestasAnacoMultiple r = Respuestas();
    const PreguntasAnacoMultiple p = Preguntas();
    std::vector<double> b;
    double motor = 0.0, referencia = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { motor = ContarBurt(r, p).Celda(0, 0); }},
                       {.preparar = {}, .medir = [&] { referencia = Referencia(r.matriz, b); }}, 2);
    benchmark::DoNotOptimize(motor);
    benchmark::DoNotOptimize(referencia);
}
BENCHMARK(BM_TablaBurt)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
