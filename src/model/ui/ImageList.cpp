/*
 * Scales each picture once, when it is added, so drawing is only a bounds check and a copy.
 */
#include "model/ui/ImageList.h"

#include <QPainter>
#include <algorithm>

TImageList::TImageList(int ancho, int alto) : ancho_(std::max(0, ancho)), alto_(std::max(0, alto)) {}

int TImageList::Add(const QPixmap& imagen) {
    // A null picture is kept unscaled and still takes an index.
    imagenes_.push_back(imagen.isNull() ? imagen : imagen.scaled(ancho_, alto_));
    return Count() - 1;
}

void TImageList::Draw(QPainter& lienzo, int x, int y, int indice) const {
    if (indice < 0 || indice >= Count()) return;
    lienzo.drawPixmap(x, y, imagenes_[static_cast<std::size_t>(indice)]);
}
