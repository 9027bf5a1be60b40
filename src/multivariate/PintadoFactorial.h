#pragma once
// Drawing a laid-out factorial map or chart on any canvas (a widget's
// picture, a printer's page, a recorder), and the printed sheet of a map:
// with u the longer page side / 3983, the heading at (10, 0), the map's
// title at (10, 140u), the map from 240u across the page width and, 80u
// below it, the off-map and coincident lists a line every 40u, going on to
// pages that start with "Continuación".
#include <functional>
#include <string>
#include <vector>

#include "multivariate/DisposicionFactorial.h"
#include "output/Lienzo.h"

struct FuenteFactorial {
    std::string nombre;
    int puntos = 8;
};

// The study's font, 8 points when it gives no size.
FuenteFactorial FuenteFactorialEstudio();
// The study's chart background and chart colours.
EstiloFactorial EstiloFactorialEstudio(bool pantalla);

void PintarFactorial(LienzoGrafico& lienzo, const DisposicionFactorial& d, const FuenteFactorial& fuente);

struct HojaFactorial {
    std::string trabajo;   // the print job's title
    std::string cabecera;  // the heading with the title the user gave
    std::string titulo;    // the map's own title
    int aumentoCabecera = 3;
    int aumentoTitulo = 3;
    bool listas = false;
    std::vector<std::string> fuera, multiples;
    std::string conFuera, sinFuera, conMultiples, sinMultiples;
};

using DibujoFactorial = std::function<void(LienzoGrafico&, const RectanguloLienzo&)>;

// The map's rectangle on a page of that size: from round(240u) down to
// round(W x H / round(0.95 W)) + round(245u), H half the width at most
// round(0.95 x the page height).
RectanguloLienzo RectanguloHojaFactorial(int ancho, int alto);
// False when the job could not start or end.
bool ImprimirHojaFactorial(DispositivoGrafico& d, const HojaFactorial& hoja, const FuenteFactorial& fuente, const DibujoFactorial& dibujar);
