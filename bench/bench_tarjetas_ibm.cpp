// Importing 1,000,000 records of 4 column-binary cards of 80 columns with
// 200 variables (100 two-column numbers and 100 one-column categories; about
// 640 MB). BM_TarjetasIBM reports the medians of five imports and of five
// hand-written loops that read the same file in blocks and decode each
// field's punches into one typed column per variable (doubles and codes),
// and their ratio (bound 2). See Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Medianas.h"
#include "io/ImpIBM.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// Fixes the file size too: a record is 4 cards of 160 bytes, 640 bytes, so the file takes
// 640,000,000 bytes.
constexpr int kRegistros = 1000000;
constexpr int kTarjetas = 4;
constexpr int kColumnas = 80;
// Needs 25 * 2 + 25 = 75 columns, which must not exceed kColumnas.
constexpr int kPorTarjeta = 50;  // 25 numbers and 25 categories a card
constexpr std::size_t kBytesTarjeta = 2 * kColumnas;

// Lays the fields side by side from column 1 of each card, numbers and categories in turn: V0
// takes columns 1 to 2, V1 column 3, V2 columns 4 to 5, and V50 starts again at column 1 of card
// 2. First and last column are both inclusive.
std::vector<VariableIBM> Variables() {
    std::vector<VariableIBM> v;
    for (int t = 1; t <= kTarjetas; ++t) {
        int columna = 1;
        for (int k = 0; k < kPorTarjeta; ++k) {
            const bool numero = k % 2 == 0;
            const int ancho = numero ? 2 : 1;
            v.push_back({"V" + std::to_string(v.size()), numero ? kCampoNumericoIBM : kCampoSimpleIBM, t, columna,
                         columna + ancho - 1});
            columna += ancho;
        }
    }
    return v;
}

// Row d (0 to 9) in Hembra order: rows 0 to 3 in the zone byte, 4 to 9 in the digit byte.
void Perforar(char* columna, int d) {
    // Only one of the two bytes is written, so the column must be zero beforehand. Digit 1 sets 1
    // << 2 = 4 in the first byte; digit 4 sets 1 << 5 = 32 in the second.
    if (d <= 3) columna[0] = static_cast<char>(1 << (3 - d));
    else columna[1] = static_cast<char>(1 << (9 - d));
}

bool EscribirFichero(const std::string& ruta, const std::vector<VariableIBM>& variables) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    std::string registro(kTarjetas * kBytesTarjeta, '\0');
    for (int r = 0; r < kRegistros; ++r) {
        // Without this a column whose digit moves from one byte to the other would keep the punch
        // of the previous record and hold two.
        std::fill(registro.begin(), registro.end(), '\0');
        for (std::size_t i = 0; i < variables.size(); ++i) {
            const VariableIBM& v = variables[i];
            for (int c = v.Primera; c <= v.Ultima; ++c) {
                // The column number takes part, so the two digits of a number differ: record 0 of
                // V0 gets 1 and 2, that is 12. Each field column receives exactly one punch, which
                // DecodificarAMano depends on.
                const int d = static_cast<int>((static_cast<std::size_t>(r) * 7919 + i * 104729 + static_cast<std::size_t>(c)) % 10);
                // Cards and columns count from 1 and a column takes two bytes, so column 3 of card
                // 2 starts at 160 + 4 = 164.
                Perforar(&registro[static_cast<std::size_t>(v.Tarjeta - 1) * kBytesTarjeta + 2 * static_cast<std::size_t>(c - 1)], d);
            }
        }
        if (std::fwrite(registro.data(), 1, registro.size(), f.get()) != registro.size()) return false;
    }
    return true;
}

// The writer, the importer and the hand-written loop all use this one list of variables, so it is
// filled before the file is written.
struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-tarjetas-XXXXXX";
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        IniciarEstudios();
        fichero = carpeta + "/tarjetas.bin";
        variables = Variables();
        bien = EscribirFichero(fichero, variables);
    }
    // The file has to outlive every pass; Datos keeps the object in a static, so this runs at
    // program exit.
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string fichero;
    std::vector<VariableIBM> variables;
    bool bien = false;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

