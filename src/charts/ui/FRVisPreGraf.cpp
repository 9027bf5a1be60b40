/*
 * Shows the charts of a window as printed pages, with zoom and scrolling, and prints them with the
 * chosen number per page. Medir reads the page size of the printer, Maquetar fits the page box to
 * the zoom level and derives the scale, Desplazar places the box, and its paint event comes back
 * to PintarPagina. Each step uses the results of the one before, so a change of page size has to
 * start at Medir. While pintando_ is set, page, zoom and layout changes are ignored.
 */
#include "charts/ui/FRVisPreGraf.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "charts/ConfiguracionGrafico.h"
#include "charts/PaginasGraficos.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/MarcoGrafico.h"
#include "output/ui/CajaPagina.h"
#include "output/ui/FRImp.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kAyuda = 82;
constexpr int kPaginaOpciones = 2;
constexpr int kMargenCaja = 5;
constexpr int kSombra = 5;
// The scroll bars run from 0 to 9, and each step moves the page by a tenth of its size.
constexpr int kPosiciones = 9;
constexpr int kPorPagina[] = {1, 2, 4};
constexpr double kParteDePantalla = 0.9;

// Returns a reference, so the options dialog edits the current study in place. With no study open,
// one static object serves every call and keeps its changes while the program runs.
TPropietats& Opciones() {
    static TPropietats sinEstudio;
    return EntradaEstudioActual() ? EstudioActual().Opciones : sinEstudio;
}

}  // namespace

