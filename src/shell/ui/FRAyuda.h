#pragma once
// The help window: the program's help pages in a window of its own, one for
// the whole program.
#include <QDialog>

class QTextBrowser;

class TFormAyuda : public QDialog {
    Q_OBJECT
public:
    explicit TFormAyuda(QWidget* parent = nullptr);
    ~TFormAyuda() override;

    // Opens the page of the context (the index when it has none) and shows the window.
    static void Mostrar(int contexto);
    // The window, once help was shown; null before.
    static TFormAyuda* Actual();

    void AbrirPagina(int contexto);
    QTextBrowser* Navegador() const { return navegador_; }

private:
    QTextBrowser* navegador_;
};
