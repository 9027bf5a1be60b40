/*
 * Draws a simple regression as two series, the records' points and the model's curve. Everything
 * is gathered, filled and drawn in the constructor, and the title methods then work from the
 * stored copy, suffix and chart.
 */
#include "charts/ui/FRGraRegSim.h"

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "shell/Traduccion.h"

namespace {

constexpr int kAyuda = 1012;

}  // namespace

TformGraRegSim::TformGraRegSim(const ResultadoRegresion& resultado, QWidget* parent)
    : MarcoGrafico("TformGraRegSim", kAyuda, parent),
      resultado_(resultado),
      puntos_(RecogerPuntosRegresion(resultado)),
      sufijo_(SufijoTituloRegresion(resultado)) {
    // The pointer is cleared only after puntos_ and sufijo_ were built from the caller's result.
    // Code using resultado_ from here on finds it null.
    resultado_.clasificacion = nullptr;
    TChartFXCS& g = grafico()->Control();
    ConfigurarGrafico(g, true, true);
    g.Chart3D = false;
    LlenarGraficoRegresion(resultado_, puntos_, g);
    g.FijarGaleriaSerie(0, kGalPuntos);
    g.FijarGaleriaSerie(1, kGalLineas);
    // Series 1 gets no marks, leaving a plain line over the points of series 0.
    g.FijarMarcaSerie(1, 0);
    grafico()->Actualizar();
}

QString TformGraRegSim::TituloVentana() const { return QString::fromStdString(Traducir("Gráfico")); }

QString TformGraRegSim::SufijoTitulo() const { return QString::fromStdString(sufijo_); }

std::string TformGraRegSim::TituloFuente() const { return resultado_.nombreX + " x " + resultado_.nombreY; }

std::string TformGraRegSim::TituloResultados() const {
    return Traducir("Gráfico") + " " + grafico()->Control().GetTitle(2);
}

std::string TformGraRegSim::NombreCola() const { return NombreColaRegresion(resultado_); }
