#pragma once
// "Selección de datos": the condition that selects records, built in the
// logical calculator or typed, and its description. The dialog only edits
// them; after a modal result other than cancel the caller reads Condicion()
// and Descripcion() back and applies them itself.
#include <string>

#include "shell/ui/Dialogo.h"

class QLineEdit;
class QPushButton;

class TformSelDat : public TDialogo {
    Q_OBJECT
public:
    TformSelDat(QWidget* owner, const std::string& descripcion, const std::string& condicion);

    std::string Condicion() const;
    std::string Descripcion() const;

    // An empty condition selects every record; any other must be a logical
    // condition that runs on the current record.
    void btnAceptarClick();
    void btnCancelarClick() { reject(); }
    void btnCalculadoraClick();

    QLineEdit* editCondicion() const { return editCondicion_; }
    QLineEdit* editDescripcion() const { return editDescripcion_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    QPushButton* btnCalculadora() const { return btnCalculadora_; }

private:
    QLineEdit* editCondicion_;
    QLineEdit* editDescripcion_;
    QPushButton* btnCalculadora_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
};
