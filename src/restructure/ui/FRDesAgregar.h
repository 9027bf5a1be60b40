#pragma once
// "Desagregar variables": the source chosen from the study's variables, the
// grid of segments (name and width, typed in place, a new row appended once
// the last is filled), the fill, the alignment, the result type and the
// options; and "Selección de variables combinadas", the segments to join
// again in the order chosen. The settings text, the checks and the work are
// the engine's (restructure/Desagregar.h).
#include <QDialog>
#include <string>
#include <vector>

#include "restructure/Desagregar.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TImageListBox;
class TStringGrid;

class TFormDesagrComb : public QDialog {
    Q_OBJECT
public:
    TFormDesagrComb(QWidget* owner, const std::vector<std::string>& segmentos);

    // ">" and "<" move the selected items, ">>" and "<<" all of them.
    void Mover(bool aDestino, bool todos);
    void btnAceptarClick();
    TCombinadaDesAgregar Combinada() const;

    QListWidget* SrcList() const { return srcList_; }
    QListWidget* DstList() const { return dstList_; }
    QLineEdit* EditNom() const { return editNom_; }
    QSpinBox* SpinPos() const { return spinPos_; }

private:
    void Habilitar();

    QListWidget* srcList_;
    QListWidget* dstList_;
    QLineEdit* editNom_;
    QSpinBox* spinPos_;
    std::vector<QWidget*> botones_;
};

class TFormDesAgregar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormDesAgregar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TDesAgregar& Desagregacion() const { return desagregar_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QLineEdit* EditNomVar() const { return editNomVar_; }
    TStringGrid* gridVar() const { return gridVar_; }
    QLineEdit* EditCar() const { return editCar_; }
    QCheckBox* CheckMargDer() const { return checkMargDer_; }
    QComboBox* ComboBoxTip() const { return comboBoxTip_; }
    QCheckBox* CheckCod() const { return checkCod_; }
    QCheckBox* CheckOp() const { return checkOp_; }
    QCheckBox* CheckGuardar() const { return checkGuardar_; }
    QCheckBox* CheckComb() const { return checkComb_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // A typed cell stored: names upper-cased, a row appended after a filled last row.
    void CeldaEditada(int fila, int columna);

    TDesAgregar desagregar_;
    TImageListBox* listboxVar_;
    QLineEdit* editNomVar_;
    TStringGrid* gridVar_;
    QLineEdit* editCar_;
    QCheckBox* checkMargDer_;
    QComboBox* comboBoxTip_;
    QCheckBox* checkCod_;
    QCheckBox* checkOp_;
    QCheckBox* checkGuardar_;
    QCheckBox* checkComb_;
    QCheckBox* checkSustit_;
    bool pintando_ = false;
};
