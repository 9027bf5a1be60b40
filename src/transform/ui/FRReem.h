#pragma once
// "Reemplazar" and "Reemplazar por acumulación": the grid of rows on the
// definition grid of the variable dialogs, its editing buttons and the
// settings buttons (in "Reemplazar" the type is chosen in a list laid over
// its cell); Enter from the last cell of the last row starts a new row once
// the row names its target (and, in "Reemplazar", its type); the rows go to the engine (transform/Reem.h,
// transform/ReemGan.h), which checks, runs and records them. Both share the
// repeat-last file "~macroReem.txt".
#include <memory>
#include <string>
#include <vector>

#include "transform/Reem.h"
#include "transform/ReemGan.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/RejillaDefinicion.h"

class QCheckBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QShowEvent;
class TImageListBox;
class TRejillaEdicion;
class ModeloRejilla;

class TDialogoRejillaReemplazo : public TDialogoTransformacion {
    Q_OBJECT
public:
    ~TDialogoRejillaReemplazo() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAceptarClick();
    void btnBorExpClick();
    // Every row but the last to the clipboard, five fields each.
    void btnCopiarClick();
    // The clipboard's lines as rows at the current row; a first line of more
    // than five fields is cut, with the dialog's warning.
    void btnPegarClick();
    // The row before the last copied into the last (F2 as well).
    void btnDuplicarClick();
    void btnRepClick();
    void btnRestClick();
    void btnSelDatClick();

    TRejillaDefinicion& Rejilla() { return rejilla_; }
    TRejillaEdicion* gridExp() const { return gridExp_; }
    QPushButton* Boton(const char* nombre) const;

protected:
    TDialogoRejillaReemplazo(QWidget* owner, const TDescriptorDialogo& descriptor, TDialogoMarco& motor,
                             const QString& nombre, int ayuda, std::vector<std::string> titulos);
    // The rows the accept takes: the definitions and the entry row when it holds anything.
    std::vector<std::vector<std::string>> Filas() const;
    void Cargar(const std::vector<std::vector<std::string>>& filas);
    // The grid's edit stored, and the engine's rows shown again.
    void Tomar();
    void Mostrar();
    // The engine's rows to and from the grid's.
    virtual void AlMotor() = 0;
    virtual void DelMotor() = 0;
    // The refused cell, when the accept stopped at one.
    virtual const std::optional<TRechazoDialogo>& Rechazo() const = 0;
    // The warning of a paste wider than five fields.
    virtual std::string AvisoPegadoAncho() const = 0;
    // The message of "Seleccionar datos" leaving no active record.
    virtual std::string SinRegistros() const = 0;
    QHBoxLayout* Extras() const { return extras_; }
    void showEvent(QShowEvent* evento) override;

private:
    TDialogoMarco& motor_;
    TRejillaDefinicion rejilla_;
    std::unique_ptr<ModeloRejilla> modelo_;
    TRejillaEdicion* gridExp_;
    QHBoxLayout* extras_;
};

class TformReem : public TDialogoRejillaReemplazo {
    Q_OBJECT
public:
    explicit TformReem(QWidget* owner);
    // A variable's name into the target cell with its type, or appended to another cell.
    void listboxVarDblClick();
    // A text appended to the current cell (as Tomar left it), unless it is a
    // type cell or the cell would pass 1024 characters.
    void InsertarTexto(const std::string& texto);
    // A pad key (value, condition and multiple columns only).
    void btnTeclaClick(const std::string& texto);
    // The last character of the current cell removed.
    void btnBorrarClick();
    // The function's text up to its "(" appended to a condition cell.
    void listboxFunDblClick();
    // The codes of the variable chosen in the list.
    void MostrarCodigos();
    // A test on the selected codes appended to a condition cell.
    void btnSubCodClick();
    QListWidget* listboxCod() const { return listboxCod_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QListWidget* listboxFun() const { return listboxFun_; }
    const TReem& Reemplazo() const { return motor_; }

protected:
    void AlMotor() override;
    void DelMotor() override;
    const std::optional<TRechazoDialogo>& Rechazo() const override { return motor_.Rechazo(); }
    std::string AvisoPegadoAncho() const override;
    std::string SinRegistros() const override;
    void showEvent(QShowEvent* evento) override;

private:
    // "Códigos" enabled on a condition cell with codes selected.
    void HabilitarCodigos();

    TReem motor_;
    TImageListBox* listboxVar_;
    QListWidget* listboxCod_;
    QListWidget* listboxFun_;
};

class TformReemGan : public TDialogoRejillaReemplazo {
    Q_OBJECT
public:
    explicit TformReemGan(QWidget* owner);
    // The logical calculator on an empty condition; its condition into the
    // current cell, and the cursor on to column 0 of the next row.
    void btnCalcClick();
    QCheckBox* CheckBorrado() const { return checkBorrado_; }
    QPushButton* btnCalc() const { return btnCalc_; }

protected:
    void AlMotor() override;
    void DelMotor() override;
    const std::optional<TRechazoDialogo>& Rechazo() const override { return motor_.Rechazo(); }
    std::string AvisoPegadoAncho() const override;
    std::string SinRegistros() const override;

private:
    TReemGan motor_;
    QCheckBox* checkBorrado_;
    QPushButton* btnCalc_;
};
