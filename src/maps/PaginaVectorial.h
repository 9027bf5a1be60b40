#pragma once
// The page arithmetic of the vector-map window: the page picture's size at
// zoom level 0..8 ((k + 2) / 2 times the area, level 0 shrunk to fit), the
// pages a number of selections takes, the map cells of a page (one, the two
// halves or the four quarters of the map area), the map rectangle a page
// shows and the map point under the mouse. Rounding halves to even.
#include <vector>

struct TamanoPagina {
    int ancho = 0;
    int alto = 0;
};
TamanoPagina TamanoImagenPagina(int nivel, int areaAncho, int areaAlto, int anchoPapel, int altoPapel);

// selecciones / porPagina rounded up.
int PaginasVectoriales(int selecciones, int porPagina);

struct CeldaPagina {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
};
// The cells of porPagina maps in the map area from arriba to abajo of a picture of the width.
std::vector<CeldaPagina> CeldasPagina(int porPagina, int ancho, int arriba, int abajo);

// The map rectangle (map units) the map area of a picture shows.
struct AreaMapa {
    int x0 = 0;
    int y0 = 0;
    int ancho = 0;
    int alto = 0;
};
AreaMapa AreaMostrada(int anchoMapa, int altoMapa, int anchoImagen, int altoArea);
// The map point under the picture point (x, y): x across the picture's
// width, y up from the base line over the map area's height.
void PuntoDeRaton(const AreaMapa& area, int anchoImagen, int lineaBase, int altoArea, int x, int y, int& mapaX, int& mapaY);
