/*
 * Turns the grid's count texts back into numbers and draws them as a single series, keeping the
 * largest on the way for the end of the value axis.
 */
#include "charts/GraficoRecuentos.h"

#include <algorithm>

#include "charts/TChartFXCS.h"
#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

void LlenarGraficoRecuentos(const std::vector<FilaRecuento>& filas, const std::string& variable, bool agregados,
                            TChartFXCS& g) {
    const std::string separador = TMisc::SeparadorDecimal();
    const char decimal = separador.empty() ? '.' : separador[0];
    const int n = static_cast<int>(filas.size());
    g.OpenDataEx(kCanalValores, 1, n);
    g.SetDecimals(2, 0);
    g.SetDecimals(0, 0);
    g.ThisSerie = 0;
    double mayor = 0;
    for (int i = 0; i < n; ++i) {
        const FilaRecuento& f = filas[static_cast<std::size_t>(i)];
        double v = 0;
        // A text that does not parse and a number that cannot be drawn both become 0, so the row
        // keeps its point and label.
        if (!numfmt::ParseNumber(f.frecuencia, decimal, v) || !ValorDibujable(v)) v = 0;
        g.FijarLeyendaPunto(i, f.valor);
        g.SetValue(i, v);
        // The first row seeds the maximum; without rows it stays 0 and the axis ends at 1.
        mayor = i == 0 ? v : std::max(mayor, v);
    }
    g.CloseData(kCanalValores);
    g.FijarLeyendaSerie(0, Traducir("Recuentos"));
    g.SerLegBox = false;
    g.SetScale(4, mayor == 0 ? 1.0 : mayor);
    g.SetTitle(2, agregados ? Traducir("Análisis de recuentos agregados")
                            : Traducir("Análisis recuentos de") + " " + variable);
}
