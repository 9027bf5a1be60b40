// Structure texts. BM_AnalizarCrear analyses in create mode a generated text
// of 5,000 variables with 20 codes each and compares it with loading the same
// study from its own study file (bound 3). BM_CargarDatos loads the column
// data of 1,000,000 records of 100 variables (55 categorical, 40 numeric, 5
// texts) and compares it with importing the same records as a delimited text
// through the text import (bound 2). BM_ExportarStr and BM_ImportarStr write
// and read the structure text file (.str) of the 5,000-variable study and
// compare each with saving and loading the study in its own format (bound 3).
// BM_EscribirDatosStr and BM_LeerDatosStr write and read the fixed-column data
// of the 1,000,000 records of 100 variables and compare each with the
// delimited text export and import of the same records (bound 2). See
// Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Medianas.h"
#include "platform/Files.h"
#include "formula/CompiladorCompartido.h"
#include "io/AnaStr.h"
#include "io/ImpExpEstruct.h"
#include "io/ImpExpSTR.h"
#include "io/ExportacionTexto.h"
#include "io/ImportacionTexto.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kVariablesTexto = 5000;
constexpr int kCodigosTexto = 20;
constexpr int kRegistrosDatos = 1000000;
// TipoDatos splits this count into 0 to 54 categorical, 55 to 94 numeric and 95 to 99 text, so the
// count and the limits there have to change together.
constexpr int kVariablesDatos = 100;

// Variable v: categorical (one column, 1 to 9), numeric (three columns, 0 to
// 999) or a text of four letters.
int TipoDatos(int v) { return v < 55 ? 1 : v < 95 ? 3 : 5; }
// The column ranges in EstructuraDatos and the padding in EscribirDatos both come from these
// widths. A width must not be smaller than the longest text ValorDatos gives for its type, because
// the padding count is an unsigned subtraction and would wrap.
int Ancho(int v) { return TipoDatos(v) == 1 ? 1 : TipoDatos(v) == 3 ? 3 : 4; }
std::string ValorDatos(int r, int v) {
    // The product needs 64 bits, as r * 7919 leaves the range of a 32-bit int well before the last
    // record. The value depends on r and v alone, so both data files hold the same records. Record
    // 1 of variable 0 gives 919 and the code 919 % 9 + 1 = 2; record 0 of variable 95 gives 255
    // and the text vjxy.
    const auto x = static_cast<int>((static_cast<std::int64_t>(r) * 7919 + v * 104729) % 1000);
    if (TipoDatos(v) == 1) return std::to_string(x % 9 + 1);
    if (TipoDatos(v) == 3) return std::to_string(x);
    return std::string{static_cast<char>('a' + x % 26), static_cast<char>('a' + x / 26 % 26), 'x', 'y'};
}

std::string EstructuraDatos() {
    std::string t = "'VER 4.0'\n";
    // Indexed by the type number. TipoDatos returns 1, 3 or 5, so the empty entries are not
    // reached.
    const char* letras[] = {"", "C", "", "NM", "", "A"};
    int columna = 1;
    for (int v = 0; v < kVariablesDatos; ++v) {
        // Column ranges start at 1 and include both ends: V0 is 1_1, V55 is 56_58, V95 is 176_179
        // and V99 ends at 195.
        t += "VARIABLES ('V" + std::to_string(v) + "' (" + std::to_string(columna) + "_" +
             std::to_string(columna + Ancho(v) - 1) + ") : " + letras[TipoDatos(v)] + ")\n";
        columna += Ancho(v);
    }
    return t;
}

// The same records twice: in fixed columns and separated by ";".
bool EscribirDatos(const std::string& columnas, const std::string& separados) {
    std::string fijo;
    std::string texto;
    // The separated text alone gets a names line; the fixed-column text begins directly with the
    // first record.
    for (int v = 0; v < kVariablesDatos; ++v) texto += (v > 0 ? ";V" : "V") + std::to_string(v);
    texto += '\n';
    for (int r = 0; r < kRegistrosDatos; ++r) {
        for (int v = 0; v < kVariablesDatos; ++v) {
            const std::string x = ValorDatos(r, v);
            // Short values are padded on the left, so 14 in a numeric field is written as one
            // space and 14.
            fijo += std::string(static_cast<std::size_t>(Ancho(v)) - x.size(), ' ') + x;
            if (v > 0) texto += ';';
            texto += x;
        }
        fijo += '\n';
        texto += '\n';
    }
    return files::WriteFileAtomically(columnas, fijo) && files::WriteFileAtomically(separados, texto);
}

