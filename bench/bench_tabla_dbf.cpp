// Importing a dBase table of 1,000,000 rows and 30 fields (ten reals, ten
// small integers, ten texts) into a study, against a hand-written shapelib
// loop that reads the same fields into plain arrays. BM_ImportarDbf reports
// the medians of five imports (the table open and analysed, untimed) and of
// five shapelib reads, and their ratio (bound 2). See Medianas.h; the program
// fails when the bound is not met (Limites.h).
#include <benchmark/benchmark.h>
#include <shapefil.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Medianas.h"
#include "io/ImportacionTabla.h"
#include "io/LectorDbf.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// EscribirDbf stores only the three low bytes of this count and leaves the fourth at zero, so it
// must stay below 2^24. 1,000,000 is 0x0F4240, written as 0x40, 0x42, 0x0F.
constexpr int kFilas = 1000000;
constexpr int kPorClase = 10;
constexpr int kCampos = 3 * kPorClase;

// Fields 0-9 reals N(10,2), 10-19 integers N(3), 20-29 texts C(12).
int Ancho(int campo) { return campo < kPorClase ? 10 : campo < 2 * kPorClase ? 3 : 12; }

// The sum is taken in long long because 999,999 * 7919 for the last row does not fit an int. Row 1
// of field 0 gives 7919 % 1000 = 919, hence 919 * 0.25 = 229.75. The longest results (249.75, one
// digit, "Texto 999") fit the widths of Ancho, which the padding in EscribirDbf relies on.
std::string Valor(int fila, int campo) {
    const auto x = static_cast<int>((static_cast<long long>(fila) * 7919 + campo * 104729) % 1000);
    if (campo < kPorClase) return numfmt::FormatFixed(x * 0.25, 2);
    if (campo < 2 * kPorClase) return numfmt::IntToStr(x % 9);
    return "Texto " + numfmt::IntToStr(x);
}

bool EscribirDbf(const std::string& ruta) {
    // Zero filled, so the header bytes not set below stay zero. Multi-byte numbers go in low byte
    // first, as dBase stores them.
    std::string b(32, '\0');
    // Starts at 1 for the deletion flag in front of each row: 1 + 10 * 10 + 10 * 3 + 10 * 12 = 251
    // bytes.
    std::size_t registro = 1;
    for (int c = 0; c < kCampos; ++c) registro += static_cast<std::size_t>(Ancho(c));
    // File header, one 32-byte descriptor per field and the closing 0x0D: 32 + 960 + 1 = 993,
    // stored as 0xE1, 0x03. Readers look for the first row at this offset, so it must match the
    // bytes really written.
    const std::size_t cabecera = 32 + 32 * kCampos + 1;
    b[0] = 0x03;
    b[4] = static_cast<char>(kFilas & 0xFF);
    b[5] = static_cast<char>((kFilas >> 8) & 0xFF);
    b[6] = static_cast<char>((kFilas >> 16) & 0xFF);
    b[8] = static_cast<char>(cabecera & 0xFF);
    b[9] = static_cast<char>(cabecera >> 8);
    b[10] = static_cast<char>(registro & 0xFF);
    b[11] = static_cast<char>(registro >> 8);
    for (int c = 0; c < kCampos; ++c) {
        std::string d(32, '\0');
        const std::string nombre = "F" + std::to_string(c);
        // Replacing in place keeps the descriptor at 32 bytes and leaves zeros behind the name to
        // end it.
        d.replace(0, nombre.size(), nombre);
        d[11] = c < 2 * kPorClase ? 'N' : 'C';
        d[16] = static_cast<char>(Ancho(c));
        d[17] = c < kPorClase ? 2 : 0;
        b += d;
    }
    b += '\x0D';
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "wb"), &std::fclose);
    if (!f || std::fwrite(b.data(), 1, b.size(), f.get()) != b.size()) return false;
    std::string fila;
    for (int r = 0; r < kFilas; ++r) {
        // A space in the flag byte marks the row as not deleted.
        fila.assign(1, ' ');
        for (int c = 0; c < kCampos; ++c) {
            std::string v = Valor(r, c);
            const auto ancho = static_cast<std::size_t>(Ancho(c));
            // Numbers are right aligned and texts filled up on the right. The subtraction is
            // unsigned: a number wider than its field would wrap to a huge count instead of going
            // negative.
            if (c < 2 * kPorClase) v.insert(0, ancho - v.size(), ' ');
            else v.resize(ancho, ' ');
            fila += v;
        }
        if (std::fwrite(fila.data(), 1, fila.size(), f.get()) != fila.size()) return false;
    }
    return std::fputc(0x1A, f.get()) != EOF;
}

