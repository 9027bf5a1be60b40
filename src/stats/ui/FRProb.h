/*
 * Declares the dialog that fills the definition inside calculo_ and starts its calculation. Four
 * pairs of arrow handlers share four private helpers, each call naming the list or role it works
 * on. A constructor flag selects between the two variants, and the list boxes are views that the
 * helpers keep matched to the definition.
 */
#pragma once
// "CALCULO DE PROBABILIDAD": the medium, the behaviour variables and their
// codes, the frequency variables, the target and criterion bases; the
// tabulation and the probability variables are the engine's
// (stats/Probabilidad.h). TFormProbMed is the variant by one code.
#include <string>
#include <vector>

#include "stats/Probabilidad.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class TImageListBox;

class TFormProb : public TDialogoTransformacion {
    Q_OBJECT
public:
    // Passes false for the variant with a medium box; derived classes reach the other one through
    // the protected constructor.
    explicit TFormProb(QWidget* owner) : TFormProb(owner, false) {}

    void botodreta1Click() { Anadir(calculo_.Definicion.comportamiento, true); }
    void botodreta2Click() { Anadir(calculo_.Definicion.frecuencias, false); }
    void botoesq1Click() { Quitar(calculo_.Definicion.comportamiento, *listboxCom_); }
    void botoesq2Click() { Quitar(calculo_.Definicion.frecuencias, *ListBoxFrec_); }
    // True stands for target bases, which go to the first behaviour entry; false stands for
    // criterion bases, which go to the first frequency entry.
    void botodreta3Click() { AsignarBases(true); }
    void botodreta4Click() { AsignarBases(false); }
    void botoesq3Click() { QuitarBases(calculo_.Definicion.target, *Lbtar_); }
    void botoesq4Click() { QuitarBases(calculo_.Definicion.criterio, *LBCrit_); }
    // The codes box on Enter or when it is left.
    void EditcodExit();
    void BtnAccClick();
    // Refreshes row texts without rebuilding the lists, so selections survive it.
    void ActualizarTextos();

    TProbabilidad& Calculo() { return calculo_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QListWidget* ListBoxBases() const { return ListBoxBases_; }
    TImageListBox* listboxCom() const { return listboxCom_; }
    TImageListBox* ListBoxFrec() const { return ListBoxFrec_; }
    QListWidget* Lbtar() const { return Lbtar_; }
    QListWidget* LBCrit() const { return LBCrit_; }
    QLineEdit* EditMedio() const { return EditMedio_; }
    QLineEdit* Editcod() const { return Editcod_; }
    QCheckBox* CheckTab() const { return CheckTab_; }

protected:
    TFormProb(QWidget* owner, bool porCodigo);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void LlenarVariables();
    void Anadir(TListaTabula& lista, bool comportamiento);
    void Quitar(TListaTabula& lista, TImageListBox& caja);
    void AsignarBases(bool target);
    void QuitarBases(std::vector<std::string>& nombres, QListWidget& caja);

    // Holds the choices themselves; changes made through Calculo() do not reach the boxes by
    // themselves.
    TProbabilidad calculo_;
    TImageListBox* listboxVar_;
    QListWidget* ListBoxBases_;
    TImageListBox* listboxCom_;
    TImageListBox* ListBoxFrec_;
    QListWidget* Lbtar_;
    QListWidget* LBCrit_;
    QLineEdit* EditMedio_;
    QLineEdit* Editcod_;
    QCheckBox* CheckTab_;
    // True while EditcodExit is running, to ignore the nested call caused by its own change of
    // focus.
    bool leyendoCodigos_ = false;
};
