#pragma once
// "Descripción del estudio": edits the current study's description.
#include <functional>

#include "shell/ui/Dialogo.h"

class QPlainTextEdit;
class QPushButton;

class TformDes : public TDialogo {
    Q_OBJECT
public:
    // actualizar shows the new description again where the study is listed.
    explicit TformDes(QWidget* owner, std::function<void()> actualizar = {});

    void FormCreate();
    void btnAceptarClick();
    void btnCancelarClick() { reject(); }

    QPlainTextEdit* memoTexto() const { return memoTexto_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    QPushButton* btnCancelar() const { return btnCancelar_; }

protected:

private:
    void LimitarTexto();

    std::function<void()> actualizar_;
    QPlainTextEdit* memoTexto_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
    bool limitando_ = false;
};
