#pragma once
// The page box of the print previews: at zoom level nivel (0 to 8, factors
// 1, 3/2, 2 ... 5) a landscape page takes that many times the available
// width and any other page that many times the available height; at level 0
// the box also fits inside the available size. The page keeps its proportions.
#include <QSize>

QSize TamanoCajaPagina(int nivel, QSize disponible, double ancho, double alto);
