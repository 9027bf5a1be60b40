#pragma once
// The picker of the bases of one variable or of several: the study's bases on
// the left, the variable's in order on the right, "Añadir base" to define
// more. Aceptar writes the right-hand list into every listed variable.
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/SelBases.h"

class QListWidget;
class QPushButton;

class TFormSelBases : public TDialogo {
    Q_OBJECT
public:
    TFormSelBases(QWidget* owner, std::vector<int> lista);

    // Fills the lists (asking when several variables' bases differ); false when nothing is to be shown.
    bool Abrir();
    // Shows it over the variables; true when accepted.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);

    TSelBases& Modelo() { return modelo_; }
    QListWidget* SrcList() const { return src_; }
    QListWidget* DstList() const { return dst_; }

    void botoAfegirUnClick();
    void botoAfegirTotsClick();
    void botoLlevarUnClick();
    void ExcAllBtnClick();
    void botoAfegirClick();
    void btnAceptarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Llenar();
    void Botones();

    TSelBases modelo_;
    QListWidget* src_;
    QListWidget* dst_;
    QPushButton* afegirUn_;
    QPushButton* afegirTots_;
    QPushButton* llevarUn_;
    QPushButton* llevarTots_;
};
