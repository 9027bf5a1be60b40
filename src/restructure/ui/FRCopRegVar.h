#pragma once
// "Crear subfichero (copiar variables y registros)": the study's variables
// and the fixed ones, the block matrix with its identifier, row names, headers
// and per-block filters, the insertion choice, the grouping factor and the
// destination file; the settings text, the checks and the copy are the
// engine's (restructure/CopRegVar.h).
#include <string>
#include <vector>

#include "restructure/CopRegVar.h"
#include "restructure/CopiaSubfichero.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QHBoxLayout;
class QString;
class QWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class TImageListBox;

// What both sub-file dialogs do: the "PONDER" variables selected in the list
// of variables, and "Fichero destino" asking for a study file of the
// program's mode (the chosen name, or the current one when cancelled).
void PreseleccionarPonderacion(TImageListBox& lista);
QString PedirDestinoSubfichero(QWidget* owner, const QString& actual);
// The "Archivo destino" row: its label, the field and the button.
QHBoxLayout* FilaDestinoSubfichero(QLineEdit* campo, QPushButton* examinar, QWidget* owner);
// The settings row of the block-matrix sub-files, ending in "Repetir
// anterior", shown in the computing-centre mode when sub-file settings were
// kept for it.
struct TBarraAjustesSubfichero {
    QPushButton* propiedades;
    QPushButton* seleccionar;
    QPushButton* restablecer;
    QPushButton* abrir;
    QPushButton* guardar;
    QHBoxLayout* barra;
};
TBarraAjustesSubfichero BarraAjustesSubfichero(QPushButton* repetir, QWidget* owner);

class TFormCopRegVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormCopRegVar(QWidget* owner);
    ~TFormCopRegVar() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void botoDretaClick();
    void btnIzqClick();
    void BotoAfegirBlocClick();
    void botoEliminarBlocClick();
    void btnBorRegClick();
    void btnBorVarClick();
    void sbNumerarClick();
    void btnRestClick();
    void btnRepClick();
    void btnExaClick();
    void editArcExit();
    // The filter of a block column through the logical calculator.
    void GridBlocsDblClick(int fila, int columna);
    void btnAceptarClick();

    const TCopRegVar& Peticion() const { return copia_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* lbVarFixes() const { return lbVarFixes_; }
    QTableWidget* GridBlocs() const { return grid_; }
    QRadioButton* Vertical() const { return vertical_; }
    QRadioButton* Horizontal() const { return horizontal_; }
    QCheckBox* cbAgrupar() const { return cbAgrupar_; }
    QSpinBox* seAgrupar() const { return seAgrupar_; }
    QLineEdit* editArc() const { return editArc_; }
    QPushButton* btnRep() const { return btnRep_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    // The engine's request shown, and read back from the controls.
    void Mostrar();
    void Tomar();
    void MostrarRejilla();
    void IrACelda();
    void CeldaEditada(int fila, int columna);
    // Enter, Home, End, the arrows with Alt, in the grid.
    bool TeclaRejilla(int tecla, Qt::KeyboardModifiers modificadores);
    std::vector<int> Elegidas();

    // First made, last undone: the records chosen here leave the study as it was.
    TSeleccionConservada seleccion_{false};
    TCopRegVar copia_;
    TImageListBox* listboxVar_;
    TImageListBox* lbVarFixes_;
    QRadioButton* vertical_;
    QRadioButton* horizontal_;
    QCheckBox* cbAgrupar_;
    QSpinBox* seAgrupar_;
    QTableWidget* grid_;
    QLineEdit* editArc_;
    QPushButton* btnRep_;
    TOrdenSeleccion orden_;
    bool llenando_ = false;
    bool enFiltro_ = false;
};
