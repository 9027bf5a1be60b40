#pragma once
// The product-test sub-file "Reemplazar": the expression grid with its type
// list over the type column, the variable, code and function lists, the
// calculator, the row buttons, the product variable and the destination; the
// helper dialogs open from double-clicks in the multiple, binarised and
// product columns. The grid's editing is restructure/RejillaTestProd.h; the
// settings text, the checks, the evaluation and the save are the engine's
// (restructure/FichTestProd.h).
#include <memory>
#include <string>

#include "restructure/FichTestProd.h"
#include "restructure/RejillaTestProd.h"
#include "transform/ui/DialogoTransformacion.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class TImageListBox;
class TRejillaEdicion;
class ModeloDefinicion;

class TformFichTestProd : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformFichTestProd(QWidget* owner);
    ~TformFichTestProd() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAceptarClick();
    // A variable into the current column (the helper dialog of the column first).
    void listboxVarDblClick();
    void btnVarsClick();
    void listboxFunDblClick();
    void btnSubCodClick();
    void btnTeclaClick(const std::string& texto);
    void btnBorrarClick();
    void btnBorExpClick();
    void btnCopiarClick();
    void btnCortarClick();
    void btnPegarClick();
    void btnInsertarClick();
    void btnDuplicarClick();
    void btnRepClick();
    void btnRestClick();
    void btnSelDatClick();
    void btnExaClick();
    void editArcExit();
    // The type list over the current type cell, preset to its text.
    void MostrarTipos();
    void comboTipVarClick();

    TRejillaTestProd& Rejilla() { return rejilla_; }
    const TFichTestProd& Motor() const { return motor_; }
    TRejillaEdicion* gridExp() const { return gridExp_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QListWidget* listboxCod() const { return listboxCod_; }
    QListWidget* listboxFun() const { return listboxFun_; }
    QComboBox* comboTipVar() const { return comboTipVar_; }
    QLineEdit* eProd() const { return eProd_; }
    QLineEdit* editArc() const { return editArc_; }
    QPushButton* Boton(const char* nombre) const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    QWidget* MontarTeclado();
    void LlenarCodigos();
    void Tomar();
    void Mostrar();
    void AlMotor();
    void DelMotor();
    void PonerVariable(int indice);

    TFichTestProd motor_;
    TRejillaTestProd rejilla_;
    std::unique_ptr<ModeloDefinicion> modelo_;
    TRejillaEdicion* gridExp_;
    TImageListBox* listboxVar_;
    QListWidget* listboxCod_;
    QListWidget* listboxFun_;
    QComboBox* comboTipVar_;
    QLineEdit* eProd_;
    QLineEdit* editArc_;
};
