#pragma once
// What the chi-square and Kolmogorov-Smirnov dialogs share: the study's
// variables and the analysed ones, each with a frequency record, and the code
// grid "gridCod" that shows the selected variable's frequencies, edited
// through its cell editor "editCod" (Enter or a double click opens it; Enter
// and the arrows store the text, keep the rows and move on). The work is
// TListaFrecuencias's; the dialog locks the structure while it is open.
#include <QTableWidget>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "stats/GridFrequencies.h"
#include "transform/MarcoDialogo.h"

class QBoxLayout;
class QPushButton;
class TImageListBox;

class TDialogoFrecuencias : public TDialogo {
    Q_OBJECT
public:
    // columnas: 4 with the theoretical and expected columns, else 2; tipos:
    // the type codes listed, all when empty.
    TDialogoFrecuencias(QWidget* owner, const QString& nombre, const char* titulo, int columnas,
                        const std::vector<int>& tipos);

    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QTableWidget* gridCod() const { return gridCod_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    const TListaFrecuencias& Lista() const { return lista_; }

    void btnVarColClick();
    void btnColVarClick();
    // False when the shown variable's grid could not be stored (its message shown).
    bool listboxColClick();
    virtual void btnAceptarClick() = 0;

    // The data rows (the empty entry row left out), and the grid shown with
    // them and the entry row.
    std::vector<FilaFrecuencias> FilasRejilla() const;
    void PonerFilas(const std::vector<FilaFrecuencias>& filas);
    // The row maintenance after the current cell was stored.
    void AceptarCelda();
    // The cursor to another cell, the editor opened there (rows 0 .. last).
    void MoverCelda(int fila, int columna);

protected:
    TListaFrecuencias& ListaEditable() { return lista_; }
    // Where a dialog puts its own controls, below the lists.
    QBoxLayout* Cuerpo() const { return cuerpo_; }
    // The cell editor follows the analysed list where the dialog says so.
    virtual bool RejillaEditable() const { return true; }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void gridCodKeyPress();
    FilaFrecuencias Fila(int fila) const;
    void MostrarAnalizadas(int seleccion);

    TGuardiaDialogo guardia_;
    TListaFrecuencias lista_;
    int columnas_;
    bool ajustando_ = false;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QTableWidget* gridCod_;
    QPushButton* btnAceptar_;
    QBoxLayout* cuerpo_;
};
