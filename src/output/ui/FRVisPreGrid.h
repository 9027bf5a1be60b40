#pragma once
// The print preview of a grid, "Imprimir <title>": one page at a time at nine
// zoom levels (1 to 5 times the fitted page), the study's print options, and
// printing of chosen pages in the background.
#include <QDialog>
#include <memory>

#include "output/ImpresionRejillas.h"
#include "output/ui/LienzoQt.h"

class QLabel;
class QPushButton;
class QScrollArea;
class TCajaPagina;

class TformVisPreGrid : public QDialog {
    Q_OBJECT
public:
    TformVisPreGrid(QWidget* owner, const RejillaTexto& rejilla, const PeticionImpresion& peticion);
    ~TformVisPreGrid() override;

    static constexpr int kNivelesZoom = 9;
    void AsignarTituloImpresion(const QString& texto);
    const TPrintStringGridSpecial& GridTemp() const { return *grid_; }
    int PaginaActual() const { return pagina_; }
    int NumPaginas() const { return paginas_; }
    int Nivel() const { return nivel_; }
    double Zoom() const { return zoom_; }
    QPushButton* btnImprimir() const { return imprimir_; }
    QLabel* panelNumPag() const { return numero_; }
    QWidget* paintboxPagina() const;

    void btnPriPagClick() { IrA(1); }
    void btnPagAntClick() { IrA(pagina_ - 1); }
    void btnPagSigClick() { IrA(pagina_ + 1); }
    void btnUltPagClick() { IrA(paginas_); }
    void btnAmpTamClick();
    void btnRedTamClick();
    void btnPropEstClick();
    void btnImprimirClick();
    // Draws the current page on a painter of the page box's size (the page box's paint).
    void PintarPagina(QPainter& pintor);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Maquetar();
    void IrA(int pagina);
    void Numero();
    void Preparar();

    RejillaTexto rejilla_;
    PeticionImpresion peticion_;
    std::unique_ptr<TPrintStringGridSpecial> grid_;
    std::unique_ptr<MetricasPagina> metricas_;
    QScrollArea* area_;
    TCajaPagina* caja_;
    QLabel* numero_;
    QPushButton* imprimir_;
    int nivel_ = 0;
    double zoom_ = 0;
    int pagina_ = 1;
    int paginas_ = 0;
    int avisada_ = 0;
    bool pintando_ = false;
    bool avisoPendiente_ = false;
    bool avisadaPequena_ = false;
};
