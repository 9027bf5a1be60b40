// The chart entries of a basic table of 3 column by 40 row variables (6 codes
// each) with the drawing of every entry in vertical percentages, against a
// plain loop that computes the same percentages from a copy of the counts;
// and the drawing of an XY chart of 5,000 points onto a canvas that only
// counts, against a plain loop that places the same points. BM_Basica
// reports "engine_ms", "entrada_ms" per entry and "hand_ms" (bound 10 ms an
// entry); BM_XY "engine_ms" per drawing and "hand_ms" (bound 50 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "charts/GraficoTablaBasica.h"
#include "charts/GraficoXY.h"
#include "charts/TChartFXCS.h"
#include "tabulation/TablaBasica.h"

namespace {

// Holds two independent benchmarks. BM_Basica lists and draws the entries of a basic table and
// compares that with Referencia, which computes the same percentages from counts copied
// beforehand. BM_XY draws a scatter of generated points onto LienzoCuenta, which paints nothing,
// so the time is that of the chart's own work and not of a graphics library. Both alternate an
// engine pass with a hand pass, take medians of CPU time and report an error when the engine
// exceeds its bound.
constexpr int kRegistros = 2000;
constexpr int kColumnas = 3;
constexpr int kFilas = 40;
constexpr int kCodigos = 6;
constexpr int kPuntos = 5000;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("graficos-tablas-xy") {
        std::mt19937 azar(2026);
        // Variables 0 to 2 serve as columns and 3 to 42 as rows; the lists below use these numbers
        // as indices, so they must be the first ones created.
        for (int v = 0; v < kColumnas + kFilas; ++v)
            Categorica("Q" + std::to_string(v + 1), kCodigos, kRegistros, azar);
        SeleccionarTodos(kRegistros);
        std::vector<int> columnas;
        std::vector<TFilaBasica> filas;
        for (int v = 0; v < kColumnas; ++v) columnas.push_back(v);
        for (int v = kColumnas; v < kColumnas + kFilas; ++v) filas.push_back({v, {-1}});
        // Keeps the outcome for BM_Basica, which stops with an error if the table could not be
        // calculated.
        calculada = tabla.Calcular(columnas, filas, -1, 0, kCeldaFre | kCeldaPorVer);
    }
    TTabBas tabla;
    bool calculada = false;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// The counts of every (column variable, row variable) pair, codes only.
struct Referencia {
    // One vector for each pair of variables, row variables running fastest: with 40 rows, column
    // variable 1 and row variable 5 are at 45. bases follows the same order, and Pasar relies on
    // that.
    std::vector<std::vector<double>> celdas;
    std::vector<std::vector<double>> bases;

