/*
 * Calculates the geometry of a page image: its size, the number of pages, the cells of a page, and
 * the conversion from image pixels to map units. The functions share no state; an area from
 * AreaMostrada can be handed to PuntoDeRaton.
 */
#include "maps/PaginaVectorial.h"

#include <algorithm>

#include "maps/MapaVectorial.h"

TamanoPagina TamanoImagenPagina(int nivel, int areaAncho, int areaAlto, int anchoPapel, int altoPapel) {
    const double x = static_cast<double>(anchoPapel) / altoPapel;
    TamanoPagina t;
    if (altoPapel < anchoPapel) {
        // Each level adds half the area's width: level 0 gives 1 time, level 1 gives 1.5, level 2
        // gives 2.
        t.ancho = (nivel + 2) * areaAncho / 2;
        t.alto = RedondeoParEntero(t.ancho / x);
    } else {
        t.alto = (nivel + 2) * areaAlto / 2;
        t.ancho = RedondeoParEntero(x * t.alto);
    }
    // Only level 0 must fit the area: 300 x 200 paper in 800 x 500 starts as 800 x 533 and is cut
    // to 750 x 500.
    if (nivel == 0) {
        if (t.ancho > areaAncho) {
            t.ancho = areaAncho;
            t.alto = RedondeoParEntero(t.ancho / x);
        } else if (t.alto > areaAlto) {
            t.alto = areaAlto;
            t.ancho = RedondeoParEntero(x * t.alto);
        }
    }
    return t;
}

int PaginasVectoriales(int selecciones, int porPagina) {
    const int k = porPagina > 0 ? porPagina : 1;
    // Rounds up: 5 selections at 2 per page need 3 pages.
    return selecciones <= 0 ? 0 : (selecciones + k - 1) / k;
}

std::vector<CeldaPagina> CeldasPagina(int porPagina, int ancho, int arriba, int abajo) {
    const int medio = arriba + (abajo - arriba) / 2;
    if (porPagina == 2) return {{0, arriba, ancho, medio}, {0, medio, ancho, abajo}};
    if (porPagina == 4)
        return {{0, arriba, ancho / 2, medio}, {ancho / 2, arriba, ancho, medio}, {0, medio, ancho / 2, abajo},
                {ancho / 2, medio, ancho, abajo}};
    // A count other than 2 or 4 gets one full cell.
    return {{0, arriba, ancho, abajo}};
}

AreaMapa AreaMostrada(int anchoMapa, int altoMapa, int anchoImagen, int altoArea) {
    if (anchoImagen <= 0 || altoArea <= 0) return {0, 0, anchoMapa, altoMapa};
    // The tighter side sets the scale: a 1000 x 500 map in 400 x 400 shows 1000 x 1000 units.
    if (static_cast<double>(anchoMapa) / anchoImagen >= static_cast<double>(altoMapa) / altoArea)
        return {0, 0, anchoMapa, RedondeoParEntero(static_cast<double>(altoArea) * anchoMapa / anchoImagen)};
    return {0, 0, RedondeoParEntero(static_cast<double>(anchoImagen) * altoMapa / altoArea), altoMapa};
}

void PuntoDeRaton(const AreaMapa& area, int anchoImagen, int lineaBase, int altoArea, int x, int y, int& mapaX, int& mapaY) {
    mapaX = RedondeoParEntero(static_cast<double>(x) / std::max(1, anchoImagen) * area.ancho + area.x0);
    // Measured up from the baseline, since map y grows upwards.
    mapaY = RedondeoParEntero(static_cast<double>(lineaBase - y) / std::max(1, altoArea) * area.alto + area.y0);
}