// Members are built in declaration order, so the workspace exists before the constructor body
// makes the folder and points the settings at it.
struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-dbf-XXXXXX";
        // mkdtemp overwrites the X's in place, which is why the template is a writable array and
        // not a pointer to a literal.
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        ruta = carpeta + "/tabla.dbf";
        bien = EscribirDbf(ruta);
    }
    // Runs before the members are destroyed, so the folder is removed while the workspace and the
    // settings object still exist.
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string ruta;
    bool bien = false;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

// The reference: shapelib's reads into one array per field.
struct Columnas {
    // Indexed by field number, 0 to 19; textos is indexed from 0 as well, so its entry k holds
    // field 20 + k.
    std::vector<std::vector<double>> numeros;
    std::vector<std::vector<std::string>> textos;
};

bool LeerConShapelib(const std::string& ruta, Columnas& c) {
    DBFHandle h = DBFOpen(ruta.c_str(), "rb");
    if (!h) return false;
    const int filas = DBFGetRecordCount(h);
    c.numeros.assign(2 * kPorClase, {});
    c.textos.assign(kPorClase, {});
    for (auto& v : c.numeros) v.reserve(static_cast<std::size_t>(filas));
    for (auto& v : c.textos) v.reserve(static_cast<std::size_t>(filas));
    for (int r = 0; r < filas; ++r) {
        for (int k = 0; k < 2 * kPorClase; ++k) c.numeros[static_cast<std::size_t>(k)].push_back(DBFReadDoubleAttribute(h, r, k));
        // shapelib returns a pointer into a buffer it reuses on the next read, so each text has to
        // be copied into its own string here.
        for (int k = 0; k < kPorClase; ++k)
            c.textos[static_cast<std::size_t>(k)].emplace_back(DBFReadStringAttribute(h, r, 2 * kPorClase + k));
    }
    DBFClose(h);
    return filas == kFilas;
}

void BM_ImportarDbf(benchmark::State& state) {
    Entorno& d = Datos();
    std::string motivo;
    std::unique_ptr<LectorTabla> lector = AbrirTablaDbf(d.ruta, motivo);
    // Must be worked out before the reader is moved into the importer, since lector is null
    // afterwards. A false value also keeps Analizar from running without a reader.
    bool bien = d.bien && lector;
    TImportacionTabla importacion(std::move(lector), false);
    bien = bien && importacion.Analizar(motivo);
    std::unique_ptr<TEstudi> estudio;
    Columnas columnas;
    // In each pair the first function replaces the target with an empty one and the second does
    // the work. Once bien turns false, the remaining passes skip their work and the failure is
    // reported below.
    medianas::Comparar(state,
                       {[&estudio] { estudio = std::make_unique<TEstudi>(); },
                        [&] { bien = bien && importacion.Importar(*estudio, motivo); }},
                       {[&columnas] { columnas = Columnas{}; }, [&] { bien = bien && LeerConShapelib(d.ruta, columnas); }});
    if (!bien || estudio->NumRegistros() != kFilas || estudio->NumVariables() != kCampos)
        state.SkipWithError("the table did not import whole");
    state.counters["limite"] = 2.0;
}

}  // namespace

BENCHMARK(BM_ImportarDbf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
