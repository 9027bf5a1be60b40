/*
 * Watches the viewports of a group of lists and turns mouse events into drags and drops between
 * them. A press or move starts the drag in Arrastrar; the list under the pointer then receives the
 * drag events through the same filter, which asks acepta_ about the pair and on the drop calls
 * soltar_. The drag carries no items: the source widget of the event tells where they come from.
 */
#include "tabulation/ui/ArrastreListas.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace {
// Marks drags started here, so that other drags over the lists are refused.
const char kMimeArrastre[] = "application/x-celvane-listas";
}  // namespace

ArrastreListas::ArrastreListas(QObject* padre, std::vector<QListWidget*> listas, Acepta acepta, Soltar soltar,
                               Qt::MouseButton boton)
    : QObject(padre),
      listas_(std::move(listas)),
      acepta_(std::move(acepta)),
      soltar_(std::move(soltar)),
      boton_(boton) {
    for (QListWidget* l : listas_) {
        // Qt delivers a list's mouse and drag events to its viewport, so both the drop setting and
        // the filter belong there.
        l->viewport()->setAcceptDrops(true);
        l->viewport()->installEventFilter(this);
    }
}

void ArrastreListas::Arrastrar(QListWidget* lista) {
    auto* drag = new QDrag(lista);
    auto* datos = new QMimeData;
    datos->setData(QString::fromUtf8(kMimeArrastre), QByteArray());
    drag->setMimeData(datos);
    // Blocks until the drag ends, so the drop is handled inside this call. The drag owns the data,
    // and Qt disposes of the drag.
    drag->exec(Qt::MoveAction);
}

// Through the view's parent, so that a list being destroyed is no longer one.
QListWidget* ArrastreListas::ListaDe(const QObject* vista) const {
    auto* lista = qobject_cast<QListWidget*>(vista->parent());
    // A failed cast gives null, which is not found: the constructor has already used each stored
    // pointer.
    return std::find(listas_.begin(), listas_.end(), lista) != listas_.end() ? lista : nullptr;
}

bool ArrastreListas::eventFilter(QObject* objeto, QEvent* evento) {
    QListWidget* lista = ListaDe(objeto);
    if (!lista) return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(evento);
            pulsado_ = e->position().toPoint();
            // With the left button the list gets the press, so it can select. With the right
            // button the press is consumed and the selection stays as it was.
            if (e->button() != boton_ || boton_ == Qt::LeftButton || lista->selectedItems().isEmpty()) return false;
            Arrastrar(lista);
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(evento);
            // The distance is the sum of both axes: with a limit of 10, moving 6 across and 5 down
            // counts 11 and starts the drag.
            if (boton_ != Qt::LeftButton || !(e->buttons() & Qt::LeftButton) || lista->selectedItems().isEmpty() ||
                (e->position().toPoint() - pulsado_).manhattanLength() < QApplication::startDragDistance())
                return false;
            Arrastrar(lista);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(evento);
            // Enter and move events both derive from QDropEvent, so one cast serves. The source is
            // null when the drag comes from another application.
            auto* origen = qobject_cast<QListWidget*>(e->source());
            if (origen && e->mimeData()->hasFormat(QString::fromUtf8(kMimeArrastre)) && acepta_(origen, lista))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            // The pair is checked again before soltar_ changes anything. Returning true below
            // keeps the list's own drop handling out.
            if (auto* origen = qobject_cast<QListWidget*>(e->source()); origen && acepta_(origen, lista))
                soltar_(origen, lista);
            e->acceptProposedAction();
            return true;
        }
        default: return false;
    }
}
