/*
 * Shows a print copy of a text grid page by page, in a white box inside a scroll area. Preparar
 * makes the copy from the grid, the request and the study's options; Maquetar sizes the box for
 * the zoom level and derives the drawing scale. The box's paint event calls PintarPagina, where
 * the copy lays out and draws the current page, and only then is the page total known. Paging and
 * zooming therefore just change state and ask for a repaint. Printing hands the same copy, with
 * the chosen pages, to the program's print queue.
 */
#include "output/ui/FRVisPreGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "output/ui/CajaPagina.h"
#include "output/ui/FRImp.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kPaginaOpciones = 2;
constexpr int kMargenCaja = 5;
constexpr const char* kVistaPrevia = "Vista previa";
constexpr const char* kTextoCortado =
    "Hay información que no se verá completamente al imprimir.\nCambie algunos de los parámetros de impresión como\n"
    "márgenes o tamaño de la fuente.";

// Gives a reference, so the options dialog edits the open study's own options. With no study open,
// one static set serves all previews and keeps its edits until the program ends.
TPropietats& Opciones() {
    static TPropietats sinEstudio;
    return EntradaEstudioActual() ? EstudioActual().Opciones : sinEstudio;
}

}  // namespace

// Holds no page state: each paint goes back to the dialog. It starts without a parent because the
// scroll area's setWidget takes ownership of it.
class TCajaPagina : public QWidget {
public:
    explicit TCajaPagina(TformVisPreGrid* vista) : QWidget(nullptr), vista_(vista) {
        setObjectName(QStringLiteral("paintboxPagina"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        vista_->PintarPagina(pintor);
    }

private:
    TformVisPreGrid* vista_;
};

TformVisPreGrid::TformVisPreGrid(QWidget* owner, const RejillaTexto& rejilla, const PeticionImpresion& peticion)
    : QDialog(owner), rejilla_(rejilla), peticion_(peticion), metricas_(std::make_unique<MetricasPagina>()),
      area_(new QScrollArea(this)), caja_(new TCajaPagina(this)), numero_(new QLabel(this)),
      imprimir_(new QPushButton(QStringLiteral("Imprimir"), this)) {
    setObjectName(QStringLiteral("formVisPreGrid"));
    setProperty("sinTraducir", true);
    // Only the word "Imprimir" goes through Tr; the rest is the print's own title, hence the
    // property above that marks the finished text as not to be translated.
    setWindowTitle(Tr(QStringLiteral("Imprimir")) + QLatin1Char(' ') + QString::fromStdString(peticion.titulo));
    peticion_.altoFila = 1;
    peticion_.tituloTrabajo = peticion_.titulo;
    area_->setWidget(caja_);
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    auto* botones = new QHBoxLayout;
    auto boton = [&](const char* texto, const char* nombre, void (TformVisPreGrid::*accion)()) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromUtf8(nombre));
        // Without a focus policy, clicking a button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, accion);
        botones->addWidget(b);
        return b;
    };
    boton("Primera página", "btnPriPag", &TformVisPreGrid::btnPriPagClick);
    boton("Página anterior", "btnPagAnt", &TformVisPreGrid::btnPagAntClick);
    boton("Página siguiente", "btnPagSig", &TformVisPreGrid::btnPagSigClick);
    boton("Última página", "btnUltPag", &TformVisPreGrid::btnUltPagClick);
    boton("Reducir tamaño", "btnRedTam", &TformVisPreGrid::btnRedTamClick);
    boton("Ampliar tamaño", "btnAmpTam", &TformVisPreGrid::btnAmpTamClick);
    boton("Opciones de estudio", "btnPropEst", &TformVisPreGrid::btnPropEstClick);
    imprimir_->setObjectName(QStringLiteral("btnImprimir"));
    imprimir_->setFocusPolicy(Qt::NoFocus);
    connect(imprimir_, &QPushButton::clicked, this, &TformVisPreGrid::btnImprimirClick);
    botones->addWidget(imprimir_);
    numero_->setObjectName(QStringLiteral("panelNumPag"));
    numero_->setProperty("sinTraducir", true);
    botones->addWidget(numero_);
    boton("&Cerrar", "BitBtnCerrar", &QDialog::accept);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(area_, 1);
    columna->addLayout(botones);
    // Lack of a printer bars only printing; paging, zoom and options stay enabled.
    imprimir_->setEnabled(metricas_->HayImpresora());
    if (QScreen* pantalla = screen()) resize(pantalla->availableGeometry().size() * 0.9);
    Preparar();
    TraducirFormulario(this);
    // Gives zoom_ its first value. The viewport may not have its final size yet, so resizeEvent
    // repeats the layout when it does.
    Maquetar();
    // Reads "1/0" until the first paint has counted the pages.
    Numero();
}

