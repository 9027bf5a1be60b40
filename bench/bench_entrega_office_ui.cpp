// The demo's weighted banner table (sex, age group and region by
// satisfaction with the price and the brands known, counts and column
// percentages with letters) and its six charts sent by the main window's
// export queue to Word, Excel and PowerPoint: the time per document written
// (a document of the table's two views, one of the charts) against a bound
// of 2 s a document.
#include <QApplication>
#include <QMdiArea>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "EstudioBench.h"
#include "Limites.h"
#include "Medianas.h"
#include "charts/ui/FRGraTabul.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "shell/RecordingShell.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "tables/MarcasSignificacion.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/Tabulacion.h"

namespace {

// Opens a copy of the demo study in a real main window, adds a table window and a chart window,
// and exports both through the office queue, once for each target application. Each pass clears
// the previous documents, queues the two windows and writes the queue to a folder of its own. The
// total time is checked against a limit for two documents and also reported per document created.
// The program supplies its own main because the windows need a QApplication.
constexpr double kLimitePorDocumento = 2000;

// Looks the variable up by name, so the study must already be open.
TEntradaTabula Entrada(const char* nombre) {
    TEntradaTabula e;
    e.Texto = nombre;
    e.Item.Variable = IndiceVariable(nombre);
    e.Item.Bases.Anadir(-1);
    return e;
}

// The first list holds the three banner variables, the second the two variables crossed with them.
// The caller receives a plain pointer, and the table and chart windows both work from this one
// tabulation.
TTabulacion* Banner() {
    auto* t = new TTabulacion;
    t->Definir({Entrada("SEXO"), Entrada("EDAD"), Entrada("REGION")}, {Entrada("SAT_PRECIO"), Entrada("MARCAS")}, -1,
               0, false);
    t->ModoTabulacion = 2;
    t->PruebaT = true;
    t->Titulo = "Satisfacción y marcas # Sexo, edad, región";
    return t;
}

void BM_DemoPorLaCola(benchmark::State& state) {
    const auto destino = static_cast<AplicacionOffice>(state.range(0));
    // Any value other than the first two selects the third command.
    const ComandoVentana comando = destino == AplicacionOffice::Word    ? ComandoVentana::ExportarWord
                                   : destino == AplicacionOffice::Excel ? ComandoVentana::ExportarExcel
                                                                        : ComandoVentana::ExportarPowerPoint;
    EstudioBench estudio("entrega");
    RecordingShell shell;
    ScopedShell instalado(shell);
    for (const std::string& clave : ClavesNiveles()) EscribirIniBool("TabIAna", clave, false);
    // Written after the loop has switched every level off, so this one stays on even if the loop
    // also covered it.
    EscribirIniBool("TabIAna", "Stu95", true);
    const std::string demo = estudio.Carpeta() + "/demo.kcx";
    // The study is opened from a copy in the benchmark's own folder, which leaves the installed
    // demo file alone. copy_file throws if the target already exists.
    std::filesystem::copy_file(CarpetaDatos().toStdString() + "/demo.kcx", demo);
    TFormPrinc principal;
    // Leaving here is allowed without running any iteration, because the error has already been
    // set on the state.
    if (!principal.AbrirEstudioFichero(QString::fromStdString(demo))) {
        state.SkipWithError("the demo study does not open");
        return;
    }
    FijarVariablePonderacion(IndiceVariable("PESO"));
    EstudioActual().Opciones.ContenidoExpOffice = 1 | 2;
    TTabulacion* tabla = Banner();
    auto* ventana = new TformTablaTab(tabla);
    principal.AgregarVentanaResultado(ventana, ventana->TituloVentana());
    // The measures and the combined layout are chosen before the grid is filled.
    ventana->Vista().medidas = kMedFrec | kMedPorVer;
    ventana->Vista().combinar = true;
    ventana->LlenarRejilla();
    auto* graficos = new TformGraTabul(*tabla);
    principal.AgregarVentanaResultado(graficos, graficos->TituloVentana());
    const std::string carpeta = estudio.Carpeta() + "/documentos/";
    std::filesystem::create_directory(carpeta);
    std::size_t documentos = 0;
    // The preparation step empties both the folder and the list of created files, so the count
    // taken after an export covers that pass only.
    const medianas::Pasada motor{[&] {
                                     for (const auto& f : std::filesystem::directory_iterator(carpeta))
                                         std::filesystem::remove(f.path());
                                     VaciarFicherosCreados();
                                 },
                                 [&] {
                                     // The main window's export rows, without the created-files window.
                                     IniciarColaOffice();
                                     // Both windows add their output to the newly started queue
                                     // before a single export call writes it.
                                     EjecutarComandoVentana(ventana, comando);
                                     EjecutarComandoVentana(graficos, comando);
                                     AsignarCarpetaOffice(carpeta);
                                     if (!ExportarColaOffice(destino)) state.SkipWithError("the export failed");
                                     // Assigned rather than added, so after several passes it
                                     // holds the count of the last one.
                                     documentos = FicherosCreados().size();
                                 }};
    // The limit covers a whole pass: 2 * 2000 = 4000 ms for the two expected documents.
    medianas::ContraLimite(state, motor, 2 * kLimitePorDocumento);
    state.counters["documentos"] = static_cast<double>(documentos);
    // Reads the real_ms counter, so it has to follow the limit check. With 3000 ms and 2 documents
    // it gives 1500; the minimum of 1 avoids dividing by zero when nothing was created.
    state.counters["por_documento_ms"] = state.counters["real_ms"] / std::max<double>(1, static_cast<double>(documentos));
    state.counters["limite_documento_ms"] = kLimitePorDocumento;
    AsignarCarpetaOffice("");
    // The list outlives this function, so it is emptied before the next application's case.
    VaciarFicherosCreados();
}
BENCHMARK(BM_DemoPorLaCola)
    ->Arg(static_cast<int>(AplicacionOffice::Word))
    ->Arg(static_cast<int>(AplicacionOffice::Excel))
    ->Arg(static_cast<int>(AplicacionOffice::PowerPoint))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform when constructed. The final 0
    // keeps a value already set in the environment, so the windows can still be shown on a real
    // display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
