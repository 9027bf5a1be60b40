/*
 * Reads a grid back from one grabbed image of its viewport, so that all cells of a check are
 * judged on the same painting. A rectangle's commonest colour counts as its background, and
 * consecutive pixel rows with some other colour form one run. A cell is reported when its row is
 * lower than its lines need or, failing that, when it shows fewer runs than it has non-blank
 * lines.
 */
#include "PintadoRejilla.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <map>

#include "model/TextoRejilla.h"
#include "model/ui/RejillaVirtual.h"

namespace {

// On a tie the lowest colour value wins, as the map is ordered. The rectangle must not be empty,
// or there is no entry to return.
QRgb Fondo(const QImage& imagen, const QRect& r) {
    std::map<QRgb, int> veces;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++veces[imagen.pixel(x, y)];
    return std::max_element(veces.begin(), veces.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The cell without its grid lines and the current cell's frame.
QRect Interior(const TRejillaVirtual& g, int fila, int columna) {
    // A vertical grid line left inside would put ink in all the rows and join the text lines into
    // one run. A 40 x 20 cell leaves 37 x 17.
    return g.RectanguloDeCelda(fila, columna).adjusted(1, 1, -2, -2);
}

QImage Pintada(TRejillaVirtual& g) { return g.viewport()->grab().toImage(); }

int Tramos(const QImage& imagen, const QRect& cuadro) {
    const QRect r = cuadro.intersected(imagen.rect());
    if (r.isEmpty()) return 0;
    const QRgb fondo = Fondo(imagen, r);
    int tramos = 0;
    bool enTramo = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool tinta = false;
        for (int x = r.left(); x <= r.right() && !tinta; ++x) tinta = imagen.pixel(x, y) != fondo;
        if (tinta && !enTramo) ++tramos;
        enTramo = tinta;
    }
    return tramos;
}

std::vector<int> EnVista(int fijas, int primera, int visibles, int total) {
    std::vector<int> indices;
    for (int i = 0; i < fijas && i < total; ++i) indices.push_back(i);
    // Goes one past the visible count for a partly shown last cell: fixed 1, first 3, visible 2 of
    // 10 give 0, 3, 4, 5.
    for (int i = primera; i <= primera + visibles && i < total; ++i) indices.push_back(i);
    return indices;
}

}  // namespace

int TramosDeTinta(const QImage& imagen, const QRect& rectangulo) { return Tramos(imagen, rectangulo); }

int TramosDeTintaCelda(TRejillaVirtual& rejilla, int fila, int columna) {
    return Tramos(Pintada(rejilla), Interior(rejilla, fila, columna));
}

std::vector<std::string> CeldasNoPintadasEnteras(TRejillaVirtual& g) {
    std::vector<std::string> cortadas;
    if (!g.Modelo()) return cortadas;
    const QImage imagen = Pintada(g);
    for (int f : EnVista(g.FilasFijas(), g.PrimeraFila(), g.FilasVisibles(), g.Filas()))
        for (int c : EnVista(g.ColumnasFijas(), g.PrimeraColumna(), g.ColumnasVisibles(), g.Columnas())) {
            const QRect celda = g.RectanguloDeCelda(f, c);
            if (celda.isEmpty() || !imagen.rect().contains(celda)) continue;
            const std::string texto = g.TextoCelda(f, c);
            const std::vector<std::string> lineas = LineasCelda(texto);
            const auto llenas = std::count_if(lineas.begin(), lineas.end(), [](const std::string& l) {
                return l.find_first_not_of(' ') != std::string::npos;
            });
            if (llenas == 0) continue;
            const QVariant fuente = g.Modelo()->data(g.Modelo()->index(f, c), Qt::FontRole);
            const QFontMetrics m(fuente.canConvert<QFont>() ? fuente.value<QFont>() : g.font());
            const std::string donde = "cell (" + std::to_string(f) + ", " + std::to_string(c) + ") \"" + texto + "\"";
            // Blank lines count for the height but not for the runs: three lines, one of them
            // blank, need three line heights and two runs.
            if (celda.height() < m.height() * static_cast<int>(lineas.size()))
                cortadas.push_back(donde + ": its row is lower than its lines");
            else if (Tramos(imagen, Interior(g, f, c)) < llenas)
                cortadas.push_back(donde + ": not every line is painted");
        }
    return cortadas;
}
