/*
 * Shows a working copy of codes and groups as a tree and turns clicks, drags and commands into
 * edits of that copy. The copy belongs to the caller, is handed over by FijarCodigos and must
 * outlive its use here. Each item carries its position in nodos_, through which NodoDe gets back
 * to the node. After an edit, Cambio rebuilds the whole tree and then emits cambiado, so item and
 * node pointers taken earlier are no longer valid and methods pass nodes as copies.
 */
#include "variables/ui/ArbolCodigosUi.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QInputDialog>
#include <QToolTip>

#include "shell/ui/Traductor.h"
#include "variables/ui/FRInfoUnCod.h"

TArbolCodigos::TArbolCodigos(QWidget* padre, bool multiple) : QTreeWidget(padre) {
    setObjectName(QStringLiteral("TreeGrupos"));
    setHeaderHidden(true);
    setProperty("sinTraducir", true);
    setProperty("textosLargos", true);
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setMouseTracking(true);
    // Editing rebuilds the tree, so it waits until the click's signal is over.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The node is captured by value because nodos_ may have been rebuilt by the time the
        // queued call runs.
        if (const TNodoCodigos* n = NodoDe(item))
            QMetaObject::invokeMethod(this, [this, nodo = *n] { EditarNodo(nodo); }, Qt::QueuedConnection);
    });
}

void TArbolCodigos::FijarCodigos(TCodigosEditados* codigos) {
    codigos_ = codigos;
    Reconstruir();
}

void TArbolCodigos::Reconstruir() {
    clear();
    // clear() has deleted the items, so the pointers kept to them must go too.
    items_.clear();
    if (!codigos_) return;
    nodos_ = NodosArbolCodigos(*codigos_);
    for (std::size_t k = 0; k < nodos_.size(); ++k) {
        const TNodoCodigos& n = nodos_[k];
        // A parent is looked up by its position among the items already made, so the node list
        // must give parents before their children; a negative parent makes a top-level item.
        auto* item = n.padre < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(items_[static_cast<std::size_t>(n.padre)]);
        // Only root texts are translated; group and code names are the user's data and are shown
        // as they are.
        item->setText(0, n.tipo == TNodoCodigos::kRaiz ? Tr(QString::fromStdString(n.texto)) : QString::fromStdString(n.texto));
        item->setData(0, Qt::UserRole, static_cast<int>(k));
        if (n.tipo == TNodoCodigos::kRaiz) item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
        items_.push_back(item);
    }
    expandAll();
    if (!items_.empty()) setCurrentItem(items_.front());
}

const TNodoCodigos* TArbolCodigos::NodoDe(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    const int k = item->data(0, Qt::UserRole).toInt();
    return k >= 0 && k < static_cast<int>(nodos_.size()) ? &nodos_[static_cast<std::size_t>(k)] : nullptr;
}

// Returns copies, which stay usable after Reconstruir has replaced nodos_.
std::vector<TNodoCodigos> TArbolCodigos::Seleccion() const {
    std::vector<TNodoCodigos> nodos;
    for (const QTreeWidgetItem* item : selectedItems())
        if (const TNodoCodigos* n = NodoDe(item)) nodos.push_back(*n);
    return nodos;
}

void TArbolCodigos::Cambio() {
    Reconstruir();
    emit cambiado();
}

bool TArbolCodigos::Soltar(const std::vector<TNodoCodigos>& arrastrados, const TNodoCodigos& destino) {
    if (!codigos_ || !SoltarNodos(*codigos_, arrastrados, destino)) return false;
    Cambio();
    return true;
}

void TArbolCodigos::NuevoGrupo() {
    const std::vector<TNodoCodigos> sel = Seleccion();
    if (!codigos_ || sel.empty()) return;
    QInputDialog pregunta(this);
    pregunta.setWindowTitle(Tr(QStringLiteral("Grupo nuevo")));
    pregunta.setLabelText(Tr(QStringLiteral("Nombre del grupo")));
    pregunta.setTextValue(QString::fromStdString(NombreGrupoPropuesto(*codigos_)));
    if (pregunta.exec() != QDialog::Accepted) return;
    // The global function needs the "::", as the plain name would find this method; a negative
    // result means no group was made and the tree is left alone.
    if (::NuevoGrupo(*codigos_, sel.front(), pregunta.textValue().toStdString()) >= 0) Cambio();
}

void TArbolCodigos::BorrarSeleccionado() {
    const std::vector<TNodoCodigos> sel = Seleccion();
    // Only the first selected node is deleted, even when several are selected.
    if (codigos_ && !sel.empty() && BorrarNodo(*codigos_, sel.front())) Cambio();
}

// Root nodes match neither branch, so a double click on them has no effect.
void TArbolCodigos::EditarNodo(const TNodoCodigos& nodo) {
    if (!codigos_) return;
    if (nodo.tipo == TNodoCodigos::kGrupo) {
        TGrupoEditado& g = codigos_->Grupos[static_cast<std::size_t>(nodo.indice)];
        QInputDialog pregunta(this);
        pregunta.setWindowTitle(Tr(QStringLiteral("Cambiar nombre")));
        pregunta.setLabelText(Tr(QStringLiteral("Nuevo nombre:")));
        pregunta.setTextValue(QString::fromStdString(g.nombre));
        if (pregunta.exec() != QDialog::Accepted) return;
        g.nombre = pregunta.textValue().toStdString();
        Cambio();
    } else if (nodo.tipo == TNodoCodigos::kCodigo) {
        TCodigoEditado& c = codigos_->Codigos[static_cast<std::size_t>(nodo.indice)];
        // The dialog gets copies, so cancelling leaves the code as it was.
        std::string nombre = c.etiqueta, definicion = c.definicion, valor = c.valor;
        if (!TFormInfoUnCod::Editar(this, codigos_->TipoDato(), nombre, definicion, valor)) return;
        CambiarInfoCodigo(c, codigos_->TipoDato(), nombre, definicion, valor);
        Cambio();
    }
}

void TArbolCodigos::startDrag(Qt::DropActions acciones) {
    if (ArrastreValido(Seleccion())) QTreeWidget::startDrag(acciones);
}

void TArbolCodigos::dragMoveEvent(QDragMoveEvent* evento) {
    QTreeWidget::dragMoveEvent(evento);
    // The base class may refuse a spot that its own drop rules do not allow, so the move is
    // accepted over any item; over empty space the base's answer stands.
    if (itemAt(evento->position().toPoint())) evento->acceptProposedAction();
}

void TArbolCodigos::dropEvent(QDropEvent* evento) {
    const TNodoCodigos* destino = NodoDe(itemAt(evento->position().toPoint()));
    // With a move action reported back, Qt's view would remove the dragged rows itself after the
    // drop. Ignoring the action leaves the change to Soltar, which edits the copy and rebuilds the
    // tree.
    evento->setDropAction(Qt::IgnoreAction);
    evento->accept();
    if (destino) Soltar(Seleccion(), *destino);
}

bool TArbolCodigos::viewportEvent(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip && codigos_) {
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        const TNodoCodigos* n = NodoDe(itemAt(ayuda->pos()));
        const std::string pista = n ? PistaNodo(*codigos_, *n) : std::string();
        if (pista.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), QString::fromStdString(pista), this);
        // Returning true keeps the base class from handling the tooltip event again.
        return true;
    }
    return QTreeWidget::viewportEvent(evento);
}
