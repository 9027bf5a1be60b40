#pragma once
// The vector map on a painter through its current viewport: the zones filled
// with the fill layer's colour (yellow without one) from their cached screen
// points, the visible layers' items in their colours, and the visible
// selections' objects in theirs; the labels of a key; the legend box with its
// scale bar. Letter sizes follow the engine's scale and font factor.
#include <QString>
#include <string>

#include "maps/MapaVectorial.h"

class QPainter;

void DibujarMapaVectorial(QPainter& p, const TMapaVectorial& mapa);
// The text (lines split at CR) centred on each object of the key, the first
// line's top half a line above the label point.
void DibujarEtiquetas(QPainter& p, const TMapaVectorial& mapa, const std::string& clave, const std::string& texto,
                      bool imprimir, const QString& fuente);
void DibujarLeyendaMapa(QPainter& p, const TMapaVectorial& mapa, bool conEscala, bool imprimir, const std::string& titulo,
                        const QString& fuente);
