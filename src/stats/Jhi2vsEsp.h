#pragma once
// The one-sample chi-square test against expected frequencies: the
// statistic Σ (observed − expected)² / expected on categories − 1 degrees
// of freedom, with no correction or merging, its result table, and the run
// of the dialog's two modes: the analysed variables' stored grids, or the
// frequency table typed into the grid. Observed and expected sums must agree
// once rounded to 2 decimals and every expected frequency be above 0, or
// nothing is written. With calculation groups each pass counts its own
// observed frequencies against the expected shares.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "stats/GridFrequencies.h"

class SalidaEstadisticos;

inline constexpr const char* kTituloJhi2 = "Jhi2";
inline constexpr const char* kTituloTestJhi2 = "Test Jhi²";
inline constexpr const char* kNombreSinVariable = "No_var";
inline constexpr const char* kTextoFaltanDatos = "Faltan datos";
inline constexpr const char* kTextoIntroducirFrecuencias = "Debe introducir los datos de las frecuencias en el formulario";

struct ResultadoJhi2 {
    double jhi2 = 0;
    int gradosLibertad = 0;
    // The upper tail; 200 where it is undefined (fewer than two categories).
    double probabilidad = 0;
};
// Lists of the same length, every expected value above 0.
ResultadoJhi2 CalcularJhi2(const std::vector<double>& observadas, const std::vector<double>& esperadas);

// The 7-column table: codes, observed, theoretical (empty when none),
// expected and residuals, and the statistics beside the first three rows.
RejillaTexto TablaJhi2(const std::string& nombre, const std::vector<std::string>& codigos,
                       const std::vector<double>& observadas, const std::vector<double>& teoricas,
                       const std::vector<double>& esperadas, const ResultadoJhi2& resultado);

// "Frecuencias para " + the name, then the table.
void EscribirResultadoJhi2(SalidaEstadisticos& salida, const std::string& nombre, const RejillaTexto& tabla);

// How a run leaves the dialog.
enum class FinJhi2 { Cerrar, Seguir };

// Variables mode over the stored records, in order.
FinJhi2 EjecutarJhi2Variables(const std::vector<TGridFrequencies>& registros, SalidaEstadisticos& salida);
// Grid mode over the typed data rows, written under "No_var".
FinJhi2 EjecutarJhi2Rejilla(const std::vector<FilaFrecuencias>& filas, SalidaEstadisticos& salida);
