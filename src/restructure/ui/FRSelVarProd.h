#pragma once
// "Selección de Variables": the blocks of the two tested products, typed as
// their first and last variables, and the pairs chosen from them; four
// product rows per pair. Open, it sees every record; the user's selection
// and the outer dialog's structure lock are given back when it closes.
#include <string>

#include "restructure/AuxiliaresTestProd.h"
#include "restructure/CopiaSubfichero.h"
#include "shell/ui/Dialogo.h"
#include "transform/MarcoDialogo.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class TImageListBox;

class TformSelVarProd : public TDialogo {
    Q_OBJECT
public:
    explicit TformSelVarProd(QWidget* owner);

    // Enter in one of the four boxes (0, 1: first product's start and end; 2, 3: second's).
    void CajaEnter(int caja);
    void btnDerClick();
    void btnIzqClick();
    void btnAceptarClick();
    // The rows of the chosen pairs with the "Copia" / "Peso" choice.
    TFilasProducto Filas() const;

    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxVarUnir() const { return listboxVarUnir_; }
    TImageListBox* listProd2() const { return listProd2_; }
    TImageListBox* ListBoxDef1() const { return listBoxDef1_; }
    TImageListBox* listBoxDef() const { return listBoxDef_; }
    QLineEdit* Caja(int caja) const { return cajas_[caja]; }
    QRadioButton* Copia() const { return copia_; }
    QRadioButton* Peso() const { return peso_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void MostrarBloques();
    void Copiar(const std::vector<std::string>& nombres, TImageListBox& lista);

    TSeleccionConservada seleccion_;
    TGuardiaDialogo guardia_{true, false, false};
    TParesProducto pares_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxVarUnir_;
    TImageListBox* listProd2_;
    TImageListBox* listBoxDef1_;
    TImageListBox* listBoxDef_;
    QLineEdit* cajas_[4];
    QRadioButton* copia_;
    QRadioButton* peso_;
    QPushButton* aceptar_ = nullptr;
    bool copiaElegida_ = false;
    bool pesoElegido_ = false;
};
