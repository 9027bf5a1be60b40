#pragma once
// Dragging between the lists of a table dialog: pressing the right button
// over a list with selected items starts a drag at once (with the left
// button, once the pointer moves the drag distance, so clicks still select);
// a list that accepts drags from the source takes the drop, and the dialog
// does what the arrow button between the two lists does.
#include <QObject>
#include <QPoint>
#include <functional>
#include <vector>

class QListWidget;

class ArrastreListas : public QObject {
public:
    using Acepta = std::function<bool(const QListWidget* origen, const QListWidget* destino)>;
    using Soltar = std::function<void(QListWidget* origen, QListWidget* destino)>;

    ArrastreListas(QObject* padre, std::vector<QListWidget*> listas, Acepta acepta, Soltar soltar,
                   Qt::MouseButton boton = Qt::RightButton);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QListWidget* ListaDe(const QObject* vista) const;
    static void Arrastrar(QListWidget* lista);

    std::vector<QListWidget*> listas_;
    Acepta acepta_;
    Soltar soltar_;
    Qt::MouseButton boton_;
    QPoint pulsado_;
};
