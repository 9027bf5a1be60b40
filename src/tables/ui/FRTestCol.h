#pragma once
// "Seleccionar columnas para la prueba t-Student": the ordered pairs of table
// columns (or rows) that the t-test compares, edited at once in the caller's
// two lists (tabulation/ParesColumnas.h); "Aceptar" and "Cancelar" only close.
#include <QDialog>

#include "tabulation/ParesColumnas.h"

class QListWidget;

class TFormTestCol : public QDialog {
    Q_OBJECT
public:
    TFormTestCol(QWidget* owner, TIntegerList& segundas, TIntegerList& primeras, int columnas);

    QListWidget* ListBoxCol1() const { return columnas_; }
    QListWidget* ListBoxComb() const { return combinaciones_; }
    void btnCombClick();
    void BitBtn2Click();
    void btnRestClick();
    bool AbrirInformacion(const std::string& fichero);

private:
    void LlenarCombinaciones();

    TParesColumnas pares_;
    QListWidget* columnas_;
    QListWidget* combinaciones_;
};
