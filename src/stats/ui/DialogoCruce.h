#pragma once
// The window side the cross-table statistics dialogs share: the study's
// variables, the column list and the row list (each row a variable with its
// bases, "  (B)" after its name unless its only base is the total), the
// arrows that copy the selected variables in the order they were selected,
// the bases picker, the repeat buttons, "Restablecer", "Enseña propiedades",
// the settings-file buttons and help. A dialog gives its caption, its help
// context, the definition it edits and the repeat lists it uses, and adds
// its own controls and accept.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "tabulation/DialogoTablaBasica.h"
#include "transform/MarcoDialogo.h"

class QBoxLayout;
class QListWidget;
class QPushButton;

class TDialogoCruce : public TDialogo {
    Q_OBJECT
public:
    // Which lists of the repeat store its buttons use.
    enum class Repeticion { Basica, Contraste };

    TDialogoCruce(QWidget* owner, const char* nombre, const char* titulo, int ayuda, TDefinicionTablaBasica& definicion,
                  Repeticion repeticion);
    ~TDialogoCruce() override;

    void btnVarColClick();
    void btnColVarClick();
    void btnVarFilClick();
    void btnFilVarClick();
    void btnBasesClick();
    void btnRepColClick();
    void btnRepFilClick();
    void btnEnsProClick();
    void btnRestClick();
    void btnAyudaClick();
    void btnAbrirClick();
    void btnGuaTabClick();
    virtual void btnAceptarClick() = 0;

    QListWidget* listboxVar() const { return listboxVar_; }
    QListWidget* listboxCol() const { return listboxCol_; }
    QListWidget* listboxFil() const { return listboxFil_; }
    QPushButton* btnRepCol() const { return btnRepCol_; }
    QPushButton* btnRepFil() const { return btnRepFil_; }
    // The lists shown anew from the definition.
    void MostrarListas();

protected:
    // The dialog's own controls go above the buttons.
    QBoxLayout* Cuerpo() const { return cuerpo_; }
    // The settings file of the dialog, read or written; false after its message.
    virtual bool LeerFichero(const std::string& fichero) = 0;
    virtual void GuardarFichero(const std::string& fichero) = 0;
    // Hides the dialog, runs the accept and shows it again when it stopped.
    void Aceptar(const std::function<bool()>& aceptar);
    // The window's steps of the frame's accept: hide, OK result, close, shown again.
    AccionesAceptacion AccionesInterfaz();
    void ActivarRepeticion();

private:
    void listboxVarClick();

    TDefinicionTablaBasica& definicion_;
    Repeticion repeticion_;
    int ayuda_;
    int contadorSeleccion_ = 1;
    QListWidget* listboxVar_;
    QListWidget* listboxCol_;
    QListWidget* listboxFil_;
    QPushButton* btnRepCol_;
    QPushButton* btnRepFil_;
    QBoxLayout* cuerpo_;
};