// The reference: the file read in blocks of records, each field's columns
// turned from their two bytes into a digit and into the number.
struct Columnas {
    // Both outer vectors have one entry per variable, so the same index serves the file layout and
    // the result. For each variable only the vector of its type is given rows; the other stays
    // empty.
    std::vector<std::vector<double>> numeros;
    std::vector<std::vector<std::int32_t>> codigos;
};

bool DecodificarAMano(const std::string& fichero, const std::vector<VariableIBM>& variables, Columnas& c) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    c.numeros.assign(variables.size(), {});
    c.codigos.assign(variables.size(), {});
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (variables[i].Tipo == kCampoNumericoIBM) c.numeros[i].resize(kRegistros);
        else c.codigos[i].resize(kRegistros);
    }
    constexpr std::size_t kBytesRegistro = kTarjetas * kBytesTarjeta;
    constexpr int kPorBloque = 4096;
    std::vector<unsigned char> bloque(kBytesRegistro * kPorBloque);
    // r advances in the inner loop, once per record decoded. The file must hold exactly kRegistros
    // records, as the columns are sized for that: 244 full blocks give 999,424 and the last one
    // the other 576.
    for (int r = 0; r < kRegistros;) {
        // With the record as the item size, fread counts whole records only. Reaching the end
        // early yields 0 and makes the function fail rather than loop forever.
        const std::size_t leidos = std::fread(bloque.data(), kBytesRegistro, kPorBloque, f.get());
        if (leidos == 0) return false;
        for (std::size_t k = 0; k < leidos; ++k, ++r) {
            const unsigned char* registro = bloque.data() + k * kBytesRegistro;
            for (std::size_t i = 0; i < variables.size(); ++i) {
                const VariableIBM& v = variables[i];
                const unsigned char* tarjeta = registro + static_cast<std::size_t>(v.Tarjeta - 1) * kBytesTarjeta;
                int n = 0;
                for (int col = v.Primera; col <= v.Ultima; ++col) {
                    // Joins the six low bits of each byte into twelve rows, the first byte on top,
                    // so that digit 0 is bit 9 and digit 9 is bit 0.
                    const unsigned filas = ((tarjeta[2 * (col - 1)] & 0x3Fu) << 6) | (tarjeta[2 * (col - 1) + 1] & 0x3Fu);
                    int d = 9;
                    // Counts down from 9 by the position of the highest punch. Digit 1 is 4 << 6 =
                    // 256, which takes eight shifts to reach 1, and 9 - 8 = 1. A column without
                    // punches would also give 9, so this holds only for columns punched once in
                    // rows 0 to 9.
                    for (unsigned x = filas; x > 1; x >>= 1) --d;
                    // Digits 1 and 2 make 1 * 10 + 2 = 12; a one-column category is just its
                    // digit.
                    n = n * 10 + d;
                }
                if (v.Tipo == kCampoNumericoIBM) c.numeros[i][static_cast<std::size_t>(r)] = n;
                else c.codigos[i][static_cast<std::size_t>(r)] = n;
            }
        }
    }
    return true;
}

void BM_TarjetasIBM(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> estudio;
    Columnas columnas;
    bool bien = d.bien;
    // Must agree with the file: two bytes per column and cards as wide as Variables and
    // EscribirFichero assume.
    const OpcionesIBM o{.Binario = true, .Columnas = kColumnas};
    medianas::Comparar(state,
                       {[&estudio] { estudio = std::make_unique<TEstudi>(); },
                        [&] { bien = bien && ImportarTarjetasIBM(*estudio, d.fichero, d.variables, o); }},
                       {[&columnas] { columnas = Columnas{}; },
                        [&] { bien = bien && DecodificarAMano(d.fichero, d.variables, columnas); }}, 2);
    // bien is tested first, so a failed pass is reported without looking into the study. The
    // counts catch an import that succeeded but fell short.
    if (!bien || estudio->NumRegistros() != kRegistros || estudio->NumVariables() != static_cast<int>(d.variables.size()))
        state.SkipWithError("the cards did not import whole");
    state.counters["limite"] = 2.0;
    state.counters["megabytes"] = static_cast<double>(std::filesystem::file_size(d.fichero)) / 1.0e6;
}

}  // namespace

BENCHMARK(BM_TarjetasIBM)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