    explicit Referencia(const TTabBas& t) {
        for (int a = 0; a < t.NumVarCol(); ++a)
            for (int b = 0; b < t.NumVarFil(); ++b) {
                std::vector<double> c, base;
                for (int j = 0; j < kCodigos; ++j) {
                    // Codes start at position 3 on both axes, hence j + 3 and k + 3. The value
                    // read with -1 for the row is the base of column code j.
                    base.push_back(t.Valor(a, j + 3, -1, b));
                    // Laid out by column code and then row code: j = 2 and k = 4 land at 2 * 6 + 4
                    // = 16, the index Pasar computes.
                    for (int k = 0; k < kCodigos; ++k) c.push_back(t.Valor(a, j + 3, k + 3, b));
                }
                celdas.push_back(c);
                bases.push_back(base);
            }
    }
    // Works out 36 percentages a pair, 4,320 for 3 by 40 variables, and returns their sum so that
    // the loop cannot be dropped.
    double Pasar() const {
        double suma = 0.0;
        for (std::size_t e = 0; e < celdas.size(); ++e) {
            std::vector<double> valores;
            valores.reserve(celdas[e].size());
            for (std::size_t j = 0; j < static_cast<std::size_t>(kCodigos); ++j)
                for (std::size_t k = 0; k < static_cast<std::size_t>(kCodigos); ++k) {
                    // Vertical percentages divide by the base of the column code, so it depends on
                    // j and not on k.
                    const double base = bases[e][j];
                    // An empty column gives 0 rather than a division by zero.
                    valores.push_back(base == 0.0 ? 0.0 : celdas[e][j * kCodigos + k] * 100.0 / base);
                }
            for (double v : valores) suma += v;
        }
        return suma;
    }
};

void BM_Basica(benchmark::State& state) {
    Estudio& d = Datos();
    if (!d.calculada) {
        state.SkipWithError("the table was not built");
        return;
    }
    const Referencia referencia(d.tabla);
    medianas::Turnos t;
    std::size_t entradas = 0;
    double suma = 0.0;
    const medianas::Pasada motor{nullptr, [&] {
                                     // Only the number of entries is kept; the drawing call below
                                     // takes an entry by its index, from 0 to entradas - 1.
                                     entradas = EntradasGraficoBasica(d.tabla).size();
                                     TChartFXCS g;
                                     for (std::size_t e = 0; e < entradas; ++e)
                                         DibujarGraficoBasica(d.tabla, static_cast<int>(e),
                                                              VistaTablaGrafico::Verticales, true, true, g);
                                 }};
    const medianas::Pasada aMano{nullptr, [&] { suma += referencia.Pasar(); }};
    for (auto _ : state) medianas::Alternar(7, motor, aMano, t);
    benchmark::DoNotOptimize(suma);
    const double motorMs = medianas::Mediana(t.cpuMotor) * 1000.0;
    // Includes the time spent listing the entries: 240 ms over 120 entries would be 2 ms each. An
    // empty list gives 0, which passes the bound.
    const double porEntrada = entradas ? motorMs / static_cast<double>(entradas) : 0.0;
    state.counters["ratio"] = medianas::Mediana(t.cpuMotor) / medianas::Mediana(t.cpuReferencia);
    state.counters["engine_ms"] = motorMs;
    state.counters["entrada_ms"] = porEntrada;
    state.counters["entradas"] = static_cast<double>(entradas);
    state.counters["hand_ms"] = medianas::Mediana(t.cpuReferencia) * 1000.0;
    if (porEntrada > 10.0) state.SkipWithError("over the bound: 10 ms an entry");
}

// Counts what is drawn and measures text as 7 pixels a character.
class LienzoCuenta : public LienzoGrafico {
public:
    // Starts at 0 for each drawing, because the engine pass creates a new canvas every time.
    long operaciones = 0;
    void Fuente(const std::string&, double, std::uint8_t, std::int32_t) override {}
    void Rellenar(const RectanguloLienzo&, std::int32_t) override { ++operaciones; }
    void Contorno(const RectanguloLienzo&, std::int32_t) override { ++operaciones; }
    void Linea(int, int, int, int, int, std::int32_t) override { ++operaciones; }
    void Texto(const RectanguloLienzo&, std::string_view, int, bool) override { ++operaciones; }
    void TextoEn(int, int, std::string_view) override { ++operaciones; }
    // size() counts bytes, so in UTF-8 an accented letter measures 14: "Bloque 0:Código 3" has 17
    // letters but 18 bytes and measures 126. The hand loop in BM_XY uses the same rule.
    int AnchoTexto(std::string_view t) override { return static_cast<int>(t.size()) * 7; }
    void Imagen(const RectanguloLienzo&, const std::string&) override {}
    int Resolucion() const override { return 96; }
    // Fixed text height, text width and resolution keep the chart's layout independent of the
    // fonts and screen of the machine.
    int AltoTexto() override { return 12; }
    void Pluma(const PlumaLienzo&) override {}
    void Relleno(const RellenoLienzo&) override {}
    // Calls with an empty body, like this one, add nothing to operaciones, so the total is not the
    // number of calls received.
    void Polilinea(const std::vector<PuntoLienzo>&) override {}
    void Poligono(const std::vector<PuntoLienzo>&) override {}
    void Caja(const RectanguloLienzo&) override { ++operaciones; }
    void Elipse(const RectanguloLienzo&) override { ++operaciones; }
    void Sector(const RectanguloLienzo&, double, double) override {}
    void Recortar(const RectanguloLienzo&) override {}
    void QuitarRecorte() override {}
    void TextoGirado(int, int, std::string_view, double) override {}
    void Pixeles(const RectanguloLienzo&, const std::vector<std::uint8_t>&, std::int32_t) override {}
};

// The fixed seed gives the same sequence on each call. The five vectors grow together, one element
// each per point, and must stay the same length.
PuntosGraficoXY Puntos() {
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> valor(-50.0, 150.0);
    PuntosGraficoXY p;
    for (int i = 0; i < kPuntos; ++i) {
        p.x.push_back(valor(azar));
        p.y.push_back(valor(azar));
        // Points come in blocks of 50: point 123 is "Bloque 2:Código 23", with short label "23"
        // and group "3", as groups count from 1.
        p.largas.push_back("Bloque " + std::to_string(i / 50) + ":Código " + std::to_string(i % 50));
        p.cortas.push_back(std::to_string(i % 50));
        p.grupos.push_back(std::to_string(i / 50 + 1));
    }
    return p;
}

void BM_XY(benchmark::State& state) {
    // Called for its effect alone: the study exists even when BM_XY is the only benchmark run.
    Datos();
    GraficoXY g("XY", "X", "Y", Puntos());
    // Done once before the timing; the hand loop reads the resulting limits through MinY() and
    // MaxY().
    g.CalcularLimites();
    EstiloGraficoXY estilo;
    const PuntosGraficoXY& p = g.Puntos();
    medianas::Turnos t;
    // Adds up over all the engine runs and is handed to DoNotOptimize, so the drawing has a result
    // in use.
    long dibujado = 0;
    double suma = 0.0;
    const medianas::Pasada motor{nullptr, [&] {
                                     LienzoCuenta l;
                                     g.Dibujar(l, {0, 0, 1200, 800}, 1.0, estilo);
                                     dibujado += l.operaciones;
                                 }};
    const medianas::Pasada aMano{nullptr, [&] {
                                     // One factor scales both axes and needs MaxY() above MinY().
                                     // With limits of -50 and 150 it is 720 / 200 = 3.6.
                                     const double f = 720.0 / (g.MaxY() - g.MinY());
                                     long dentro = 0;
                                     for (std::size_t i = 0; i < p.Num(); ++i) {
                                         const long x = std::lround(p.x[i] * f);
                                         const long y = std::lround(p.y[i] * f);
                                         // Counts the points whose two rounded coordinates are not
                                         // negative: at 3.6, point (10, -20) becomes (36, -72) and
                                         // is left out.
                                         dentro += x >= 0 && y >= 0 ? 1 : 0;
                                         // Stands for measuring the long label, at the width
                                         // LienzoCuenta would give it.
                                         suma += static_cast<double>(p.largas[i].size() * 7);
                                     }
                                     suma += static_cast<double>(dentro);
                                 }};
    for (auto _ : state) medianas::Alternar(7, motor, aMano, t);
    benchmark::DoNotOptimize(suma);
    benchmark::DoNotOptimize(dibujado);
    const double motorMs = medianas::Mediana(t.cpuMotor) * 1000.0;
    state.counters["ratio"] = medianas::Mediana(t.cpuMotor) / medianas::Mediana(t.cpuReferencia);
    state.counters["engine_ms"] = motorMs;
    state.counters["hand_ms"] = medianas::Mediana(t.cpuReferencia) * 1000.0;
    // A pass makes exactly one drawing, so the median needs no division before it meets the bound.
    if (motorMs > 50.0) state.SkipWithError("over the bound: 50 ms a drawing");
}

}  // namespace

BENCHMARK(BM_Basica)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// Each repetition creates its chart and points again; only the study behind Datos() is shared.
BENCHMARK(BM_XY)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
