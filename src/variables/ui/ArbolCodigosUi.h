#pragma once
// The tree of code groups over a working copy of codes, as the code dialog
// and "Grupos de códigos" show it: dragging nodes regroups and reorders the
// codes, a double click renames a group or edits a code, and the commands
// add groups and delete the selected node. Every change is made in the copy
// and announced with cambiado().
#include <vector>

#include <QTreeWidget>

#include "variables/ArbolCodigos.h"

class TArbolCodigos : public QTreeWidget {
    Q_OBJECT
public:
    // multiple: several nodes may be selected (and dragged) at once.
    TArbolCodigos(QWidget* padre, bool multiple);

    void FijarCodigos(TCodigosEditados* codigos);
    void Reconstruir();
    const std::vector<TNodoCodigos>& Nodos() const { return nodos_; }
    QTreeWidgetItem* Item(int nodo) const { return items_[static_cast<std::size_t>(nodo)]; }
    // The selected nodes in the order they were selected.
    std::vector<TNodoCodigos> Seleccion() const;

    // The drop of the selection onto a node; true when something changed.
    bool Soltar(const std::vector<TNodoCodigos>& arrastrados, const TNodoCodigos& destino);
    // "Nueva grupo": asks for the name under the selected node.
    void NuevoGrupo();
    // "Eliminar código o grupo" on the selected node.
    void BorrarSeleccionado();
    // A group gets a new name, a code its information dialog.
    void EditarNodo(const TNodoCodigos& nodo);

signals:
    void cambiado();

protected:
    void startDrag(Qt::DropActions acciones) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;

private:
    const TNodoCodigos* NodoDe(const QTreeWidgetItem* item) const;
    void Cambio();

    TCodigosEditados* codigos_ = nullptr;
    std::vector<TNodoCodigos> nodos_;
    std::vector<QTreeWidgetItem*> items_;
};
