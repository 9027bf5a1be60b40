#pragma once
// "Fusionar estudios" and "Fusion total de estudios": the current study's
// variables, the merge file and its variables, the grid that pairs key
// variables (filled with the arrows or by dragging), the record choices of
// each side and the repetition check; the merge study, the settings text,
// the checks and the merge are the engine's (restructure/Fusion.h).
#include <QObject>
#include <QPoint>
#include <string>
#include <vector>

#include "restructure/Fusion.h"
#include "transform/ui/DialogoTransformacion.h"

class QAbstractItemView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TImageListBox;
class TStringGrid;

class TformFusion : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformFusion(QWidget* owner) : TformFusion(owner, false) {}

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    // "Examinar" once a file is chosen: the merge study read and its list filled.
    bool CargarFichero(const std::string& fichero);
    void btnExaClick();
    void btnDerClick();
    void botoSelFusClick();
    void botoEsqActClick();
    void botoDesSelFusClick();
    void btnRestClick();
    void btnAceptarClick();
    // A drop from one view onto another: what the matching arrow does.
    void Soltar(const QAbstractItemView* origen, const QAbstractItemView* destino);

    const TFusion& Fusion() const { return fusion_; }
    QLabel* etiNomEstAct() const { return etiNomEstAct_; }
    TImageListBox* lbVarsAct() const { return lbVarsAct_; }
    TImageListBox* lbVarsFus() const { return lbVarsFus_; }
    QLineEdit* editFitFus() const { return editFitFus_; }
    TStringGrid* gridVars() const { return gridVars_; }
    QRadioButton* TodosActual() const { return todosAct_; }
    QRadioButton* CoincidentesActual() const { return coincAct_; }
    QRadioButton* TodosFusion() const { return todosFus_; }
    QRadioButton* CoincidentesFusion() const { return coincFus_; }
    QCheckBox* CheckRep() const { return checkRep_; }
    QLabel* NombreBajoRaton() const { return nombreRaton_; }

protected:
    TformFusion(QWidget* owner, bool conRepeticiones);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // The names of one grid column from row 0 to its last used row.
    std::vector<std::string> Columna(int columna) const;
    void PonerColumna(int columna, const std::vector<std::string>& nombres);
    // The list's selected items, in list order, to the next rows of the column.
    void AColumna(TImageListBox& lista, int columna, bool crecer);
    // The selected rows of the column back to the end of the list.
    void AListaDesdeColumna(int columna);
    void LlenarListaActual();
    void LlenarListaFusion();

    TFusion fusion_;
    QLabel* etiNomEstAct_;
    TImageListBox* lbVarsAct_;
    TImageListBox* lbVarsFus_;
    QLineEdit* editFitFus_;
    TStringGrid* gridVars_;
    QRadioButton* todosAct_;
    QRadioButton* coincAct_;
    QRadioButton* todosFus_;
    QRadioButton* coincFus_;
    QCheckBox* checkRep_;
    QLabel* nombreRaton_;
    QPoint pulsado_{};
};

class TformFusionTotal : public TformFusion {
    Q_OBJECT
public:
    explicit TformFusionTotal(QWidget* owner) : TformFusion(owner, true) {}
};
