#pragma once
// The grid of a basic cross table in one of its versions: absolutes,
// vertical, horizontal or total percentages. The combined view is composed
// from these (tables/CombinadaBasica.h). With the table's chi-square bit the
// vertical version marks with "*" each code cell whose 2x2 chi-square
// against the rest of its row, its column and its block exceeds 3.84.
// The grid comes unmeasured; the window fits it (MedirRejilla).
#include <string>
#include <vector>

#include "tables/RejillaTabla.h"

class TTabBas;

enum VersionBasica : int {
    kVerAbsolutos = 0,
    kVerVerticales = 1,
    kVerHorizontales = 2,
    kVerTotales = 3,
    kVerCombinada = 5,
};

// The first version whose cell-statistics bit the table has; absolutes when none.
int VersionInicialBasica(const TTabBas& tabla);
// The chi-square mark of column item itemCol of column variable a at the
// row offset e (0 upwards) of row block b.
bool MarcaJi(const TTabBas& tabla, int a, int itemCol, int e, int b);
// The version's grid (0..3) with its layout lists: ColIniBloque, FilIniBloque
// and FilBase. With progreso one progress step per row block.
RejillaTabla LlenarRejillaBasica(const TTabBas& tabla, int version, bool progreso);
// The stub text of a row: "^" removed; unless a text row, "D" in front when
// the labels are not left-aligned, else leader dots to 22 characters for
// texts beginning with "U" when the table has them.
std::string CabeceraFilaBasica(const std::string& texto, bool filaTexto, bool izquierda, bool puntos);

struct TOpcionesTablaBasica;
// A statistics row of a row variable: its label and its row offset (-5 the
// mean, -4 the deviation, -6 the cases).
struct FilaEstadistico {
    const char* etiqueta;
    int e;
};
// The statistics rows a variable of the type gets by the table's options:
// mean, deviation and cases of numeric variables, mean and cases of mentions
// of multiple ones; none for other types.
std::vector<FilaEstadistico> FilasEstadisticos(int tipo, const TOpcionesTablaBasica& o);
// "NF" + the name, with " (% respuestas)" for a multiple variable while the
// percentages are over the answers.
std::string NombreFilaBasica(const std::string& nombre, int tipo, const TOpcionesTablaBasica& o);

struct TSeleccionTabla;
// The selection part of the titles of the basic tables' windows: "  " + the
// layer text, else "  (variable = label)" for a table split by a variable;
// then "  [" + the selection text + "]" when there is one.
std::string ParteSeleccionTitulo(const TSeleccionTabla& seleccion, const std::string& textoFiltro);
