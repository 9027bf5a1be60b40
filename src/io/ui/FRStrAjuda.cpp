/*
 * Builds a fixed, read-only tree of section names once, in the constructor; nothing changes it
 * afterwards.
 */
#include "io/ui/FRStrAjuda.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"

TFormStrAjuda::TFormStrAjuda(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    arbre_ = new QTreeWidget(this);
    arbre_->setHeaderHidden(true);
    arbre_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Giving the parent to the constructor both attaches the new item and hands over its
    // ownership, so nothing here is deleted by hand. The item is returned so that children can be
    // hung from it.
    const auto nodo = [](QTreeWidgetItem* padre, const QString& texto) {
        auto* n = new QTreeWidgetItem(padre, {texto});
        return n;
    };
    auto* estudio = new QTreeWidgetItem(arbre_, {QStringLiteral("Estudio")});
    QTreeWidgetItem* tabulacion = nodo(estudio, QStringLiteral("Tabulación"));
    nodo(tabulacion, QStringLiteral("Bases"));
    nodo(tabulacion, QStringLiteral("Estadísticos Básicos"));
    nodo(tabulacion, QString());
    QTreeWidgetItem* pagina = nodo(estudio, QStringLiteral("Página"));
    nodo(pagina, QString());
    nodo(estudio, QStringLiteral("Visualización"));
    nodo(estudio, QStringLiteral("Generales"));
    new QTreeWidgetItem(arbre_, {QStringLiteral("Variable")});
    // Opens only the items that exist by now, so it has to follow the building of the tree.
    arbre_->expandAll();
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(arbre_);
    setFixedSize(280, 300);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Ayuda")));
}
