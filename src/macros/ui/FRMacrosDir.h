#pragma once
// "Ficheros de macros de un directorio": the macro and execution files of a
// folder, ticked to run in the listed order with the macro-running flag on.
#include <QString>
#include <functional>

#include "shell/ui/Dialogo.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// Answers a folder; empty when the user cancelled.
using SelectorCarpeta = std::function<QString(const QString& actual)>;

class TFormMacrosDirectorio : public TDialogo {
    Q_OBJECT
public:
    explicit TFormMacrosDirectorio(QWidget* owner, SelectorCarpeta selector = {});

    // Lists the files of the folder ("*.mac", "*.eje", "*.txt"), sorted, all ticked.
    void FijarCarpeta(const QString& carpeta);
    void btnCarpetaClick();
    // Runs the ticked files in order; stops at the first that stops.
    void btnEjecutarClick();

    QLineEdit* editCarpeta() const { return editCarpeta_; }
    QListWidget* listaFicheros() const { return lista_; }
    QPushButton* btnEjecutar() const { return btnEjecutar_; }
    // The files run by the last btnEjecutarClick, and whether one asked the program to end.
    int Ejecutados() const { return ejecutados_; }
    bool PideSalir() const { return salir_; }

private:
    SelectorCarpeta selector_;
    QLineEdit* editCarpeta_;
    QListWidget* lista_;
    QPushButton* btnCarpeta_;
    QPushButton* btnEjecutar_;
    QPushButton* btnCerrar_;
    int ejecutados_ = 0;
    bool salir_ = false;
};
