/*
 * Shows the study's variables and groups as a tree and applies renames, drags and menu commands
 * directly to the study. Each node carries its type and index, and the handlers pass these on, not
 * the node itself. Except for renames, a change is followed by ConstruirArbol, which deletes all
 * nodes, so a node pointer must not be used after it. construyendo_ separates text set by the code
 * from text typed by the user. Drops are taken over in eventFilter, so the tree widget never
 * rearranges its own nodes.
 */
#include "variables/ui/FRGesGrpVar.h"

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "model/ui/ImageList.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "variables/GesGrpVar.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TFormGesGrpVar";
constexpr int kRolTipo = Qt::UserRole;
constexpr int kRolIndice = Qt::UserRole + 1;

// Both readers accept a null node and then give 0 and -1.
int Tipo(const QTreeWidgetItem* nodo) { return nodo ? nodo->data(0, kRolTipo).toInt() : 0; }
int Indice(const QTreeWidgetItem* nodo) { return nodo ? nodo->data(0, kRolIndice).toInt() : -1; }

QIcon Icono(const TNodoArbolGrupos& n) {
    if (n.tipo != kNodoVariable) {
        const QStyle::StandardPixmap p = n.tipo == kNodoGrupo ? QStyle::SP_DirIcon : QStyle::SP_DirHomeIcon;
        return QApplication::style()->standardIcon(p);
    }
    const TImageList& imagenes = ImagenesTiposVariable();
    QPixmap dibujo(imagenes.Width(), imagenes.Height());
    // A new pixmap has undefined contents, so it is made transparent before the type image is
    // drawn on it.
    dibujo.fill(Qt::transparent);
    QPainter lienzo(&dibujo);
    imagenes.Draw(lienzo, 0, 0, n.imagen);
    return QIcon(dibujo);
}

// The hint of a node: a variable's text, a group's description, the root's name.
QString Pista(const TNodoArbolGrupos& n) {
    const TEstudi& e = EstudioActual();
    // The index must belong to a variable of the current study, as the pointer is used without a
    // test.
    if (n.tipo == kNodoVariable) return QString::fromStdString(e.Variable(n.indice)->Texto());
    if (n.tipo == kNodoGrupo) return QString::fromStdString(TextoGrupo(e, n.indice));
    return QString::fromStdString(n.texto);
}

// Makes the node and, by recursion, its whole subtree; the caller owns the result until it is
// added to a tree. The item belongs to no tree while it is filled, so these calls send no
// itemChanged.
QTreeWidgetItem* Nodo(const TNodoArbolGrupos& n) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(n.texto)});
    item->setData(0, kRolTipo, n.tipo);
    item->setData(0, kRolIndice, n.indice);
    item->setIcon(0, Icono(n));
    item->setToolTip(0, Pista(n));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // A variable can't receive a drop, and the root can't be edited. TreeInfoEdited relies on the
    // second rule: it takes each node that isn't a variable for a group.
    if (n.tipo != kNodoVariable) flags |= Qt::ItemIsDropEnabled;
    if (n.tipo != kNodoRaiz) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    for (const TNodoArbolGrupos& h : n.hijos) item->addChild(Nodo(h));
    return item;
}

}  // namespace

TFormGesGrpVar::TFormGesGrpVar(QWidget* owner) : TDialogo(owner, QString::fromUtf8(kNombre)), arbol_(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Gestionar grupos de variables"));
    arbol_->setObjectName(QStringLiteral("TreeInfo"));
    arbol_->setHeaderHidden(true);
    arbol_->setProperty("textosLargos", true);
    arbol_->setDragEnabled(true);
    arbol_->viewport()->setAcceptDrops(true);
    arbol_->setDragDropMode(QAbstractItemView::DragDrop);
    arbol_->setAutoScrollMargin(18);
    arbol_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    arbol_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse and drag events of an item view arrive at its viewport, so the filter has to be
    // installed there and not on the tree.
    arbol_->viewport()->installEventFilter(this);
    connect(arbol_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* nodo) {
        // itemChanged is also sent when the code itself sets a text, and those changes must not be
        // taken for a rename.
        if (!construyendo_) TreeInfoEdited(nodo);
    });
    connect(arbol_, &QTreeWidget::customContextMenuRequested, this, &TFormGesGrpVar::Menu);
    QPushButton* salir = controles::Boton("btnCancelar", "&Salir", this);
    // Changes are already in the study, so leaving always ends in reject and has nothing to undo.
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(arbol_, 1);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(salir);
    columna->addLayout(fila);
    ConstruirArbol();
    resize(360, 480);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

void TFormGesGrpVar::ConstruirArbol() {
    CursorEsperaScoped cursor;
    construyendo_ = true;
    // clear deletes every item, including one that a caller or arrastrado_ may still point to.
    arbol_->clear();
    QTreeWidgetItem* raiz = Nodo(ArbolGruposVariables());
    raiz->setText(0, Tr(raiz->text(0)));
    arbol_->addTopLevelItem(raiz);
    arbol_->expandAll();
    construyendo_ = false;
}

