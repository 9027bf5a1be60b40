#pragma once
// The borderless pickers "Bases" and "Estadísticos" that the table dialogs
// place beside a panel: each edits a list the caller hands over. exec()
// answers 1 (the list holds the choice) or 2 (the list is unchanged).
#include <QDialog>

#include "model/Lists.h"

class QListWidget;
class QPushButton;

class TformAsoBas : public QDialog {
    Q_OBJECT
public:
    // bases: study base indices, -1 for "- BASE TOTAL -".
    TformAsoBas(QWidget* owner, TIntegerList& bases);

    QListWidget* ListBoxBases() const { return lista_; }
    void listboxBasesClick();
    void btnAceptarClick();
    void btnCancelarClick() { done(2); }
    // "Total": the single base -1.
    void SpeedButton1Click();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    TIntegerList& bases_;
    QListWidget* lista_;
};

class TformAsoEst : public QDialog {
    Q_OBJECT
public:
    // estadisticos: the picker's item numbers (13 "% Suma" only in the
    // calculation-centre mode).
    TformAsoEst(QWidget* owner, TIntegerList& estadisticos);

    QListWidget* ListBoxEst() const { return lista_; }
    void btnAceptarClick();
    void btnCancelarClick() { done(2); }
    // "Ninguno": no statistics.
    void SpeedButton1Click();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    TIntegerList& estadisticos_;
    QListWidget* lista_;
};
