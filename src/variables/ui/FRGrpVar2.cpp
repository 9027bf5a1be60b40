#include "variables/ui/FRGrpVar2.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "model/ui/ImageList.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/ImagenesTipos.h"

// The tree of the dialog: drops and in-place edits go to the dialog.
class TArbolGrupos : public QTreeWidget {
public:
    explicit TArbolGrupos(TFormGrpVar2* dialogo) : QTreeWidget(dialogo), dialogo_(dialogo) {
        setObjectName(QStringLiteral("TreeInfo"));
        setHeaderHidden(true);
        setProperty("sinTraducir", true);
        setProperty("textosLargos", true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    }

protected:
    void dragMoveEvent(QDragMoveEvent* evento) override {
        QTreeWidget::dragMoveEvent(evento);
        const TNodoGrupos* n = dialogo_->NodoDe(itemAt(evento->position().toPoint()));
        if (n && n->tipo != TNodoGrupos::kVariable) evento->acceptProposedAction();
        else evento->ignore();
    }
    void dropEvent(QDropEvent* evento) override {
        const TNodoGrupos* destino = dialogo_->NodoDe(itemAt(evento->position().toPoint()));
        const TNodoGrupos* origen = dialogo_->NodoDe(currentItem());
        evento->setDropAction(Qt::IgnoreAction);
        evento->accept();
        if (destino && origen) {
            const TNodoGrupos a = *origen, b = *destino;
            QMetaObject::invokeMethod(dialogo_, [d = dialogo_, a, b] { d->Soltar(a, b); }, Qt::QueuedConnection);
        }
    }
    void contextMenuEvent(QContextMenuEvent* evento) override {
        const TNodoGrupos* n = dialogo_->NodoDe(itemAt(evento->pos()));
        if (ProgramaOcupado() || !n || n->tipo == TNodoGrupos::kVariable) return;
        QMenu menu(this);
        menu.addAction(Tr(QStringLiteral("Añadir grupo")), dialogo_, &TFormGrpVar2::AnadirGrupo);
        menu.exec(evento->globalPos());
    }
    bool viewportEvent(QEvent* evento) override {
        if (evento->type() == QEvent::ToolTip) {
            auto* ayuda = static_cast<QHelpEvent*>(evento);
            const TNodoGrupos* n = dialogo_->NodoDe(itemAt(ayuda->pos()));
            if (n)
                QToolTip::showText(ayuda->globalPos(), Tr(QString::fromStdString(PistaNodoGrupos(*n))), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QTreeWidget::viewportEvent(evento);
    }

private:
    TFormGrpVar2* dialogo_;
};

TFormGrpVar2::TFormGrpVar2(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormGrpVar2")), arbol_(new TArbolGrupos(this)) {
    setWindowTitle(QString::fromUtf8(kTituloGrupos2));
    QPushButton* salir = BotonDialogo("&Salir", "btnSalir", this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(salir);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(arbol_);
    columna->addLayout(botones);
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
    connect(arbol_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (reconstruyendo_) return;
        const TNodoGrupos* n = NodoDe(item);
        if (!n) return;
        const TNodoGrupos nodo = *n;
        const std::string nombre = item->text(0).toStdString();
        QMetaObject::invokeMethod(this, [this, nodo, nombre] { Renombrar(nodo, nombre); }, Qt::QueuedConnection);
    });
    resize(420, 480);
    RestaurarGeometria(this, QStringLiteral("TFormGrpVar2"));
    TraducirFormulario(this);
    Reconstruir();
}

bool TFormGrpVar2::Ejecutar(QWidget* owner) {
    TFormGrpVar2 dialogo(owner);
    dialogo.exec();
    return dialogo.Cambiado();
}

QTreeWidget* TFormGrpVar2::TreeInfo() const { return arbol_; }

const TNodoGrupos* TFormGrpVar2::NodoDe(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    const int k = item->data(0, Qt::UserRole).toInt();
    return k >= 0 && k < static_cast<int>(nodos_.size()) ? &nodos_[static_cast<std::size_t>(k)] : nullptr;
}

void TFormGrpVar2::Reconstruir() {
    TformBarPro::Iniciar(this, "Creando árbol", 1);
    reconstruyendo_ = true;
    arbol_->clear();
    nodos_ = NodosArbolGrupos();
    const TEstudi& e = EstudioActual();
    std::vector<QTreeWidgetItem*> items;
    for (std::size_t k = 0; k < nodos_.size(); ++k) {
        const TNodoGrupos& n = nodos_[k];
        auto* item = n.padre < 0 ? new QTreeWidgetItem(arbol_) : new QTreeWidgetItem(items[static_cast<std::size_t>(n.padre)]);
        item->setText(0, n.tipo == TNodoGrupos::kRaiz ? Tr(QString::fromStdString(n.texto)) : QString::fromStdString(n.texto));
        item->setData(0, Qt::UserRole, static_cast<int>(k));
        if (n.tipo != TNodoGrupos::kRaiz && !ProgramaOcupado()) item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (n.tipo == TNodoGrupos::kVariable) {
            QPixmap imagen(ImagenesTiposVariable().Width(), ImagenesTiposVariable().Height());
            imagen.fill(Qt::transparent);
            QPainter lienzo(&imagen);
            ImagenesTiposVariable().Draw(lienzo, 0, 0, ImagenTipoVariable(e.Variable(n.indice)->TipoVisual()));
            item->setIcon(0, QIcon(imagen));
        }
        items.push_back(item);
    }
    if (!items.empty()) items.front()->setExpanded(true);
    reconstruyendo_ = false;
    TformBarPro::Terminar();
}

bool TFormGrpVar2::Soltar(const TNodoGrupos& arrastrado, const TNodoGrupos& destino) {
    if (!SoltarEnGrupo(arrastrado, destino)) return false;
    cambiado_ = true;
    Reconstruir();
    return true;
}

bool TFormGrpVar2::Renombrar(const TNodoGrupos& nodo, const std::string& nombre) {
    const bool hecho = RenombrarNodo(nodo, nombre);
    cambiado_ = cambiado_ || hecho;
    Reconstruir();
    return hecho;
}

void TFormGrpVar2::AnadirGrupo() {
    const int grupo = AnadirGrupoArbol();
    cambiado_ = true;
    Reconstruir();
    QTreeWidgetItem* raiz = arbol_->topLevelItem(0);
    if (QTreeWidgetItem* item = grupo >= 0 && raiz ? raiz->child(grupo) : nullptr) arbol_->editItem(item);
}
