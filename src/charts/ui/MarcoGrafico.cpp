/*
 * Builds the window around one chart widget: the button row, the fonts menu and the geometry that
 * stacks them. The geometry is never set straight from a resize or show event; both only start a
 * zero-delay timer, whose timeout runs Disponer. The buttons call the frame's own output methods,
 * while what the chart shows and how its entries are chosen comes from the virtual methods a
 * member overrides. When the window sits in an MDI subwindow, showing it also hooks the
 * subwindow's state changes, which drive the help context.
 */
#include "charts/ui/MarcoGrafico.h"

#include <algorithm>
#include <memory>

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "model/Misc.h"
#include "output/office/SesionesOffice.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"

namespace {

struct ElementoFuente {
    const char* nombre;
    const char* caption;
    // The number passed on to FuenteElemento. It is stored because menu order differs from element
    // order (7 stands before 6); -1 marks an item that does nothing but close the menu.
    int elemento;
};

// The menu's items in order; a null name stands for a separator.
constexpr ElementoFuente kElementos[] = {
    {"omTitIzq", "Título &izquierda", 0},   {"omTitDer", "Título &derecha", 1},
    {"omTitArr", "Título &arriba", 2},      {"omTitAba", "Título a&bajo", 3},
    {nullptr, nullptr, -1},                 {"omLeyX", "Leyenda &X", 4},
    {"omLeyY", "Leyenda &Y", 5},            {"omCuaLey", "Cuadro de &leyendas", 7},
    {"omConLey", "C&onstantes de leyendas", 6}, {"omValores", "&Valores", 8},
    {nullptr, nullptr, -1},                 {"omCancelar", "&Cancelar", -1},
};

// MarcarBoton writes this colour and BotonMarcado compares with it, so the two must go on sharing
// it.
const QColor kRojo(255, 0, 0);
constexpr int kAnchoPicture = 800;
constexpr int kAltoPicture = 600;

// Unlike BotonPanel, this leaves the button outside the row; the caller adds it.
QToolButton* Conmutador(QWidget* padre, const char* nombre, const char* hint, const char* caption) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCheckable(true);
    b->setText(Tr(QString::fromUtf8(caption)));
    b->setToolTip(Tr(QString::fromUtf8(hint)));
    return b;
}

}  // namespace

