#pragma once
// The tables the correspondence analyses' reports cut from their result
// grids: the grid's first three (fixed) columns and n columns from desde,
// without its title row 0, so that the column titles of row 1 head them;
// and what both analyses' result windows do with a table page.
#include <initializer_list>
#include <string>

#include "output/ImpresionRejillas.h"
#include "output/RejillaTexto.h"

class SalidaEstadisticos;

RejillaTexto ColumnasInforme(const RejillaTexto& g, int desde, int n);

// "Pasar a la página de resultados" on a table page: the title first when
// there is one (the results window then stays behind), the page's name as
// subtitle and table name.
void InformePaginaTabla(SalidaEstadisticos& salida, const std::string& titulo, const std::string& nombre,
                        const RejillaTexto& g);
// A print's column groups before the given columns that the grid holds,
// and, when asked, a row group at every data row whose column 0 is named.
void GruposImpresion(PeticionImpresion& p, const RejillaTexto& g, std::initializer_list<int> columnas, bool filasNombradas);
