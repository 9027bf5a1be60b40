// Importing 1,000,000 records of 32 variables from an SPSS data file and from
// a delimited text of the same data. BM_RazonSav reports the medians of five
// imports of the .sav and of five reads of it with ReadStat into plain arrays,
// and their ratio (bound 1.5, and the import at most 2 s); BM_Texto the medians
// of five imports of the text (about 121 MB) and of five plain loops that read
// it, split it and parse its numbers with std::from_chars into one vector per
// column, and their ratio (bound 3, and the import at most 3 s). See Medianas.h.
#include <benchmark/benchmark.h>
#include <readstat.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Medianas.h"
#include "io/ImportacionSPSS.h"
#include "io/ImportacionTexto.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 32;

// Even variables are labelled codes 1 to 9, odd ones amounts with two decimals.
bool Codificada(int v) { return v % 2 == 0; }
double Valor(int r, int v) {
    const auto x = static_cast<int>((static_cast<std::int64_t>(r) * 7919 + v * 104729) % 1000);
    return Codificada(v) ? x % 9 + 1 : x * 0.25;
}

ssize_t EscribirBytes(const void* datos, size_t n, void* ctx) {
    return static_cast<ssize_t>(std::fwrite(datos, 1, n, static_cast<std::FILE*>(ctx)));
}

bool EscribirSav(const std::string& ruta) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    readstat_writer_t* w = readstat_writer_init();
    readstat_set_data_writer(w, EscribirBytes);
    readstat_label_set_t* etiquetas = readstat_add_label_set(w, READSTAT_TYPE_DOUBLE, "codigos");
    for (int c = 1; c <= 9; ++c) readstat_label_double_value(etiquetas, c, ("Código " + std::to_string(c)).c_str());
    std::vector<readstat_variable_t*> vars;
    for (int v = 0; v < kVariables; ++v) {
        readstat_variable_t* rv = readstat_add_variable(w, ("V" + std::to_string(v)).c_str(), READSTAT_TYPE_DOUBLE, 0);
        readstat_variable_set_format(rv, Codificada(v) ? "F1.0" : "F8.2");
        readstat_variable_set_measure(rv, Codificada(v) ? READSTAT_MEASURE_NOMINAL : READSTAT_MEASURE_SCALE);
        if (Codificada(v)) readstat_variable_set_label_set(rv, etiquetas);
        vars.push_back(rv);
    }
    readstat_error_t r = readstat_begin_writing_sav(w, f.get(), kRegistros);
    for (int fila = 0; fila < kRegistros && r == READSTAT_OK; ++fila) {
        readstat_begin_row(w);
        for (int v = 0; v < kVariables; ++v) readstat_insert_double_value(w, vars[static_cast<std::size_t>(v)], Valor(fila, v));
        r = readstat_end_row(w);
    }
    if (r == READSTAT_OK) r = readstat_end_writing(w);
    readstat_writer_free(w);
    return r == READSTAT_OK;
}

// The same data separated by ";" with a decimal comma, after a names line.
bool EscribirTexto(const std::string& ruta) {
    std::string texto;
    for (int v = 0; v < kVariables; ++v) texto += (v > 0 ? ";V" : "V") + std::to_string(v);
    texto += "\n";
    for (int fila = 0; fila < kRegistros; ++fila) {
        for (int v = 0; v < kVariables; ++v) {
            if (v > 0) texto += ';';
            texto += numfmt::FloatToStr(Valor(fila, v), ',');
        }
        texto += '\n';
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "wb"), &std::fclose);
    return f && std::fwrite(texto.data(), 1, texto.size(), f.get()) == texto.size();
}

// A private folder with both files, made once for every benchmark.
struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-importacion-XXXXXX";
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        sav = carpeta + "/datos.sav";
        texto = carpeta + "/datos.txt";
        bien = EscribirSav(sav) && EscribirTexto(texto);
    }
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string sav;
    std::string texto;
    bool bien = false;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

