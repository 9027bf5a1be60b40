// The study saved as an Excel workbook: 1,000,000 records of 32 variables
// (12 categorical, 10 metric, 4 dates, 5 texts and a multiple variable of 6
// codes, 37 columns) against libxlsxwriter writing the same cells, in
// constant-memory mode, from plain vectors copied out before timing.
// BM_RazonLibroDatos reports the medians of five runs of each side and their
// ratio (bound: 2); see Medianas.h.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "output/office/HojasEstudio.h"
#include "output/office/LibroDatos.h"
#include "study/Estudi.h"

namespace {

// Compares saving the study as a workbook with writing the same cells directly through
// libxlsxwriter, and checks how much memory the save adds. Datos generates the study once and
// copies its cells into plain vectors; Motor saves the study itself, while Manual writes from the
// vectors and takes just the headings from the study. Both benchmarks call Estudio first, so that
// generation stays out of their figures. Manual picks cells by position, so the order in which the
// variables are created and the order of the vectors must change together.
constexpr int kRegistros = 1000000;
constexpr int kCategoricas = 12;
constexpr int kMetricas = 10;
constexpr int kFechas = 4;
constexpr int kTextos = 5;
constexpr int kCodigosMultiple = 6;

// The bench member is declared first, so the study's environment exists before the constructor
// body creates variables and outlives the vectors. The body creates categorical, metric, date,
// text and multiple variables in that order, which is the column order Manual writes.
struct Datos {
    EstudioBench bench{"libro-datos"};
    // The cells by hand: per column its numbers or its texts.
    std::vector<std::string> cabeceras;
    // Indices 0 to 11 are categorical, 12 to 21 metric and 22 to 25 dates; Manual recognises the
    // dates by that position.
    std::vector<std::vector<double>> numeros;  // categorical, metric, dates, then the 0/1 columns
    std::vector<std::vector<std::string>> textos;
    // One 0/1 column per code of the multiple variable, indexed by code minus one and then by
    // record.
    std::vector<std::vector<std::uint8_t>> marcas;

