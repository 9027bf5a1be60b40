/*
 * Sets up a chart window for one variable's counts and turns the rows handed to Llenar into the
 * drawn chart. The constructor only configures an empty chart, so the window shows no counts until
 * Llenar runs.
 */
#include "charts/ui/FRGraAnaUni.h"

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "shell/Traduccion.h"

namespace {

constexpr int kAyuda = 1013;
constexpr std::uint32_t kBitPuntos = 0x100;

}  // namespace

TformGraAnaUni::TformGraAnaUni(const std::string& variable, QWidget* parent)
    : MarcoGrafico("TformGraAnaUni", kAyuda, parent), variable_(variable) {
    ConfigurarGrafico(grafico()->Control(), true, true);
    // This comes after ConfigurarGrafico so that the configuration cannot undo it. Only this bit
    // drops: a mask of 0x1FF would become 0x0FF.
    grafico()->Control().TypeMask &= ~kBitPuntos;
    grafico()->Actualizar();
}

void TformGraAnaUni::Llenar(const std::vector<FilaRecuento>& filas, bool agregados) {
    LlenarGraficoRecuentos(filas, variable_, agregados, grafico()->Control());
    grafico()->Actualizar();
}

QString TformGraAnaUni::TituloVentana() const {
    return QString::fromStdString(Traducir("Gráfico de análisis de") + " " + variable_);
}

std::string TformGraAnaUni::TituloResultados() const { return Traducir("Gráfico de análisis de") + " " + variable_; }

std::string TformGraAnaUni::NombreCola() const { return "Grafico recuentos de " + variable_; }
