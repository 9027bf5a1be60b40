#pragma once
// "Transponer": the battery chosen from the coded variables, the stem of the
// new variables, the result type, the filter applied as the selection while
// the dialog is open; "Códigos y Texto extra", how each battery variable is
// coded in the new variables; "Seleccionar códigos a desarrollar", the codes
// to develop. The settings text, the checks and the work are the engine's
// (restructure/DesaVar.h).
#include <QDialog>
#include <string>
#include <vector>

#include "restructure/DesaVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TImageListBox;
class TStringGrid;

class TFormSelCod : public QDialog {
    Q_OBJECT
public:
    TFormSelCod(QWidget* owner, const std::vector<std::string>& etiquetas);
    // The chosen codes, 0-based in code order.
    std::vector<int> Elegidos() const;
    QListWidget* ListaCodigos() const { return lista_; }

private:
    QListWidget* lista_;
};

class TFormDesaCod : public QDialog {
    Q_OBJECT
public:
    // etiquetas: the first battery variable's code labels.
    TFormDesaCod(QWidget* owner, const std::vector<std::string>& etiquetas, const TCodigosDesarrollo& codigos,
                 int tipo);

    const TCodigosDesarrollo& Codigos() const { return codigos_; }
    // "Seleccionados": the codes asked of TFormSelCod; cancelled, "Todos los códigos".
    void rbSeleccionadosClick();
    void rbTodosClick();
    void btnOKClick();
    // Enter: from the first column to the second, from the second to the next
    // row, from the last row to "&OK".
    void Avanzar();

    TStringGrid* SGcod() const { return sgCod_; }
    QLineEdit* EditVarText() const { return editVarText_; }
    QLineEdit* EditSelec() const { return editSelec_; }
    QListWidget* ListaDesarrollo() const { return listaDesarrollo_; }
    QRadioButton* RbSeleccionados() const { return rbSelec_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();

    std::vector<std::string> etiquetas_;
    TCodigosDesarrollo codigos_;
    int tipo_;
    TStringGrid* sgCod_;
    QLineEdit* editVarText_;
    QRadioButton* rbTodos_;
    QRadioButton* rbSelec_;
    QRadioButton* rbTexto_;
    QLineEdit* editSelec_;
    QListWidget* listaDesarrollo_;
    QWidget* ok_ = nullptr;
};

class TformDesaVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformDesaVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAplicarClick();
    void btnSelDatClick();
    void btnAceptarClick() { EjecutarDesarrollo(true); }
    // The accept; without the codes dialog its defaults are taken at once.
    void EjecutarDesarrollo(bool mostrarCodigos);

    const TDesaVar& Desarrollo() const { return desa_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxVarUnir() const { return listboxVarUnir_; }
    QLineEdit* editVarDes() const { return editVarDes_; }
    QLineEdit* EditFiltro() const { return editFiltro_; }
    QLabel* LabelCasos() const { return labelCasos_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }
    QRadioButton* RadioTipo(int tipo) const { return tipos_[static_cast<std::size_t>(tipo - 1)]; }

protected:
    void done(int resultado) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TDesaVar desa_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxVarUnir_;
    QLineEdit* editVarDes_;
    std::vector<QRadioButton*> tipos_;
    QCheckBox* checkSustit_;
    QLineEdit* editFiltro_;
    QLabel* labelCasos_;
    TElectorDosListas elector_;
};
