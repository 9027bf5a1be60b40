#pragma once
// "Ordenación de códigos": moves the codes of one variable, or of several with
// the same codes, between those sorted in tables and those left out of the
// sorting, in the order they are moved.
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/OrdCodis.h"

class QListWidget;
class QPushButton;

class TFormOrdCodis : public TDialogo {
    Q_OBJECT
public:
    TFormOrdCodis(QWidget* owner, std::vector<int> lista);

    // Fills both lists; false when the dialog is not to be shown.
    bool Abrir();
    // Shows it over the variables; true when accepted; cambiado tells whether anything moved.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista, bool& cambiado);

    TOrdCodis& Modelo() { return modelo_; }
    QListWidget* SrcList() const { return src_; }
    QListWidget* DstList() const { return dst_; }
    QPushButton* IncludeBtn() const { return incluir_; }
    QPushButton* IncAllBtn() const { return incluirTodos_; }
    QPushButton* ExcludeBtn() const { return excluir_; }
    QPushButton* ExAllBtn() const { return excluirTodos_; }

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void SrcListEnter();
    void DstListEnter();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Llenar();
    void SetButtons();
    // Selects, in the list moved from, the item at its former first selection.
    void Reseleccionar(QListWidget* lista, int primera);
    static std::vector<int> Seleccion(const QListWidget* lista);

    TOrdCodis modelo_;
    QListWidget* src_;
    QListWidget* dst_;
    QPushButton* incluir_;
    QPushButton* incluirTodos_;
    QPushButton* excluir_;
    QPushButton* excluirTodos_;
};
