#pragma once
// The table of a simple correspondence analysis taken from its source: a
// basic table (counts or column percentages), a table of means or sums, or
// the current study's data (the variables from the second one by the
// records). Each column and row gets its variable's display name on the
// variable's first line, its code index and its code label; codes with too
// few cases (or none) are removed in the shared state list and said in the
// results. Each answers false, after its line in the results, when the
// table cannot be analysed.
#include <string>
#include <vector>

#include "multivariate/Anaco.h"

class SalidaEstadisticos;
class TTabBas;
class TTabGenEstFil;

struct MinimoCasosAnaco {
    bool activo = false;
    int casos = 1;
};

struct OpcionesDatosAnaco {
    bool porcentajes = false;  // "% Verticales": column percentages in each row block
    MinimoCasosAnaco columnas;
    MinimoCasosAnaco filas;
};

// estados: C + R entries, as the selection window left them.
bool SeleccionarDatosTablaBasica(const TTabBas& t, const OpcionesDatosAnaco& o, std::vector<int>& estados,
                                 TablaAnaco& tabla, SalidaEstadisticos& salida);
// tipo: kAnacoMedias or kAnacoSumas.
bool SeleccionarDatosTablaEstadisticos(const TTabGenEstFil& t, int tipo, std::vector<int>& estados, TablaAnaco& tabla,
                                       SalidaEstadisticos& salida);
// estados is made here, every line active before the removals.
bool SeleccionarDatosFichero(std::vector<int>& estados, TablaAnaco& tabla, SalidaEstadisticos& salida);

// The analysed table as "Datos" shows it: the column variables' names and
// code indices in rows 0 and 1, the rows' in columns 0 and 1, the values
// from (2, 2) in their shortest form (decimales < 0) or with the decimals.
RejillaTexto RejillaDatosAnaco(const TablaAnaco& tabla, int decimales);

// The alias of the study's variable when it has one, else its name (the
// given one when there is no such variable).
std::string NombreVisibleAnaco(int variable, const std::string& nombre);
