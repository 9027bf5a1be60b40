#pragma once
// "Imprimir tabulación": which figures of a frequency table are printed,
// combined in one grid or separately, whether the answer serves every table
// window of the same kind, and the dialog's own test choices.
#include <QDialog>

#include "output/ImpresionTablas.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormImpTabNue : public QDialog {
    Q_OBJECT
public:
    TFormImpTabNue(QWidget* owner, const QString& nombreTabla);

    void Cargar(const EleccionImpresion& e);
    EleccionImpresion Eleccion() const;
    QCheckBox* Casilla(CasillaImpresion c) const { return casillas_[c]; }
    QRadioButton* Combinados() const { return combinados_; }
    QRadioButton* Separados() const { return separados_; }
    QCheckBox* CheckTodas() const { return todas_; }
    QPushButton* btnMarcas() const { return marcas_; }
    QLabel* LNomTabla() const { return nombre_; }
    // The test choices that the test options dialog of the table window gives back.
    void FijarPruebas(bool pruebaT, bool indicadorJhi, int reserva, bool ambitoVariable);

signals:
    // "&Pruebas sign. % verticales": the window opens its test options dialog.
    void MarcasPedidas();

private:
    void ActualizarMarcas();

    QLabel* nombre_;
    QCheckBox* casillas_[kNumCasillas] = {};
    QRadioButton* combinados_;
    QRadioButton* separados_;
    QCheckBox* todas_;
    QPushButton* marcas_;
    EleccionImpresion pruebas_;
};