    Datos() {
        // A fixed seed generates the same study in every run, so that runs can be compared.
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int v = 0; v < kCategoricas; ++v)
            EstudioBench::Categorica("C" + std::to_string(v + 1), 5, kRegistros, azar);
        std::uniform_real_distribution<double> real(0, 1000);
        std::uniform_int_distribution<int> dia(36526, 46000);
        for (int v = 0; v < kMetricas; ++v) Columna<double>("M" + std::to_string(v + 1), 3, [&] { return real(azar); });
        for (int v = 0; v < kFechas; ++v)
            Columna<double>("F" + std::to_string(v + 1), 6, [&] { return static_cast<double>(dia(azar)); });
        std::uniform_int_distribution<int> letra(0, 25);
        for (int v = 0; v < kTextos; ++v) {
            const int i = CrearVariable("T" + std::to_string(v + 1), 5);
            auto& t = dynamic_cast<TVariableAlfanumerica&>(*VariablePorIndice(i)->Objeto);
            // One random letter repeated six times, such as "dddddd", so a column holds at most 26
            // different texts.
            for (int r = 0; r < kRegistros; ++r) t.SetValor(r, std::string(6, static_cast<char>('a' + letra(azar))));
        }
        const int m = CrearVariable("P", 2);
        auto& mult = dynamic_cast<TVariableMultiple&>(*VariablePorIndice(m)->Objeto);
        for (int c = 1; c <= kCodigosMultiple; ++c) mult.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        std::uniform_int_distribution<int> codigo(1, kCodigosMultiple);
        std::vector<std::string> valores(kRegistros);
        // Two codes joined by ";", drawn independently, so they may coincide, as in "3;3". The
        // mark columns still hold 1 in that case, since marks are assigned and not added.
        for (auto& s : valores) s = std::to_string(codigo(azar)) + ";" + std::to_string(codigo(azar));
        mult.SetValoresTexto(0, valores);
        EstudioBench::SeleccionarTodos(kRegistros);
        CopiarCeldas();
    }
    // Generates a whole column, calling valor once per record, and writes it in one call. T must
    // be the value type behind tipo: on a mismatch the cast to a reference throws std::bad_cast.
    template <typename T, typename F>
    static void Columna(const std::string& nombre, int tipo, F valor) {
        const int i = CrearVariable(nombre, tipo);
        auto& v = dynamic_cast<TVariableValores<T>&>(*VariablePorIndice(i)->Objeto);
        std::vector<T> valores(kRegistros);
        for (auto& x : valores) x = valor();
        v.EscribirValores(0, valores);
    }
    // The values copied out as plain vectors, untimed.
    void CopiarCeldas() {
        const TEstudi& e = EstudioActual();
        for (int k = 0; k < e.NumVariables(); ++k) {
            const TVariable* v = e.Variable(k);
            // Integers are widened to double here, because worksheet_write_number takes doubles;
            // the conversion thus stays out of the measured loop.
            if (const auto* x = dynamic_cast<const TVariableValores<std::int32_t>*>(v)) {
                numeros.emplace_back(kRegistros);
                for (int r = 0; r < kRegistros; ++r) numeros.back()[static_cast<std::size_t>(r)] = x->Valor(r);
            } else if (const auto* y = dynamic_cast<const TVariableValores<double>*>(v)) {
                numeros.emplace_back(kRegistros);
                for (int r = 0; r < kRegistros; ++r) numeros.back()[static_cast<std::size_t>(r)] = y->Valor(r);
            } else if (const auto* t = dynamic_cast<const TVariableAlfanumerica*>(v)) {
                textos.emplace_back(kRegistros);
                for (int r = 0; r < kRegistros; ++r) textos.back()[static_cast<std::size_t>(r)] = t->Valor(r);
            } else if (const auto* m = dynamic_cast<const TVariableMultiple*>(v)) {
                // Codes start at 1 and columns at 0: a record with codes 2 and 5 sets columns 1
                // and 4 and leaves the other four at 0. The assignment replaces the whole set, so
                // this layout holds a single multiple variable.
                marcas.assign(kCodigosMultiple, std::vector<std::uint8_t>(kRegistros, 0));
                for (int r = 0; r < kRegistros; ++r)
                    for (const std::int32_t n : m->Numeros(r)) marcas[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(r)] = 1;
            }
        }
    }
    std::string Fichero(const char* nombre) const { return bench.Carpeta() + "/" + nombre; }
};

// Built on the first call and kept until the process ends. That first call is expensive, which is
// why the benchmarks make it before measuring.
Datos& Estudio() {
    static Datos d;
    return d;
}

// A new workbook each time: an existing one would take the sheets appended.
void Preparar() { std::filesystem::remove(Estudio().Fichero("motor.xlsx")); }

// A failed save prints its reason and ends the process, so no time is reported for an incomplete
// workbook.
void Motor() {
    InformeLibroEstudio informe;
    if (!GuardarEstudioEnExcel(Estudio().Fichero("motor.xlsx"), informe)) {
        std::fprintf(stderr, "%s\n", informe.motivo.c_str());
        std::abort();
    }
}

