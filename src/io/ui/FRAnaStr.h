#pragma once
// "Visualizador de estructuras": the full-screen editor of structure-definition
// texts. It opens and saves texts, analyses them (the first error shown red
// in the text, with its message on the errors page, until a key is pressed)
// and creates the study that was current when it opened, offering the text's
// column data and the binary batteries afterwards.
#include <QString>
#include <functional>
#include <memory>

#include "io/AnaStr.h"
#include "shell/ui/Dialogo.h"

class QAction;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class TEstudi;
class TFormPrinc;
class TFormStrAjuda;

// The file dialogs of the structure files and of the structure table.
enum class DialogoEstructura { AbrirEstructura, GuardarEstructura, AbrirDatos, AbrirTabla, GuardarTabla };
// Answers a file for the dialog (proposing a name); empty when cancelled.
using SelectorEstructura = std::function<QString(DialogoEstructura, const QString& propuesto)>;
// Runs the dialog, or the selector the tests install (none: the dialogs).
QString PedirFicheroEstructura(QWidget* owner, DialogoEstructura cual, const QString& propuesto);
void FijarSelectorEstructura(SelectorEstructura selector);

class TFormAnaStr : public TDialogo {
    Q_OBJECT
public:
    explicit TFormAnaStr(TFormPrinc* principal);
    ~TFormAnaStr() override;

    void FormShow();
    void Memo1Change();
    void Memo1KeyDown();
    void botoObrirClick();
    void botoGuardarClick();
    void botoAnalitzarClick();
    void btnCrearClick();
    void botoImprimirClick();
    void botoAjudaClick();

    QPlainTextEdit* Memo1() const { return memo1_; }
    QPlainTextEdit* MemoErrors() const { return memoErrors_; }
    QToolBar* barraPpal() const { return barra_; }
    TFormStrAjuda* Ayuda() const { return ayuda_; }
    bool Modificado() const { return modificado_; }
    bool MarcaError() const { return marcaError_; }
    const QString& FicheroEstructura() const { return fichero_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QAction* Boton(const QString& texto, void (TFormAnaStr::*accion)());
    bool TextoEnBlanco() const;
    void MostrarErrorAnalisis();
    // The text is modified: asks to save it (Yes saves).
    void OfrecerGuardar();

    TFormPrinc* principal_;
    TEstudi* destino_;
    std::unique_ptr<TAnaStr> ana_;
    QToolBar* barra_;
    QPlainTextEdit* memo1_;
    QTabWidget* paginas_;
    QPlainTextEdit* memoErrors_;
    TFormStrAjuda* ayuda_;
    QString fichero_;
    bool modificado_ = false;
    bool marcaError_ = false;
};
