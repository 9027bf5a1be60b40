#pragma once
// "Gestionar grupos de variables": the tree of the study's groups with their
// variables. Dragging moves variables into and out of groups and groups to
// another place; editing a node renames its variable or group; the group
// menu adds a group. Every change is made in the study at once.
#include <vector>

#include <QTreeWidget>

#include "shell/ui/Dialogo.h"
#include "variables/GruposVariables.h"

class TArbolGrupos;

class TFormGrpVar2 : public TDialogo {
    Q_OBJECT
public:
    explicit TFormGrpVar2(QWidget* owner);

    // Shows it; true when something changed.
    static bool Ejecutar(QWidget* owner);

    QTreeWidget* TreeInfo() const;
    const std::vector<TNodoGrupos>& Nodos() const { return nodos_; }
    bool Cambiado() const { return cambiado_; }

    void Reconstruir();
    // The drop of one node onto another.
    bool Soltar(const TNodoGrupos& arrastrado, const TNodoGrupos& destino);
    // A node's text edited in place.
    bool Renombrar(const TNodoGrupos& nodo, const std::string& nombre);
    // "Añadir grupo": a new group whose name opens for editing.
    void AnadirGrupo();

private:
    friend class TArbolGrupos;
    const TNodoGrupos* NodoDe(const QTreeWidgetItem* item) const;

    TArbolGrupos* arbol_;
    std::vector<TNodoGrupos> nodos_;
    bool cambiado_ = false;
    bool reconstruyendo_ = false;
};