MarcoGrafico::MarcoGrafico(const char* nombre, int ayuda, QWidget* parent) : QWidget(parent), ayuda_(ayuda) {
    setObjectName(QString::fromLatin1(nombre));
    grafico_ = new ChartWidget(this);
    grafico_->setObjectName(QStringLiteral("grafico"));
    panelBotones_ = new QWidget(this);
    panelBotones_->setObjectName(QStringLiteral("panelBotones"));
    fila_ = new QHBoxLayout(panelBotones_);
    fila_->setContentsMargins(2, 2, 10, 2);

    // The order of the BotonPanel calls from here on is the order of the buttons in the row.
    connect(BotonPanel("btnVisPre", "Vista previa e imprimir", "Vista previa"), &QPushButton::clicked, this,
            &MarcoGrafico::VistaPrevia);
    connect(BotonPanel("btnImprimir", "Imprimir", "Imprimir"), &QPushButton::clicked, this,
            &MarcoGrafico::btnImprimirClick);
    btnPalCol_ = Conmutador(panelBotones_, "btnPalCol", "Mostrar/ocultar paleta de colores", "Colores");
    btnPalPat_ = Conmutador(panelBotones_, "btnPalPat", "Mostrar/ocultar paleta de patrones", "Tramas");
    fila_->addWidget(btnPalCol_);
    fila_->addWidget(btnPalPat_);
    // Connected to toggled and not to clicked, so the palette bar also follows a change of the
    // checked state made from code.
    connect(btnPalCol_, &QToolButton::toggled, this, [this](bool d) { grafico_->SetPaletteBar(d); });
    connect(btnPalPat_, &QToolButton::toggled, this, [this](bool d) { grafico_->SetPatternBar(d); });
    connect(BotonPanel("btnFuentes", "Fuentes del gráfico", "Fuentes"), &QPushButton::clicked, this,
            &MarcoGrafico::btnFuentesClick);
    connect(BotonPanel("btnInsGra", "Insertar Gráfico en la página de resultados", "Resultados"),
            &QPushButton::clicked, this, &MarcoGrafico::btnInsGraClick);
    bool antigua = false;
    const bool office = HayOfficeInstalado(antigua);
    const struct {
        const char* nombre;
        const char* hint;
        const char* caption;
        AplicacionOffice aplicacion;
    } kOffice[] = {{"btnExcel", "Pasar a Excel", "Excel", AplicacionOffice::Excel},
                   {"btnWord", "Pasar a Word", "Word", AplicacionOffice::Word},
                   {"btnPPT", "Pasar a PowerPoint", "PowerPoint", AplicacionOffice::PowerPoint}};
    for (const auto& o : kOffice) {
        QPushButton* b = BotonPanel(o.nombre, o.hint, o.caption);
        // Without Office the three buttons still exist under their names but stay hidden, and a
        // hidden button takes no room in the row.
        b->setVisible(office);
        const int aplicacion = static_cast<int>(o.aplicacion);
        connect(b, &QPushButton::clicked, this, [this, aplicacion] { btnOfficeClick(aplicacion); });
    }
    // Made by hand because BotonPanel would append it at once. It has to come after the member's
    // own buttons, so the member puts it in the row later, as GraficoDeTabla does in LlenarLista.
    btnAyuda_ = new QPushButton(Tr(QStringLiteral("Ayuda")), panelBotones_);
    btnAyuda_->setObjectName(QStringLiteral("btnAyuda"));
    btnAyuda_->setToolTip(Tr(QStringLiteral("Ayuda")));
    connect(btnAyuda_, &QPushButton::clicked, this, &MarcoGrafico::btnAyudaClick);

    popupmenu_ = new QMenu(this);
    popupmenu_->setObjectName(QStringLiteral("popupmenu"));
    for (const ElementoFuente& e : kElementos) {
        if (!e.nombre) {
            popupmenu_->addSeparator();
            continue;
        }
        QAction* a = popupmenu_->addAction(Tr(QString::fromUtf8(e.caption)));
        a->setObjectName(QString::fromLatin1(e.nombre));
        const int elemento = e.elemento;
        // The lambda keeps its own copy of the number, as e is gone when the loop ends.
        if (elemento >= 0) connect(a, &QAction::triggered, this, [this, elemento] { FuenteElemento(elemento); });
    }

    disposicion_.setSingleShot(true);
    disposicion_.setInterval(0);
    connect(&disposicion_, &QTimer::timeout, this, &MarcoGrafico::Disponer);
    resize(1100, 600);
}

MarcoGrafico::~MarcoGrafico() = default;

// With no caption the hint serves as the button's text too. The button goes to the end of the row,
// so the time of the call decides its place.
QPushButton* MarcoGrafico::BotonPanel(const char* nombre, const char* hint, const char* caption) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(caption ? caption : hint)), panelBotones_);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(Tr(QString::fromUtf8(hint)));
    fila_->addWidget(b);
    return b;
}

// Bold in both states, so that switching the mark changes the colour and not the width of the
// text.
void MarcoGrafico::MarcarBoton(QPushButton* b, bool activo) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, activo ? kRojo : QColor(0, 0, 0));
    b->setPalette(p);
}

bool MarcoGrafico::BotonMarcado(const QPushButton* b) { return b->palette().color(QPalette::ButtonText) == kRojo; }

// The first panel added stands lowest, right above the buttons, and later ones pile up over it.
// Adding one, or showing or hiding it afterwards, moves nothing until a layout is asked for
// through PedirDisposicion.
void MarcoGrafico::AnadirPanelInferior(QWidget* panel) {
    panel->setParent(this);
    panelesInferiores_.push_back(panel);
}

