#pragma once
// "Crear copia de seguridad": saves a copy of the current study under a name
// the user picks, optionally adding first a counter variable numbering the records.
#include <QString>
#include <functional>

#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Answers the copy's file name; empty when the user cancelled.
using SelectorCopia = std::function<QString()>;

class TformCrearCopSeg : public TDialogo {
    Q_OBJECT
public:
    // selector stands in for the save dialog (tests); actualizarVariables
    // refreshes the variables window after a counter is made.
    explicit TformCrearCopSeg(QWidget* owner, SelectorCopia selector = {},
                              std::function<void()> actualizarVariables = {});
    // Creates the form and shows it modally at once; its result.
    static int Create(QWidget* owner, std::function<void()> actualizarVariables = {});

    void FormShow();
    void editMenEnter();
    void checkCrearVarClick();
    void btnAceptarClick();
    void btnAyudaClick();

    QPlainTextEdit* editMen() const { return editMen_; }
    QCheckBox* checkCrearVar() const { return checkCrearVar_; }
    QLineEdit* editCrearVar() const { return editCrearVar_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    QPushButton* btnCancelar() const { return btnCancelar_; }
    QPushButton* btnAyuda() const { return btnAyuda_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* CrearGrupoContador();
    QString PedirFichero();
    void ComprobarAceptar();

    SelectorCopia selector_;
    std::function<void()> actualizarVariables_;
    QPlainTextEdit* editMen_;
    QCheckBox* checkCrearVar_;
    QLineEdit* editCrearVar_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
    QPushButton* btnAyuda_;
};
