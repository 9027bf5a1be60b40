// Saving and loading a study of 1,000,000 records and 50 variables, against
// writing and reading the same bytes raw. BM_RazonAbrir reports the medians
// of five openings and of five plain read() calls of the file and their ratio
// (bound 2), BM_RazonGuardar the same for saving against writing the bytes
// (bound 2); see Medianas.h. BM_MemoriaAbrir opens the file in fresh child
// processes and reports the peak resident size each open adds (getrusage)
// over the file's size (bound 1.25).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <fstream>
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
                       {[&bytes] { bytes = std::string(); }, [&] { LeerConRead(d.fichero, bytes); }}, 2.0);
    if (!bien || abierto->NumRegistros() != kRegistros || bytes.size() != d.bytes.size())
        state.SkipWithError("the study did not open whole");
}

// Saving against writing the file's bytes, both to a temporary name renamed
// over the file after a flush (bound 2).
void BM_RazonGuardar(benchmark::State& state) {
    Entorno& d = Datos();
    const std::string crudo = d.carpeta + "/crudo.bin";
    bool bien = true;
    medianas::Comparar(state, {nullptr, [&] { bien = bien && GuardarEstudio(d.estudio, d.fichero, true); }},
                       {nullptr, [&] { bien = bien && files::WriteFileAtomically(crudo, d.bytes); }}, 2.0);
    if (!bien) state.SkipWithError("a write failed");
}

// The process's resident size now, in bytes.
double ResidenteAhora() {
    long paginas = 0;
    long residentes = 0;
    std::ifstream("/proc/self/statm") >> paginas >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// What one open adds to the peak resident size, in bytes, measured in a
// child process so that nothing else moves the peak; -1 when it failed.
double CrecimientoAbrir(const std::string& fichero) {
    int tubo[2];
    if (::pipe(tubo) != 0) return -1.0;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const double antes = ResidenteAhora();
        double crecimiento = -1.0;
        // Never freed: the child ends right after the measure.
        auto* estudio = new TEstudi;
        if (CargarEstudio(*estudio, fichero, true, false) && estudio->NumRegistros() == kRegistros) {
            rusage uso{};
            ::getrusage(RUSAGE_SELF, &uso);
            crecimiento = static_cast<double>(uso.ru_maxrss) * 1024.0 - antes;
        }
        const bool escrito = ::write(tubo[1], &crecimiento, sizeof crecimiento) == sizeof crecimiento;
        ::_exit(escrito ? 0 : 1);
    }
    ::close(tubo[1]);
    double crecimiento = -1.0;
    if (hijo < 0 || ::read(tubo[0], &crecimiento, sizeof crecimiento) != sizeof crecimiento) crecimiento = -1.0;
    ::close(tubo[0]);
    if (hijo > 0) ::waitpid(hijo, nullptr, 0);
    return crecimiento;
}

void BM_MemoriaAbrir(benchmark::State& state) {
    Entorno& d = Datos();
    const auto tamano = static_cast<double>(d.bytes.size());
    std::vector<double> razones;
    for (auto _ : state) {
        for (int i = 0; i < medianas::kVeces; ++i) {
            const double crecimiento = CrecimientoAbrir(d.fichero);
            if (crecimiento < 0.0) {
                state.SkipWithError("the study did not open whole");
                return;
            }
            razones.push_back(crecimiento / tamano);
        }
    }
    const double mayor = *std::max_element(razones.begin(), razones.end());
    state.counters["fichero_MB"] = tamano / 1.0E6;
    state.counters["ratio"] = medianas::Mediana(razones);
    state.counters["ratio_mayor"] = mayor;
    state.counters["limite"] = 1.25;
    // Skipped, a benchmark shows no counters: the message carries the figure.
    if (mayor > 1.25)
        state.SkipWithError(("an open held " + std::to_string(mayor) + " times the file's size (bound 1.25)").c_str());
}

}  // namespace

BENCHMARK(BM_MemoriaAbrir)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RazonAbrir)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RazonGuardar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_GuardarEstudio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EscribirBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CargarEstudio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeerBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
