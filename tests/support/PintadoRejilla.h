#pragma once
// What a person sees of a virtual grid's cells: the grid is painted and each
// cell in view is read back by its pixel rows. A text line leaves a run of
// rows with ink (a colour other than the cell's background), so a cell of n
// non-empty lines drawn whole shows at least n runs.
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

class TRejillaVirtual;

// Runs of pixel rows inside the rectangle that hold ink.
int TramosDeTinta(const QImage& imagen, const QRect& rectangulo);
// The runs of one cell in view as the grid paints it (its lines and frame left out).
int TramosDeTintaCelda(TRejillaVirtual& rejilla, int fila, int columna);
// Every cell wholly in view whose lines are not all painted, or whose row is
// lower than its lines, described for a test message.
std::vector<std::string> CeldasNoPintadasEnteras(TRejillaVirtual& rejilla);
