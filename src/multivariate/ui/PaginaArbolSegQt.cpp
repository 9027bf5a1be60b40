/*
 * Shows one page of a segmentation tree in a plain child widget with two scroll bars, painting
 * through the TPaginasArbolSeg it refers to. The owner gives the control's size with FijarControl
 * and then calls Colocar, which copies the page's layout onto the widgets. Scrolling passes the
 * bars' values to Desplazar and repaints. Paint and mouse events of the child widget are handled
 * in eventFilter, which turns clicks on a node into signals.
 */
#include "multivariate/ui/PaginaArbolSegQt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "output/ui/LienzoQt.h"

namespace {

// Qt's four-number form takes a width and height, hence the differences: left 10 and right 110
// give a width of 100.
QRect Rect(const RectanguloLienzo& r) { return {r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba}; }

}  // namespace

// Keeps references to paginas and pagina, so both must outlive this widget.
TPaginaArbolSegQt::TPaginaArbolSegQt(TPaginasArbolSeg& paginas, PaginaArbol& pagina, std::int32_t fondo,
                                     std::string fuente, QWidget* padre)
    : QWidget(padre),
      paginas_(paginas),
      pagina_(pagina),
      fondo_(fondo),
      fuente_(std::move(fuente)),
      esquema_(new QWidget(this)),
      barraH_(new QScrollBar(Qt::Horizontal, this)),
      barraV_(new QScrollBar(Qt::Vertical, this)) {
    esquema_->setObjectName(QStringLiteral("Esquema"));
    esquema_->setMouseTracking(true);
    esquema_->installEventFilter(this);
    barraH_->setObjectName(QStringLiteral("ScrollBar1"));
    barraV_->setObjectName(QStringLiteral("ScrollBar2"));
    connect(barraH_, &QScrollBar::valueChanged, this, [this] { Desplazado(); });
    connect(barraV_, &QScrollBar::valueChanged, this, [this] { Desplazado(); });
}

void TPaginaArbolSegQt::Colocar() {
    const DisposicionPagina& d = pagina_.disposicion;
    esquema_->setGeometry(Rect(d.lienzo));
    barraH_->setGeometry(Rect(d.barraH));
    barraV_->setGeometry(Rect(d.barraV));
    // Setting a range can change a bar's value. The blockers stop that from reaching Desplazado,
    // which would scroll the page while the bars are half set.
    const QSignalBlocker h(barraH_), v(barraV_);
    barraH_->setRange(0, d.maximoH);
    barraV_->setRange(0, d.maximoV);
    barraH_->setSingleStep(d.pasoH);
    barraV_->setSingleStep(d.pasoV);
    barraH_->setPageStep(d.saltoH);
    barraV_->setPageStep(d.saltoV);
    // Only a zero offset is written back to its bar. Otherwise the bar keeps its value, limited by
    // the new range.
    if (pagina_.desplazamientoX == 0) barraH_->setValue(0);
    if (pagina_.desplazamientoY == 0) barraV_->setValue(0);
    // A bar hides only when the page is smaller than the control; an equal size still shows it.
    // FijarControl must have run, as sizes of 0 would show both.
    barraH_->setVisible(pagina_.ancho >= ancho_);
    barraV_->setVisible(pagina_.alto >= alto_);
    esquema_->update();
}

void TPaginaArbolSegQt::Desplazado() {
    paginas_.Desplazar(pagina_, barraH_->value(), barraV_->value());
    esquema_->update();
}

void TPaginaArbolSegQt::Pintar(QPainter& pintor) {
    LienzoQt lienzo(&pintor);
    paginas_.Dibujar(lienzo, pagina_,
                     {.pantalla = true, .fondo = fondo_, .fuente = fuente_, .anchoControl = ancho_, .altoControl = alto_});
}

QImage TPaginaArbolSegQt::Imagen() {
    QImage imagen(esquema_->size(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    Pintar(pintor);
    // The picture has the paint box's size, so it holds the visible part at the current scroll and
    // not the whole tree.
    return imagen;
}

bool TPaginaArbolSegQt::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != esquema_) return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
        case QEvent::Paint: {
            QPainter pintor(esquema_);
            Pintar(pintor);
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* raton = static_cast<QMouseEvent*>(evento);
            // Returning false hands other buttons on to the widget's normal handling.
            if (raton->button() != Qt::RightButton) return false;
            const QPoint p = raton->position().toPoint();
            if (Nodo* n = BuscarZona(pagina_.zonas.get(), p.x(), p.y()))
                emit MenuNodo(n, esquema_->mapToGlobal(p + QPoint(10, 10)));
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            const QPoint p = static_cast<QMouseEvent*>(evento)->position().toPoint();
            if (Nodo* n = BuscarZona(pagina_.zonas.get(), p.x(), p.y())) emit DobleClicNodo(n);
            return true;
        }
        default:
            return false;
    }
}
