// Repainting factorial maps into a 1000 x 550 picture from coordinates parsed
// once: a correspondence map of 2,000 points (the layout and the painter on
// the canvas) and a multiple correspondence map of 300 categories after a
// switch of the label mode, each against a hand-written QPainter loop that
// draws the same markers and labels from plain vectors copied out before
// timing (bound: 3 times).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Limites.h"
#include "Medianas.h"
#include "multivariate/DisposicionFactorial.h"
#include "multivariate/MapaFactorial.h"
#include "multivariate/PintadoFactorial.h"
#include "output/ui/LienzoQt.h"

namespace {

// Times the repainting of two factorial maps against loops that draw ready-made shapes. Puntos
// makes the coordinates and TMapasFactoriales holds them. The engine's pass, Repintar, works out
// the layout and paints it again on each call, while Referencia turns a layout into Qt shapes once
// and its timed part only draws them. Both sides use the same layout arguments and the same image
// size, so a change to one must be made to the other. The application object in main has to exist
// before any text is drawn.
constexpr int kAncho = 1000;
constexpr int kAlto = 550;

// Points on a spiral over two dimensions, series every grupo points.
PuntosFactoriales Puntos(TipoMapa tipo, int n, int grupo) {
    PuntosFactoriales p;
    p.tipo = tipo;
    p.dimensiones = 2;
    for (int i = 0; i < n; ++i) {
        // The radius grows from 0.05 to just under 0.95, so coordinates stay inside the unit
        // circle.
        const double r = 0.05 + 0.9 * i / n, a = 0.37 * i;
        PuntoFactorial punto;
        punto.coordenadas = {r * std::cos(a), r * std::sin(a)};
        // A simple correspondence map gets two series, the first and the second half of the
        // points. The multiple one gets a series per block: with blocks of 10, point 25 has series
        // 2, index "6" and variable "P3".
        punto.serie = tipo == TipoMapa::Anaco ? (i < n / 2 ? 0 : 1) : i / grupo;
        punto.etiqueta = "Código " + std::to_string(i + 1);
        punto.indice = std::to_string(i % grupo + 1);
        punto.variable = "P" + std::to_string(i / grupo + 1);
        if (i % grupo == 0) p.leyenda.push_back({i / grupo, punto.variable});
        p.puntos.push_back(std::move(punto));
    }
    return p;
}

// The markers and labels of a layout as plain vectors, and their loop.
struct Referencia {
    std::vector<QPolygon> triangulos;
    std::vector<QRect> circulos;
    std::vector<QColor> coloresTriangulos, coloresCirculos;
    std::vector<QPoint> posiciones;
    std::vector<QString> textos;

    explicit Referencia(const DisposicionFactorial& d) {
        for (const MarcaFactorial& m : d.marcas) {
            const QColor c = QColor::fromRgb(ColorRgb(m.color));
            if (m.forma == FormaMarca::Circulo) {
                // QRect takes both corners as inside the rectangle, so a marker of size 3 is 7
                // pixels wide, centred on its point.
                circulos.emplace_back(QPoint(m.x - m.tam, m.y - m.tam), QPoint(m.x + m.tam, m.y + m.tam));
                coloresCirculos.push_back(c);
            } else {
                // Whatever is not a circle becomes a triangle with its tip upwards.
                triangulos.push_back(QPolygon({QPoint(m.x - m.tam, m.y + m.tam), QPoint(m.x + m.tam, m.y + m.tam), QPoint(m.x, m.y - m.tam)}));
                coloresTriangulos.push_back(c);
            }
        }
        for (const TextoFactorial& t : d.textos) {
            // Texts tied to no point are left out, since the reference draws only the labels of
            // points.
            if (t.punto < 0) continue;
            posiciones.emplace_back(t.x, t.y);
            textos.push_back(QString::fromStdString(t.texto));
        }
    }

    void Pintar(QImage& imagen) const {
        QPainter p(&imagen);
        p.fillRect(imagen.rect(), Qt::white);
        p.setPen(Qt::black);
        // Smoothing is on for the circles alone. Drawing the shapes in two groups means the
        // setting changes only twice in a picture.
        p.setRenderHint(QPainter::Antialiasing, true);
        for (std::size_t i = 0; i < circulos.size(); ++i) {
            p.setBrush(coloresCirculos[i]);
            p.drawEllipse(circulos[i]);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        for (std::size_t i = 0; i < triangulos.size(); ++i) {
            p.setBrush(coloresTriangulos[i]);
            p.drawPolygon(triangulos[i]);
        }
        // drawText places the baseline, while the layout's y is used as the top of the text, hence
        // the shift by the ascent.
        const int ascenso = p.fontMetrics().ascent();
        for (std::size_t i = 0; i < textos.size(); ++i) p.drawText(posiciones[i] + QPoint(0, ascenso), textos[i]);
    }
};

void Repintar(const TMapasFactoriales& mapas, QImage& imagen) {
    // The canvas draws through this painter, so the painter is declared first and destroyed last.
    QPainter pintor(&imagen);
    LienzoQt lienzo(&pintor);
    PintarFactorial(lienzo, DisponerFactorial(mapas, 0, {0, 0, kAncho, kAlto}, {}), {});
}

void BM_MapaAnacoDeDosMilPuntos(benchmark::State& state) {
    TMapasFactoriales mapas(Puntos(TipoMapa::Anaco, 2000, 20));
    mapas.Nuevo("D1", "D2", false, false);
    // Taken after Nuevo, from the same map and rectangle that Repintar uses.
    const Referencia referencia(DisponerFactorial(mapas, 0, {0, 0, kAncho, kAlto}, {}));
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    medianas::Comparar(state, {nullptr, [&] { Repintar(mapas, imagen); }}, {nullptr, [&] { referencia.Pintar(imagen); }});
}
BENCHMARK(BM_MapaAnacoDeDosMilPuntos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_CambioDeTextosEnMapaDeTrescientasCategorias(benchmark::State& state) {
    TMapasFactoriales mapas(Puntos(TipoMapa::AnacoMultiple, 300, 10));
    mapas.Nuevo("D1", "D2", false, false);
    // The three label modes in the order the switches bring them.
    std::vector<Referencia> referencias;
    for (int i = 0; i < 3; ++i) {
        // Three switches go once round the three modes and end where they began, so a timed pass
        // meets the modes in the order of referencias.
        mapas.CambiarEtiquetas();
        referencias.emplace_back(DisponerFactorial(mapas, 0, {0, 0, kAncho, kAlto}, {}));
    }
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    medianas::Comparar(state,
                       {nullptr,
                        [&] {
                            // One pass is three switches and three repaints, matched by the three
                            // pictures of the reference.
                            for (int i = 0; i < 3; ++i) {
                                mapas.CambiarEtiquetas();
                                Repintar(mapas, imagen);
                            }
                        }},
                       {nullptr, [&] {
                            for (const Referencia& r : referencias) r.Pintar(imagen);
                        }});
}
BENCHMARK(BM_CambioDeTextosEnMapaDeTrescientasCategorias)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication, which picks its platform when it is built. The last
    // argument, 0, keeps a value already present in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
