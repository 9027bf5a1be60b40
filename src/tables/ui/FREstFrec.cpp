/*
 * Shows nine toggle buttons for the figures in a frequency table's cells and passes the choice to
 * the table window. eleccion_ holds the truth: clicks, Alt keys and loaded files change it first,
 * and MostrarEleccion then sets the buttons from it. The window rebuilds its grid on acceptance if
 * the choice or the significance tests changed, and on cancelling if the tests did. A button, its
 * caption, its grid place and its statistic share one index across the tables, so they must be
 * reordered together.
 */
#include "tables/ui/FREstFrec.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "macros/PasosDialogo.h"
#include "macros/RegistroDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "tables/ui/BotonesInformacion.h"

namespace {

constexpr const char* kPalabraEstadisticosFrecuencia = "estfrec";

// In the canonical order of kEstadisticosFrecuencia.
struct BotonEstadistico {
    const char* nombre;
    const char* texto;
    const char* ayuda;
    int tecla;
};
constexpr std::array<BotonEstadistico, kEstadisticosFrecuencia.size()> kBotones = {{
    {"btnFrec", "&Abs", "Absolutos", Qt::Key_A},
    {"btnPorVer", "&Ver", "% Verticales", Qt::Key_V},
    {"btnPorHor", "&Hor", "% Horizontales", Qt::Key_H},
    {"btnPorTot", "&Tot", "% Totales", Qt::Key_T},
    {"btnIndJhi", "&X²", "Indicativo X²", Qt::Key_X},
    {"btnFrecEsp", "&Fe", "Frecuencias esperadas", Qt::Key_F},
    {"btnResid", "&R", "Residuos", Qt::Key_R},
    {"btnResNor", "R&N", "Residuos normalizados", Qt::Key_N},
    {"btnResCor", "R&C", "Residuos corregidos", Qt::Key_C},
}};
// Where each button stands: the counts and percentages, then the chi-square figures.
constexpr std::array<int, kEstadisticosFrecuencia.size()> kFila = {0, 0, 0, 0, 1, 1, 1, 1, 1};
constexpr std::array<int, kEstadisticosFrecuencia.size()> kColumna = {0, 1, 2, 3, 0, 1, 2, 3, 4};

QPushButton* NuevoBoton(QWidget* padre, const char* texto, const char* nombre) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(texto)), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

}  // namespace

// The window is kept by reference, so it must outlive the dialog; the choice starts from its three
// current values.
TFormEstFrec::TFormEstFrec(QWidget* owner, VentanaEstadisticosFrecuencia& ventana)
    : QDialog(owner), ventana_(ventana),
      eleccion_(ventana.EstadisticosCelda(), ventana.EstadisticosRecordados(), ventana.CombinarEstadisticos()) {
    setObjectName(QStringLiteral("TFormEstFrec"));
    setWindowTitle(Tr(QString::fromUtf8(kTituloEstadisticosFrecuencia)));
    grupo_ = new QButtonGroup(this);
    auto* rejilla = new QGridLayout;
    for (std::size_t i = 0; i < kBotones.size(); ++i) {
        QPushButton* b = NuevoBoton(this, kBotones[i].texto, kBotones[i].nombre);
        b->setToolTip(Tr(QString::fromUtf8(kBotones[i].ayuda)));
        b->setCheckable(true);
        b->setFlat(true);
        // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter on
        // a focused statistic would press it.
        b->setAutoDefault(false);
        rejilla->addWidget(b, kFila[i], kColumna[i]);
        // clicked, unlike toggled, is not emitted by setChecked, so MostrarEleccion can set the
        // buttons without coming back here.
        connect(b, &QPushButton::clicked, this, [this, i] { BotonClick(i); });
        botones_[i] = b;
    }
    checkComb_ = new QCheckBox(Tr(QStringLiteral("Co&mbinar")), this);
    checkComb_->setObjectName(QStringLiteral("CheckComb"));
    marcas_ = NuevoBoton(this, "&Pruebas significación", "btnMarcas");
    const FilaBotonesInformacion botones = NuevaFilaBotonesInformacion(
        this, kTituloGuardarInformacion, [this](const std::string& f) { eleccion_.Guardar(f); },
        [this](const std::string& f) { AbrirInformacion(f); });
    botones.guardar->setToolTip(Tr(QStringLiteral("Guardar definición de Estadísticos")));
    connect(checkComb_, &QCheckBox::clicked, this, &TFormEstFrec::CheckCombClick);
    connect(marcas_, &QPushButton::clicked, this, &TFormEstFrec::btnMarcasClick);
    connect(botones.aceptar, &QPushButton::clicked, this, &TFormEstFrec::btnAceptarClick);
    connect(botones.cancelar, &QPushButton::clicked, this, &TFormEstFrec::btnCancelarClick);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(checkComb_);
    opciones->addStretch();
    opciones->addWidget(marcas_);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(rejilla);
    capas->addLayout(opciones);
    capas->addLayout(botones.fila);
    // Has to come after the children are made, since findChildren sees just those that exist. Keys
    // go to the focused child before the dialog.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    MostrarEleccion();
}

// Returns null when no statistic has exactly this bit.
QPushButton* TFormEstFrec::Boton(std::uint16_t bit) const {
    for (std::size_t i = 0; i < kEstadisticosFrecuencia.size(); ++i)
        if (kEstadisticosFrecuencia[i].bit == bit) return botones_[i];
    return nullptr;
}

