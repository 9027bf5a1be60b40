/*
 * Drives the chart window of a cross table, from the choice of entry to the drawing in the chart
 * control. The entries come from the table and stay in the same order as the drop-down list, whose
 * position indexes them. There is no separate field for the current view: the marked buttons are
 * the state, and Vista reads them back at each drawing. A change therefore marks the buttons first
 * and calls Dibujar afterwards. Frequency views and statistic views have separate sets of buttons,
 * and MostrarPaneles shows the set that fits the kind of the selected entry.
 */
#include "charts/ui/FRGraTabul.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "shell/ui/Traductor.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kAyuda = 1013;
// Widths of the gaps on either side of the help button; the first one shrinks to 0 for cross
// frequency entries.
constexpr int kAntesAyuda = 33;
constexpr int kAntesLista = 45;
constexpr int kLadosCilindro = 20;

struct BotonVista {
    const char* nombre;
    const char* caption;
    const char* letra;
    VistaFrecuencias vista;
};

// The order is relied on elsewhere: button i of vistasFrecuencia_ is row i here, the header's
// btnAbs to btnFrecEsp are positions 0 to 4, and MarcarVista takes the same numbers. A new view
// goes at the end, or those positions move.
constexpr BotonVista kVistas[] = {
    {"btnAbs", "Absolutos", "A", VistaFrecuencias::Absolutos},
    {"btnVer", "Porcentajes verticales", "V", VistaFrecuencias::Verticales},
    {"btnHor", "Porcentajes horizontales", "H", VistaFrecuencias::Horizontales},
    {"btnTot", "Porcentajes totales", "T", VistaFrecuencias::Totales},
    {"btnFrecEsp", "Frecuencias esperadas", "E", VistaFrecuencias::Esperadas},
};

}  // namespace

