/*
 * Ties a chart window to one table and redraws the chart whenever the entry or the view changes.
 * The list and the view buttons all end in Redibujar, which has the member fill the control
 * through Rellenar and then updates the widget. The row grows in call order: view buttons first,
 * then LlenarLista adds help, a gap and the entry list, and ListaPanel adds a second list after
 * it. The four-view class keeps the current view and turns its button red before each refill.
 */
#include "charts/ui/GraficoDeTabla.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "charts/DibujoGraficoTabla.h"
#include "charts/TChartFXCS.h"
#include "charts/ui/ChartWidget.h"
#include "shell/ShellServices.h"

namespace {

constexpr int kAntesLista = 45;
// The least characters the entry list shows, and each of two lists.
constexpr int kCaracteresLista = 12;
constexpr int kCaracteresListas = 6;
const QColor kRojo(255, 0, 0);

struct DatosVista {
    const char* nombre;
    const char* hint;
    const char* caption;
    VistaTablaGrafico vista;
};

constexpr DatosVista kVistas[] = {
    {"btnAbs", "Absolutos", "A", VistaTablaGrafico::Absolutos},
    {"btnVer", "Porcentajes verticales", "V", VistaTablaGrafico::Verticales},
    {"btnHor", "Porcentajes horizontales", "H", VistaTablaGrafico::Horizontales},
    {"btnTot", "Porcentajes totales", "T", VistaTablaGrafico::Totales},
};

// The text colour is set for both palette roles, since a style may paint the closed box with one
// and the open list with the other. The size policy ties the width to caracteres, so one long
// entry cannot stretch the button row.
QComboBox* Lista(QWidget* padre, const char* nombre, int caracteres) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(false);
    c->setProperty("sinTraducir", true);
    QPalette azul = c->palette();
    azul.setColor(QPalette::Text, QColor(0, 0, 128));
    azul.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    c->setPalette(azul);
    c->setMinimumContentsLength(caracteres);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

}  // namespace

GraficoDeTabla::GraficoDeTabla(TResultadoVentana& tabla, const char* nombre, int ayuda, QWidget* parent)
    : MarcoGrafico(nombre, ayuda, parent), tabla_(tabla) {
    // Paired with Soltar in the destructor. Base destructors run last, so the table is still held
    // while a member's own destructor runs.
    tabla_.Retener();
    // Only created here: it joins the row in LlenarLista, after whatever buttons the member has
    // added by then.
    comboVar_ = Lista(panelBotones(), "comboVar", kCaracteresLista);
}

GraficoDeTabla::~GraficoDeTabla() { tabla_.Soltar(); }

// The caption colour is the only record of the state, so this works only while MarcarVistas paints
// with the same kRojo.
bool GraficoDeTabla::BotonActivo(const QPushButton* boton) {
    return boton->palette().color(QPalette::ButtonText) == kRojo;
}

QPushButton* GraficoDeTabla::BotonVista(const char* nombre, const char* hint, const char* caption) {
    QPushButton* b = BotonPanel(nombre, hint, caption);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // Width follows the height, so one-letter captions give equal buttons: a hint 24 pixels high
    // makes a button 48 wide.
    b->setFixedWidth(b->sizeHint().height() * 2);
    return b;
}

// With an activo that is null or not among botones, every caption turns black.
void GraficoDeTabla::MarcarVistas(const std::vector<QPushButton*>& botones, const QPushButton* activo) {
    for (QPushButton* b : botones) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, b == activo ? kRojo : QColor(0, 0, 0));
        b->setPalette(p);
    }
}

QComboBox* GraficoDeTabla::ListaPanel(const char* nombre) {
    // Two lists now share the row, so the first gives up half of its minimum, 12 characters down
    // to 6. Call this after LlenarLista, or the new list lands before the entries.
    comboVar_->setMinimumContentsLength(kCaracteresListas);
    QComboBox* c = Lista(panelBotones(), nombre, kCaracteresListas);
    FilaBotones()->addWidget(c, 1);
    return c;
}

void GraficoDeTabla::LlenarLista(const std::vector<std::string>& entradas) {
    FilaBotones()->addWidget(btnAyuda());
    FilaBotones()->addSpacing(kAntesLista);
    FilaBotones()->addWidget(comboVar_, 1);
    for (const std::string& e : entradas) comboVar_->addItem(QString::fromStdString(e));
    if (!entradas.empty()) comboVar_->setCurrentIndex(0);
    // Connected last, so that filling the list and choosing the first entry draw nothing.
    connect(comboVar_, &QComboBox::currentIndexChanged, this, [this] { comboVarChange(); });
}

void GraficoDeTabla::comboVarChange() { Redibujar(true, false); }

void GraficoDeTabla::Redibujar(bool arriba, bool izquierdo) {
    // An empty list has index -1, and then Rellenar would have no entry to show.
    if (comboVar_->currentIndex() < 0) return;
    Rellenar(arriba, izquierdo);
    grafico()->Actualizar();
}

TChartFXCS& GraficoDeTabla::Control() const { return grafico()->Control(); }

int GraficoDeTabla::NumEntradas() const { return comboVar_->count(); }
int GraficoDeTabla::EntradaSeleccionada() const { return comboVar_->currentIndex(); }

// The index signal stays silent when k is already current, so it is blocked and the change is run
// by hand: the chart is redrawn exactly once in either case. With 5 entries, 0 to 4 are accepted
// and anything else is ignored, including the -1 an empty list reports as its selection.
void GraficoDeTabla::SeleccionarEntrada(int k) {
    if (k < 0 || k >= NumEntradas()) return;
    const QSignalBlocker bloqueo(comboVar_);
    comboVar_->setCurrentIndex(k);
    comboVarChange();
}

std::string GraficoDeTabla::TituloFuente() const { return tabla_.TituloResultado(); }

GraficoCuatroVistas::GraficoCuatroVistas(TResultadoVentana& tabla, const char* nombre, int ayuda, bool marcarAbsolutos,
                                         QWidget* parent)
    : GraficoDeTabla(tabla, nombre, ayuda, parent), marcarAbsolutos_(marcarAbsolutos) {
    // The buttons are stored in table order, and Marcar and the btnAbs to btnTot getters index
    // them by position. The order of kVistas must therefore match the values of VistaTablaGrafico.
    for (const DatosVista& v : kVistas) {
        QPushButton* b = BotonVista(v.nombre, v.hint, v.caption);
        const VistaTablaGrafico vista = v.vista;
        connect(b, &QPushButton::clicked, this, [this, vista] { VistaClick(vista); });
        vistas_.push_back(b);
    }
}

void GraficoCuatroVistas::Marcar(VistaTablaGrafico vista) {
    vista_ = vista;
    MarcarVistas(vistas_, vistas_[static_cast<std::size_t>(vista)]);
    if (marcarAbsolutos_) FijarVistaEstadistico(Control(), vista == VistaTablaGrafico::Absolutos);
}

void GraficoCuatroVistas::VistaClick(VistaTablaGrafico vista) {
    // A refused view leaves the former button red and the chart untouched.
    if (!AdmiteVista(vista)) return;
    // Marked before the refill, so that a Rellenar that reads Vista() already finds the new view.
    Marcar(vista);
    Redibujar(false, true);
}