void TFormEstFrec::MostrarEleccion() {
    checkComb_->setChecked(eleccion_.Combinar());
    // An exclusive group refuses to release its checked button, so exclusivity is lifted and the
    // buttons are taken out before their states are set. It returns at the end, and only when not
    // combining; restoring it earlier could leave a stale button down.
    grupo_->setExclusive(false);
    for (QPushButton* b : botones_) grupo_->removeButton(b);
    for (std::size_t i = 0; i < botones_.size(); ++i) {
        botones_[i]->setChecked(eleccion_.Activo(kEstadisticosFrecuencia[i].bit));
        if (!eleccion_.Combinar()) grupo_->addButton(botones_[i]);
    }
    grupo_->setExclusive(!eleccion_.Combinar());
}

void TFormEstFrec::BotonClick(std::size_t i) {
    // Qt has already flipped the button when clicked arrives, so isChecked is the new state. All
    // buttons are then redisplayed, because the choice and not the button decides what ends up
    // down.
    eleccion_.Pulsar(kEstadisticosFrecuencia[i].bit, botones_[i]->isChecked());
    MostrarEleccion();
}

void TFormEstFrec::CheckCombClick() {
    eleccion_.MarcarCombinar(checkComb_->isChecked());
    MostrarEleccion();
}

void TFormEstFrec::btnMarcasClick() {
    // Stays set once a call reports a change, so a later call without one does not cancel the
    // pending rebuild.
    if (ventana_.PruebasSignificacion()) pruebasCambiadas_ = true;
}

void TFormEstFrec::btnAceptarClick() {
    // The step is recorded before Aceptar acts on the choice, so its text is the choice as the
    // dialog showed it.
    GrabarPasoDialogo(eleccion_.Texto(), kPalabraEstadisticosFrecuencia);
    eleccion_.Aceptar();
    checkComb_->setChecked(eleccion_.Combinar());
    if (eleccion_.Cambiado() || pruebasCambiadas_) {
        ventana_.FijarEstadisticosCelda(eleccion_.Conjunto(), eleccion_.Recordado(), eleccion_.Combinar());
        ventana_.ReconstruirRejilla();
    }
    accept();
}

void TFormEstFrec::btnCancelarClick() {
    // The choice is dropped, but changes to the tests are not undone here, so the grid is built
    // again to follow them.
    if (pruebasCambiadas_) ventana_.ReconstruirRejilla();
    reject();
}

bool TFormEstFrec::AbrirInformacion(const std::string& fichero) {
    if (!eleccion_.Leer(fichero)) return false;
    MostrarEleccion();
    return true;
}

bool TFormEstFrec::TeclaEstadistico(const QKeyEvent& tecla) {
    if (!(tecla.modifiers() & Qt::AltModifier)) return false;
    for (std::size_t i = 0; i < kBotones.size(); ++i) {
        if (tecla.key() != kBotones[i].tecla) continue;
        // Down ones stay down while one alone is shown.
        if (botones_[i]->isChecked() && !eleccion_.Combinar()) return true;
        // Flipped first, as a real click would do, because BotonClick reads the new state. While
        // combining, Alt+X on a pressed X² releases it; when not combining, a pressed one has
        // already returned above.
        botones_[i]->setChecked(!botones_[i]->isChecked());
        BotonClick(i);
        return true;
    }
    return false;
}

// Alt + a statistic's key belongs to its button, before the captions'
// shortcuts ("&Aceptar" and "&Abs" share the A).
bool TFormEstFrec::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (evento->type() == QEvent::ShortcutOverride) {
            if ((tecla->modifiers() & Qt::AltModifier) &&
                std::any_of(kBotones.begin(), kBotones.end(), [&](const BotonEstadistico& b) { return b.tecla == tecla->key(); })) {
                // Accepting the override makes Qt skip shortcut matching and send the key as a
                // normal KeyPress, which the branch below handles.
                tecla->accept();
                return true;
            }
        } else if (TeclaEstadistico(*tecla)) {
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// For keys that reach the dialog itself; the filter sits on its children.
void TFormEstFrec::keyPressEvent(QKeyEvent* evento) {
    if (!TeclaEstadistico(*evento)) QDialog::keyPressEvent(evento);
}

namespace {

// A recorded step replays on the last table window, the one the macro's
// previous step made; none without a table window that shows statistics.
std::unique_ptr<TFormEstFrec> SobreUltimaTabla(const ContextoDialogo&) {
    auto* principal = qobject_cast<TFormPrinc*>(PropietarioReproduccion());
    QMdiSubWindow* marco = principal ? principal->UltimaVentanaTabla() : nullptr;
    // dynamic_cast looks for the interface on the actual window object and gives null for a window
    // that lacks it, which ends the replay of this step without a dialog.
    auto* ventana = marco ? dynamic_cast<VentanaEstadisticosFrecuencia*>(marco->widget()) : nullptr;
    if (!ventana) return nullptr;
    return std::make_unique<TFormEstFrec>(principal, *ventana);
}

const RegistroDialogoMacro kMacro({.cabecera = kCabeceraEstadisticosFrecuencia,
                                   .palabra = kPalabraEstadisticosFrecuencia,
                                   .crear = Reproducible<TFormEstFrec>({.crear = SobreUltimaTabla})});

}  // namespace
