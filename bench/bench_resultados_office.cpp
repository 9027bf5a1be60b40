// Writing 200 tables of 40 x 12 cells into the Word results in one block:
// against a bound of 3 s, and against a plain loop that builds the same
// cells' XML from plain vectors and zips it once.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Medianas.h"
#include "output/DocumentoResultados.h"
#include "output/ResultadosOffice.h"
#include "platform/TempFolder.h"
#include "shell/RecordingShell.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kTablas = 200;
constexpr int kFilas = 40;
constexpr int kColumnas = 12;

// Column 0 holds the row label and the rest a number with a decimal comma: row 3, column 4 gives
// "12,5". The largest product is 39 * 11 = 429, so the modulus leaves these sizes unchanged.
RejillaTexto Tabla() {
    RejillaTexto r(kColumnas, kFilas, 1, 1);
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            r.PonerCelda(c, f, c == 0 ? "Fila " + std::to_string(f) : std::to_string(f * c % 997) + ",5");
    return r;
}

struct Entorno {
    Entorno() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "bench-resultados-XXXXXX").string();
        // mkdtemp writes the final name over the X's in plantilla itself, hence the mutable
        // data(); on failure it returns null and carpeta stays empty.
        carpeta = ::mkdtemp(plantilla.data()) ? plantilla : std::string();
        FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(carpeta));
        EscribirIniCadena("Office", "ModoEditResult", "1");
    }
    ~Entorno() {
        // The setting is cleared before the folder goes, while ws and shell are still alive, since
        // members are destroyed after this body.
        FijarCarpetaTemporal("");
        std::filesystem::remove_all(carpeta);
    }
    ScopedWorkspace ws;
    RecordingShell shell;
    // Holds on to shell, so it must be declared after it to be destroyed first.
    ScopedShell scoped{shell};
    const RejillaTexto g = Tabla();
    std::string carpeta;
};

// The same cells as table XML from plain vectors, zipped once into a file.
void DocxPlano(const std::vector<std::vector<std::string>>& celdas, const std::string& ruta) {
    std::string xml = "<w:document><w:body>";
    for (int t = 0; t < kTablas; ++t) {
        xml += "<w:p><w:r><w:t>Tabla</w:t></w:r></w:p><w:tbl>";
        for (const auto& fila : celdas) {
            xml += "<w:tr>";
            // Cell text goes in unescaped, which holds while the cells have only letters, digits,
            // spaces and commas.
            for (const std::string& c : fila) xml += "<w:tc><w:p><w:r><w:t>" + c + "</w:t></w:r></w:p></w:tc>";
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
    }
    xml += "</w:body></w:document>";
    int error = 0;
    zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The final 0 leaves ownership of the buffer here: libzip reads xml when zip_close writes the
    // archive, so the string must stay alive and unchanged until then.
    zip_source_t* s = zip_source_buffer(z, xml.data(), xml.size(), 0);
    zip_file_add(z, "word/document.xml", s, ZIP_FL_OVERWRITE);
    zip_close(z);
}

// The pass keeps references to e and state, so both must outlive it. Building the document is part
// of the measured work.
medianas::Pasada Resultados200(const Entorno& e, benchmark::State& state) {
    return {{}, [&e, &state] {
                DocumentoResultados d;
                d.FijarModoOffice(ModoResultados::Word);
                d.AbrirBloque(kTablas);
                for (int t = 0; t < kTablas; ++t) d.AgregarTabla(e.g, "Tabla " + std::to_string(t), false, "T");
                d.CerrarBloque();
                // Checked after the block is closed, so that a run without output is reported as
                // an error and not as a fast time.
                if (d.Office()->Fichero().empty()) state.SkipWithError("no Office file written");
            }};
}

void BM_ResultadosWord200Tablas(benchmark::State& state) {
    const Entorno e;
    medianas::ContraLimite(state, Resultados200(e, state), 3000);
}

void BM_ResultadosWordContraPlano(benchmark::State& state) {
    const Entorno e;
    std::vector<std::vector<std::string>> celdas(kFilas, std::vector<std::string>(kColumnas));
    // The vectors go row first, while Celda takes the column first. Filling them here keeps the
    // copy out of the timed pass.
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c) celdas[f][c] = e.g.Celda(c, f);
    medianas::Comparar(state, Resultados200(e, state),
                       {{}, [&] { DocxPlano(celdas, e.carpeta + "/plano.docx"); }});
}

}  // namespace

// Manual time makes the benchmark report the time set by the code, not its own clock, and one
// iteration stops it from choosing a count.
BENCHMARK(BM_ResultadosWord200Tablas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResultadosWordContraPlano)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