TformGraTabul::TformGraTabul(TTabulacion& tabla, QWidget* parent)
    : MarcoGrafico("TformGraTabul", kAyuda, parent), tabla_(tabla) {
    // Takes a use of the table for as long as the window lives. The destructor returns exactly
    // this one.
    tabla_.Retener();
    btnAbsEst_ = BotonPanel("btnAbsEst", "Absolutos", "A");
    btnPorEst_ = BotonPanel("btnPorEst", "Porcentajes", "%");
    connect(btnAbsEst_, &QPushButton::clicked, this, &TformGraTabul::btnAbsEstClick);
    connect(btnPorEst_, &QPushButton::clicked, this, &TformGraTabul::btnPorEstClick);
    // Kept in a member because MostrarPaneles changes its width later.
    antesAyuda_ = new QSpacerItem(kAntesAyuda, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    FilaBotones()->addSpacerItem(antesAyuda_);
    FilaBotones()->addWidget(btnAyuda());
    FilaBotones()->addSpacing(kAntesLista);
    comboVar_ = new QComboBox(panelBotones());
    comboVar_->setObjectName(QStringLiteral("comboVar"));
    comboVar_->setEditable(false);
    comboVar_->setProperty("sinTraducir", true);
    QPalette azul = comboVar_->palette();
    azul.setColor(QPalette::Text, QColor(0, 0, 128));
    azul.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    comboVar_->setPalette(azul);
    comboVar_->setMinimumContentsLength(12);
    comboVar_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FilaBotones()->addWidget(comboVar_, 1);

    panelFrec_ = new QWidget;
    panelFrec_->setObjectName(QStringLiteral("PanelFrec"));
    auto* vistas = new QHBoxLayout(panelFrec_);
    vistas->setContentsMargins(2, 2, 2, 2);
    for (const BotonVista& v : kVistas) {
        auto* b = new QPushButton(QString::fromLatin1(v.letra), panelFrec_);
        b->setObjectName(QString::fromLatin1(v.nombre));
        b->setToolTip(Tr(QString::fromUtf8(v.caption)));
        b->setFixedWidth(b->sizeHint().height() * 2);
        vistas->addWidget(b);
        // A local copy that the lambda captures by value, so that each button keeps its own view
        // after the loop.
        const VistaFrecuencias vista = v.vista;
        connect(b, &QPushButton::clicked, this, [this, vista] { VistaFrecuenciaClick(vista); });
        vistasFrecuencia_.push_back(b);
    }
    vistas->addStretch();
    AnadirPanelInferior(panelFrec_);

    entradas_ = EntradasGraficoTabla(tabla_);
    for (const EntradaGraficoTabla& e : entradas_) comboVar_->addItem(QString::fromStdString(e.texto));
    // The marks must be in place before the first Dibujar, because Vista takes both views from
    // them.
    for (QPushButton* b : vistasFrecuencia_) MarcarBoton(b, b == btnAbs());
    MarcarBoton(btnAbsEst_, true);
    MarcarBoton(btnPorEst_, false);
    // A table without entries leaves an empty chart: nothing is drawn or configured and the list
    // is not connected. Later view clicks still move the marks, but Dibujar stops at index -1.
    if (entradas_.empty()) return;
    comboVar_->setCurrentIndex(0);
    MostrarPaneles();
    Dibujar(true, true);
    TChartFXCS& g = grafico()->Control();
    ConfigurarGrafico(g, true, true);
    g.CylSides = kLadosCilindro;
    g.Border = false;
    // Without columns the series legend is left out.
    if (tabla_.SinColumnas) g.SerLegBox = false;
    FijarGaleriaEntrada(tabla_, entradas_.front(), g);
    grafico()->Actualizar();
    // Connected last, so that filling the list and selecting its first entry do not set off
    // redraws during construction.
    connect(comboVar_, &QComboBox::currentIndexChanged, this, &TformGraTabul::comboVarChange);
}

TformGraTabul::~TformGraTabul() { tabla_.Soltar(); }

std::string TformGraTabul::TituloFuente() const { return tabla_.Titulo; }

bool TformGraTabul::BotonActivo(const QPushButton* boton) { return BotonMarcado(boton); }

int TformGraTabul::EntradaSeleccionada() const { return comboVar_->currentIndex(); }

void TformGraTabul::SeleccionarEntrada(int k) {
    if (k < 0 || k >= NumEntradas()) return;
    // Without the blocker a changed index would call comboVarChange through the signal and again
    // by the direct call below. With it the entry is redrawn exactly once, even when k was already
    // selected.
    const QSignalBlocker bloqueo(comboVar_);
    comboVar_->setCurrentIndex(k);
    comboVarChange();
}

// Rebuilds the view from the buttons. Both parts are filled whatever the entry's kind; if no
// frequency button is marked, frecuencias keeps its default.
VistaGraficoTabla TformGraTabul::Vista() const {
    VistaGraficoTabla v;
    for (std::size_t i = 0; i < vistasFrecuencia_.size(); ++i)
        if (BotonActivo(vistasFrecuencia_[i])) {
            v.frecuencias = kVistas[i].vista;
            break;
        }
    v.absolutosEstadistico = BotonActivo(btnAbsEst_);
    return v;
}

// isHidden tells whether the panel itself was hidden, so the answer is also right while the window
// has not been shown yet. isVisible would be false then.
bool TformGraTabul::VistasEnUso() const { return NumEntradas() > 0 && !panelFrec_->isHidden(); }

int TformGraTabul::VistaMarcada() const {
    for (std::size_t i = 0; i < vistasFrecuencia_.size(); ++i)
        if (BotonActivo(vistasFrecuencia_[i])) return static_cast<int>(i);
    // Falls back to position 0, absolutes, the first row of kVistas.
    return 0;
}

void TformGraTabul::MarcarVista(int vista) {
    // Goes through the same path as a click, so it marks and redraws. For example, 4 selects the
    // expected frequencies, while 5 or -1 does nothing.
    if (vista >= 0 && vista < static_cast<int>(std::size(kVistas))) VistaFrecuenciaClick(kVistas[vista].vista);
}

void TformGraTabul::Dibujar(bool tituloIzquierdo, bool titulos) {
    const int k = comboVar_->currentIndex();
    if (k < 0 || k >= NumEntradas()) return;
    // The view is read from the buttons at this moment; Actualizar then brings the changed control
    // onto the screen.
    DibujarEntradaTabla(tabla_, entradas_[static_cast<std::size_t>(k)], Vista(), tituloIzquierdo, titulos,
                        grafico()->Control());
    grafico()->Actualizar();
}

// The frequency views for a cross frequency entry; the absolutes and
// percentages buttons for the others.
void TformGraTabul::MostrarPaneles() {
    const int k = comboVar_->currentIndex();
    if (k < 0 || k >= NumEntradas()) return;
    const bool cruce = ClaseGrafico(tabla_, entradas_[static_cast<std::size_t>(k)]) == ClaseGraficoTabla::Cruce;
    panelFrec_->setVisible(cruce);
    btnAbsEst_->setVisible(!cruce);
    btnPorEst_->setVisible(!cruce);
    // The gap belongs to the two statistic buttons, so it closes to 0 when they are hidden and
    // returns to 33 when they are shown.
    antesAyuda_->changeSize(cruce ? 0 : kAntesAyuda, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A layout does not notice changeSize on a spacer by itself. Without invalidate it would go on
    // using the old width.
    FilaBotones()->invalidate();
    PedirDisposicion();
}

void TformGraTabul::comboVarChange() {
    const int k = comboVar_->currentIndex();
    if (k < 0 || k >= NumEntradas()) return;
    // The gallery for the entry's kind is set before the data is drawn. The marked views are not
    // reset, so vertical percentages chosen for one cross entry still apply to the next.
    FijarGaleriaEntrada(tabla_, entradas_[static_cast<std::size_t>(k)], grafico()->Control());
    Dibujar(true, true);
    MostrarPaneles();
}

void TformGraTabul::VistaFrecuenciaClick(VistaFrecuencias vista) {
    // Marks the one button whose view matches and clears the rest, which keeps a single mark for
    // Vista to find.
    for (std::size_t i = 0; i < vistasFrecuencia_.size(); ++i) MarcarBoton(vistasFrecuencia_[i], kVistas[i].vista == vista);
    Dibujar(true, false);
}

void TformGraTabul::MarcarEstadistico(bool absolutos) {
    MarcarBoton(btnAbsEst_, absolutos);
    MarcarBoton(btnPorEst_, !absolutos);
    // The control receives the view before Dibujar fills it. The frequency buttons are not
    // touched, so their view is still there when a cross entry is selected again.
    FijarVistaEstadistico(grafico()->Control(), absolutos);
    Dibujar(true, false);
}

void TformGraTabul::btnAbsEstClick() { MarcarEstadistico(true); }
void TformGraTabul::btnPorEstClick() { MarcarEstadistico(false); }

ComandosVentana TformGraTabul::ComandosResultado() const {
    return MarcoGrafico::ComandosResultado() | Comandos({ComandoVentana::Guardar});
}
