#pragma once
// "Importar datos de Excel": a sheet of a workbook, a rectangle of it shown
// in a preview, and the study built from it on Aceptar, swapped in for the
// current one on success.
#include <QString>
#include <memory>

#include "io/ImportacionExcel.h"
#include "io/LibroExcel.h"
#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TStringGrid;

class TFormImpExcel : public TDialogo {
    Q_OBJECT
public:
    TFormImpExcel(QWidget* owner, const QString& fichero);

    void CargarLibro();
    void ListBoxHojasClick();
    void btnRecargarClick() { ListBoxHojasClick(); }
    void btnAbrirClick();
    void btnAyudaClick();
    void btnAceptarClick();

    QLineEdit* EditFich() const { return editFich_; }
    QListWidget* ListBoxHojas() const { return listBoxHojas_; }
    QLineEdit* EditColIni() const { return editColIni_; }
    QLineEdit* EditFilIni() const { return editFilIni_; }
    QLineEdit* EditColFin() const { return editColFin_; }
    QLineEdit* EditFilFin() const { return editFilFin_; }
    QCheckBox* CheckVarPri() const { return checkVarPri_; }
    TStringGrid* gridDatos() const { return gridDatos_; }
    QLabel* Panel1() const { return panel1_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* CrearRango();
    RangoExcel Rango() const;
    // Reads the range of the selected sheet into celdas_; false after the message.
    bool CargarRango(int colIni, int filIni, int colFin, int filFin);
    void MostrarCeldas();

    QString fichero_;
    std::unique_ptr<LibroExcel> libro_;
    RangoCeldas celdas_;
    // The range last loaded into the preview.
    int ColIni = 0;
    int FilIni = 0;
    int ColFin = 0;
    int FilFin = 0;
    QLineEdit* editFich_;
    QListWidget* listBoxHojas_;
    QLineEdit* editColIni_;
    QLineEdit* editFilIni_;
    QLineEdit* editColFin_;
    QLineEdit* editFilFin_;
    QCheckBox* checkVarPri_;
    TStringGrid* gridDatos_;
    QLabel* panel1_;
};
