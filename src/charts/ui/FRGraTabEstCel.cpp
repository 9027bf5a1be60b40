/*
 * Charts a table of cell statistics, one pair of variables and one statistic at a time, in
 * absolutes or percentages. The two combos choose pair and statistic and the buttons choose the
 * view; their handlers end in Dibujar, which reads the choices back from the widgets. The chosen
 * statistic is also written into the shared table, where ConPorcentajes looks it up. The entry
 * methods number every pair and statistic combination so that a caller can step through them.
 */
#include "charts/ui/FRGraTabEstCel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/FRVisPreGraf.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

constexpr int kAyuda = 1013;
constexpr int kLadosCilindro = 20;
constexpr int kLetrasLista = 6;

struct BotonVista {
    const char* nombre;
    const char* caption;
    const char* letra;
    VistaEstCel vista;
};

// vistas_ is filled in this order, so an index in one is valid in the other. Absolutos must stay
// first, because comboEstChange enables or disables the buttons from index 1 on.
constexpr BotonVista kVistas[] = {
    {"btnAbs", "Absolutos", "A", VistaEstCel::Absolutos},
    {"btnVer", "Porcentajes verticales", "V", VistaEstCel::Verticales},
    {"btnHor", "Porcentajes horizontales", "H", VistaEstCel::Horizontales},
    {"btnTot", "Porcentajes totales", "T", VistaEstCel::Totales},
};

QComboBox* Lista(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(false);
    c->setProperty("sinTraducir", true);
    c->setMinimumContentsLength(kLetrasLista);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

}  // namespace

TformGraTabEstCel::TformGraTabEstCel(TTabulaEstCel& tabla, QWidget* parent)
    : MarcoGrafico("TformGraTabEstCel", kAyuda, parent), tabla_(tabla) {
    // Paired with Soltar in the destructor, so the window holds its use of the table for its whole
    // life.
    tabla_.Retener();
    QHBoxLayout* fila = FilaBotones();
    // The view buttons go in where btnInsGra stands and push it to the right: from position 2 they
    // take 2 to 5 and it ends at 6.
    int posicion = fila->indexOf(panelBotones()->findChild<QPushButton*>(QStringLiteral("btnInsGra")));
    for (const BotonVista& v : kVistas) {
        QPushButton* b = BotonPanel(v.nombre, v.caption, v.letra);
        b->setFixedWidth(b->sizeHint().height() * 2);
        fila->removeWidget(b);
        fila->insertWidget(posicion++, b);
        // The lambda captures this value and not the loop's reference, so the click does not
        // depend on the loop variable.
        const VistaEstCel vista = v.vista;
        connect(b, &QPushButton::clicked, this, [this, vista] { VistaClick(vista); });
        vistas_.push_back(b);
    }
    fila->addWidget(btnAyuda());
    comboVar_ = Lista(panelBotones(), "comboVar");
    comboEst_ = Lista(panelBotones(), "comboEst");
    fila->addWidget(comboVar_, 1);
    fila->addWidget(comboEst_, 1);

    pares_ = ParesGraficoEstCel(tabla_);
    estadisticos_ = EstadisticosGraficoEstCel(tabla_);
    for (const std::string& p : pares_) comboVar_->addItem(QString::fromStdString(p));
    for (const EstadisticoGraficoEstCel& e : estadisticos_) comboEst_->addItem(QString::fromStdString(e.texto));
    Marcar(VistaEstCel::Absolutos);
    TChartFXCS& g = grafico()->Control();
    ConfigurarGrafico(g, true, true);
    g.CylSides = kLadosCilindro;
    g.Border = false;
    // With no pairs or no statistics there is nothing to draw, and the window opens with an empty
    // chart.
    if (!pares_.empty() && !estadisticos_.empty()) {
        comboVar_->setCurrentIndex(0);
        comboEst_->setCurrentIndex(0);
        comboEstChange();
    }
    // Connected last because filling a combo already changes its index from -1 to 0. Connected
    // earlier, the handlers would run while the window is half built.
    connect(comboVar_, &QComboBox::currentIndexChanged, this, &TformGraTabEstCel::comboVarChange);
    connect(comboEst_, &QComboBox::currentIndexChanged, this, &TformGraTabEstCel::comboEstChange);
}

TformGraTabEstCel::~TformGraTabEstCel() { tabla_.Soltar(); }

std::string TformGraTabEstCel::TituloFuente() const { return tabla_.Titulo; }

// Both the table and its current statistic must allow percentages, so the answer is valid only
// after comboEstChange has written EstadisticoActual.
bool TformGraTabEstCel::ConPorcentajes() const {
    return tabla_.ConPorcentajes && PorcentajesEstadisticoCel(tabla_.EstadisticoActual);
}

