// Drawing a map layer of 10,000 regions of 100 vertices each (1,000,000
// vertices) into a 1920 x 1080 image through the map drawing, its screen
// points kept for the view, against a hand-written QPainter loop over the same
// transformed polygons and colours (bound: 2 times).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "Limites.h"
#include "Medianas.h"
#include "maps/MapLayer.h"
#include "maps/PresentadorTematico.h"
#include "maps/VistaMapa.h"
#include "maps/ui/DibujoMapa.h"

namespace {

// Times PintarMapa on a warm cache against a loop over polygons already in screen coordinates.
// Capa builds the regions and Presentador the ten classes that colour them. The view is fixed
// once, before the first paint and before the reference's points are computed, and must not change
// afterwards, or the two sides would draw different pictures.
constexpr int kLado = 100;
constexpr int kVertices = 100;

MapLayer Capa() {
    MapLayer capa;
    capa.objetos.resize(kLado * kLado);
    for (int i = 0; i < kLado * kLado; ++i) {
        MapObject& o = capa.objetos[static_cast<std::size_t>(i)];
        AnilloMapa anillo(kVertices);
        // Each region is a ring of radius 0.45 in a cell of side 1, so neighbours stay 0.1 apart.
        // Region 205 is centred on (5.5, 2.5).
        const double cx = i % kLado + 0.5;
        const double cy = i / kLado + 0.5;
        for (int k = 0; k < kVertices; ++k) {
            const double a = 2.0 * std::numbers::pi * k / kVertices;
            anillo[static_cast<std::size_t>(k)] = {cx + 0.45 * std::cos(a), cy + 0.45 * std::sin(a)};
            o.caja.Ampliar(anillo[static_cast<std::size_t>(k)]);
        }
        o.anillos.push_back(std::move(anillo));
    }
    capa.Numerar();
    // Values repeat from 1 to 10, the very breaks that Presentador sets, so all ten colours are
    // used.
    for (std::size_t i = 0; i < capa.objetos.size(); ++i) capa.objetos[i].valor = static_cast<double>(i % 10 + 1);
    return capa;
}

PresentadorTematico Presentador() {
    PresentadorTematico p;
    // For c from 1 to 10 the parts stay within 0 to 255; the last class gives 250, 55 and 128.
    for (int c = 1; c <= 10; ++c) p.clases.push_back({static_cast<double>(c), ColorDePartes(25 * c, 255 - 20 * c, 128)});
    return p;
}

void BM_CapaDeDiezMilRegiones(benchmark::State& state) {
    const MapLayer capa = Capa();
    const PresentadorTematico presentador = Presentador();
    VistaMapa vista;
    // The size comes first because fitting the extent depends on it, and the scale is then changed
    // from the fitted one.
    vista.FijarTamano(1920, 1080);
    vista.Ajustar(capa.Extension());
    vista.FijarScaleFactor(vista.ScaleFactor() / 1.5);
    QImage imagen(1920, 1080, QImage::Format_RGB32);
    CacheMapa cache;
    {
        // This untimed paint fills the cache. The block ends the painter before the timed ones
        // start, as an image takes one active painter at a time.
        QPainter p(&imagen);
        PintarMapa(p, imagen.rect(), capa, vista, &presentador, kColorGlobo, {}, cache);
    }
    // The reference's polygons and colours, copied out before timing.
    std::vector<QPolygonF> poligonos;
    std::vector<QColor> colores;
    for (const MapObject& o : capa.objetos) {
        QPolygonF poligono;
        // The first ring is enough, since Capa gives each region just one.
        for (const PuntoMapa& q : o.anillos.front()) {
            const PuntoMapa s = vista.APantalla(q);
            poligono.append(QPointF(s.x, s.y));
        }
        poligonos.push_back(std::move(poligono));
        colores.push_back(ColorWindows(presentador.ColorDe(o.valor)));
    }
    const QColor fondo = ColorWindows(kColorGlobo);
    medianas::Comparar(state,
                       {nullptr,
                        [&] {
                            QPainter p(&imagen);
                            PintarMapa(p, imagen.rect(), capa, vista, &presentador, kColorGlobo, {}, cache);
                        }},
                       {nullptr, [&] {
                            QPainter p(&imagen);
                            p.fillRect(imagen.rect(), fondo);
                            // Width 0 is a cosmetic pen, one pixel wide at any scale.
                            p.setPen(QPen(Qt::black, 0));
                            for (std::size_t i = 0; i < poligonos.size(); ++i) {
                                p.setBrush(colores[i]);
                                // drawPolygon joins the last point to the first, so the ring need
                                // not repeat its start.
                                p.drawPolygon(poligonos[i]);
                            }
                        }});
}
BENCHMARK(BM_CapaDeDiezMilRegiones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Set ahead of QApplication, which reads it while being built; a value from the environment
    // wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