std::string TextoGrande() {
    std::string t = "'VER 4.0'\n";
    t.reserve(static_cast<std::size_t>(kVariablesTexto) * 400);
    int columna = 1;
    for (int v = 0; v < kVariablesTexto; ++v) {
        const std::string n = std::to_string(v);
        t += "VARIABLES ('P" + n + "' (" + std::to_string(columna) + "_" + std::to_string(columna + 1) +
             ") : C) {\n  TEXTOEX = 'Pregunta " + n + "'\n  CODIGOS { ";
        // Two columns per variable hold the highest code, 20: P0 takes 1_2 and P4999 takes
        // 9999_10000.
        columna += 2;
        for (int c = 1; c <= kCodigosTexto; ++c)
            t += (c > 1 ? ", '" : "'") + std::string("Respuesta ") + std::to_string(c) + "' = '" + std::to_string(c) +
                 "'";
        t += " }\n}\n";
    }
    return t;
}

// A private folder and settings, made once for every benchmark.
struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-estructura-XXXXXX";
        // mkdtemp writes the final name over the X characters, so the template has to be a
        // writable array.
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        IniciarEstudios();
        InstalarCompiladorCompartido();
        texto = TextoGrande();
        fichero = carpeta + "/texto.kcx";
        TAnaStr ana(&EstudioActual());
        ana.AnalizarTexto(texto, TAnaStr::kCrear, 1);
        // True when the text gave no error, made all 5,000 variables and the study was saved. The
        // benchmarks that load fichero start their own flag from this one.
        bien = !ana.HayError() && EstudioActual().NumVariables() == kVariablesTexto &&
               GuardarEstudio(EstudioActual(), fichero, true);
    }
    // The data files, written when a benchmark first asks for them.
    bool Datos() {
        // An empty columnas means that writing has not been tried yet. The path is set before the
        // attempt, so a failure stays in datosBien and is not retried.
        if (columnas.empty()) {
            columnas = carpeta + "/columnas.txt";
            separados = carpeta + "/separados.txt";
            datosBien = EscribirDatos(columnas, separados);
        }
        return datosBien;
    }
    // The body runs before the members are destroyed, so the folder is removed while ajustes and
    // espacio still exist.
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    // Declared first, so it exists before the constructor body starts the studies and is destroyed
    // after the other members.
    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string texto;
    std::string fichero;
    bool bien = false;
    std::string columnas;
    std::string separados;
    bool datosBien = false;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

// The text import of the records separated by ";", after the names line.
OpcionesTexto OpcionesSeparados(const Entorno& d) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.fichero = d.separados;
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    o.separador = ";";
    return o;
}

void BM_AnalizarCrear(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> estudio;
    bool bien = d.bien;
    // Each pass pairs a preparation with the measured work. Both preparations put a new study in
    // the same pointer, which also keeps the freeing of the previous study out of the measured
    // part.
    medianas::Comparar(
        state,
        {[&estudio] { estudio = std::make_unique<TEstudi>(); },
         [&] {
             TAnaStr ana(estudio.get());
             ana.AnalizarTexto(d.texto, TAnaStr::kCrear, 1);
             // The flag can go from true to false but not back, so one bad pass is enough to reach
             // SkipWithError.
             bien = bien && !ana.HayError() && estudio->NumVariables() == kVariablesTexto;
         }},
        {[&estudio] { estudio = std::make_unique<TEstudi>(); },
         [&] { bien = bien && CargarEstudio(*estudio, d.fichero, true, false); }}, 3);
    if (!bien) state.SkipWithError("the structure text did not build its study");
    state.counters["limite"] = 3.0;
}

void BM_CargarDatos(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.Datos();
    const std::string estructura = EstructuraDatos();
    std::unique_ptr<TEstudi> estudio;
    std::unique_ptr<TAnaStr> ana;
    const OpcionesTexto o = OpcionesSeparados(d);
    medianas::Comparar(
        state,
        {[&] {
             // The analyser was given a raw pointer to the study, so it goes before the study is
             // replaced. It is declared outside the lambdas because CargarDatos must run on the
             // analyser that read the structure.
             ana.reset();
             estudio = std::make_unique<TEstudi>();
             ana = std::make_unique<TAnaStr>(estudio.get());
             ana->AnalizarTexto(estructura, TAnaStr::kCrear, 1);
         },
         [&] { bien = bien && ana->CargarDatos(d.columnas); }},
        {[&] {
             ana.reset();
             estudio = std::make_unique<TEstudi>();
         },
         [&] { bien = bien && ImportarTexto(*estudio, o); }}, 2);
    // Both passes fill the same pointer, so the record count is checked on the last study made;
    // bien carries the result of the earlier passes.
    if (!bien || estudio->NumRegistros() != kRegistrosDatos) state.SkipWithError("the data did not load whole");
    state.counters["limite"] = 2.0;
}

