#pragma once
// Timing for the benchmarks that hold the engine to a bound: each pass runs at
// least five times, the engine's and the reference's in turn so that a busy
// moment of a shared machine weighs on both, and the medians are reported as
// counters (milliseconds) with their ratio. "ratio" is taken in the thread's
// CPU time, "ratio_real" in elapsed time. A bound given is reported as
// "limite", which "ratio" must not pass (Limites.h).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace medianas {

inline constexpr int kVeces = 5;

struct Tiempo {
    double cpu = 0.0;
    double real = 0.0;
};

inline double CpuHilo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1.0E-9;
}

// What a pass needs before it, untimed, and the pass itself.
struct Pasada {
    std::function<void()> preparar;
    std::function<void()> medir;
};

inline Tiempo Medir(const Pasada& p) {
    if (p.preparar) p.preparar();
    const double cpu = CpuHilo();
    const auto inicio = std::chrono::steady_clock::now();
    p.medir();
    return {CpuHilo() - cpu, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count()};
}

inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The times of the engine's passes and of the reference's, taken in turns.
struct Turnos {
    std::vector<double> cpuMotor, realMotor, cpuReferencia, realReferencia;
};

// The engine's pass and the reference's in turn, veces times each.
inline void Alternar(int veces, const Pasada& motor, const Pasada& referencia, Turnos& t) {
    for (int i = 0; i < veces; ++i) {
        const Tiempo a = Medir(motor);
        const Tiempo b = Medir(referencia);
        t.cpuMotor.push_back(a.cpu);
        t.realMotor.push_back(a.real);
        t.cpuReferencia.push_back(b.cpu);
        t.realReferencia.push_back(b.real);
    }
}

// The medians of the engine's pass and of the reference, and their ratios.
inline void Comparar(benchmark::State& state, const Pasada& motor, const Pasada& referencia, double limite = 0.0) {
    Turnos t;
    for (auto _ : state) {
        Alternar(kVeces, motor, referencia, t);
        state.SetIterationTime(Mediana(t.realMotor));
    }
    state.counters["motor_ms"] = Mediana(t.cpuMotor) * 1000.0;
    state.counters["referencia_ms"] = Mediana(t.cpuReferencia) * 1000.0;
    state.counters["ratio"] = Mediana(t.cpuMotor) / Mediana(t.cpuReferencia);
    state.counters["ratio_real"] = Mediana(t.realMotor) / Mediana(t.realReferencia);
    if (limite > 0.0) state.counters["limite"] = limite;
}

// The median of the engine's pass against a bound in milliseconds; "ratio" is
// the median over the bound.
inline void ContraLimite(benchmark::State& state, const Pasada& motor, double limiteMs) {
    std::vector<double> cpu, real;
    for (auto _ : state) {
        for (int i = 0; i < kVeces; ++i) {
            const Tiempo t = Medir(motor);
            cpu.push_back(t.cpu);
            real.push_back(t.real);
        }
        state.SetIterationTime(Mediana(real));
    }
    state.counters["motor_ms"] = Mediana(cpu) * 1000.0;
    state.counters["real_ms"] = Mediana(real) * 1000.0;
    state.counters["limite_ms"] = limiteMs;
    state.counters["ratio"] = Mediana(cpu) * 1000.0 / limiteMs;
    state.counters["ratio_real"] = Mediana(real) * 1000.0 / limiteMs;
    state.counters["limite"] = 1.0;
}

}  // namespace medianas
