#include "maps/GeometriaMapa.h"

#include <algorithm>
#include <cmath>

void CajaMapa::Ampliar(const PuntoMapa& p) {
    if (vacia) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        vacia = false;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

void CajaMapa::Ampliar(const CajaMapa& c) {
    if (c.vacia) return;
    Ampliar(PuntoMapa{c.minX, c.minY});
    Ampliar(PuntoMapa{c.maxX, c.maxY});
}

bool CajaMapa::Contiene(double x, double y) const {
    return !vacia && x >= minX && x <= maxX && y >= minY && y <= maxY;
}

bool LadoCuenta(const PuntoMapa& p, const PuntoMapa& q, double x, double y) {
    const double a = std::min(p.x, q.x);
    const double b = std::max(p.x, q.x);
    if (!(a <= x && x < b)) return false;
    double d = q.x - p.x;
    if (d >= 0.0 && d < 0.0001) d = 0.0001;
    if (d < 0.0 && d > -0.0001) d = -0.0001;
    const double yLado = p.y + (x - p.x) * (q.y - p.y) / d;
    return yLado + 0.001 > y;
}

int LadosQueCuentan(const AnilloMapa& anillo, double x, double y) {
    int n = 0;
    const std::size_t k = anillo.size();
    for (std::size_t i = 0; i < k; ++i)
        if (LadoCuenta(anillo[i], anillo[(i + 1) % k], x, y)) ++n;
    return n;
}

bool PuntoEnPoligono(const CajaMapa& caja, const std::vector<AnilloMapa>& anillos, double x, double y) {
    if (!caja.Contiene(x, y)) return false;
    int n = 0;
    for (const AnilloMapa& a : anillos) n += LadosQueCuentan(a, x, y);
    return n % 2 == 1;
}

PuntoMapa PuntoEtiqueta(const CajaMapa& caja, const std::function<bool(double x, double y)>& dentro) {
    const double y = (caja.minY + caja.maxY) / 2.0;
    double x = (caja.minX + caja.maxX) / 2.0;
    double lo = caja.minX;
    double hi = x;
    bool hallado = dentro(x, y);
    while (!hallado && std::fabs(lo - hi) > 0.001) {
        x = (lo + hi) / 2.0;
        hallado = dentro(x, y);
        if (!hallado) hi = x;
    }
    if (!hallado) {
        lo = x;
        hi = caja.maxX;
        for (;;) {
            x = (lo + hi) / 2.0;
            if (std::fabs(lo - hi) < 0.0001 || dentro(x, y)) break;
            lo = x;
        }
    }
    return {x, y};
}