QString MarcoGrafico::TituloVentana() const {
    return Tr(QStringLiteral("Gráfico")) + QLatin1Char(' ') + QString::fromStdString(TituloFuente());
}

// Starting a timer that already runs restarts it, so ten resize events handled in one go end in a
// single Disponer.
void MarcoGrafico::PedirDisposicion() { disposicion_.start(); }

// The buttons at the bottom, the member's panels above them, the chart in the rest.
void MarcoGrafico::Disponer() {
    ++disposiciones_;
    // The bottom edge still free, moved up as each strip is placed. With a height of 600, buttons
    // of 40 and one panel of 60, the buttons start at 560, the panel at 500, and the chart takes 0
    // to 500.
    int abajo = height();
    const int altoBotones = panelBotones_->sizeHint().height();
    abajo -= altoBotones;
    panelBotones_->setGeometry(0, abajo, width(), altoBotones);
    for (QWidget* p : panelesInferiores_) {
        // isHidden tells only of a panel hidden on purpose; isVisible would also be false for
        // panels of a window not yet on screen and would leave them out.
        if (p->isHidden()) continue;
        const int alto = p->sizeHint().height();
        abajo -= alto;
        p->setGeometry(0, abajo, width(), alto);
    }
    // In a window lower than its strips abajo turns negative, and the chart gets height 0 instead.
    grafico_->setGeometry(0, 0, width(), std::max(abajo, 0));
}

void MarcoGrafico::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    PedirDisposicion();
}

bool MarcoGrafico::event(QEvent* evento) {
    switch (evento->type()) {
        case QEvent::Show:
            // Any other subwindow of the area that is maximized goes back to normal size first.
            // Outside an MDI area this whole part is skipped and the help context is never
            // switched.
            if (auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget())) {
                if (QMdiArea* area = ventana->mdiArea())
                    for (QMdiSubWindow* otra : area->subWindowList())
                        if (otra != ventana && otra->isMaximized()) otra->showNormal();
                // A window can be shown many times; the unique connection keeps CambioEstado from
                // running once per showing. Qt supports this for member function slots, not for
                // lambdas.
                connect(ventana, &QMdiSubWindow::windowStateChanged, this, &MarcoGrafico::CambioEstado,
                        Qt::UniqueConnection);
            }
            // The buttons keep their captions whole in every language.
            setMinimumWidth(panelBotones_->minimumSizeHint().width());
            PedirDisposicion();
            break;
        default: break;
    }
    return QWidget::event(evento);
}

// The signal also comes for minimizing and maximizing. Only a change of the active flag counts:
// maximizing a window that stays active has it both before and after, so the context is left
// alone.
void MarcoGrafico::CambioEstado(Qt::WindowStates antes, Qt::WindowStates ahora) {
    const bool activa = ahora.testFlag(Qt::WindowActive);
    if (activa != antes.testFlag(Qt::WindowActive)) FijarContextoAyuda(activa ? ayuda_ : 0);
}

void MarcoGrafico::btnImprimirClick() { ImprimirGrafico(grafico_->Control(), grafico_->Control().GetTitle(2)); }

// popup returns at once; the choice arrives later through each action's triggered signal.
void MarcoGrafico::btnFuentesClick() { popupmenu_->popup(QCursor::pos()); }

void MarcoGrafico::FuenteElemento(int elemento) { grafico_->SendCommand(kComandoFuente, elemento); }

// Each side is raised on its own to at least half the picture size, 400 by 300: a chart shown at
// 300 by 500 is written at 400 by 500.
std::string MarcoGrafico::PngGrafico() const {
    const QSize tamano = grafico_->TamanoGrafico();
    return grafico_->ImagenPng(std::max(tamano.width(), kAnchoPicture / 2), std::max(tamano.height(), kAltoPicture / 2));
}

void MarcoGrafico::btnAyudaClick() { MostrarAyuda(ayuda_); }

