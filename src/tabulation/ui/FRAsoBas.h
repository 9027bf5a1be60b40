#pragma once
// The borderless pickers "Bases" and "Estadísticos" that the table dialogs
// place beside a panel: each edits a list the caller hands over. exec()
// answers 1 (the list holds the choice) or 2 (the list is unchanged).
#include <QDialog>

#include "model/Lists.h"

class QListWidget;

// What both pickers share: the raised panel with its list, the three
// buttons, Escape as "Cancelar" and Enter as "Aceptar".
class TSelectorTabla : public QDialog {
    Q_OBJECT
public:
    QListWidget* Lista() const { return lista_; }
    virtual void btnAceptarClick() = 0;
    void btnCancelarClick() { done(2); }
    // The third button.
    virtual void SpeedButton1Click() = 0;

protected:
    TSelectorTabla(QWidget* owner, const char* nombre, const char* grupo, const char* nombreLista, const char* tercero);
    void keyPressEvent(QKeyEvent* evento) override;

    QListWidget* lista_;
};

class TformAsoBas : public TSelectorTabla {
    Q_OBJECT
public:
    // bases: study base indices, -1 for "- BASE TOTAL -".
    TformAsoBas(QWidget* owner, TIntegerList& bases);

    QListWidget* ListBoxBases() const { return lista_; }
    void listboxBasesClick();
    void btnAceptarClick() override;
    // "Total": the single base -1.
    void SpeedButton1Click() override;

private:
    TIntegerList& bases_;
};

class TformAsoEst : public TSelectorTabla {
    Q_OBJECT
public:
    // estadisticos: the picker's item numbers (13 "% Suma" only in the
    // calculation-centre mode).
    TformAsoEst(QWidget* owner, TIntegerList& estadisticos);

    QListWidget* ListBoxEst() const { return lista_; }
    void btnAceptarClick() override;
    // "Ninguno": no statistics.
    void SpeedButton1Click() override;

private:
    TIntegerList& estadisticos_;
};
