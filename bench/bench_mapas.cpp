// The thematic maps' hot paths against plain loops, each bound 2 times the
// loop: recolouring a map of 10,000 regions from a table column (values
// through a hash of the row labels, then the classes) against a loop that
// assigns the same classes through a hash of the row labels; a query
// selection over 1,000,000 records against a loop that runs the same
// compiled condition on each record; grouping 100,000 rows of the information grid
// (distinct texts without regard to case, sorted, into a grid) against one
// pass with a case-folded hash map; and, bound 5 times, locating the object
// under 100,000 points of a vector map of 10,000 polygons against a loop over
// the polygons of each point's bucket.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <unordered_map>

#include "EstudioBench.h"
#include "Medianas.h"
#include "formula/Evaluador.h"
#include "maps/MapaTematico.h"
#include "maps/MapaVectorial.h"
#include "maps/RejillaInfoMapa.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

// Builds synthetic tables, records and maps, then times four map operations against reference
// passes that do the matching work on plain containers. Each benchmark draws its data from a
// generator with a fixed seed, so repeated runs of one build measure the same input. It copies out
// what its reference needs and hands medianas::Comparar two passes, the engine's first and the
// reference's second. The first member of a pass is its preparation, null throughout here. Under
// manual time the library reports the time set by the code and not its own clock around the
// function, which keeps the setup out of the figure.
constexpr int kRegiones = 10000;

// Cells are addressed by column, then row. The single data column comes after the fixed ones and
// the data rows start at kFijasTablaMapa + 1, an offset that the reference loop of
// BM_RecolorearDiezMilRegiones repeats. That benchmark also names the column by its two heads,
// "EDAD (Total)", so the heads and the name must change together.
CeldasRejilla Tabla(std::mt19937& azar) {
    std::uniform_int_distribution<int> valor(1, 1000);
    CeldasRejilla g(kFijasTablaMapa + 1, kFijasTablaMapa + 1 + kRegiones);
    g.PonerCelda(kFijasTablaMapa, 0, "EDAD");
    g.PonerCelda(kFijasTablaMapa, 4, "Total");
    g.PonerCelda(2, kFijasTablaMapa, "Estad");
    for (int r = 0; r < kRegiones; ++r) {
        g.PonerCelda(2, kFijasTablaMapa + 1 + r, "Códigos");
        // Labels run downwards, R10000 in the first data row and R1 in the last, so row order does
        // not follow code order.
        g.PonerCelda(3, kFijasTablaMapa + 1 + r, "R" + std::to_string(kRegiones - r));
        // Values are text with leading blanks and a decimal comma, such as "  57,00", so turning
        // them into numbers is part of the work measured.
        g.PonerCelda(kFijasTablaMapa, kFijasTablaMapa + 1 + r, "  " + std::to_string(valor(azar)) + ",00");
    }
    return g;
}

