#pragma once
// The grid of the correspondence analyses' state windows: one fixed header
// row, one line per column or row code (or question), fixed cells bold, and
// a state column edited through a drop-down placed over the cell that is
// clicked. Enter in the drop-down writes its text into the cell (typed
// text too) and hides it; leaving it hides it and gives the grid the focus.
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/ui/StringGrid.h"

class QComboBox;
class QDialog;
class QWidget;

class RejillaEstados : public QObject {
    Q_OBJECT
public:
    // alineacion: 0 left, 2 right, as the cells draw their texts; estados:
    // the drop-down's items (Spanish), the first one each line's start.
    RejillaEstados(QWidget* padre, int columnas, int columnaEstado, int alineacion, const QStringList& estados);

    TStringGrid* Grid() const { return grid_; }
    QComboBox* EditCombo() const { return combo_; }
    int ColumnaEstado() const { return columnaEstado_; }

    // The header row and the lines; every state starts as the first item.
    void Llenar(const QStringList& cabeceras, const std::vector<QStringList>& lineas);
    // The state of every line, in line order.
    std::vector<int> Estados() const;

    // The window's layout: the grid over "&Aceptar" (to aceptar) and "&Cancelar".
    void Montar(QDialog* dialogo, const std::function<void()>& aceptar);
    // The states into estados and the window closed with OK, unless the
    // check refuses them: its message under the window's caption, estados
    // emptied and the window left open.
    using Comprobacion = std::function<std::optional<std::string>(const std::vector<int>&)>;
    void Aceptar(QDialog* dialogo, const Comprobacion& comprobar, std::vector<int>& estados) const;

    // A click on a state cell: the drop-down over it with its text.
    void GridInfoClick(int fila, int columna);
    // Enter in the drop-down.
    void EditComboKeyPress();
    void EditComboExit();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TStringGrid* grid_;
    QComboBox* combo_;
    int columnaEstado_;
    QString inicial_;
    int fila_ = -1;
};
