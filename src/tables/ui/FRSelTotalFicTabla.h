#pragma once
// "Definición de variables": which row variables take their second base line
// when a general table becomes a study of COD_VAR, FIL_VAR, TXT_FIL and the
// TOT_<n> / COL_<n> pairs; and the table window's two buttons that turn its
// table into a study.
#include <QDialog>
#include <vector>

#include "tables/TablaComoEstudio.h"

class QCheckBox;
class QListWidget;
class QRadioButton;
class TTabulacion;

class TFormSelTotalFicTabla : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelTotalFicTabla(TTabulacion& tabla, QWidget* parent = nullptr);

    void btnDerClick();
    void btnIzqClick();
    void ActualizaListBoxes();
    // Asks for the file and writes the study; the dialog closes either way.
    void btnAceptarClick();
    // The choices as the study is built from them.
    TOpcionesFicheroTabla Opciones() const;

    QListWidget* ilbFila0() const { return fila0_; }
    QListWidget* ilbFila1() const { return fila1_; }
    QCheckBox* cbTotal() const { return total_; }
    QRadioButton* rb1() const { return rb1_; }

private:
    static void Mover(QListWidget* desde, std::vector<int>& origen, std::vector<int>& destino);

    TTabulacion& tabla_;
    std::vector<int> variables0_;
    std::vector<int> variables1_;
    QListWidget* fila0_;
    QListWidget* fila1_;
    QCheckBox* total_;
    QRadioButton* rb0_;
    QRadioButton* rb1_;
};

// Asks for the new study's file: empty when cancelled.
std::string PedirFicheroEstudioTabla(QWidget* padre);
// "Guardar tabla frecuencias como estudio" and "Seleccionar datos fichero
// tabla": the table window's buttons, in a row of their own.
QWidget* CrearBotonesEstudioTabla(QWidget* ventana, TTabulacion& tabla);
