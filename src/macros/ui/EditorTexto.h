#pragma once
// A text file edited in a result window: open, save, save as, and the
// routines every result window answers (copy, select all, print). Files are
// read as UTF-8 or Windows-1252 and written as UTF-8 with LF, the old file
// kept when a save fails.
#include <QString>
#include <QWidget>
#include <functional>

#include "shell/ui/ComandosVentanaResultado.h"

class QPagedPaintDevice;
class QPlainTextEdit;
class QToolBar;

// Answers a file name to open (false) or to save (true); empty when cancelled.
using SelectorFicheroTexto = std::function<QString(bool guardar, const QString& actual)>;

class EditorTexto : public QWidget, public VentanaResultado {
    Q_OBJECT
public:
    // filtro: the file dialogs' filter in "Texto (*.txt)|*.txt|..." form.
    EditorTexto(QWidget* parent, const QString& titulo, const QString& filtro);

    const QString& Titulo() const { return titulo_; }
    const QString& Fichero() const { return fichero_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QToolBar* Barra() const { return barra_; }
    void FijarSelector(SelectorFicheroTexto selector) { selector_ = std::move(selector); }

    // Each answers whether it was done; a file that cannot be read or
    // written is reported under the window's caption.
    bool AbrirFichero(const QString& fichero);
    bool GuardarFichero(const QString& fichero);
    bool btnAbrirClick();
    bool btnGuardarClick();
    bool btnGuardarComoClick();

    void Copiar();
    void SeleccionarTodo();
    void Imprimir(QPagedPaintDevice* dispositivo) const;

    // An editor result window: copy and select all through the main window.
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Editor; }
    ComandosVentana ComandosResultado() const override {
        return Comandos({ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo});
    }
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

signals:
    void FicheroCambiado(const QString& fichero);

private:
    QString Pedir(bool guardar);

    QString titulo_;
    QString filtro_;
    QString fichero_;
    SelectorFicheroTexto selector_;
    QToolBar* barra_;
    QPlainTextEdit* memo_;
};

// "Texto (*.txt)|*.txt|Todos (*.*)|*.*" as a Qt file dialog filter, each
// description translated.
QString FiltroDialogo(const QString& filtro);
