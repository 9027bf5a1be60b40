#pragma once
// A list of texts shown as given (the points off a map, the points that
// coincide), under the caption its creator sets, with one "&Aceptar" button.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QListWidget;

class TListaPuntos : public TDialogo {
    Q_OBJECT
public:
    TListaPuntos(QWidget* owner, const std::vector<std::string>& lineas);

    QListWidget* Lista() const { return lista_; }

private:
    QListWidget* lista_;
};
