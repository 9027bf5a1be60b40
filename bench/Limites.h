#pragma once
// Runs the program's benchmarks and fails when one of them is over its
// bound: a run that reports a "limite" counter beside its "ratio" must keep
// the ratio at or below it. Each such run's ratio and bound are printed
// after the table, and the program ends with status 1 when any is over.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace limites {

class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const auto limite = r.counters.find("limite");
            const auto ratio = r.counters.find("ratio");
            if (limite == r.counters.end() || ratio == r.counters.end()) continue;
            const bool dentro = ratio->second.value <= limite->second.value;
            lineas_.push_back(r.benchmark_name() + ": ratio " + Texto(ratio->second.value) + ", bound " +
                              Texto(limite->second.value) + (dentro ? "" : "  OVER THE BOUND"));
            superados_ += dentro ? 0 : 1;
        }
    }
    int Terminar() const {
        for (const std::string& l : lineas_) std::fprintf(stdout, "%s\n", l.c_str());
        return superados_ == 0 ? 0 : 1;
    }

private:
    static std::string Texto(double x) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3g", x);
        return buffer;
    }
    std::vector<std::string> lineas_;
    int superados_ = 0;
};

// The benchmarks named on the command line (all by default); 1 when a
// bound is not met or an argument is not understood.
inline int Ejecutar(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return informe.Terminar();
}

}  // namespace limites
