#pragma once
// "Visualización preliminar de gráficos": whole pages of a chart window's
// charts, one, two or four to a page, at nine zoom levels with the page
// keys and the scroll bars (positions 0 to 9), the study options and the
// print of chosen pages. Each chart is selected in its window as it is
// painted; the window shows its own chart again when the preview is done.
#include <QDialog>

class MarcoGrafico;
class QLabel;
class QPainter;
class QPushButton;
class QScrollBar;
class CajaGraficos;

class TformVisPreGraf : public QDialog {
    Q_OBJECT
public:
    TformVisPreGraf(QWidget* owner, MarcoGrafico& ventana);

    static constexpr int kNivelesZoom = 9;
    int PaginaActual() const { return pagina_; }
    int NumPaginas() const { return paginas_; }
    int GraficosPorPagina() const { return porPagina_; }
    int Nivel() const { return nivel_; }
    double Escala() const { return escala_; }
    QWidget* paintboxPagina() const;
    QScrollBar* scrollbarHor() const { return horizontal_; }
    QScrollBar* scrollbarVer() const { return vertical_; }
    QPushButton* btnImprimir() const { return imprimir_; }
    QPushButton* btnImp2Graf() const { return porPaginaBotones_[1]; }
    QPushButton* btnImp4Graf() const { return porPaginaBotones_[2]; }
    QLabel* panelNumPag() const { return numero_; }

    void btnPriPagClick() { IrA(1); }
    void btnPagAntClick() { IrA(pagina_ - 1); }
    void btnPagSigClick() { IrA(pagina_ + 1); }
    void btnUltPagClick() { IrA(paginas_); }
    void btnRedTamClick();
    void btnAmpTamClick();
    void FijarGraficosPorPagina(int k);
    void btnPropEstClick();
    void btnImprimirClick();
    // The current page on a painter of the page box's size.
    void PintarPagina(QPainter& pintor);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Medir();
    void Maquetar();
    void Desplazar();
    void IrA(int pagina);
    void Mover(QScrollBar* barra, int paso, bool extremo);

    MarcoGrafico& ventana_;
    QWidget* zona_;
    CajaGraficos* caja_;
    QWidget* sombraVert_;
    QWidget* sombraHori_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QLabel* numero_;
    QPushButton* imprimir_;
    QPushButton* porPaginaBotones_[3];
    int ancho_ = 2362;
    int alto_ = 3400;
    int nivel_ = 0;
    double escala_ = 0;
    int graficos_ = 0;
    int porPagina_ = 1;
    int paginas_ = 0;
    int pagina_ = 1;
    bool pintando_ = false;
};

// The same preview on a cell-statistics chart window.
class TformVisPreGrafEstCel : public TformVisPreGraf {
    Q_OBJECT
public:
    using TformVisPreGraf::TformVisPreGraf;
};
