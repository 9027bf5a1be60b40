/*
 * Lays a crossing matrix out as a text grid, with the matrix rows running across and its columns
 * running down. Labels come from the table and totals from the matrix, while each crossing gives
 * three neighbouring texts. The third is whatever the caller's function returns for the CeldaCruce
 * built there, so one layout serves several statistics.
 */
#include "stats/RejillaCruce.h"

#include "model/Misc.h"
#include "model/StringUtils.h"
#include "platform/NumberFormat.h"
#include "stats/CruceTablaBasica.h"
#include "stats/EstadisticosTablaBasica.h"
#include "tabulation/TablaBasica.h"

namespace {

std::string Cuenta(double x) { return FormatearReal(0, true, x); }

}  // namespace

RejillaTexto RejillaCruce(const TTabBas& t, int a, int b, const MatrizCruce& m, const std::string& esquina,
                          const std::function<std::string(const CeldaCruce&)>& tercera) {
    RejillaTexto rejilla(2 + 3 * m.Filas(), 2 + m.Columnas(), 2, 2);
    rejilla.PonerCelda(0, 0, esquina);
    rejilla.PonerCelda(1, 1, numfmt::FloatToStr(m.N(), TMisc::SeparadorDecimal().front()));
    // Matrix row i owns grid columns k to k + 2: row 0 takes 2, 3 and 4, row 1 takes 5, 6 and 7.
    for (int i = 0, k = 2; i < m.Filas(); ++i, k += 3) {
        const bool filaCodigo = !m.EspecialFila(i);
        rejilla.PonerCelda(k, 0, filaCodigo ? TMisc::QuitarCircunflejos(t.EtiquetaCodigoFil(b, m.ItemFila(i) - kPrimerItemCodigo))
                                            : std::string(kTextoNsNc));
        rejilla.PonerCelda(k, 1, Cuenta(m.R(i)));
        for (int j = 0; j < m.Columnas(); ++j) {
            const int fila = 2 + j;
            const bool columnaCodigo = !m.EspecialColumna(j);
            // This label and the total below depend on j alone, so each pass of i writes the same
            // texts again.
            rejilla.PonerCelda(0, fila, columnaCodigo ? TMisc::QuitarCircunflejos(
                                                            t.EtiquetaCodigoCol(a, m.ItemColumna(j) - kPrimerItemCodigo))
                                                      : std::string(kTextoNsNc));
            rejilla.PonerCelda(1, fila, Cuenta(m.C(j)));
            // Row total times column total over N: 20 * 30 / 100 gives 6. An empty matrix gives 0
            // instead of a division by zero.
            const double e = m.N() != 0.0 ? m.R(i) * m.C(j) / m.N() : 0.0;
            const CeldaCruce celda{k + 2, fila, m.O(i, j), e, m.R(i), m.C(j), m.N(), filaCodigo && columnaCodigo};
            rejilla.PonerCelda(k, fila, Cuenta(celda.o));
            rejilla.PonerCelda(k + 1, fila, Cuenta(e));
            rejilla.PonerCelda(k + 2, fila, tercera(celda));
        }
    }
    return rejilla;
}