// The same cells straight into libxlsxwriter, in the study's column order.
void Manual() {
    const Datos& d = Estudio();
    const std::string fichero = d.Fichero("manual.xlsx");
    // The option takes a modifiable char pointer, hence the local copy of the folder name.
    std::string carpeta = d.bench.Carpeta();
    lxw_workbook_options opciones{};
    // In this mode libxlsxwriter keeps just the current row in memory, so rows must be written in
    // increasing order: the headings in row 0 first, then the records.
    opciones.constant_memory = 1;
    opciones.tmpdir = carpeta.data();
    lxw_workbook* libro = workbook_new_opt(fichero.c_str(), &opciones);
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
    lxw_format* fecha = workbook_add_format(libro);
    format_set_num_format(fecha, "dd/mm/yyyy");
    const TEstudi& e = EstudioActual();
    lxw_col_t c = 0;
    for (int k = 0; k < e.NumVariables(); ++k) {
        // Type 2 is the multiple variable, created above as "P". It takes six headings, "P_1" to
        // "P_6", to match its mark columns.
        if (e.Variable(k)->TipoDato() == 2) {
            for (int n = 1; n <= kCodigosMultiple; ++n)
                worksheet_write_string(hoja, 0, c++, (e.Variable(k)->Nombre() + "_" + std::to_string(n)).c_str(), nullptr);
        } else {
            worksheet_write_string(hoja, 0, c++, e.Variable(k)->Nombre().c_str(), nullptr);
        }
    }
    for (int r = 0; r < kRegistros; ++r) {
        const auto fila = static_cast<lxw_row_t>(r + 1);
        const auto i = static_cast<std::size_t>(r);
        lxw_col_t col = 0;
        // The column advances through numbers, texts and marks without asking the study for types.
        // From index 22 (12 + 10) the numbers are dates and get the date format.
        for (std::size_t n = 0; n < d.numeros.size(); ++n, ++col)
            worksheet_write_number(hoja, fila, col, d.numeros[n][i], n >= kCategoricas + kMetricas ? fecha : nullptr);
        for (const auto& t : d.textos) worksheet_write_string(hoja, fila, col++, t[i].c_str(), nullptr);
        for (const auto& m : d.marcas) worksheet_write_number(hoja, fila, col++, m[i], nullptr);
    }
    // Closing is what assembles the file, so it must stay within the measured work; it also frees
    // the workbook.
    if (workbook_close(libro) != LXW_NO_ERROR) std::abort();
}

// A line of the process's status ("VmRSS", "VmHWM") in MB.
double MemoriaMB(const std::string& clave) {
    std::ifstream estado("/proc/self/status");
    // The colon makes the key match whole. The figure is in kB and strtod skips the blanks before
    // it: "VmRSS:  204800 kB" gives 200. A missing key gives 0.
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind(clave + ":", 0) == 0) return std::strtod(linea.c_str() + clave.size() + 1, nullptr) / 1024.0;
    return 0.0;
}

// The peak the save adds to a process already holding the study and its
// plain copies: bounded by the columns, far below the cells it writes.
void BM_MemoriaLibroDatos(benchmark::State& state) {
    // The study and its copies must be in memory before the first reading, or their size would
    // count as growth.
    Estudio();
    const double antes = MemoriaMB("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    for (auto _ : state) {
        Preparar();
        Motor();
    }
    const double crecimiento = MemoriaMB("VmHWM") - antes;
    constexpr int kColumnas = kCategoricas + kMetricas + kFechas + kTextos + kCodigosMultiple;
    // Eight bytes per cell: 1,000,000 x 37 x 8 is 296 MB, so the save may add up to 29.6 MB before
    // the benchmark reports an error.
    const double celdas = static_cast<double>(kRegistros) * kColumnas * 8.0 / 1.0E6;
    state.counters["crecimiento_MB"] = crecimiento;
    state.counters["celdas_MB"] = celdas;
    if (crecimiento > celdas / 10.0) state.SkipWithError("the save's memory grows with the records");
}

void BM_RazonLibroDatos(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {Preparar, Motor}, {{}, Manual}, 2);
    // The sizes are read after the comparison, when the workbooks of the last runs are still on
    // disk.
    state.counters["motor_MB"] =
        static_cast<double>(std::filesystem::file_size(Estudio().Fichero("motor.xlsx"))) / 1.0E6;
    state.counters["manual_MB"] =
        static_cast<double>(std::filesystem::file_size(Estudio().Fichero("manual.xlsx"))) / 1.0E6;
}

}  // namespace

BENCHMARK(BM_MemoriaLibroDatos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RazonLibroDatos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
