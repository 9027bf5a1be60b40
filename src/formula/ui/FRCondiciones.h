#pragma once
// The condition test window "Form Condiciones": a condition edited by hand or
// through the logical calculator.
#include <QDialog>

class QLineEdit;

class TFormCondiciones : public QDialog {
    Q_OBJECT
public:
    explicit TFormCondiciones(QWidget* owner = nullptr);

    void btnCalcClick();

    QLineEdit* edCondicion() const { return edCondicion_; }
    QLineEdit* edResultado() const { return edResultado_; }

private:
    QLineEdit* edCondicion_;
    QLineEdit* edResultado_;
};
