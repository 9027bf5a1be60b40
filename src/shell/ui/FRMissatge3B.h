#pragma once
// A question with three buttons of the caller's captions, shown modally; it
// keeps the number (1 to 3) of the button pressed, 0 when it was closed
// otherwise. Use:
//   const int boton = TFormMissatge3B::Preguntar(this, titulo, texto, {"&Añadir", "&Sustituir", "&Cancelar"});
#include <QString>
#include <array>

#include "shell/ui/Dialogo.h"

class QLabel;
class QPushButton;

class TFormMissatge3B : public TDialogo {
    Q_OBJECT
public:
    TFormMissatge3B(QWidget* owner, const QString& titulo, const QString& mensaje, const std::array<QString, 3>& botones);

    // Shows the question; the number of the button pressed, 0 when closed.
    static int Preguntar(QWidget* owner, const QString& titulo, const QString& mensaje,
                         const std::array<QString, 3>& botones);

    int Boton() const { return boton_; }
    QPushButton* BotonNumero(int numero) const { return botones_[static_cast<std::size_t>(numero - 1)]; }

private:
    int boton_ = 0;
    std::array<QPushButton*, 3> botones_{};
};
