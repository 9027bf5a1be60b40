#pragma once
// "Impresión de variables": the full list printed, the short list printed,
// or the full list written into the results.
#include <QDialog>

class QButtonGroup;

class TFormDlgImpLisVar : public QDialog {
    Q_OBJECT
public:
    explicit TFormDlgImpLisVar(QWidget* owner);
    // 0 the full list, 1 the summary, 2 the results page.
    int Eleccion() const;
    void SetEleccion(int indice);

private:
    QButtonGroup* grupo_;
};

// The main window's print command on the variables window: asks, then prints
// or writes the chosen list.
void ImprimirListaVariables(QWidget* owner, const QString& nombreEstudio);
