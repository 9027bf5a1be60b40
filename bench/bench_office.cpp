// Writing a grid of 2,000 rows x 40 columns into Office files: the Excel
// writer against libxlsxwriter writing the same cells from a plain loop, and
// the Word and PowerPoint writers against their bounds.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Medianas.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"

namespace {

// Writes one generated grid to xlsx, docx and pptx files in a temporary folder and times each
// writer from creating the document to saving it. The Excel writer is compared with XlsxPlano, the
// other two with a fixed limit. Entorno sets up the workspace, the shell, the grid and the folder
// before timing and removes the folder at the end. A save that fails marks the benchmark as an
// error with the writer's own reason.
constexpr int kFilas = 2000;
constexpr int kColumnas = 40;

RejillaTexto Tabla() {
    RejillaTexto r(kColumnas, kFilas, 1, 1);
    // Column 0 is tested before row 0, so the corner reads "Fila 0". Inner cells take the product
    // modulo 997 and a decimal comma: row 30, column 39 gives 1170 % 997 = 173, hence "173,5".
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            r.PonerCelda(c, f, c == 0 ? "Fila " + std::to_string(f) : f == 0 ? "Columna " + std::to_string(c)
                                                                           : std::to_string(f * c % 997) + ",5");
    return r;
}

std::string Carpeta() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "bench-office-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so plantilla holds the real name afterwards.
    // On failure the result is an empty string.
    return ::mkdtemp(plantilla.data()) ? plantilla : std::string();
}

// The same cells, bold headers, alignment and frozen panes through libxlsxwriter directly.
void XlsxPlano(const RejillaTexto& g, const std::string& ruta) {
    lxw_workbook* libro = workbook_new(ruta.c_str());
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
    lxw_format* negrita = workbook_add_format(libro);
    format_set_bold(negrita);
    lxw_format* derecha = workbook_add_format(libro);
    format_set_align(derecha, LXW_ALIGN_RIGHT);
    // Row and column defaults carry the formats too, and the cells below name theirs again.
    worksheet_set_row(hoja, 0, 15, negrita);
    worksheet_set_column(hoja, 0, 0, 12, negrita);
    worksheet_set_column(hoja, 1, kColumnas - 1, 10, derecha);
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c) {
            const std::string& t = g.Celda(c, f);
            if (f == 0 || c == 0) worksheet_write_string(hoja, f, c, t.c_str(), negrita);
            else worksheet_write_number(hoja, f, c, std::atof(t.c_str()), derecha);
        }
    // Keeps the first row and the first column in view while the rest scrolls.
    worksheet_freeze_panes(hoja, 1, 1);
    // Closing is what writes the file, and it also frees the sheet and the formats, so none of
    // them may be used after it.
    workbook_close(libro);
}

// A workspace, a shell, the grid and a folder for the files of one benchmark.
struct Entorno {
    Entorno() : carpeta(Carpeta()) {}
    // Runs before the members are destroyed, so the path is still valid here.
    ~Entorno() { std::filesystem::remove_all(carpeta); }
    ScopedWorkspace ws;
    RecordingShell shell;
    // Refers to shell, so it must be declared after it: members are built in this order and
    // destroyed in reverse.
    ScopedShell scoped{shell};
    const RejillaTexto g = Tabla();
    const std::string carpeta;
};

void BM_Xlsx2000x40(benchmark::State& state) {
    const Entorno e;
    // A new writer on each run, so no cells carry over from the run before. The empty first member
    // means there is nothing to prepare.
    const medianas::Pasada motor{{}, [&] {
        TMsExcel x;
        x.CrearLibro();
        x.EscribirRejilla(e.g, 0);
        if (!x.GuardarLibro(e.carpeta + "/motor.xlsx")) state.SkipWithError(x.Motivo().c_str());
    }};
    // A file name of its own keeps the two sides from overwriting each other in the shared folder.
    const medianas::Pasada plano{{}, [&] { XlsxPlano(e.g, e.carpeta + "/plano.xlsx"); }};
    medianas::Comparar(state, motor, plano);
}

void BM_Docx2000x40(benchmark::State& state) {
    const Entorno e;
    // There is no second pass here; the last argument is the limit the writer is held to.
    medianas::ContraLimite(state, {{}, [&] {
                                       TMsWord w;
                                       w.CrearDocumento();
                                       w.EscribirRejilla(e.g);
                                       if (!w.GuardarDocumento(e.carpeta + "/motor.docx"))
                                           state.SkipWithError(w.Motivo().c_str());
                                   }},
                           1000);
}

void BM_Pptx2000x40(benchmark::State& state) {
    const Entorno e;
    medianas::ContraLimite(state, {{}, [&] {
                                       TMSPPT p;
                                       p.CrearPresentacion();
                                       p.EscribirRejilla(e.g);
                                       if (!p.GuardarPresentacion(e.carpeta + "/motor.pptx"))
                                           state.SkipWithError(p.Motivo().c_str());
                                   }},
                           1000);
}

}  // namespace

BENCHMARK(BM_Xlsx2000x40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Docx2000x40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Pptx2000x40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
