/*
 * Sizes one side of the box from the zoom level, derives the other from the page's ratio, and
 * shrinks the result only at level 0.
 */
#include "output/ui/CajaPagina.h"

#include <algorithm>
#include <cmath>

QSize TamanoCajaPagina(int nivel, QSize disponible, double ancho, double alto) {
    const double r = ancho / alto;
    // Level 1 gives 3: a 210 by 297 page in 800 by 600 becomes 900 high and lrint(636.36) = 636
    // wide.
    const int factor2 = nivel + 2;  // 2/2, 3/2, 4/2 ... 10/2
    int w = 0;
    int h = 0;
    if (alto < ancho) {
        w = disponible.width() * factor2 / 2;
        h = static_cast<int>(std::lrint(w / r));
    } else {
        h = disponible.height() * factor2 / 2;
        w = static_cast<int>(std::lrint(r * h));
    }
    if (nivel == 0 && w > disponible.width()) {
        w = disponible.width();
        h = static_cast<int>(std::lrint(w / r));
    } else if (nivel == 0 && h > disponible.height()) {
        h = disponible.height();
        w = static_cast<int>(std::lrint(r * h));
    }
    return {std::max(1, w), std::max(1, h)};
}
