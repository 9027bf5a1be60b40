#pragma once
// The wave difference table: for every shown code of the tabulated
// variables, the first wave's percentage minus the second wave's, in points
// with two decimals. A percentage is a cell's value over the value of the
// same column on its row block's base line; a difference whose base is zero
// in either wave stays empty. Blocks and cells are taken from the first
// tabulation: the second was built from the same lists, so the same indices
// address the same cells. Cells carry the style prefixes of the table
// windows: "NF" names and labels, "NDF" the marginal header, "DF" differences.
#include <optional>
#include <string>

#include "output/RejillaTexto.h"

class TTabulacion;
struct TDefCabTabVar;
struct TDefCabTab;

inline constexpr int kLargoNombreOlas = 22;

// True for a code cell (not a total or statistic) that the tabulation shows.
bool CeldaCodigoMostrada(const TDefCabTab& celda);

// P(first) - P(second) at a matrix column and row of the row block; none
// when the base of that column is zero (or not valid) in either wave.
std::optional<double> DiferenciaOlas(const TTabulacion& primera, const TTabulacion& segunda, int columna,
                                     const TDefCabTabVar& bloqueFil, int fila);

// The grid of the window: 2 fixed rows and 1 fixed column.
RejillaTexto RejillaOlas(TTabulacion& primera, const TTabulacion& segunda);
