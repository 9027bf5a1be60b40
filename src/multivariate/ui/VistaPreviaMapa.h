#pragma once
// A map's printed sheet on the printer or on the screen: printing asks the
// printer, says when there is none or the job failed, and shows the
// progress "Imprimiendo Gráfico..."; the preview "Vista previa" shows the
// pages as the current printer (or the assumed page without one) takes
// them, a page at a time, and prints them only where a printer exists.
#include <QDialog>
#include <QImage>
#include <vector>

#include "multivariate/PintadoFactorial.h"

class QLabel;
class QPushButton;

// False when nothing was printed (cancelled, no printer, a failed job).
bool ImprimirHojaEnImpresora(QWidget* owner, const HojaFactorial& hoja, const DibujoFactorial& dibujo);
// The sheet's pages at a third of the page's pixels.
std::vector<QImage> PaginasHojaFactorial(const HojaFactorial& hoja, const DibujoFactorial& dibujo, int ancho, int alto, int ppp);

class TVistaPreviaMapa : public QDialog {
    Q_OBJECT
public:
    TVistaPreviaMapa(QWidget* owner, HojaFactorial hoja, DibujoFactorial dibujo);

    int NumPaginas() const { return static_cast<int>(paginas_.size()); }
    int PaginaActual() const { return actual_; }
    const QImage& Pagina(int i) const { return paginas_[static_cast<std::size_t>(i)]; }
    QPushButton* btnImprimir() const { return imprimir_; }
    void btnPagAntClick() { IrA(actual_ - 1); }
    void btnPagSigClick() { IrA(actual_ + 1); }
    void btnImprimirClick();

private:
    void IrA(int pagina);

    HojaFactorial hoja_;
    DibujoFactorial dibujo_;
    std::vector<QImage> paginas_;
    int actual_ = 0;
    QLabel* pagina_;
    QLabel* numero_;
    QPushButton* imprimir_;
};
