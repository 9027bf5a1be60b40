#pragma once
// The progress displays: TformBarProPanel, the one display of the main window's
// status area that the engine's progress calls drive, and TFormBarPro2, the
// second progress window "Procesando..." that a caller owns.
#include <QDialog>
#include <QWidget>

class QLabel;
class QProgressBar;

class TformBarProPanel : public QWidget {
    Q_OBJECT
public:
    explicit TformBarProPanel(QWidget* parent = nullptr);

    // The caption on the first label, the second hidden, the bar at 0 of maximo.
    void Iniciar(const QString& titulo, int maximo);
    void Posicion(int posicion);
    // The bar gives way to a first-line message.
    void MostrarMensaje(const QString& texto);
    void MostrarSubmensaje(const QString& texto);
    // Hides the bar and both labels.
    void Terminar();

    QLabel* Etiqueta1() const { return etiqueta1_; }
    QLabel* Etiqueta2() const { return etiqueta2_; }
    QProgressBar* Barra() const { return barra_; }

private:
    QLabel* etiqueta1_;
    QLabel* etiqueta2_;
    QProgressBar* barra_;
};

class TFormBarPro2 : public QDialog {
    Q_OBJECT
public:
    explicit TFormBarPro2(QWidget* owner);

    // The text line (translated) and the bar's maximum; shows the window, not modal.
    void Iniciar(const QString& texto, int maximo);
    void Avanzar();
    void MostrarTexto(const QString& texto);

    QLabel* Texto() const { return texto_; }
    QProgressBar* Barra() const { return barra_; }

protected:
    // The user cannot close it; its owner frees it.
    void closeEvent(QCloseEvent* evento) override;
    void reject() override {}

private:
    QLabel* texto_;
    QProgressBar* barra_;
};
