#pragma once
// "Crear subfichero RLQ": the study's variables, the fixed and the base
// lists, the generation typed for the automatic layout, the matrix with its
// floating editor (placed by a queued call whenever a cell is entered) and
// its column conditions, the destination file; the settings text, the
// checks and the stacked copy are the engine's (centre/RLQSubFich.h).
#include <string>
#include <vector>

#include "centre/RLQSubFich.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class TImageListBox;

class TFormRLQSubFich : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormRLQSubFich(QWidget* owner);
    ~TFormRLQSubFich() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void botoDretaClick();
    void btnIzqClick();
    void BotoAfegirBlocClick();
    void botoEliminarBlocClick();
    void eSeleccionaEnter();
    void btnBorRegClick();
    void btnBorVarClick();
    void sbNumerarClick();
    void btnRestClick();
    void btnRepClick();
    void btnExaClick();
    void editArcExit();
    void btnPopsClick();
    // The condition of a column in use through the logical calculator.
    void GridBlocsDblClick(int fila, int columna);
    void btnAceptarClick();

    const TRLQSubFich& Peticion() const { return copia_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* lbVarFixes() const { return lbVarFixes_; }
    TImageListBox* lbVarBase() const { return lbVarBase_; }
    QLineEdit* eSelecciona() const { return eSelecciona_; }
    QTableWidget* GridBlocs() const { return grid_; }
    QLineEdit* memoDades() const { return memo_; }
    QLineEdit* editArc() const { return editArc_; }
    QPushButton* btnRep() const { return btnRep_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void MostrarRejilla();
    // The editor over the current cell when it is editable, else hidden.
    void ColocarEditor();
    void OcultarEditor();
    void IrA(int columna, int fila);
    bool TeclaEditor(int tecla, Qt::KeyboardModifiers modificadores);
    // Ctrl+G saves the settings, Ctrl+A, Ctrl+O and Ctrl+0 open them.
    bool TeclaFormulario(int tecla, Qt::KeyboardModifiers modificadores);

    TRLQSubFich copia_;
    TImageListBox* listboxVar_;
    TImageListBox* lbVarFixes_;
    TImageListBox* lbVarBase_;
    QLineEdit* eSelecciona_;
    QTableWidget* grid_;
    QLineEdit* memo_;
    QLineEdit* editArc_;
    QPushButton* btnRep_;
    TOrdenSeleccion orden_;
    TOrdenSeleccion ordenFijas_;
    bool llenando_ = false;
    bool enCondicion_ = false;
};
