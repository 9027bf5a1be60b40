// The data window over a study of 1,000,000 records x 50 variables: opening
// it, scrolling to the last record, the model's data for a screen of 40 rows x
// 20 columns (every role the grid reads) and typing one value with its checks
// and jump. Each prints its bound and the ratio of the time to it; the opening
// also prints the memory the window adds for 1,000 and for 1,000,000 records.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <memory>

#include "Limites.h"
#include "entry/EntradaDatos.h"
#include "entry/ui/FRRejilla.h"
#include "entry/ui/ModeloDatos.h"
#include "formula/CompiladorCompartido.h"
#include "model/VariableEntera.h"
#include "model/VariablesGeneradas.h"
#include "model/ui/RejillaVirtual.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr int kVariables = 50;
constexpr int kCategoricas = 30;

// V0..V29 categorical with five labelled codes, V30..V49 numeric; V0 = 2
// jumps to V5 and V30 carries a check.
struct Estudio {
    explicit Estudio(int registros) {
        SetCurrentWorkspace(&espacio);
        IniciarEstudios();
        InstalarCompiladorCompartido();
        TEstudi& e = EstudioActual();
        for (int v = 0; v < kVariables; ++v) {
            e.CrearVariable("V" + std::to_string(v), v < kCategoricas ? 1 : 3);
            for (int c = 1; v < kCategoricas && c <= 5; ++c)
                e.Variable(v)->AnadirCodigo("Código " + std::to_string(c), std::to_string(c));
        }
        for (int v = 0; v < kVariables; ++v) {
            auto& f = dynamic_cast<TVariableFisica&>(*e.Variable(v));
            f.SetNumRegistros(registros);
            for (int r = 0; r < registros; ++r) {
                const auto h = static_cast<std::uint32_t>(r * 2654435761U + static_cast<std::uint32_t>(v));
                if (v < kCategoricas)
                    dynamic_cast<TVariableCatNom&>(f).EscribirValor(r, static_cast<std::int32_t>(1 + h % 5));
                else
                    dynamic_cast<TVariableNumMet&>(f).EscribirValor(r, static_cast<double>(h % 1000) / 4.0);
            }
        }
        e.Seleccion().LlenarTodos(registros, true);
        e.RecontarSeleccionados();
        e.AnadirSalto(0, "V5", "V0=2", true, "");
        e.AnadirControl(kCategoricas, "V30>900", true, "Demasiado", 0);
    }
    ~Estudio() { SetCurrentWorkspace(nullptr); }

    Workspace espacio;
};

// Made once; current again whenever asked for.
Estudio& Grande() {
    static Estudio estudio(1000000);
    SetCurrentWorkspace(&estudio.espacio);
    return estudio;
}

// Bytes handed out by the allocator.
long MemoriaEnUso() { return static_cast<long>(mallinfo2().uordblks); }

// Times the body of each iteration; prints the bound and the mean time over it.
class Cronometro {
public:
    explicit Cronometro(benchmark::State& state, double cotaMs) : state_(state), cota_(cotaMs) {}
    ~Cronometro() {
        const double media = state_.iterations() > 0 ? total_ / static_cast<double>(state_.iterations()) : 0.0;
        state_.counters["cota_ms"] = cota_;
        state_.counters["media_ms"] = media;
        state_.counters["razon"] = media / cota_;
    }
    template <class F>
    void Medir(F&& f) {
        const auto inicio = std::chrono::steady_clock::now();
        f();
        total_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    }

private:
    benchmark::State& state_;
    double cota_;
    double total_ = 0.0;
};

void Pintar(TRejillaVirtual& rejilla) {
    QImage imagen(rejilla.viewport()->size(), QImage::Format_RGB32);
    rejilla.viewport()->render(&imagen);
    benchmark::DoNotOptimize(imagen.bits());
}

void BM_AbrirVentanaDatos(benchmark::State& state) {
    Grande();
    Cronometro reloj(state, 100.0);
    for (auto _ : state) {
        reloj.Medir([] {
            TFormRejilla ventana;
            ventana.resize(1200, 800);
            Pintar(*ventana.Rejilla());
        });
    }
}
BENCHMARK(BM_AbrirVentanaDatos)->Unit(benchmark::kMillisecond);

void BM_IrAlUltimoRegistro(benchmark::State& state) {
    Grande();
    TFormRejilla ventana;
    ventana.resize(1200, 800);
    TRejillaVirtual& rejilla = *ventana.Rejilla();
    bool alFinal = false;
    Cronometro reloj(state, 100.0);
    for (auto _ : state) {
        reloj.Medir([&] {
            rejilla.SetCeldaActual(alFinal ? 1 : rejilla.Filas() - 2, 1);
            Pintar(rejilla);
        });
        alFinal = !alFinal;
    }
}
BENCHMARK(BM_IrAlUltimoRegistro)->Unit(benchmark::kMillisecond);

void BM_DatosDeUnaPantalla(benchmark::State& state) {
    Grande();
    TModeloDatos modelo;
    modelo.Remapear();
    modelo.SetEtiquetas(state.range(0) != 0);
    int primera = 1;
    const int roles[] = {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole,
                         Qt::TextAlignmentRole};
    Cronometro reloj(state, 1.0);
    for (auto _ : state) {
        reloj.Medir([&] {
            for (int f = primera; f < primera + 40; ++f)
                for (int c = 1; c <= 20; ++c)
                    for (int rol : roles) benchmark::DoNotOptimize(modelo.data(modelo.index(f, c), rol));
        });
        primera = primera > 900000 ? 1 : primera + 99991;
    }
}
BENCHMARK(BM_DatosDeUnaPantalla)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TeclearUnValor(benchmark::State& state) {
    Grande();
    TEntradaDatos entrada(EstudioActual());
    int registro = 12345;
    int n = 0;
    Cronometro reloj(state, 5.0);
    for (auto _ : state) {
        entrada.IniciarRegistro(registro);
        const bool salta = (n++ % 2) == 0;
        reloj.Medir([&] { benchmark::DoNotOptimize(entrada.Aceptar(salta ? 0 : kCategoricas, salta ? "2" : "12,5")); });
        registro = (registro + 7919) % 1000000;
    }
}
BENCHMARK(BM_TeclearUnValor)->Unit(benchmark::kMicrosecond);

// The memory the open window adds for a small and for the large study.
void BM_MemoriaDeLaVentana(benchmark::State& state) {
    std::unique_ptr<Estudio> pequeno;
    if (state.range(0) != 1000000)
        pequeno = std::make_unique<Estudio>(static_cast<int>(state.range(0)));
    else
        Grande();
    long anadida = 0;
    for (auto _ : state) {
        const long antes = MemoriaEnUso();
        auto ventana = std::make_unique<TFormRejilla>();
        ventana->resize(1200, 800);
        Pintar(*ventana->Rejilla());
        ventana->Rejilla()->SetCeldaActual(ventana->Rejilla()->Filas() - 2, 1);
        Pintar(*ventana->Rejilla());
        anadida = MemoriaEnUso() - antes;
        ventana.reset();
    }
    state.counters["bytes_anadidos"] = static_cast<double>(anadida);
}
BENCHMARK(BM_MemoriaDeLaVentana)->Arg(1000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplicacion(argc, argv);
    return limites::Ejecutar(argc, argv);
}
