// The Office export queue: 100 queued tables of 60 x 12 cells written to
// Word documents (one per key, 10 keys) against a bound of 3 s, and the work
// grid of a selection against a plain loop copying the same cells.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Medianas.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/office/SesionesOffice.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"

namespace {

// Measures two steps of the Office export on generated text grids. The first benchmark refills the
// queue and empties a temporary folder as its preparation, then exports the queue to Word as the
// measured step. The second builds the work grid of a selection and compares it with a loop that
// strips prefixes and converts line breaks over a flat copy of the same grid.
constexpr int kTablas = 100;
constexpr int kClaves = 10;

RejillaTexto Tabla(int filas, int columnas) {
    RejillaTexto r(columnas, filas, 1, 1);
    // The grid takes columns before rows, here and in PonerCelda. The first column is tested
    // before the first row, so the corner reads "NFFila 0". Inner cells repeat modulo 997: row 30,
    // column 39 gives 1170 and the text "F173,5".
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            r.PonerCelda(c, f, c == 0 ? "NFFila " + std::to_string(f) : f == 0 ? "NFColumna\r" + std::to_string(c)
                                                                          : "F" + std::to_string(f * c % 997) + ",5");
    return r;
}

std::string Carpeta() {
    // mkdtemp writes the final name over the X characters, so it needs this writable string, which
    // then holds the folder's path.
    std::string plantilla = (std::filesystem::temp_directory_path() / "bench-cola-XXXXXX").string();
    return ::mkdtemp(plantilla.data()) ? plantilla : std::string();
}

void Vaciar(const std::string& carpeta) {
    for (const auto& f : std::filesystem::directory_iterator(carpeta)) std::filesystem::remove(f.path());
}

void BM_Cola100TablasAWord(benchmark::State& state) {
    ScopedWorkspace ws;
    RecordingShell shell;
    ScopedShell scoped{shell};
    const std::string carpeta = Carpeta();
    AsignarCarpetaOffice(carpeta + "/");
    const RejillaTexto g = Tabla(60, 12);
    const medianas::Pasada motor{[&] {
                                     Vaciar(carpeta);
                                     IniciarColaOffice();
                                     VaciarFicherosCreados();
                                     // Integer division puts ten consecutive tables under each
                                     // key: 0 to 9 under key 0, 90 to 99 under key 9.
                                     for (int i = 0; i < kTablas; ++i)
                                         EncolarTablaOffice(g, "Edad # Zona " + std::to_string(i / kClaves), "Tabla",
                                                            i / kClaves, "debajo", "encima");
                                 },
                                 [&] {
                                     if (!ExportarColaOffice(AplicacionOffice::Word))
                                         state.SkipWithError("the export failed");
                                 }};
    medianas::ContraLimite(state, motor, 3000);
    // The folder setting is cleared before the folder it names is deleted.
    AsignarCarpetaOffice("");
    std::filesystem::remove_all(carpeta);
}

// The whole block of a 2,000 x 40 grid without prefixes, CR as Excel's LF.
void BM_RejillaSeleccion2000x40(benchmark::State& state) {
    const RejillaTexto g = Tabla(2000, 40);
    SeleccionRejilla s;
    // Columns 1 to 39 and rows 1 to 1999, inclusive, leave out the heading row and column.
    s.izquierda = 1;
    s.arriba = 1;
    s.derecha = 39;
    s.abajo = 1999;
    // Flattened before the measurement, so the reference pays only for handling the strings; it
    // covers all 80,000 cells, headings included.
    std::vector<std::string> plano;
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c) plano.push_back(g.Celda(c, f));
    RejillaTexto trabajo;
    std::vector<std::string> copia;
    const medianas::Pasada motor{{}, [&] { trabajo = RejillaSeleccionOffice(g, s, true, AplicacionOffice::Excel); }};
    const medianas::Pasada referencia{{}, [&] {
                                          copia.clear();
                                          for (const std::string& t : plano) {
                                              // Cuts through the first F, so "NFFila 7" becomes
                                              // "Fila 7" and "F173,5" becomes "173,5". A text
                                              // without an F would be kept whole, because npos + 1
                                              // wraps to 0.
                                              std::string salida = t.substr(t.find('F') + 1);
                                              for (char& ch : salida)
                                                  if (ch == '\r') ch = '\n';
                                              copia.push_back(std::move(salida));
                                          }
                                      }};
    medianas::Comparar(state, motor, referencia);
    benchmark::DoNotOptimize(trabajo);
    benchmark::DoNotOptimize(copia);
}

}  // namespace

BENCHMARK(BM_Cola100TablasAWord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RejillaSeleccion2000x40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
