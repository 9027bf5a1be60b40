#pragma once
// "Seleccion de idioma": the language of a questionnaire to load, from the
// list its file declares. "&Aceptar" closes it only with an entry selected.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QComboBox;

class TFormSelIdioma : public TDialogo {
    Q_OBJECT
public:
    explicit TFormSelIdioma(QWidget* owner);

    QComboBox* cbIdiomas() const { return cbIdiomas_; }
    void btnAceptarClick();

    // Shows the picker over the entries; the position chosen, -1 when none.
    static int Elegir(QWidget* owner, const std::vector<std::string>& entradas);

private:
    QComboBox* cbIdiomas_;
};
