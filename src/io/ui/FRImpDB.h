#pragma once
// "Importación de archivos de bases de datos" for a dBase or Paradox table or
// a table of an Access database (TFormImpDBAccess): each field's decision
// shown in a grid, and the study built from the table on Aceptar, swapped in
// for the current one on success.
#include <QString>
#include <memory>

#include "io/ImportacionTabla.h"
#include "shell/ui/Dialogo.h"

class QHBoxLayout;
class QLabel;
class TStringGrid;

class TFormImpDB : public TDialogo {
    Q_OBJECT
public:
    TFormImpDB(QWidget* owner, const QString& fichero);

    // False when no table was given or it did not open (its message shown).
    bool Abierta() const { return importacion_ != nullptr; }
    void btnAceptarClick();

    TStringGrid* gridTrans() const { return gridTrans_; }
    QLabel* labelArcDBase() const { return labelArcDBase_; }

protected:
    // An Access table when tabla is not empty.
    TFormImpDB(QWidget* owner, const char* nombre, const QString& fichero, const QString& tabla, int ayuda);
    void showEvent(QShowEvent* evento) override;
    QHBoxLayout* Botones() const { return botones_; }

private:
    void Abrir();
    void MostrarDecisiones();

    QString fichero_;
    QString tabla_;
    std::unique_ptr<TImportacionTabla> importacion_;
    QHBoxLayout* botones_ = nullptr;
    TStringGrid* gridTrans_;
    QLabel* labelArcDBase_;
};

class TFormImpDBAccess : public TFormImpDB {
    Q_OBJECT
public:
    TFormImpDBAccess(QWidget* owner, const QString& fichero, const QString& tabla);
};
