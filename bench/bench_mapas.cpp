// The thematic maps' hot paths against plain loops: recolouring a map of
// 10,000 regions from a table column (values through a hash of the row
// labels, then the classes; bound 2 times a hand-written loop that assigns
// the same classes through a hash of the row labels).
#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>

#include "EstudioBench.h"
#include "Medianas.h"
#include "maps/MapaTematico.h"
#include "platform/NumberFormat.h"

namespace {

constexpr int kRegiones = 10000;

CeldasRejilla Tabla(std::mt19937& azar) {
    std::uniform_int_distribution<int> valor(1, 1000);
    CeldasRejilla g(kFijasTablaMapa + 1, kFijasTablaMapa + 1 + kRegiones);
    g.PonerCelda(kFijasTablaMapa, 0, "EDAD");
    g.PonerCelda(kFijasTablaMapa, 4, "Total");
    g.PonerCelda(2, kFijasTablaMapa, "Estad");
    for (int r = 0; r < kRegiones; ++r) {
        g.PonerCelda(2, kFijasTablaMapa + 1 + r, "Códigos");
        g.PonerCelda(3, kFijasTablaMapa + 1 + r, "R" + std::to_string(kRegiones - r));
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
    for (const ClaseMapa& c : mapa.PresentadorMapa.clases) limites.push_back(c.breakValue);
    std::vector<int> clases(kRegiones);
    medianas::Comparar(state, {nullptr, [&] { mapa.CambiarColumna(0, "EDAD (Total)"); }},
                       {nullptr, [&] {
                            std::unordered_map<std::string, int> filas;
                            for (int r = kFijasTablaMapa + 1; r < tabla.Filas(); ++r) filas.emplace(tabla.Celda(3, r), r);
                            for (int i = 0; i < kRegiones; ++i) {
                                const auto it = filas.find(etiquetas[static_cast<std::size_t>(i)]);
                                double v = 0.0;
                                if (it != filas.end()) numfmt::ParseNumber(tabla.Celda(kFijasTablaMapa, it->second), ',', v);
                                int c = 0;
                                while (c < static_cast<int>(limites.size()) && limites[static_cast<std::size_t>(c)] < v) ++c;
                                clases[static_cast<std::size_t>(i)] = c;
                            }
                            benchmark::DoNotOptimize(clases.data());
                        }});
}
BENCHMARK(BM_RecolorearDiezMilRegiones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