// A bare surface: it only opens the painter and leaves the drawing to the dialog, which holds the
// page, layout and scale.
class CajaGraficos : public QWidget {
public:
    CajaGraficos(TformVisPreGraf* vista, QWidget* padre) : QWidget(padre), vista_(vista) {
        setObjectName(QStringLiteral("paintboxPagina"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        vista_->PintarPagina(pintor);
    }

private:
    TformVisPreGraf* vista_;
};

TformVisPreGraf::TformVisPreGraf(QWidget* owner, MarcoGrafico& ventana)
    : QDialog(owner), ventana_(ventana), zona_(new QWidget(this)), caja_(new CajaGraficos(this, zona_)),
      sombraVert_(new QWidget(zona_)), sombraHori_(new QWidget(zona_)), horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)), numero_(new QLabel(this)),
      imprimir_(new QPushButton(QStringLiteral("Imprimir"), this)) {
    setObjectName(QStringLiteral("formVisPreGraf"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    zona_->setObjectName(QStringLiteral("zonaPagina"));
    // A plain child widget does not paint its palette background unless this is set; the shadows
    // below need it too.
    zona_->setAutoFillBackground(true);
    QPalette gris = zona_->palette();
    gris.setColor(QPalette::Window, Qt::gray);
    zona_->setPalette(gris);
    for (QWidget* s : {sombraVert_, sombraHori_}) {
        QPalette negro = s->palette();
        negro.setColor(QPalette::Window, Qt::black);
        s->setPalette(negro);
        s->setAutoFillBackground(true);
    }
    sombraVert_->setObjectName(QStringLiteral("paintboxSombraVert"));
    sombraHori_->setObjectName(QStringLiteral("paintboxSombraHori"));
    horizontal_->setObjectName(QStringLiteral("scrollbarHor"));
    vertical_->setObjectName(QStringLiteral("scrollbarVer"));
    for (QScrollBar* b : {horizontal_, vertical_}) {
        b->setRange(0, kPosiciones);
        b->setPageStep(1);
        connect(b, &QScrollBar::valueChanged, this, &TformVisPreGraf::Desplazar);
    }

    auto* botones = new QHBoxLayout;
    auto boton = [&](const char* texto, const char* nombre, auto accion) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        // Keeps clicks and Tab from giving a button the keyboard focus, where the arrow keys would
        // walk from button to button.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, accion);
        botones->addWidget(b);
        return b;
    };
    boton("Primera página", "btnPriPag", &TformVisPreGraf::btnPriPagClick);
    boton("Página anterior", "btnPagAnt", &TformVisPreGraf::btnPagAntClick);
    boton("Página siguiente", "btnPagSig", &TformVisPreGraf::btnPagSigClick);
    boton("Última página", "btnUltPag", &TformVisPreGraf::btnUltPagClick);
    boton("Reducir tamaño", "btnRedTam", &TformVisPreGraf::btnRedTamClick);
    boton("Ampliar tamaño", "btnAmpTam", &TformVisPreGraf::btnAmpTamClick);
    constexpr const char* kNombres[] = {"btnImp1Graf", "btnImp2Graf", "btnImp4Graf"};
    constexpr const char* kCaptions[] = {"1 gráfico/página", "2 gráficos/página", "4 gráficos/página"};
    for (int i = 0; i < 3; ++i) {
        // A copy for each turn, so every button keeps its own number after the loop ends.
        const int k = kPorPagina[i];
        porPaginaBotones_[i] = boton(kCaptions[i], kNombres[i], [this, k] { FijarGraficosPorPagina(k); });
    }
    boton("Opciones de estudio", "btnPropEst", &TformVisPreGraf::btnPropEstClick);
    // Kept as a member, unlike the buttons made only through boton, because Medir enables or
    // disables it according to the printer.
    imprimir_->setObjectName(QStringLiteral("btnImprimir"));
    imprimir_->setFocusPolicy(Qt::NoFocus);
    connect(imprimir_, &QPushButton::clicked, this, &TformVisPreGraf::btnImprimirClick);
    botones->addWidget(imprimir_);
    boton("Ayuda", "btnAyuda", [] { MostrarAyuda(kAyuda); });
    numero_->setObjectName(QStringLiteral("panelNumPag"));
    numero_->setProperty("sinTraducir", true);
    botones->addWidget(numero_);

    auto* rejilla = new QGridLayout(this);
    rejilla->setSpacing(0);
    rejilla->addWidget(zona_, 0, 0);
    rejilla->addWidget(vertical_, 0, 1);
    rejilla->addWidget(horizontal_, 1, 0);
    auto* esquina = new QWidget(this);
    esquina->setObjectName(QStringLiteral("panelEsquina"));
    rejilla->addWidget(esquina, 1, 1);
    rejilla->addLayout(botones, 2, 0, 1, 2);
    rejilla->setRowStretch(0, 1);
    rejilla->setColumnStretch(0, 1);

    graficos_ = ventana_.NumEntradas();
    // The preview opens with one chart to a page, so there are as many pages as charts.
    paginas_ = graficos_;
    btnImp2Graf()->setEnabled(graficos_ > 1);
    btnImp4Graf()->setEnabled(graficos_ > 3);
    setWindowTitle(Tr(QStringLiteral("Visualización preliminar de gráficos:")) + QLatin1Char(' ') +
                   QString::fromStdString(ventana_.grafico()->Control().GetTitle(2)));
    setProperty("sinTraducir", true);
    TraducirFormulario(this);
    FijarContextoAyuda(kAyuda);
    // Has to run before Maquetar, which divides by ancho_. The resize event repeats Maquetar when
    // the window takes its size on screen.
    Medir();
    if (QScreen* pantalla = screen()) resize(pantalla->availableGeometry().size() * kParteDePantalla);
    Maquetar();
}

QWidget* TformVisPreGraf::paintboxPagina() const { return caja_; }

// Builds fresh metrics on each call, so a page changed in the options dialog is picked up. Without
// a printer the print button is disabled.
void TformVisPreGraf::Medir() {
    const MetricasPagina metricas;
    imprimir_->setEnabled(metricas.HayImpresora());
    ancho_ = metricas.PageWidth();
    alto_ = metricas.PageHeight();
}

void TformVisPreGraf::Maquetar() {
    // Of the 15 pixels, 5 are the margin before the box, 5 the shadow and 5 remain free: in a zone
    // 815 wide, an 800 box spans 5 to 805 and its shadow ends at 810.
    const QSize disponible = zona_->size() - QSize(15, 15);
    const QSize caja = TamanoCajaPagina(nivel_, disponible, ancho_, alto_);
    caja_->resize(caja);
    const bool desplazable = nivel_ > 0;
    for (QScrollBar* b : {horizontal_, vertical_}) {
        // Without the blocker, resetting a bar would call Desplazar before both bars are at 0; the
        // single call below places the box once.
        const QSignalBlocker bloqueo(b);
        b->setValue(0);
        b->setEnabled(desplazable);
    }
    // Only after enabling, since a disabled widget cannot take the focus.
    if (desplazable) vertical_->setFocus();
    // Box pixels for each unit of the printed page: a 600 pixel box for a page 4800 wide gives
    // 0.125, so position 2400 is drawn at pixel 300.
    escala_ = static_cast<double>(caja.width()) / ancho_;
    Desplazar();
    numero_->setText(QStringLiteral("%1/%2").arg(pagina_).arg(paginas_));
    caja_->update();
}

// Where the page box stands: centred while smaller than the zone, else from
// 5 pixels less a tenth of its size for each scroll position.
void TformVisPreGraf::Desplazar() {
    const QSize disponible = zona_->size() - QSize(15, 15);
    const QSize caja = caja_->size();
    // With 800 free, a 600 box starts at 5 + 100 = 105. A 1600 box at position 3 starts at 5 - 3 *
    // 160 = -475, and at position 9 its last tenth is still in view.
    const auto origen = [](int libre, int tamano, int posicion) {
        return tamano < libre ? kMargenCaja + (libre - tamano) / 2 : kMargenCaja - posicion * (tamano / 10);
    };
    const int x = origen(disponible.width(), caja.width(), horizontal_->value());
    const int y = origen(disponible.height(), caja.height(), vertical_->value());
    caja_->move(x, y);
    // The shadows are separate widgets, so they have to be moved together with the box.
    sombraVert_->setGeometry(x + caja.width(), y + kSombra, kSombra, caja.height());
    sombraHori_->setGeometry(x + kSombra, y + caja.height(), caja.width(), kSombra);
}

// Requests outside 1 to paginas_ are dropped, so going back from the first page or on from the
// last changes nothing. The box size stays the same, so a repaint is enough.
void TformVisPreGraf::IrA(int pagina) {
    if (pintando_ || pagina < 1 || pagina > paginas_ || pagina == pagina_) return;
    pagina_ = pagina;
    numero_->setText(QStringLiteral("%1/%2").arg(pagina_).arg(paginas_));
    caja_->update();
}

void TformVisPreGraf::btnRedTamClick() {
    if (pintando_ || nivel_ == 0) return;
    --nivel_;
    Maquetar();
}

void TformVisPreGraf::btnAmpTamClick() {
    // Levels go from 0 to kNivelesZoom - 1; level 0 is the one without scrolling.
    if (pintando_ || nivel_ + 1 >= kNivelesZoom) return;
    ++nivel_;
    Maquetar();
}

void TformVisPreGraf::FijarGraficosPorPagina(int k) {
    if (pintando_ || k == porPagina_) return;
    porPagina_ = k;
    paginas_ = NumPaginasGraficos(graficos_, k);
    // The same page number would now hold other charts, or might not exist with fewer pages, so
    // the view returns to the first.
    pagina_ = 1;
    numero_->setText(QStringLiteral("%1/%2").arg(pagina_).arg(paginas_));
    caja_->update();
}

void TformVisPreGraf::btnPropEstClick() {
    TFormPropsEst dialogo(this, Opciones(), kPaginaOpciones);
    if (dialogo.exec() != QDialog::Accepted) return;
    // The options may have changed the page, so its size is read before the box and scale are
    // derived from it. Maquetar also repaints the charts.
    Medir();
    Maquetar();
}

void TformVisPreGraf::btnImprimirClick() {
    TformImprimir dialogo(this, pagina_, paginas_, windowTitle());
    if (dialogo.exec() != QDialog::Accepted) return;
    // Asked for only once the pages are accepted; a null device ends the print before the notice
    // appears. The unique_ptr keeps the device alive until the function returns.
    const std::unique_ptr<DispositivoGrafico> dispositivo = DispositivoElegido(windowTitle().toStdString());
    if (!dispositivo) return;
    TformImp aviso(this, windowTitle());
    aviso.show();
    ventana_.ImprimirPaginas(*dispositivo, porPagina_, dialogo.Posiciones(), false);
    aviso.Cerrar();
    raise();
}

// Draws the current page in the box. The layout is calculated in units of the printed page and
// only then reduced by escala_, so the zoom changes the size but not the arrangement. The guard
// stops a nested paint from starting a second pass over the entries.
void TformVisPreGraf::PintarPagina(QPainter& pintor) {
    if (pintando_) return;
    pintando_ = true;
    pintor.fillRect(QRect(QPoint(0, 0), caja_->size()), Qt::white);
    LienzoQt lienzo(&pintor);
    const double s = EscalaPagina(ancho_, alto_);
    // Edges are scaled and cut to whole pixels rather than widths, so two charts sharing an edge
    // still meet: 2405 * 0.125 gives 300 for both.
    const auto escalar = [this](int v) { return static_cast<int>(v * escala_); };
    for (const GraficoEnPagina& g : DisposicionPagina(pagina_, porPagina_, graficos_, ancho_, alto_, s, Opciones())) {
        // The entry is selected first because grafico() is then asked for the chart to draw;
        // painting therefore changes the window's selected entry.
        ventana_.SeleccionarEntrada(g.grafico);
        const RectanguloLienzo r{escalar(g.r.izquierda), escalar(g.r.arriba), escalar(g.r.derecha), escalar(g.r.abajo)};
        PintarGrafico(ventana_.grafico()->Control(), lienzo, r);
    }
    pintando_ = false;
}

// Moves one step, or with extremo to the end that the sign of paso points to: -1 gives 0 and 1
// gives 9. A step past the end is clamped, so 9 + 1 stays at 9. At zoom level 0 the bars are
// disabled and nothing moves.
void TformVisPreGraf::Mover(QScrollBar* barra, int paso, bool extremo) {
    if (!barra->isEnabled()) return;
    const int destino = extremo ? (paso < 0 ? 0 : kPosiciones) : barra->value() + paso;
    barra->setValue(std::clamp(destino, 0, kPosiciones));
}

void TformVisPreGraf::keyPressEvent(QKeyEvent* evento) {
    const bool control = evento->modifiers().testFlag(Qt::ControlModifier);
    switch (evento->key()) {
        case Qt::Key_Home: btnPriPagClick(); break;
        case Qt::Key_End: btnUltPagClick(); break;
        case Qt::Key_PageDown: btnPagSigClick(); break;
        case Qt::Key_PageUp: btnPagAntClick(); break;
        case Qt::Key_Left: Mover(horizontal_, -1, control); break;
        case Qt::Key_Right: Mover(horizontal_, 1, control); break;
        case Qt::Key_Up: Mover(vertical_, -1, control); break;
        case Qt::Key_Down: Mover(vertical_, 1, control); break;
        // Returns before accept() so that QDialog decides about other keys, such as Escape to
        // close.
        default: QDialog::keyPressEvent(evento); return;
    }
    evento->accept();
}

// A new zone size changes the fitted box and the scale, so the whole layout is redone, which also
// takes the scroll bars back to 0.
void TformVisPreGraf::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    Maquetar();
}
