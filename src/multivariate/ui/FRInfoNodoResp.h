#pragma once
// "Información del nodo": one node of an answer tree: its condition, its
// count, its share of the parent and, when the tree has them, the
// statistics of the first variable. Shown modally; "&Aceptar" closes it.
#include "shell/ui/Dialogo.h"

class QLabel;
struct TNodoResp;

class TFormInfoNodoResp : public TDialogo {
    Q_OBJECT
public:
    TFormInfoNodoResp(QWidget* owner, const TNodoResp& nodo, bool estadisticos);
    QLabel* Etiqueta(int n) const { return etiquetas_[n - 1]; }

private:
    QLabel* etiquetas_[10] = {};
};
