#pragma once
// How a grid becomes HTML in the results: the pieces of a grid wider than the
// column limit, the coloured piece with the table's own header and footer
// (never another section's), the plain piece, and the transposed grid of the
// analyses.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/RejillaTexto.h"

class TPropietats;

// A header and footer with their alignments (0 left, 1 centre, 2 right): a
// print's page texts in place of the study's, and a table's own texts above
// and below it in the results. Empty texts are none.
struct TextosPagina {
    std::string cabecera;
    int alineacionCabecera = 0;
    std::string pie;
    int alineacionPie = 0;
};

struct OpcionesTabla {
    std::string cabecera;  // table header, line ends as "<BR>", wrapped by its alignment
    std::string pie;
    std::string colorCabecera;  // "#RRGGBB"
    std::string colorDatos;
};
// The study's colours around the table's own texts.
OpcionesTabla OpcionesTablaDe(const TPropietats& opciones, const TextosPagina& textos);

// Escaped, each line end (CR, LF or CR LF) as "<BR>", in a centred or
// right-aligned division for 1 and 2.
std::string TextoCabeceraTabla(std::string_view texto, int alineacion);
// The first "(#)" as the piece number; at most 1000 characters after it remain.
std::string NumerarCabecera(std::string_view texto, int numero);

// The data columns [desde, hasta) of each piece. One piece holds everything
// when the grid fits the limit or its fixed columns leave no room for data.
std::vector<std::pair<int, int>> PiezasTabla(int columnas, int columnasFijas, int limite);

// One piece: every row, the fixed columns, then data columns [desde, hasta).
std::string PiezaColoreada(const RejillaTexto& rejilla, int desde, int hasta, int numero, const OpcionesTabla& o);
std::string PiezaSimple(const RejillaTexto& rejilla, int desde, int hasta);

// Rows become columns; every grupo data columns of a row merge into one cell,
// their texts joined by separador. An incomplete last group still has its row.
RejillaTexto Transponer(const RejillaTexto& rejilla, int grupo, std::string_view separador);
