#pragma once
// "Imprimir": which pages to print — all, the current one, or an interval
// such as 1;3;5_12;14 — read as printed page numbers. After OK the caller
// reads the chosen positions.
#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;

class TformImprimir : public QDialog {
    Q_OBJECT
public:
    TformImprimir(QWidget* owner, int paginaActual, int numPaginas, const QString& titulo);

    QRadioButton* radioTodas() const { return todas_; }
    QRadioButton* radioAct() const { return actual_; }
    QRadioButton* radioIntervalo() const { return intervalo_; }
    QLineEdit* editIntervalo() const { return edit_; }
    QLabel* LabelNumPag() const { return numero_; }
    const std::vector<int>& Posiciones() const { return posiciones_; }
    void btnAceptarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int actual_n_;
    int total_;
    QRadioButton* todas_;
    QRadioButton* actual_;
    QRadioButton* intervalo_;
    QLineEdit* edit_;
    QLabel* numero_;
    std::vector<int> posiciones_;
};
