#pragma once
// One page of a paginated printable grid: the small grid that holds what the
// page shows (the fixed rows and columns, a repeated heading, a "..." line
// where a group goes on, the band's cells), and its drawing on a canvas (the
// printer's page, or the preview's page box at a zoom).
#include <string>
#include <string_view>

#include "output/Lienzo.h"

class TPrintStringGridSpecial;

// The first "(#)", "(#HORA#)" and "(#FECHA#)" of a header text replaced, each
// with the one character after it.
std::string ReemplazarMarcas(std::string_view texto, const std::string& numero, const std::string& hora,
                             const std::string& fecha);
// The time and date as the regional profile writes them ("14:05:09", "03/07/2024").
std::string HoraActual();
std::string FechaActual();

// Draws the grid as one page; sets the grid's cut-text flag when a text did
// not fit in the fixed-pitch mode.
void DibujarPagina(TPrintStringGridSpecial& rejilla, bool vistaPrevia, LienzoImpresion& lienzo,
                   const DispositivoImpresion& dispositivo, int bandasFila, int bandaFila, int pagina, double zoom);
