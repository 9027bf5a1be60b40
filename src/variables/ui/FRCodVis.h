#pragma once
// "Códigos visibles": the codes of one variable, or of several with equal
// codes, moved between the visible and the invisible list; Aceptar sets the
// flags of every listed variable.
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/CodVis.h"

class QListWidget;
class QPushButton;

class TFormCodVis : public TDialogo {
    Q_OBJECT
public:
    TFormCodVis(QWidget* owner, std::vector<int> lista);

    // Shows it over the variables; true when accepted.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);

    TCodVis& Modelo() { return modelo_; }
    QListWidget* SrcList() const { return src_; }
    QListWidget* DstList() const { return dst_; }

    void IncludeBtnClick();
    void IncAllBtnClick();
    void ExcludeBtnClick();
    void ExAllBtnClick();
    void btnAceptarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Llenar();

    TCodVis modelo_;
    QListWidget* src_;
    QListWidget* dst_;
    QPushButton* incluir_;
    QPushButton* incluirTodos_;
    QPushButton* excluir_;
    QPushButton* excluirTodos_;
};