void BM_ExportarStr(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.bien;
    TEstudi estudio;
    bien = bien && CargarEstudio(estudio, d.fichero, true, false);
    const std::string str = d.carpeta + "/estudio.str";
    const std::string kcx = d.carpeta + "/copia.kcx";
    // Both passes write the one study loaded above, so neither has a preparation. With bien as the
    // right-hand operand, the write still runs after an earlier failure.
    medianas::Comparar(state, {{}, [&] { bien = TImpExpEstruct(estudio).ExportarEstructura(str) && bien; }},
                       {{}, [&] { bien = GuardarEstudio(estudio, kcx, true) && bien; }}, 3);
    if (!bien) state.SkipWithError("the structure was not written");
    state.counters["limite"] = 3.0;
}

void BM_ImportarStr(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.bien;
    const std::string str = d.carpeta + "/leido.str";
    {
        // This study only serves to write the .str file, and the block frees it before the passes
        // begin.
        TEstudi estudio;
        bien = bien && CargarEstudio(estudio, d.fichero, true, false) && TImpExpEstruct(estudio).ExportarEstructura(str);
    }
    std::unique_ptr<TEstudi> estudio;
    // LeerEstructura is checked through the current study, so its preparation closes that one; the
    // reference loads into a study of its own.
    medianas::Comparar(
        state,
        {[] { EstudioActual().Cerrar(); },
         [&] { bien = TImpExpSTR(str).LeerEstructura() && EstudioActual().NumVariables() == kVariablesTexto && bien; }},
        {[&estudio] { estudio = std::make_unique<TEstudi>(); },
         [&] { bien = CargarEstudio(*estudio, d.fichero, true, false) && bien; }}, 3);
    if (!bien) state.SkipWithError("the structure was not read whole");
    state.counters["limite"] = 3.0;
}

// The study of the data records, current, and its structure text file.
bool EstudioDatos(Entorno& d, const std::string& str) {
    if (!d.Datos()) return false;
    const OpcionesTexto o = OpcionesSeparados(d);
    // The import fills a local study, so a failed one returns before the exchange with the current
    // study.
    TEstudi e;
    if (!ImportarTexto(e, o)) return false;
    EstudioActual().Intercambiar(e);
    return TImpExpEstruct(EstudioActual()).ExportarEstructura(str);
}

void BM_EscribirDatosStr(benchmark::State& state) {
    Entorno& d = Datos();
    const std::string str = d.carpeta + "/datos.str";
    // This has to precede the exporter, because it puts the records into the current study that
    // the exporter is built on.
    bool bien = EstudioDatos(d, str);
    TImpExpEstruct exportador(EstudioActual());
    exportador.TextoEstructura(false);
    OpcionesExportacionTexto o;
    o.fichero = d.carpeta + "/exportados.txt";
    o.separador = ";";
    // Separate flags let the message tell which side failed; a missing study is reported ahead of
    // both.
    bool escritos = true;
    bool exportados = true;
    medianas::Comparar(state, {{}, [&] { escritos = exportador.ExportarDatos(d.carpeta + "/datos.txt") && escritos; }},
                       {{}, [&] { exportados = ExportarTexto(EstudioActual(), o) && exportados; }}, 2);
    if (!bien || !escritos || !exportados)
        state.SkipWithError(!bien ? "no study" : !escritos ? "the data were not written" : "the text was not exported");
    state.counters["limite"] = 2.0;
}

void BM_LeerDatosStr(benchmark::State& state) {
    Entorno& d = Datos();
    const std::string str = d.carpeta + "/leidos.str";
    bool bien = EstudioDatos(d, str);
    {
        // Structure and data files are both written from the same current study, and before the
        // passes, whose preparations replace or close it.
        TImpExpEstruct exportador(EstudioActual());
        exportador.TextoEstructura(false);
        bien = bien && exportador.ExportarDatos(d.carpeta + "/leidos.txt");
    }
    const OpcionesTexto o = OpcionesSeparados(d);
    TImpExpSTR lector(str);
    std::unique_ptr<TEstudi> estudio;
    medianas::Comparar(
        state,
        {[&] {
             // Each preparation lets go of the study the other pass filled, so two studies of
             // 1,000,000 records need not be held at once.
             estudio.reset();
             bien = lector.LeerEstructura() && bien;
         },
         [&] {
             bien = lector.LeerDatos(d.carpeta + "/leidos.txt", 1) && EstudioActual().NumRegistros() == kRegistrosDatos &&
                    bien;
         }},
        {[&] {
             EstudioActual().Cerrar();
             estudio = std::make_unique<TEstudi>();
         },
         [&] { bien = ImportarTexto(*estudio, o) && bien; }}, 2);
    // Reading estudio here relies on the reference pass having run last, since the other
    // preparation leaves the pointer null.
    if (!bien || estudio->NumRegistros() != kRegistrosDatos)
        state.SkipWithError("the data were not read whole");
    state.counters["limite"] = 2.0;
}

}  // namespace

// No function above loops over state itself: that is left to Comparar, which repeats the passes,
// so one iteration with manual time is asked for.
BENCHMARK(BM_EscribirDatosStr)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerDatosStr)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportarStr)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportarStr)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CargarDatos)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalizarCrear)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
