/*
 * Moves a table chart's legends and values into the chart control and sets the end of its value
 * axis, and supplies the text and number helpers for such a chart. An invalid table value is read
 * as 0, whereas a percentage that cannot be drawn becomes the empty value, which the transfer
 * leaves out.
 */
#include "charts/RellenoGrafico.h"

#include <algorithm>

#include "charts/TChartFXCS.h"
#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

void VolcarRelleno(const RellenoGrafico& r, TChartFXCS& g) {
    const int series = static_cast<int>(r.series.size());
    const int puntos = static_cast<int>(r.puntos.size());
    g.OpenDataEx(kCanalValores, series, puntos);
    g.SetDecimals(2, 0);
    g.SetDecimals(0, r.decimales);
    for (int p = 0; p < puntos; ++p) g.FijarLeyendaPunto(p, r.puntos[static_cast<std::size_t>(p)]);
    for (int s = 0; s < series; ++s) {
        g.FijarLeyendaSerie(s, r.series[static_cast<std::size_t>(s)]);
        // SetValue names only the point, so the series has to be chosen here first.
        g.ThisSerie = s;
        for (int p = 0; p < puntos; ++p) {
            // Values lie series after series: with 3 points, series 1 and point 2 are at 1 * 3 + 2
            // = 5.
            const double v = r.valores[static_cast<std::size_t>(s) * r.puntos.size() + static_cast<std::size_t>(p)];
            if (ValorDibujable(v)) g.SetValue(p, v);
        }
    }
    g.CloseData(kCanalValores);
    g.Ordinales = r.ordinales;
    double maximo = kValorAusente;
    for (int s = 0; s < series; ++s)
        for (int p = 0; p < puntos; ++p) {
            const double v = g.Valor(s, p);
            if (ValorDibujable(v) && v > maximo) maximo = v;
        }
    // Bars stand on 0: an axis of negative values only ends at 0, an empty one at 1.
    if (!ValorDibujable(maximo) || maximo == 0.0) maximo = 1.0;
    g.SetScale(4, std::max(maximo, 0.0));
}

std::string SinMarcasGrafico(std::string texto) {
    ReemplazarTexto(texto, "^", "");
    return texto;
}

double LeidoGrafico(double v) { return EsValorValido(v) ? v : 0.0; }

// Only the value is read as 0 when invalid; the base goes in as it is, so that a bad base can show
// as empty and not as a false 0 %.
double PorcentajeGrafico(double base, double valor) {
    const double p = CalcularPorcentaje(base, LeidoGrafico(valor));
    return ValorDibujable(p) ? p : kValorVacioGrafico;
}

std::string NombreMostradoGrafico(const std::string& nombre) {
    const int v = IndiceVariable(nombre);
    const TEntradaVariable* e = v >= 0 ? VariablePorIndice(v) : nullptr;
    // Each missing link falls back to the name: no such variable, no object behind it, or an
    // object with no text. The order matters, as each test relies on the one before.
    if (!e || !e->Objeto || e->Objeto->Texto().empty()) return nombre;
    return e->Objeto->Texto();
}

std::string ConFiltroGrafico(std::string texto, const std::string& filtro) {
    return filtro.empty() ? texto : texto + " (" + filtro + ")";
}

std::string TextoEspecialGrafico(int item) {
    std::string texto;
    TextoCodigoEspecial(item, texto);
    return texto;
}
