#pragma once
// One tree page of the segmentation tree window: the paint box "Esquema",
// which draws the page through the engine's drawing, and its scroll bars
// "ScrollBar1" (horizontal) and "ScrollBar2" (vertical), placed by the
// page's layout for the page control's size. A right press on a node asks
// for its menu, a double-click on a node reports it.
#include <QWidget>

#include "multivariate/PaginasArbolSeg.h"

class QScrollBar;

class TPaginaArbolSegQt : public QWidget {
    Q_OBJECT
public:
    TPaginaArbolSegQt(TPaginasArbolSeg& paginas, PaginaArbol& pagina, std::int32_t fondo, std::string fuente,
                      QWidget* padre);

    PaginaArbol& Pagina() { return pagina_; }
    QWidget* Esquema() const { return esquema_; }
    QScrollBar* BarraH() const { return barraH_; }
    QScrollBar* BarraV() const { return barraV_; }
    // The page control's size, for the layout and the painting.
    void FijarControl(int ancho, int alto) {
        ancho_ = ancho;
        alto_ = alto;
    }
    // The widgets placed by the page's layout (after Ajustar or a zoom).
    void Colocar();
    // What the paint box shows, as a picture.
    QImage Imagen();
    void Pintar(QPainter& pintor);

signals:
    void MenuNodo(Nodo* nodo, const QPoint& global);
    void DobleClicNodo(Nodo* nodo);

private:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void Desplazado();

    TPaginasArbolSeg& paginas_;
    PaginaArbol& pagina_;
    std::int32_t fondo_;
    std::string fuente_;
    QWidget* esquema_;
    QScrollBar* barraH_;
    QScrollBar* barraV_;
    int ancho_ = 0, alto_ = 0;
};
