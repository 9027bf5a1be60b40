#pragma once
// "Pegar en la página de resultados": how a pasted text goes into the results,
// as lines, as preformatted lines, or as a table (offered only for texts with a TAB).
#include <QDialog>

#include "output/PegarResultados.h"

class QRadioButton;

class TFormPegInf : public QDialog {
    Q_OBJECT
public:
    TFormPegInf(QWidget* owner, bool conTabuladores);

    QRadioButton* RadioNormal() const { return normal_; }
    QRadioButton* RadioFormato() const { return formato_; }
    QRadioButton* RadioTabla() const { return tabla_; }
    ModoPegado Modo() const;

private:
    QRadioButton* normal_;
    QRadioButton* formato_;
    QRadioButton* tabla_;
};
