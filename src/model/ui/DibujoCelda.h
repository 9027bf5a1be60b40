#pragma once
// Drawing the code labels of a stored value into a grid cell.
#include <QRect>
#include <string>

class QPainter;

// Bit 0 of a cell state: the cell is selected.
constexpr int kCeldaSeleccionada = 1;

// The text of TextoCodigosDeValor drawn left-aligned in the rectangle. Unless
// the cell is selected, "NC", "NS" and code labels are navy, "Filtrado" green
// and "No definido" maroon; the raw value keeps the painter's colour.
void DibujarCodigosDeValor(int variable, const std::string& valor, QPainter& lienzo, int estado, bool bruto,
                           bool noDefinido, const QRect& rectangulo);