TformVisPreGrid::~TformVisPreGrid() = default;

// Defined here because TCajaPagina is only declared in the header, where its pointer could not
// convert to QWidget*.
QWidget* TformVisPreGrid::paintboxPagina() const { return caja_; }

// Makes a new copy and forgets the warnings given for the old one, so changed options can warn
// again. Pages count from 1, so 0 in avisada_ matches none of them.
void TformVisPreGrid::Preparar() {
    grid_ = PrepararCopia(rejilla_, peticion_, Opciones());
    avisadaPequena_ = false;
    avisada_ = 0;
}

void TformVisPreGrid::AsignarTituloImpresion(const QString& texto) { grid_->sTitImp = texto.toStdString(); }

void TformVisPreGrid::Maquetar() {
    const QSize disponible = area_->viewport()->size() - QSize(15, 15);
    const double ancho = metricas_->PageWidth();
    const double alto = metricas_->PageHeight();
    const QSize caja = TamanoCajaPagina(nivel_, disponible, ancho, alto);
    const int w = caja.width();
    caja_->setFixedSize(caja);
    area_->horizontalScrollBar()->setValue(0);
    area_->verticalScrollBar()->setValue(0);
    // The scale comes from the box's real width after rounding to pixels: a box 620 wide for a
    // page 2480 wide gives 0.25.
    zoom_ = w / ancho;
    caja_->update();
}

void TformVisPreGrid::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    Maquetar();
}

void TformVisPreGrid::PintarPagina(QPainter& pintor) {
    // Stops a paint that arrives while the copy is still drawing; IrA checks the same flag so that
    // the page cannot change halfway.
    if (pintando_) return;
    pintando_ = true;
    pintor.fillRect(QRect(QPoint(0, 0), caja_->size()), Qt::white);
    LienzoQt lienzo(&pintor);
    // pagina_ counts from 1 and Imprimir from 0, so page 3 is asked for as 2.
    const EstadoPaginacion estado = grid_->Imprimir(*metricas_, &lienzo, false, zoom_, pagina_ - 1);
    paginas_ = grid_->TotalPaginas();
    pintando_ = false;
    Numero();
    // avisada_ remembers just the last page warned about. If pages 2 and 3 both cut text, going 2,
    // 3, 2 warns three times; if only page 2 does, it warns once. The layout failure warns once
    // per copy.
    const bool cortado = estado == EstadoPaginacion::Bien && grid_->fCortTexto() && avisada_ != pagina_;
    const bool pequena = estado != EstadoPaginacion::Bien && !avisadaPequena_;
    if ((pequena || cortado) && !avisoPendiente_) {
        avisoPendiente_ = true;
        if (cortado) avisada_ = pagina_;
        if (pequena) avisadaPequena_ = true;
        // The message waits for the event loop, because a box opened inside a paint event would
        // bring new paints while this painter is active. avisoPendiente_ holds back further
        // warnings until the message returns, and having this as context drops the call if the
        // dialog is destroyed first.
        QTimer::singleShot(0, this, [this, estado] {
            if (estado != EstadoPaginacion::Bien)
                MostrarMensaje(MensajePaginacion(estado), windowTitle().toStdString());
            else
                MostrarMensaje(kTextoCortado, kVistaPrevia);
            avisoPendiente_ = false;
        });
    }
}

