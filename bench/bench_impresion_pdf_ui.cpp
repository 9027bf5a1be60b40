// A table of 2,000 rows x 40 columns paginated and printed to a PDF file,
// as a print job does it.
#include <QApplication>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Limites.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "study/Propietats.h"

namespace {

// Prints one large text grid to a PDF file in the temporary folder through the Qt device. The
// grid, the column groups and the options are prepared once outside the timed loop; within it,
// every iteration lays out a new copy, opens a new printer on the same path and prints. The page
// count is read from the copy, and main sets up Qt before the benchmarks run.
void BM_ImprimirPdf2000x40(benchmark::State& state) {
    RejillaTexto r(40, 2000, 1, 1);
    for (int f = 0; f < 2000; ++f)
        for (int c = 0; c < 40; ++c) r.PonerCelda(c, f, c == 0 ? "Fila " + std::to_string(f) : "12,5 %");
    PeticionImpresion p;
    for (int c = 1; c < 40; c += 4) p.listas.iniciosGruposColumna.push_back(c);
    TPropietats o;
    o.FontTam = 7;
    o.MarSup = o.MarInf = o.MarEsq = o.MarDre = 2.54F;
    const QString pdf = QString::fromStdString((std::filesystem::temp_directory_path() / "bench-impresion.pdf").string());
    for (auto _ : state) {
        auto copia = PrepararCopia(r, p, o);
        copia->fImpTotPag = true;
        DispositivoQt d(CrearImpresora(pdf, QString()));
        copia->Imprimir(d, nullptr, true, 1, 0);
        state.counters["paginas"] = copia->TotalPaginas();
    }
    // Removed after the last iteration, outside the timed loop.
    std::filesystem::remove(pdf.toStdString());
}
BENCHMARK(BM_ImprimirPdf2000x40)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Set before the QApplication exists, since it chooses its platform on construction; an
    // existing value is kept.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