// The marked button is the only record of the view; with none marked it counts as absolutes.
VistaEstCel TformGraTabEstCel::Vista() const {
    for (std::size_t i = 0; i < vistas_.size(); ++i)
        if (BotonMarcado(vistas_[i])) return kVistas[i].vista;
    return VistaEstCel::Absolutos;
}

void TformGraTabEstCel::Marcar(VistaEstCel vista) {
    for (std::size_t i = 0; i < vistas_.size(); ++i) MarcarBoton(vistas_[i], kVistas[i].vista == vista);
}

void TformGraTabEstCel::Dibujar(bool arriba, bool izquierdo) {
    const int e = comboVar_->currentIndex();
    // An empty combo gives index -1, which must not reach pares_.
    if (e < 0 || e >= static_cast<int>(pares_.size()) || estadisticos_.empty()) return;
    DibujarParEstCel(tabla_, ParDePosicion(tabla_, e), Vista(), arriba, izquierdo,
                     pares_[static_cast<std::size_t>(e)], grafico()->Control());
    grafico()->Actualizar();
}

// Another pair changes the top title but not the left one; view and statistic stay.
void TformGraTabEstCel::comboVarChange() { Dibujar(true, false); }

void TformGraTabEstCel::comboEstChange() {
    const int s = comboEst_->currentIndex();
    if (s < 0 || s >= static_cast<int>(estadisticos_.size())) return;
    // A new statistic may not allow percentages, so the view returns to absolutes before the
    // buttons are enabled or disabled.
    Marcar(VistaEstCel::Absolutos);
    const EstadisticoGraficoEstCel& e = estadisticos_[static_cast<std::size_t>(s)];
    tabla_.VarCelActual = e.variable;
    tabla_.EstadisticoActual = e.codigo;
    // Must follow the two assignments above, since it looks at the statistic just stored in the
    // table.
    const bool porcentajes = ConPorcentajes();
    for (std::size_t i = 1; i < vistas_.size(); ++i) vistas_[i]->setEnabled(porcentajes);
    Dibujar(true, true);
}

void TformGraTabEstCel::VistaClick(VistaEstCel vista) {
    // MarcarVista also arrives here without a click, so a disabled button alone would not keep
    // percentages out.
    if (vista != VistaEstCel::Absolutos && !ConPorcentajes()) return;
    Marcar(vista);
    Dibujar(false, true);
}

int TformGraTabEstCel::NumEntradas() const {
    return static_cast<int>(pares_.size()) * static_cast<int>(estadisticos_.size());
}

// Statistics vary fastest. With 3 pairs and 4 statistics there are 12 entries, and pair 2 with
// statistic 1 is 2 * 4 + 1 = 9.
int TformGraTabEstCel::EntradaSeleccionada() const {
    if (estadisticos_.empty()) return 0;
    return comboVar_->currentIndex() * static_cast<int>(estadisticos_.size()) + comboEst_->currentIndex();
}

void TformGraTabEstCel::SeleccionarEntrada(int k) {
    // This also protects the division below: without statistics NumEntradas is 0 and every k is
    // turned away.
    if (k < 0 || k >= NumEntradas()) return;
    const int s = static_cast<int>(estadisticos_.size());
    // Both combos change silently and comboEstChange then draws once. It also resets the view to
    // absolutes. Entry 9 with 4 statistics gives pair 9 / 4 = 2 and statistic 9 % 4 = 1.
    const QSignalBlocker bloqueoPar(comboVar_);
    const QSignalBlocker bloqueoEstadistico(comboEst_);
    comboVar_->setCurrentIndex(k / s);
    comboEst_->setCurrentIndex(k % s);
    comboEstChange();
}

bool TformGraTabEstCel::VistasEnUso() const { return !btnAbs()->isHidden() && ConPorcentajes(); }

int TformGraTabEstCel::VistaMarcada() const { return static_cast<int>(Vista()); }

// The number is a position in kVistas, while VistaMarcada returns the enumerator's value, so the
// two agree only while the table follows the order of VistaEstCel. Numbers out of range are
// ignored.
void TformGraTabEstCel::MarcarVista(int vista) {
    if (vista >= 0 && vista < static_cast<int>(std::size(kVistas))) VistaClick(kVistas[vista].vista);
}

std::unique_ptr<TformVisPreGraf> TformGraTabEstCel::NuevaVistaPrevia() {
    return std::make_unique<TformVisPreGrafEstCel>(this, *this);
}
