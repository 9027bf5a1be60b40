#pragma once
// One picture page of a result window's maps and charts: a lowered panel
// filling the page, the underlined title at (5, 10) and the picture at
// (20 + its number, 30), 1000 x 550 until the panel is laid out and then the
// panel's size less 40 each way. The picture is drawn once into an image
// whenever its size or the view changes; the zoom's rubber band is painted
// over that image, never into it.
#include <QImage>
#include <QWidget>
#include <functional>

#include "multivariate/PintadoFactorial.h"

class QFrame;
class QLabel;

class TPaginaMapa : public QWidget {
    Q_OBJECT
public:
    // mapa: the window's map it shows, -1 for another chart.
    TPaginaMapa(int numero, int mapa, const QString& titulo, DibujoFactorial dibujo, QWidget* padre);

    int Mapa() const { return mapa_; }
    QString Titulo() const;
    QLabel* Etiqueta() const { return etiqueta_; }
    QWidget* Imagen() const { return imagen_; }
    QFrame* Panel() const { return panel_; }
    // The picture as it stands.
    const QImage& Dibujo() const { return dibujo_; }
    // Draws the picture again at its size.
    void Redibujar();
    // The rubber band over the picture; an empty rectangle takes it away.
    void Banda(const QRect& banda);

signals:
    void Pulsado(TPaginaMapa* pagina, QPoint punto);
    void Movido(TPaginaMapa* pagina, QPoint punto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Ajustar();

    int mapa_;
    DibujoFactorial dibujoMapa_;
    QFrame* panel_;
    QLabel* etiqueta_;
    QWidget* imagen_;
    QImage dibujo_;
    QRect banda_;
};
