#pragma once
// "Gestionar grupos de variables": the study's variables as a tree by group;
// names of variables and groups are edited in place, variables are dragged
// into and out of groups, groups onto other groups' places, and groups are
// added, deleted and renamed from the pop-up menu. Every change goes into the
// study at once (variables/GesGrpVar.h).
#include <QString>

#include "shell/ui/Dialogo.h"

class QTreeWidget;
class QTreeWidgetItem;

class TFormGesGrpVar : public TDialogo {
    Q_OBJECT
public:
    explicit TFormGesGrpVar(QWidget* owner);

    QTreeWidget* Arbol() const { return arbol_; }
    // A variable got a new name: the main window refreshes its lists.
    bool NombreCambiado() const { return nombreCambiado_; }

    void ConstruirArbol();
    // In-place renaming of a node, as the tree's editor ends it.
    void TreeInfoEdited(QTreeWidgetItem* nodo);
    // The end of a drag of origen onto destino.
    void Soltar(QTreeWidgetItem* origen, QTreeWidgetItem* destino);
    void omAnadirGrupoClick();
    void omEliGrupoClick(QTreeWidgetItem* nodo);
    void omCambiarNomGrupoClick(QTreeWidgetItem* nodo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Menu(const QPoint& punto);

    QTreeWidget* arbol_;
    QTreeWidgetItem* arrastrado_ = nullptr;
    bool construyendo_ = false;
    bool nombreCambiado_ = false;
};
