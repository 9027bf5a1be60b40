#pragma once
// "Imprimir" for the charts of a window: one, two or four charts to a page
// and which pages, all or an interval such as 1,3,5_12,14 read as printed
// page numbers. After OK the caller reads the charts per page and the pages.
#include <QDialog>
#include <vector>

#include "output/ui/GrupoPaginas.h"

class QLabel;
class QPushButton;

class TformImprimirGraf : public QDialog {
    Q_OBJECT
public:
    TformImprimirGraf(QWidget* owner, int graficos, const QString& caption);

    QRadioButton* radioTodas() const { return grupo_->radioTodas(); }
    QRadioButton* radioIntervalo() const { return grupo_->radioIntervalo(); }
    QLineEdit* editIntervalo() const { return grupo_->editIntervalo(); }
    QLabel* LabelNumPag() const { return numero_; }
    QPushButton* btnImp1Graf() const { return porPagina_[0]; }
    QPushButton* btnImp2Graf() const { return porPagina_[1]; }
    QPushButton* btnImp4Graf() const { return porPagina_[2]; }

    int GraficosPorPagina() const { return porPaginaN_; }
    int NumPaginas() const { return paginas_; }
    // The chosen pages (1-based), in the order first named.
    const std::vector<int>& Paginas() const { return elegidas_; }

    void FijarGraficosPorPagina(int k);
    void btnAceptarClick();

private:
    int graficos_;
    int porPaginaN_ = 1;
    int paginas_ = 0;
    GrupoPaginas* grupo_;
    QLabel* numero_;
    QPushButton* porPagina_[3];
    std::vector<int> elegidas_;
};
