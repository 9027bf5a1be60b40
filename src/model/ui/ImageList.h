#pragma once
// Pictures of one size, drawn by index (the variable-type icons of the lists).
#include <QPixmap>
#include <vector>

class QPainter;

class TImageList {
public:
    TImageList(int ancho, int alto);
    int Width() const { return ancho_; }
    int Height() const { return alto_; }
    int Count() const { return static_cast<int>(imagenes_.size()); }
    // Scaled to the list's size; answers the new picture's index.
    int Add(const QPixmap& imagen);
    // Nothing for an index outside the list.
    void Draw(QPainter& lienzo, int x, int y, int indice) const;

private:
    int ancho_;
    int alto_;
    std::vector<QPixmap> imagenes_;
};