void TformVisPreGrid::Numero() { numero_->setText(QStringLiteral("%1/%2").arg(pagina_).arg(paginas_)); }

void TformVisPreGrid::IrA(int pagina) {
    if (pintando_) return;
    // Before the first paint paginas_ is 0, and std::clamp needs an upper bound not below the
    // lower one, so the range is then 1 to 1. On page 3 of 3, "next" asks for 4, gets 3 and does
    // nothing.
    pagina = std::clamp(pagina, 1, std::max(1, paginas_));
    if (pagina == pagina_) return;
    pagina_ = pagina;
    Numero();
    caja_->update();
}

void TformVisPreGrid::btnAmpTamClick() {
    // Keeps nivel_ between 0 and 8, the levels TamanoCajaPagina is asked for.
    if (nivel_ + 1 >= kNivelesZoom) return;
    ++nivel_;
    Maquetar();
}

void TformVisPreGrid::btnRedTamClick() {
    if (nivel_ == 0) return;
    --nivel_;
    Maquetar();
}

void TformVisPreGrid::btnPropEstClick() {
    TFormPropsEst dialogo(this, Opciones(), kPaginaOpciones);
    if (dialogo.exec() != QDialog::Accepted) return;
    auto nuevas = std::make_unique<MetricasPagina>();
    // The old measures stay when the new ones find no printer.
    if (nuevas->HayImpresora()) metricas_ = std::move(nuevas);
    // Preparar replaces grid_, and with it a title set through AsignarTituloImpresion, so the
    // title is carried across by hand.
    const std::string titulo = grid_->sTitImp;
    Preparar();
    grid_->sTitImp = titulo;
    // The new layout may have fewer pages than the one being viewed.
    pagina_ = 1;
    Maquetar();
    Numero();
}

void TformVisPreGrid::btnImprimirClick() {
    TformImprimir dialogo(this, pagina_, paginas_, windowTitle());
    // The pages are asked first and the printer second; cancelling either leaves the queue
    // untouched.
    if (dialogo.exec() != QDialog::Accepted || !ElegirImpresora(this)) return;
    auto* aviso = new TformImp(this, windowTitle());
    aviso->show();
    // The chosen pages must be in the copy before it goes to the queue.
    grid_->AsignarPaginas(dialogo.Posiciones());
    grid_->fImpTotPag = false;
    ColaImpresionPrograma().Anadir(*grid_);
    ReanudarColaImpresion();
    IniciarEstadoImpresion();
    aviso->Cerrar();
    raise();
}

// Plain arrows scroll one step and Ctrl jumps to the end of the bar; setValue keeps the result
// within the bar's range. Other keys go to QDialog, which is what lets Esc close the window.
void TformVisPreGrid::keyPressEvent(QKeyEvent* evento) {
    QScrollBar* horizontal = area_->horizontalScrollBar();
    QScrollBar* vertical = area_->verticalScrollBar();
    const bool control = evento->modifiers().testFlag(Qt::ControlModifier);
    switch (evento->key()) {
        case Qt::Key_Home: btnPriPagClick(); break;
        case Qt::Key_PageUp: btnPagAntClick(); break;
        case Qt::Key_PageDown: btnPagSigClick(); break;
        case Qt::Key_End: btnUltPagClick(); break;
        case Qt::Key_Left: horizontal->setValue(control ? 0 : horizontal->value() - horizontal->singleStep()); break;
        case Qt::Key_Right:
            horizontal->setValue(control ? horizontal->maximum() : horizontal->value() + horizontal->singleStep());
            break;
        case Qt::Key_Up: vertical->setValue(control ? 0 : vertical->value() - vertical->singleStep()); break;
        case Qt::Key_Down:
            vertical->setValue(control ? vertical->maximum() : vertical->value() + vertical->singleStep());
            break;
        default: QDialog::keyPressEvent(evento);
    }
}
