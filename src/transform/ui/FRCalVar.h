#pragma once
// "Calcular variables": the expression grid (target, expression, condition)
// with the builders around it (the variables and their codes, the functions,
// the keypad), copy, paste, duplicate and delete of rows, and the settings
// buttons. The accept hands the grid's rows to the engine (transform/CalVar.h).
#include <memory>
#include <string>

#include "transform/RejillaCalVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QListWidget;
class QPushButton;
class TImageListBox;
class TRejillaEdicion;
class ModeloDefinicion;

class TformCalVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformCalVar(QWidget* owner);
    ~TformCalVar() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAceptarClick();

    void listboxVarClick();
    void listboxVarDblClick();
    void listboxFunDblClick();
    void btnSubCodClick();
    void btnSubVarClick();
    void btnVarCodClick();
    void btnTeclaClick(const std::string& texto);
    void btnBorrarClick();
    void btnBorExpClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnDuplicarClick();
    void btnRepClick();
    void btnRestClick();
    void btnSelDatClick();

    TRejillaCalVar& Rejilla() { return rejilla_; }
    TRejillaEdicion* gridExp() const { return gridExp_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QListWidget* listboxCod() const { return listboxCod_; }
    QListWidget* listboxFun() const { return listboxFun_; }
    QPushButton* Boton(const char* nombre) const;
    bool PorVariable() const { return porVariable_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Montar();
    QWidget* MontarTeclado();
    // The grid's edit stored and its current cell made the engine grid's.
    void Tomar();
    // The engine grid shown again, its current cell current.
    void Mostrar();
    void Anadir(const std::string& texto);

    TCalVar calvar_;
    TRejillaCalVar rejilla_;
    std::unique_ptr<ModeloDefinicion> modelo_;
    TRejillaEdicion* gridExp_;
    TImageListBox* listboxVar_;
    QListWidget* listboxCod_;
    QListWidget* listboxFun_;
    bool porVariable_ = false;
};
