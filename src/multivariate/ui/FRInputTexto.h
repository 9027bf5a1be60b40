#pragma once
// "Introduce el título": the title of a map before it is printed. Its
// creation empties TituloGrafico; "&Aceptar" puts the field "Título" there.
#include <QString>

#include "shell/ui/Dialogo.h"

class QLineEdit;

class TFormInputTexto : public TDialogo {
    Q_OBJECT
public:
    explicit TFormInputTexto(QWidget* owner);

    static inline QString TituloGrafico;

    QLineEdit* EditTexto() const { return edit_; }
    void btnAceptarClick();

private:
    QLineEdit* edit_;
};