void BM_RecolorearDiezMilRegiones(benchmark::State& state) {
    EstudioBench estudio("mapas");
    std::mt19937 azar(1974);
    EstudioBench::Categorica("ZONA", kRegiones, 1, azar, "R");
    MapLayer capa;
    capa.objetos.resize(kRegiones);
    capa.Numerar();
    MapaTematico mapa(capa);
    mapa.IniciarConsulta("/m/regiones.shp", "ZONA");
    const CeldasRejilla tabla = Tabla(azar);
    mapa.IniciarTabla(tabla, 0xFF0000, 0x0000FF, {}, 10, 2, 1, 0);
    // The reference's labels and breaks, copied out before timing.
    std::vector<std::string> etiquetas;
    for (const MapObject& o : capa.objetos) etiquetas.push_back(o.textoLibre);
    std::vector<double> limites;
    // The breaks come from the map itself once IniciarTabla has run, so the reference classes by
    // the same limits.
    for (const ClaseMapa& c : mapa.PresentadorMapa.clases) limites.push_back(c.breakValue);
    std::vector<int> clases(kRegiones);
    medianas::Comparar(state, {nullptr, [&] { mapa.CambiarColumna(0, "EDAD (Total)"); }},
                       {nullptr, [&] {
                            std::unordered_map<std::string, int> filas;
                            // The hash is rebuilt inside the timed pass, so its cost counts for
                            // the reference. emplace keeps the first row if a label comes twice.
                            for (int r = kFijasTablaMapa + 1; r < tabla.Filas(); ++r) filas.emplace(tabla.Celda(3, r), r);
                            for (int i = 0; i < kRegiones; ++i) {
                                const auto it = filas.find(etiquetas[static_cast<std::size_t>(i)]);
                                // A region whose label has no row stays at 0.0 and is classed as a
                                // zero.
                                double v = 0.0;
                                if (it != filas.end()) numfmt::ParseNumber(tabla.Celda(kFijasTablaMapa, it->second), ',', v);
                                // The class is the number of breaks strictly below the value. With
                                // breaks 100, 200 and 300, a value of 200 passes only the first
                                // and gets class 1, while 301 passes all three and gets 3, one
                                // past the last break.
                                int c = 0;
                                while (c < static_cast<int>(limites.size()) && limites[static_cast<std::size_t>(c)] < v) ++c;
                                clases[static_cast<std::size_t>(i)] = c;
                            }
                            benchmark::DoNotOptimize(clases.data());
                        }});
}
BENCHMARK(BM_RecolorearDiezMilRegiones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_SeleccionDeUnMillonDeRegistros(benchmark::State& state) {
    constexpr int kRegistros = 1000000;
    EstudioBench estudio("mapas-seleccion");
    std::mt19937 azar(7);
    EstudioBench::Categorica("ZONA", 100, kRegistros, azar, "Z");
    EstudioBench::Categorica("MARCA", 5, kRegistros, azar);
    EstudioBench::SeleccionarTodos(kRegistros);
    MapLayer capa;
    // One object for each of the 100 codes of ZONA.
    capa.objetos.resize(100);
    capa.Numerar();
    MapaTematico mapa(capa);
    mapa.IniciarConsulta("/m/zonas.shp", "ZONA");
    // The reference compiles the condition once and runs it record by record.
    TEvaluador evaluador;
    bool cumple = false;
    // Compiled outside the passes, so the loop below pays only for running the condition.
    evaluador.EvaluarCondicion("MARCA=1", cumple, TEvaluador::kSoloCompilar);
    int cuenta = 0;
    medianas::Comparar(state, {nullptr, [&] { mapa.SeleccionDeConsulta("MARCA=1", "Marca 1", 255); }},
                       {nullptr, [&] {
                            // The counter outlives the pass, so it has to start again from zero on
                            // each run.
                            cuenta = 0;
                            for (int r = 0; r < kRegistros; ++r) {
                                // The evaluator takes no record number: kActual tests whichever
                                // record is current, so this must come before the evaluation.
                                FijarRegistroActual(r);
                                evaluador.EvaluarCondicion("MARCA=1", cumple, TEvaluador::kActual);
                                cuenta += cumple ? 1 : 0;
                            }
                            benchmark::DoNotOptimize(cuenta);
                        }});
}
BENCHMARK(BM_SeleccionDeUnMillonDeRegistros)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_AgruparCienMilFilas(benchmark::State& state) {
    constexpr int kFilas = 100000;
    std::mt19937 azar(11);
    std::uniform_int_distribution<int> grupo(1, 1000);
    AttributeTable tabla{{"PROVINCIA", "NOMBRE"}, {}};
    // Names are unique and the 100,000 rows share at most 1,000 provinces, so a group gathers
    // about 100 names.
    for (int r = 0; r < kFilas; ++r) tabla.filas.push_back({"P" + std::to_string(grupo(azar)), "N" + std::to_string(r)});
    const CeldasRejilla rejilla = RejillaDeCampos(tabla, {"PROVINCIA", "NOMBRE"});
    std::vector<std::string> claves;
    std::vector<std::string> nombres;
    // Row 0 is left out as the heads, and the two fields are read from columns 1 and 2, in the
    // order given to RejillaDeCampos.
    for (int r = 1; r < rejilla.Filas(); ++r) {
        claves.push_back(rejilla.Celda(1, r));
        nombres.push_back(rejilla.Celda(2, r));
    }
    medianas::Comparar(state, {nullptr, [&] { benchmark::DoNotOptimize(AgruparRejilla(rejilla, "PROVINCIA").Filas()); }},
                       {nullptr, [&] {
                            std::unordered_map<std::string, std::string> grupos;
                            for (std::size_t i = 0; i < claves.size(); ++i) {
                                std::string& g = grupos[cp1252::Upper(claves[i])];
                                // The separator goes in before every name but a group's first: N4
                                // and then N17 give "N4;N17". An empty string can mark a new group
                                // because no name is empty.
                                if (!g.empty()) g += ';';
                                g += nombres[i];
                            }
                            benchmark::DoNotOptimize(grupos.size());
                        }});
}
BENCHMARK(BM_AgruparCienMilFilas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// 100 x 100 cells of 20-sided polygons, each its own zone.
TMapaVectorial MapaDeCeldas() {
    constexpr int kLado = 100;
    constexpr int kPuntos = 20;
    TMapaVectorial m;
    m.anchoMapa = m.altoMapa = kLado * 100;
    // Turns a map coordinate into a bucket number: half the width, 5000, falls in bucket kCubetas
    // / 2.
    m.factorCubetaX = m.factorCubetaY = static_cast<double>(kCubetas) / m.anchoMapa;
    for (int i = 0; i < kLado * kLado; ++i) {
        ZonaMapa z;
        ObjetoMapa o;
        o.clave = std::to_string(i + 1);
        o.zona = i;
        // Cells are 100 units wide and the radius below is 48, so a gap of at least 4 units
        // separates neighbours and no point lies in two polygons. Zone 101 has its centre at (150,
        // 150).
        const double cx = (i % kLado) * 100.0 + 50.0;
        const double cy = (i / kLado) * 100.0 + 50.0;
        for (int k = 0; k < kPuntos; ++k) {
            const double a = 6.283185307179586 * k / kPuntos;
            const PuntoMapa p{cx + 48.0 * std::cos(a), cy + 48.0 * std::sin(a)};
            z.vertices.push_back({p.x, p.y, 0, 0});
            // The object holds indices into its own zone's vertices, not coordinates, so the
            // vertex has to be added first.
            o.vertices.push_back(static_cast<int>(z.vertices.size()) - 1);
            o.caja.Ampliar(p);
        }
        // The zone's outline is a copy of its only object, so the reference can test the outline
        // alone and still find the same object.
        z.contorno = o;
        z.objetos.push_back(o);
        m.zonas.push_back(std::move(z));
    }
    // Has to come last, once the zones and the bucket factors are in place.
    m.LlenarCubetas();
    return m;
}

void BM_LocalizarCienMilPuntos(benchmark::State& state) {
    TMapaVectorial mapa = MapaDeCeldas();
    std::mt19937 azar(5);
    // Stopping short of the far edge keeps both bucket numbers below kCubetas; a coordinate of
    // exactly 10000 would give kCubetas, one past the last.
    std::uniform_real_distribution<double> coordenada(0.0, mapa.anchoMapa - 0.01);
    std::vector<PuntoMapa> puntos(100000);
    for (PuntoMapa& p : puntos) p = {coordenada(azar), coordenada(azar)};
    // The reference's buckets and polygons, copied out before timing.
    std::vector<std::vector<AnilloMapa>> cubetas(kCubetas * kCubetas);
    std::vector<std::vector<CajaMapa>> cajas(kCubetas * kCubetas);
    // The three vectors are filled side by side, so position k in a bucket means the same zone in
    // each. The bucket of column i and row j is at i * kCubetas + j, as the lookup below computes
    // it.
    std::vector<std::vector<int>> numeros(kCubetas * kCubetas);
    for (int i = 0; i < kCubetas; ++i)
        for (int j = 0; j < kCubetas; ++j)
            for (int z : mapa.Cubeta(i, j)) {
                const ZonaMapa& zona = mapa.zonas[static_cast<std::size_t>(z)];
                AnilloMapa anillo;
                for (int v : zona.contorno.vertices) anillo.push_back(zona.Punto(v));
                cubetas[static_cast<std::size_t>(i * kCubetas + j)].push_back(std::move(anillo));
                cajas[static_cast<std::size_t>(i * kCubetas + j)].push_back(zona.contorno.caja);
                numeros[static_cast<std::size_t>(i * kCubetas + j)].push_back(z);
            }
    long encontrados = 0;
    medianas::Comparar(state,
                       {nullptr,
                        [&] {
                            encontrados = 0;
                            // A result that starts with '$' counts as no object. The keys from
                            // MapaDeCeldas are plain decimal numbers, so none can be taken for it.
                            for (const PuntoMapa& p : puntos) encontrados += mapa.ObjetoEnPunto(p.x, p.y)[0] != '$';
                            benchmark::DoNotOptimize(encontrados);
                        }},
                       {nullptr, [&] {
                            encontrados = 0;
                            for (const PuntoMapa& p : puntos) {
                                const auto b = static_cast<std::size_t>(static_cast<int>(p.x * mapa.factorCubetaX) * kCubetas +
                                                                        static_cast<int>(p.y * mapa.factorCubetaY));
                                // The box test comes first to spare most polygons the walk round
                                // their sides. An odd count of sides means the point is inside,
                                // and the break lets a point count once at most.
                                for (std::size_t k = 0; k < cubetas[b].size(); ++k)
                                    if (cajas[b][k].Contiene(p.x, p.y) && LadosQueCuentan(cubetas[b][k], p.x, p.y) % 2 == 1) {
                                        encontrados += numeros[b][k] >= 0;
                                        break;
                                    }
                            }
                            benchmark::DoNotOptimize(encontrados);
                        }});
}
BENCHMARK(BM_LocalizarCienMilPuntos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
