// Saving and loading a study of 1,000,000 records and 50 variables, against
// writing and reading the same bytes raw. BM_RazonAbrir reports the medians
// of five openings and of five plain read() calls of the file and their ratio
// (bound 2); see Medianas.h.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Medianas.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariablesGeneradas.h"
#include "platform/Files.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 50;

// A private folder, settings and study, made once for every benchmark.
struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-fichero-XXXXXX";
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        fichero = carpeta + "/grande.kcx";
        Generar();
        GuardarEstudio(estudio, fichero, true);
        files::ReadWholeFile(fichero, bytes);
    }
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    // Categorical, numeric and logical columns in turn, through the bulk setters.
    void Generar() {
        for (int v = 0; v < kVariables; ++v) {
            const int tipo = v % 3 == 0 ? 1 : (v % 3 == 1 ? 3 : 16);
            const int i = estudio.CrearVariable("V" + std::to_string(v), tipo);
            std::vector<std::int32_t> codigos(kRegistros);
            std::vector<double> numeros(kRegistros);
            for (int r = 0; r < kRegistros; ++r) {
                const auto x = static_cast<int>((static_cast<std::int64_t>(r) * 7919 + v * 104729) % 1000);
                codigos[static_cast<std::size_t>(r)] = tipo == 1 ? x % 9 + 1 : (x % 2 == 0 ? 1 : 0);
                numeros[static_cast<std::size_t>(r)] = x * 0.25;
            }
            if (tipo == 3) {
                estudio.EscribirNumeros(i, 0, numeros);
            } else {
                estudio.EscribirCodigos(i, 0, codigos);
            }
        }
    }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string fichero;
    std::string bytes;
    TEstudi estudio;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

void Contar(benchmark::State& state) {
    const auto iteraciones = static_cast<std::int64_t>(state.iterations());
    state.SetItemsProcessed(iteraciones * kRegistros);
    state.SetBytesProcessed(iteraciones * static_cast<std::int64_t>(Datos().bytes.size()));
}

void BM_GuardarEstudio(benchmark::State& state) {
    Entorno& d = Datos();
    for (auto _ : state) benchmark::DoNotOptimize(GuardarEstudio(d.estudio, d.fichero, true));
    Contar(state);
}

void BM_EscribirBytes(benchmark::State& state) {
    Entorno& d = Datos();
    const std::string crudo = d.carpeta + "/crudo.bin";
    for (auto _ : state) benchmark::DoNotOptimize(files::WriteFileAtomically(crudo, d.bytes));
    Contar(state);
}

void BM_CargarEstudio(benchmark::State& state) {
    Entorno& d = Datos();
    for (auto _ : state) {
        TEstudi e;
        benchmark::DoNotOptimize(CargarEstudio(e, d.fichero, true, false));
    }
    Contar(state);
}

void BM_LeerBytes(benchmark::State& state) {
    Entorno& d = Datos();
    for (auto _ : state) {
        std::string bytes;
        benchmark::DoNotOptimize(files::ReadWholeFile(d.fichero, bytes));
    }
    Contar(state);
}

// One read() of the whole file into a buffer of its size.
void LeerConRead(const std::string& fichero, std::string& bytes) {
    const int fd = ::open(fichero.c_str(), O_RDONLY);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) return;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
    ::close(fd);
}

void BM_RazonAbrir(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> abierto;
    std::string bytes;
    bool bien = true;
    medianas::Comparar(state,
                       {[&abierto] { abierto = std::make_unique<TEstudi>(); },
                        [&] { bien = bien && CargarEstudio(*abierto, d.fichero, true, false); }},
                       {[&bytes] { bytes = std::string(); }, [&] { LeerConRead(d.fichero, bytes); }});
    if (!bien || abierto->NumRegistros() != kRegistros || bytes.size() != d.bytes.size())
        state.SkipWithError("the study did not open whole");
}

}  // namespace

BENCHMARK(BM_RazonAbrir)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_GuardarEstudio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EscribirBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CargarEstudio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeerBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
