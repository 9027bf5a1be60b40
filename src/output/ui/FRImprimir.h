#pragma once
// "Imprimir": which pages to print — all, the current one, or an interval
// such as 1;3;5_12;14 — read as printed page numbers. After OK the caller
// reads the chosen positions.
#include <QDialog>
#include <vector>

#include "output/ui/GrupoPaginas.h"

class QLabel;

class TformImprimir : public QDialog {
    Q_OBJECT
public:
    TformImprimir(QWidget* owner, int paginaActual, int numPaginas, const QString& titulo);

    QRadioButton* radioTodas() const { return grupo_->radioTodas(); }
    QRadioButton* radioAct() const { return grupo_->radioAct(); }
    QRadioButton* radioIntervalo() const { return grupo_->radioIntervalo(); }
    QLineEdit* editIntervalo() const { return grupo_->editIntervalo(); }
    QLabel* LabelNumPag() const { return numero_; }
    const std::vector<int>& Posiciones() const { return posiciones_; }
    void btnAceptarClick();

private:
    int actual_n_;
    int total_;
    GrupoPaginas* grupo_;
    QLabel* numero_;
    std::vector<int> posiciones_;
};
