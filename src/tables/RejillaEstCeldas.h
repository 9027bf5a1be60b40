#pragma once
// The grid of a tabulation with statistics in cells (TTabulaEstCel): one
// statistic of one cell variable in one of four views, with its five layout
// lists (column and row groups, base rows, column and row page breaks); its
// text export of every statistic in every view; and the shown statistic
// turned into a study file.
#include <string>

#include "tables/ExportarTexto.h"
#include "tables/RejillaTabla.h"
#include "tabulation/TablaGeneral.h"

class MedidorTexto;
class TTabulaEstCel;

// The special items of this table, 0 to 3: "Ns", "Nc", "-", "Nd".
inline constexpr int kEspecialesEstCeldas = 4;
std::string TextoEspecialEstCeldas(int item);

// The table's options as the general tables' writer reads them (no leader dots).
TOpcionesTablaGeneral OpcionesDeEstCeldas(const TTabulaEstCel& t);

// The table's view, current cell variable and statistic.
RejillaTabla RejillaTablaEstCel(const TTabulaEstCel& t, const MedidorTexto& medidor, int tamFuente);

// Every cell variable, every statistic and every view, in that order, each
// as the header line, the part title, the grid rows, the footer line and an
// empty line; into base + "_abs.txt", "_ver.txt", "_hor.txt", "_tot.txt"
// by view with kExportarPorFiguras, else base + ".txt", after the files' old
// text. The table's view, variable and statistic are put back.
ResultadoExportacion ExportarEstCeldas(TTabulaEstCel& t, const std::string& base, int modo, const std::string& cabecera,
                                       const std::string& pie);

// "Guardar tabla frecuencias como estudio": the shown statistic without
// percentages as a new study file (".qtv" added to a name without
// extension). An existing file is asked about first ("Guardar Como"); any
// answer but yes writes nothing. The study that was current is current
// again on every way out and the new study is freed; false when nothing
// was written (a failed save has said why).
bool GuardarEstCeldasComoEstudio(const TTabulaEstCel& t, std::string fichero, const std::string& item);
