#pragma once
// "Imprimiendo...": the window shown while a print job is prepared or a list
// prints, with the printer's name and Cancel. It refuses to close until
// Cerrar; Cancel sets the program's cancel flag that the text printer reads.
#include <QDialog>

#include "output/Impresora.h"

class QLabel;
class QPushButton;

class TformImp : public QDialog {
    Q_OBJECT
public:
    TformImp(QWidget* owner, const QString& titulo);

    QLabel* labelImpre() const { return impresora_; }
    QPushButton* btnCancelar() const { return cancelar_; }
    void Cerrar();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    QLabel* impresora_;
    QPushButton* cancelar_;
    bool cerrar_ = false;
};

// The text printer's window: a TformImp for each print, events processed between writes.
class VentanaImpresionQt : public VentanaImpresion {
public:
    explicit VentanaImpresionQt(QWidget* owner) : owner_(owner) {}
    ~VentanaImpresionQt() override { Cerrar(); }
    void Mostrar(const std::string& titulo) override;
    void Cerrar() override;
    void ProcesarEventos() override;

private:
    QWidget* owner_;
    TformImp* ventana_ = nullptr;
};
