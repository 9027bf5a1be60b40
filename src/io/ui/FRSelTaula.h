#pragma once
// The table picker of the Access import: the caller's entries in a list, the
// one last clicked shown in a box; "&Aceptar" closes only with a choice.
#include <QString>
#include <QStringList>

#include "shell/ui/Dialogo.h"

class QLineEdit;
class QListWidget;

class TFormSelTaula : public TDialogo {
    Q_OBJECT
public:
    TFormSelTaula(QWidget* owner, const QString& titulo, const QStringList& entradas);

    const QString& Eleccion() const { return eleccion_; }
    void lbCadenesClick();
    void lbCadenesDblClick();
    void btnAceptarClick();
    void btnCancelarClick();

    QListWidget* lbCadenes() const { return lbCadenes_; }
    QLineEdit* editSel() const { return editSel_; }

private:
    QString eleccion_;
    QListWidget* lbCadenes_;
    QLineEdit* editSel_;
};
