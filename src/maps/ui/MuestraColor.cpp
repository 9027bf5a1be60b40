/*
 * Shows a colour in a framed box and changes it through the colour dialog; clicks and callers both
 * go through FijarColor, which repaints and signals.
 */
#include "maps/ui/MuestraColor.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include "maps/ui/DibujoMapa.h"

MuestraColor::MuestraColor(const char* nombre, std::int32_t color, QWidget* parent) : QFrame(parent), color_(color) {
    setObjectName(QString::fromLatin1(nombre));
    setFrameShape(QFrame::Box);
    setFixedSize(48, 22);
    setCursor(Qt::PointingHandCursor);
}

// Signals even when the colour is the same as before.
void MuestraColor::FijarColor(std::int32_t color) {
    color_ = color;
    update();
    emit ColorCambiado();
}

void MuestraColor::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    const QColor elegido = QColorDialog::getColor(ColorWindows(color_), this);
    // A cancelled dialog returns an invalid colour, and the old one stays.
    if (elegido.isValid()) FijarColor(ColorDeQt(elegido));
}

void MuestraColor::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    p.fillRect(rect().adjusted(1, 1, -1, -1), ColorWindows(color_));
    // The painter must end before QFrame opens its own on the same widget.
    p.end();
    QFrame::paintEvent(evento);
}
