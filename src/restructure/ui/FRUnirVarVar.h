#pragma once
// "Unir varias variables": the variables to place, the grid of blocks (one
// join per column: kind, destination, sources) with its in-place editor of
// destinations and its pick list of kinds, and "Tipos unión", that list; the
// grid, its settings text, the checks and the joins are the engine's
// (restructure/UnirVarVar.h).
#include <QDialog>
#include <string>

#include "restructure/UnirVarVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class QListWidget;
class QToolButton;
class TImageListBox;
class TStringGrid;

// The kinds to pick for a block, placed at the cell as its opener asks.
class TformLisTip : public QDialog {
    Q_OBJECT
public:
    explicit TformLisTip(QWidget* owner);

    // Left edge at the cell's, just below it, or just above when the cell's
    // bottom lies in the lower half of the screen.
    static QPoint Posicion(const QRect& celda, int altoPantalla, int altoLista);
    // The kind picked, or empty when the list closed without a choice.
    std::string Eleccion() const { return eleccion_; }
    void Elegir(int fila);
    QListWidget* listboxtip() const { return listboxtip_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QListWidget* listboxtip_;
    std::string eleccion_;
};

class TFormUnirVarVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormUnirVarVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void BotoAfegirBlocClick();
    void botoEliminarBlocClick();
    void btnAceptarClick();
    // The pick list over the block's kind cell; the choice written there.
    void AbrirListaTipos(int columna);
    // Stores the editor's text in its row-1 cell and moves on as Enter does.
    void GuardarEditor();

    const TUnirVarVar& Bloques() const { return bloques_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TStringGrid* GridBlocs() const { return gridBlocs_; }
    QLineEdit* memoDades() const { return memoDades_; }
    QToolButton* btnListip() const { return btnListip_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    // The engine's grid shown: sizes, texts, the editor and the pick button.
    void Pintar();
    void CeldaElegida(int fila, int columna);
    void ColocarEditor();
    void ColocarBotonLista();
    bool TeclaEditor(int tecla, Qt::KeyboardModifiers modificadores);

    TUnirVarVar bloques_;
    TImageListBox* listboxVar_;
    TStringGrid* gridBlocs_;
    QLineEdit* memoDades_;
    QToolButton* btnListip_;
    TOrdenSeleccion ordenSeleccion_;
    int columnaLista_ = -1;
};