void TFormGesGrpVar::TreeInfoEdited(QTreeWidgetItem* nodo) {
    const std::string texto = nodo->text(0).toStdString();
    const int tipo = Tipo(nodo);
    const int indice = Indice(nodo);
    const TEstudi& e = EstudioActual();
    const std::string antes = tipo == kNodoVariable ? e.NombreVariable(indice) : NombreGrupo(e, indice);
    // itemChanged doesn't say what changed, and an editor closed with the same text needs no
    // rename, so equal names end here.
    if (texto == antes) return;
    bool hecho = false;
    if (!ProgramaOcupado()) {
        hecho = tipo == kNodoVariable ? RenombrarNodoVariable(indice, texto) : RenombrarNodoGrupo(indice, texto);
        // The flag is only ever set, so it tells whether at least one variable was renamed while
        // the dialog was in use. Group renames don't count.
        if (hecho && tipo == kNodoVariable) nombreCambiado_ = true;
    }
    construyendo_ = true;
    // The name is read back from the study whether or not the rename was done. If "P1" was changed
    // to "P2" and refused, the node shows "P1" again.
    nodo->setText(0, QString::fromStdString(tipo == kNodoVariable ? e.NombreVariable(indice) : NombreGrupo(e, indice)));
    construyendo_ = false;
}

void TFormGesGrpVar::Soltar(QTreeWidgetItem* origen, QTreeWidgetItem* destino) {
    // The types and indices are read before the rebuild deletes both nodes. When the study refuses
    // the drop, the tree stays as it is, with its selection and scroll position.
    if (origen && destino && SoltarNodo(Tipo(origen), Indice(origen), Tipo(destino), Indice(destino))) ConstruirArbol();
}

// The rebuild makes new items, so the new group is searched for by its index g and then opened for
// naming; the name typed there goes through TreeInfoEdited.
void TFormGesGrpVar::omAnadirGrupoClick() {
    const int g = NuevoGrupoVariables();
    ConstruirArbol();
    QTreeWidgetItem* raiz = arbol_->topLevelItem(0);
    // The type is compared as well as the index because variables and groups are numbered
    // separately: variable 3 and group 3 can both hang from the root.
    for (int i = 0; i < raiz->childCount(); ++i)
        if (Tipo(raiz->child(i)) == kNodoGrupo && Indice(raiz->child(i)) == g) arbol_->editItem(raiz->child(i));
}

void TFormGesGrpVar::omEliGrupoClick(QTreeWidgetItem* nodo) {
    // The menu also opens on the root, where this entry and the renaming one do nothing.
    if (Tipo(nodo) != kNodoGrupo) return;
    EliminarGrupoVariables(Indice(nodo));
    ConstruirArbol();
}

void TFormGesGrpVar::omCambiarNomGrupoClick(QTreeWidgetItem* nodo) {
    if (Tipo(nodo) == kNodoGrupo) arbol_->editItem(nodo);
}

void TFormGesGrpVar::Menu(const QPoint& punto) {
    QTreeWidgetItem* nodo = arbol_->itemAt(punto);
    if (ProgramaOcupado() || !nodo || Tipo(nodo) == kNodoVariable) return;
    QMenu menu(this);
    menu.addAction(Tr(QStringLiteral("Añadir grupo")), this, &TFormGesGrpVar::omAnadirGrupoClick);
    menu.addAction(Tr(QStringLiteral("Eliminar grupo")), this, [this, nodo] { omEliGrupoClick(nodo); });
    menu.addAction(Tr(QStringLiteral("Cambiar nombre grupo")), this, [this, nodo] { omCambiarNomGrupoClick(nodo); });
    // The actions keep a pointer to nodo, which holds because exec waits here until the menu
    // closes. The point is in viewport coordinates, as itemAt above also expects.
    menu.exec(arbol_->viewport()->mapToGlobal(punto));
}

// A drag is dropped only over the root or a group; the tree never moves nodes itself.
bool TFormGesGrpVar::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // Remembers the node under the pressed button, since the drop event tells only where the drag
    // ends and not which node it began on.
    if (objeto == arbol_->viewport() && tipo == QEvent::MouseButtonPress && !arrastrado_)
        arrastrado_ = arbol_->itemAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
    if (objeto == arbol_->viewport() && (tipo == QEvent::DragEnter || tipo == QEvent::DragMove || tipo == QEvent::Drop)) {
        auto* arrastre = static_cast<QDropEvent*>(evento);
        QTreeWidgetItem* destino = arbol_->itemAt(arrastre->position().toPoint());
        // The drag must come from this tree. Entering is accepted anywhere, because the pointer
        // may come in over a variable or an empty area; moving and dropping need the root or a
        // group below the pointer.
        const bool valido = arrastre->source() == arbol_ && (tipo == QEvent::DragEnter || (destino && Tipo(destino) != kNodoVariable));
        if (!valido) {
            arrastre->ignore();
        } else {
            // With a move action the view would remove the dragged rows itself once the drag
            // ended. Reporting IgnoreAction leaves the tree alone, and Soltar rebuilds it from the
            // study.
            arrastre->setDropAction(Qt::IgnoreAction);
            arrastre->accept();
        }
        if (tipo == QEvent::Drop) {
            QTreeWidgetItem* origen = arrastrado_;
            // Cleared before Soltar, whose rebuild deletes the node it points to.
            arrastrado_ = nullptr;
            if (valido) Soltar(origen, destino);
        }
        // A valid DragEnter goes on to the view so that it can start its own drag handling. All
        // moves and drops, and refused entries, stop here.
        return tipo != QEvent::DragEnter || !valido ? true : TDialogo::eventFilter(objeto, evento);
    }
    // A press that ended without a drag must not serve as the origin of a later one.
    if (objeto == arbol_->viewport() && tipo == QEvent::MouseButtonRelease) arrastrado_ = nullptr;
    return TDialogo::eventFilter(objeto, evento);
}