// The reference: ReadStat's values into one array of doubles per variable.
struct Columnas {
    std::vector<std::vector<double>> valores;
};

int AlVariable(int, readstat_variable_t*, const char*, void* ctx) {
    static_cast<Columnas*>(ctx)->valores.emplace_back().reserve(kRegistros);
    return READSTAT_HANDLER_OK;
}

int AlValor(int, readstat_variable_t* variable, readstat_value_t valor, void* ctx) {
    auto& columnas = static_cast<Columnas*>(ctx)->valores;
    columnas[static_cast<std::size_t>(readstat_variable_get_index(variable))].push_back(
        readstat_value_is_system_missing(valor) ? NAN : readstat_double_value(valor));
    return READSTAT_HANDLER_OK;
}

bool LeerConReadStat(const std::string& fichero, Columnas& columnas) {
    readstat_parser_t* p = readstat_parser_init();
    readstat_set_variable_handler(p, AlVariable);
    readstat_set_value_handler(p, AlValor);
    const readstat_error_t r = readstat_parse_sav(p, fichero.c_str(), &columnas);
    readstat_parser_free(p);
    return r == READSTAT_OK;
}

void BM_RazonSav(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> estudio;
    Columnas columnas;
    bool bien = d.bien;
    medianas::Comparar(state,
                       {[&estudio] { estudio = std::make_unique<TEstudi>(); },
                        [&] { bien = bien && ImportarEstudioSPSS(*estudio, d.sav); }},
                       {[&columnas] { columnas = Columnas{}; }, [&] { bien = bien && LeerConReadStat(d.sav, columnas); }}, 1.5);
    if (!bien || estudio->NumRegistros() != kRegistros || estudio->NumVariables() != kVariables ||
        columnas.valores.size() != kVariables)
        state.SkipWithError("the SPSS file did not import whole");
    state.counters["limite_ms"] = 2000.0;
}

// The reference of the text: the file read whole, cut at its line ends and
// separators, each number parsed with std::from_chars into its column.
bool LeerTextoPlano(const std::string& fichero, std::vector<std::vector<double>>& columnas) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    std::string bytes(std::filesystem::file_size(fichero), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return false;
    columnas.assign(kVariables, {});
    for (auto& c : columnas) c.reserve(kRegistros);
    const char* p = bytes.data();
    const char* fin = p + bytes.size();
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p))) + 1;
    char numero[64];
    while (p < fin) {
        const char* linea = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
        if (!linea) linea = fin;
        for (int v = 0; v < kVariables && p < linea; ++v) {
            const char* campo = p;
            while (p < linea && *p != ';') ++p;
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(p - campo), sizeof numero);
            for (std::size_t i = 0; i < n; ++i) numero[i] = campo[i] == ',' ? '.' : campo[i];
            double x = 0.0;
            std::from_chars(numero, numero + n, x);
            columnas[static_cast<std::size_t>(v)].push_back(x);
            ++p;
        }
        p = linea + 1;
    }
    return columnas[0].size() == static_cast<std::size_t>(kRegistros);
}

void BM_Texto(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> estudio;
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.fichero = d.texto;
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    o.separador = ";";
    o.decimal = ',';
    o.lista = '+';
    std::vector<std::vector<double>> columnas;
    bool bien = d.bien;
    medianas::Comparar(state,
                       {[&estudio] { estudio = std::make_unique<TEstudi>(); },
                        [&] { bien = bien && ImportarTexto(*estudio, o); }},
                       {[&columnas] { columnas.clear(); }, [&] { bien = bien && LeerTextoPlano(d.texto, columnas); }}, 3);
    if (!bien || estudio->NumRegistros() != kRegistros || estudio->NumVariables() != kVariables)
        state.SkipWithError("the text did not import whole");
    state.counters["limite_ms"] = 3000.0;
    state.counters["megabytes"] = static_cast<double>(std::filesystem::file_size(d.texto)) / 1.0e6;
}

}  // namespace

BENCHMARK(BM_RazonSav)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_Texto)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
