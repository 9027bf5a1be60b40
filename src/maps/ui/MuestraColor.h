#pragma once
// A colour shape of the map dialogs: a box filled with a Windows colour value
// that opens the colour dialog on its colour at a left click and keeps the
// colour chosen.
#include <QFrame>
#include <cstdint>

class MuestraColor : public QFrame {
    Q_OBJECT
public:
    MuestraColor(const char* nombre, std::int32_t color, QWidget* parent);

    std::int32_t Color() const { return color_; }
    void FijarColor(std::int32_t color);

signals:
    void ColorCambiado();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    std::int32_t color_;
};
