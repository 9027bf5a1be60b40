#pragma once
// The contents of the map information grid: a header row and a number column
// around the objects of a layer (their titles and values) or around chosen
// fields of a shapefile's table (each record's texts and its number under
// "Valor"); the copy of a selected block; the grid grouped by a column, with
// one row per distinct text regardless of case.
#include <string>
#include <vector>

#include "maps/MapLayer.h"
#include "model/TextoRejilla.h"

// "Descripción" and "Valor" of every object of the layer, numbered from 1.
CeldasRejilla RejillaDeObjetos(const MapLayer& capa);
// The chosen fields (names of the table, in the order chosen) and "Valor",
// one row per record; fields the table lacks stay empty.
CeldasRejilla RejillaDeCampos(const AttributeTable& tabla, const std::vector<std::string>& campos);

// For each row from arriba to abajo: the range's leftmost and rightmost
// column's texts with a tab between, each line ended by CR LF.
std::string TextoCopiaRejilla(const CeldasRejilla& celdas, int izquierda, int arriba, int derecha, int abajo);

// The headers a grid can be grouped by: every column but the number column and the last.
std::vector<std::string> CamposAgrupables(const CeldasRejilla& celdas);
// Grouped by the column headed campo: one row per distinct text (the first
// form met names it), sorted without regard to case; the other columns hold
// the texts of the rows whose text equals that form exactly, joined by the
// list separator. The grid as it was when no column has that header.
CeldasRejilla AgruparRejilla(const CeldasRejilla& celdas, const std::string& campo);
