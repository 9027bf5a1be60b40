#pragma once
// What a finished segmentation leaves: its pages in the results (the
// settings, then one page per tree level with every segment's data and its
// candidate partitions) and the segment variable "SEGMEN", whose codes are
// the segments in post-order (a leaf's definition is its number from the
// left, a split segment's the numbers of its leaves) and whose value at each
// valid case is its leaf's number.
#include <string>
#include <string_view>
#include <vector>

#include "multivariate/Segmentacion.h"
#include "output/RejillaTexto.h"

class SalidaEstadisticos;

inline constexpr const char* kRaizVariableSegmentos = "SEGMEN";

// The title, the settings and the level pages.
void EscribirResultados(SalidaEstadisticos& salida, const DatosSegmentacion& datos);
// The pages of the segments of the level found below the node.
void EscribirNivel(SalidaEstadisticos& salida, const DatosSegmentacion& datos, const Nodo& nodo, int nivel);
// The segment's data table and its candidates' table, as the pages show them.
RejillaTexto TablaDatosSegmento(const DatosSegmentacion& datos, const Nodo& nodo, std::string_view salto);
RejillaTexto TablaCandidatos(const DatosSegmentacion& datos, const Nodo& nodo, std::string_view salto);

// Every segment's label in post-order.
void ListarEtiquetas(const Nodo& raiz, std::vector<std::string>& etiquetas);
// The leaves from left to right.
std::vector<const Nodo*> Hojas(const Nodo& raiz);
// Creates and fills the segment variable; its index.
int CrearVariableSegmentos(const DatosSegmentacion& datos);
