/*
 * Shows one picture under its title and keeps it as an image, so that repaints only copy pixels.
 * Redibujar runs the drawing function into dibujo_, and the paint event puts that image on screen
 * with the rubber band on top. A resize of the panel reaches Ajustar through eventFilter, which
 * resizes the picture and draws it again. Presses and moves over the picture leave as signals in
 * its own pixel coordinates.
 */
#include "multivariate/ui/PaginaMapa.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "output/ui/LienzoQt.h"

namespace {

constexpr int kAnchoInicial = 1000;
constexpr int kAltoInicial = 550;
// Taken off the panel's width and height: a panel of 1040 by 590 gives the initial 1000 by 550.
constexpr int kMargenPanel = 40;

}  // namespace

TPaginaMapa::TPaginaMapa(int numero, int mapa, const QString& titulo, DibujoFactorial dibujo, QWidget* padre)
    : QWidget(padre), mapa_(mapa), dibujoMapa_(std::move(dibujo)), panel_(new QFrame(this)),
      etiqueta_(new QLabel(titulo, panel_)), imagen_(new QWidget(panel_)) {
    setObjectName(QStringLiteral("Grafico%1").arg(numero));
    panel_->setObjectName(QStringLiteral("Panel"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(panel_);
    etiqueta_->setObjectName(QStringLiteral("Label"));
    etiqueta_->setProperty("sinTraducir", true);  // the map's title, already in the language
    QFont subrayada = etiqueta_->font();
    subrayada.setUnderline(true);
    etiqueta_->setFont(subrayada);
    etiqueta_->move(5, 10);
    etiqueta_->adjustSize();
    imagen_->setObjectName(QStringLiteral("Image"));
    imagen_->setGeometry(20 + numero, 30, kAnchoInicial, kAltoInicial);
    imagen_->setMouseTracking(true);
    imagen_->installEventFilter(this);
    panel_->installEventFilter(this);
    setMinimumSize(200, 150);
    // Draws at once, so Dibujo returns a finished picture even before the page is shown.
    Redibujar();
}

QString TPaginaMapa::Titulo() const { return etiqueta_->text(); }

void TPaginaMapa::Ajustar() {
    const QSize tam = panel_->size() - QSize(kMargenPanel, kMargenPanel);
    // A panel too small would give an image without pixels, and an unchanged size needs no new
    // drawing.
    if (tam.width() <= 0 || tam.height() <= 0 || tam == imagen_->size()) return;
    imagen_->resize(tam);
    Redibujar();
}

void TPaginaMapa::Redibujar() {
    dibujo_ = QImage(imagen_->size(), QImage::Format_RGB32);
    dibujo_.fill(Qt::white);
    {
        // The inner block destroys the canvas and then the painter, so painting on the image has
        // ended before it is used.
        QPainter pintor(&dibujo_);
        LienzoQt lienzo(&pintor);
        dibujoMapa_(lienzo, {0, 0, dibujo_.width(), dibujo_.height()});
    }
    imagen_->update();
}

void TPaginaMapa::Banda(const QRect& banda) {
    banda_ = banda;
    // Only a repaint is asked for. The drawing function does not run, which keeps the band quick
    // to follow the mouse.
    imagen_->update();
}

bool TPaginaMapa::eventFilter(QObject* objeto, QEvent* evento) {
    // The panel already has its new size when this event arrives. The event then goes on to the
    // base class, so the panel still handles it.
    if (objeto == panel_ && evento->type() == QEvent::Resize) Ajustar();
    if (objeto != imagen_) return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
        case QEvent::Paint: {
            QPainter pintor(imagen_);
            pintor.drawImage(0, 0, dibujo_);
            // A default QRect is empty, which is how Banda({}) removes the band.
            if (!banda_.isEmpty()) {
                pintor.setPen(QPen(Qt::black, 1));
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(banda_);
            }
            return true;
        }
        case QEvent::MouseButtonPress:
            emit Pulsado(this, static_cast<QMouseEvent*>(evento)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            emit Movido(this, static_cast<QMouseEvent*>(evento)->position().toPoint());
            return true;
        default: return QWidget::eventFilter(objeto, evento);
    }
}
