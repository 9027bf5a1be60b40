#pragma once
// The "Páginas" group of the print dialogs: every page, the current one
// (where the dialog offers it) or an interval such as 1,3,5_12,14 with the
// list separator, read as printed page numbers from the study's first page
// number. Entering the interval field chooses "&Intervalo", and clicking
// "&Intervalo" moves the focus there.
#include <QGroupBox>

#include "output/SeleccionPaginas.h"

class QLineEdit;
class QRadioButton;
class QVBoxLayout;

class GrupoPaginas : public QGroupBox {
    Q_OBJECT
public:
    GrupoPaginas(QWidget* padre, bool conActual);

    QRadioButton* radioTodas() const { return todas_; }
    QRadioButton* radioAct() const { return actual_; }
    QRadioButton* radioIntervalo() const { return intervalo_; }
    QLineEdit* editIntervalo() const { return edit_; }

    // The chosen positions among total pages; when they cannot be had, the
    // error box (under "Imprimir" when the interval names no page, else the
    // caption) and the focus in the interval field.
    PaginasElegidas Elegir(int actual, int total, const QString& caption);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QRadioButton* todas_;
    QRadioButton* actual_ = nullptr;
    QRadioButton* intervalo_;
    QLineEdit* edit_;
};
