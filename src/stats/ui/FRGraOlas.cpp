/*
 * Charts one entry of a tabulation against a second one. The list's index is also the index into
 * entradas_, so both must keep the same order. User changes and SeleccionarEntrada both end in
 * comboVarChange, which redraws and sets the gallery, while DibujarGrafico alone leaves the
 * gallery as it is.
 */
#include "stats/ui/FRGraOlas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGraficoTabla.h"
#include "charts/ui/ChartWidget.h"
#include "shell/ui/Traductor.h"
#include "stats/GraficoOlas.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kAyuda = 1014;
constexpr int kLadosCilindro = 20;

}  // namespace

TformGraOlas::TformGraOlas(TTabulacion& primera, TTabulacion& segunda, QWidget* parent)
    : MarcoGrafico("TformGraOlas", kAyuda, parent), primera_(primera), segunda_(segunda) {
    // Only references are kept, so each Retener here needs its Soltar in the destructor.
    primera_.Retener();
    segunda_.Retener();
    FilaBotones()->addWidget(btnAyuda());
    comboVar_ = new QComboBox(panelBotones());
    comboVar_->setObjectName(QStringLiteral("comboVar"));
    comboVar_->setEditable(false);
    comboVar_->setProperty("sinTraducir", true);
    FilaBotones()->addWidget(comboVar_, 1);
    entradas_ = EntradasGraficoOlas(primera_);
    for (const EntradaGraficoTabla& e : entradas_) comboVar_->addItem(QString::fromStdString(e.texto));
    // Without entries nothing is drawn or connected, and EntradaSeleccionada gives -1.
    if (entradas_.empty()) return;
    comboVar_->setCurrentIndex(0);
    DibujarGrafico();
    TChartFXCS& g = grafico()->Control();
    ConfigurarGrafico(g, true, true);
    g.CylSides = kLadosCilindro;
    g.Border = false;
    if (primera_.SinColumnas) g.SerLegBox = false;
    FijarGaleriaEntrada(primera_, entradas_.front(), g);
    grafico()->Actualizar();
    // Connected last, so filling the list and choosing entry 0 do not trigger a redraw during
    // construction.
    connect(comboVar_, &QComboBox::currentIndexChanged, this, &TformGraOlas::comboVarChange);
}

TformGraOlas::~TformGraOlas() {
    primera_.Soltar();
    segunda_.Soltar();
}

QString TformGraOlas::TituloVentana() const { return Tr(QStringLiteral("Gráfico")); }

QString TformGraOlas::SufijoTitulo() const {
    return QString::fromStdString(" " + primera_.Titulo + " " + segunda_.Titulo);
}

std::string TformGraOlas::TituloFuente() const { return primera_.Titulo; }

int TformGraOlas::EntradaSeleccionada() const { return comboVar_->currentIndex(); }

void TformGraOlas::SeleccionarEntrada(int k) {
    if (k < 0 || k >= NumEntradas()) return;
    // With the signal blocked, the direct call below is the only one, so the chart is drawn once.
    // It is also drawn when k was already the current entry, a case in which the combo box emits
    // nothing.
    const QSignalBlocker bloqueo(comboVar_);
    comboVar_->setCurrentIndex(k);
    comboVarChange();
}

void TformGraOlas::DibujarGrafico() {
    const int k = comboVar_->currentIndex();
    if (k < 0 || k >= NumEntradas()) return;
    DibujarGraficoOlas(primera_, segunda_, entradas_[static_cast<std::size_t>(k)], grafico()->Control());
    grafico()->Actualizar();
}

void TformGraOlas::comboVarChange() {
    const int k = comboVar_->currentIndex();
    if (k < 0 || k >= NumEntradas()) return;
    DibujarGrafico();
    FijarGaleriaEntrada(primera_, entradas_[static_cast<std::size_t>(k)], grafico()->Control());
    grafico()->Actualizar();
    PedirDisposicion();
}
