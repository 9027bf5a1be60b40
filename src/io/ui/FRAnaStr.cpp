/*
 * Edits a structure text, checks it with a TAnaStr and builds a study from it, all on one analyser
 * bound to the study that was current when the window was made. Opening, saving, checking and
 * creating share the editor's text, the file name and two flags: one for unsaved changes, one for
 * an error shown in red. File names come from one function, which asks an installed selector first
 * and a dialog otherwise.
 */
#include "io/ui/FRAnaStr.h"

#include <QAction>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>

#include "io/AbrirEstructura.h"
#include "io/LectorColumnas.h"
#include "io/ui/FRStrAjuda.h"
#include "io/ui/TrasImportar.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormAnaStr";

// A function-local static is built on first use, so a selector can be installed at whatever point
// of the program's start.
SelectorEstructura& Selector() {
    static SelectorEstructura selector;
    return selector;
}

// A position of the analyser (characters from 0) in the editor's text.
int PosicionTexto(const QString& texto, int caracteres) {
    int pos = 0;
    // QString counts UTF-16 units, and a character above U+FFFF takes two. With "a", one such
    // character and "b", position 2 steps 1 and then 2 and gives index 3. A position past the end
    // stops at the text's size.
    for (int c = 0; c < caracteres && pos < texto.size(); ++c)
        pos += texto.at(pos).isHighSurrogate() && pos + 1 < texto.size() ? 2 : 1;
    return pos;
}

}  // namespace

void FijarSelectorEstructura(SelectorEstructura selector) { Selector() = std::move(selector); }

QString PedirFicheroEstructura(QWidget* owner, DialogoEstructura cual, const QString& propuesto) {
    if (Selector()) return Selector()(cual, propuesto);
    switch (cual) {
        case DialogoEstructura::AbrirEstructura:
            return PedirFichero(owner, ModoFichero::Abrir, Tr(QStringLiteral("Abrir Fichero de Estructura")), propuesto,
                                Tr(QStringLiteral("Archivos de estructura (*.str)")));
        case DialogoEstructura::GuardarEstructura:
            return PedirFichero(owner, ModoFichero::Guardar, Tr(QStringLiteral("Guardar")), propuesto, QString());
        case DialogoEstructura::AbrirDatos:
            return PedirFichero(owner, ModoFichero::Abrir, Tr(QStringLiteral("Abrir Fichero de datos")), propuesto,
                                Tr(QStringLiteral("Ficheros de texto (*.txt *.doc *.dat *.csv)")),
                                QStringLiteral("txt"));
        case DialogoEstructura::AbrirTabla:
        case DialogoEstructura::GuardarTabla: {
            const bool guardar = cual == DialogoEstructura::GuardarTabla;
            return PedirFichero(owner, guardar ? ModoFichero::Guardar : ModoFichero::Abrir,
                                Tr(guardar ? QStringLiteral("Guardar") : QStringLiteral("Abrir")), propuesto,
                                Tr(QStringLiteral("Fichero Quorva Tolmire (*.qtv)")), QStringLiteral("qtv"));
        }
    }
    return {};
}

// ana_ is built from destino_, so destino_ must stay declared before it in the class. Keeping the
// pointer ties the window to that study from here on.
TFormAnaStr::TFormAnaStr(TFormPrinc* principal)
    : TDialogo(principal, kNombre),
      principal_(principal),
      destino_(&EstudioActual()),
      ana_(std::make_unique<TAnaStr>(destino_)) {
    barra_ = new QToolBar(this);
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Boton(QStringLiteral("&Abrir"), &TFormAnaStr::botoObrirClick);
    Boton(QStringLiteral("&Guardar"), &TFormAnaStr::botoGuardarClick);
    Boton(QStringLiteral("A&nalizar"), &TFormAnaStr::botoAnalitzarClick);
    Boton(QStringLiteral("&Crear estudio"), &TFormAnaStr::btnCrearClick);
    Boton(QStringLiteral("&Salir"), &TFormAnaStr::botoImprimirClick);
    Boton(QStringLiteral("Ayuda"), &TFormAnaStr::botoAjudaClick)->setToolTip(QStringLiteral("Ayuda"));

    memo1_ = new QPlainTextEdit(this);
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Key presses reach the editor widget itself, so the filter goes on it and not on its
    // viewport.
    memo1_->installEventFilter(this);
    paginas_ = new QTabWidget(this);
    memoErrors_ = new QPlainTextEdit(paginas_);
    memoErrors_->setReadOnly(true);
    paginas_->addTab(memoErrors_, QStringLiteral("Errores"));
    paginas_->setMaximumHeight(160);
    ayuda_ = new TFormStrAjuda(this);

    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(barra_);
    columna->addWidget(memo1_, 1);
    columna->addWidget(paginas_);
    connect(memo1_, &QPlainTextEdit::textChanged, this, &TFormAnaStr::Memo1Change);
    resize(1200, 680);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Visualizador de estructuras")));
}

TFormAnaStr::~TFormAnaStr() = default;

QAction* TFormAnaStr::Boton(const QString& texto, void (TFormAnaStr::*accion)()) {
    QAction* a = barra_->addAction(texto);
    connect(a, &QAction::triggered, this, accion);
    return a;
}

// The key is not consumed here: the mark goes first, then the base class decides, so that typing
// still reaches the editor.
bool TFormAnaStr::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == memo1_ && evento->type() == QEvent::KeyPress) Memo1KeyDown();
    return TDialogo::eventFilter(objeto, evento);
}

void TFormAnaStr::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    FormShow();
}

void TFormAnaStr::FormShow() { memo1_->setFocus(); }

void TFormAnaStr::Memo1Change() { modificado_ = true; }

// Clears the red span but leaves the message on the errors page, which stays until the next
// analysis or the next file opened. The flag spares the work on ordinary typing.
void TFormAnaStr::Memo1KeyDown() {
    if (!marcaError_) return;
    memo1_->setExtraSelections({});
    marcaError_ = false;
}

bool TFormAnaStr::TextoEnBlanco() const { return memo1_->toPlainText().trimmed().isEmpty(); }

// The span of the error red in the text, scrolled into view, and its message.
void TFormAnaStr::MostrarErrorAnalisis() {
    const QString texto = memo1_->toPlainText();
    QTextCursor cursor(memo1_->document());
    // The analyser's positions refer to the text it was last given, so this must run before the
    // text changes. Line ends count as one character both in the plain text and in the document,
    // which lets the index serve as a cursor position.
    cursor.setPosition(PosicionTexto(texto, ana_->InicioError()));
    cursor.setPosition(PosicionTexto(texto, ana_->FinError()), QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection rojo;
    rojo.cursor = cursor;
    rojo.format.setForeground(Qt::red);
    // An extra selection is painted over the text without changing the document, so showing an
    // error does not set modificado_.
    memo1_->setExtraSelections({rojo});
    // The red span holds its own copy of the cursor. Without its selection, this one only moves
    // the caret to the end of the error; otherwise the selection colours would cover the red.
    cursor.clearSelection();
    memo1_->setTextCursor(cursor);
    memo1_->ensureCursorVisible();
    memo1_->setFocus();
    memoErrors_->clear();
    memoErrors_->appendPlainText(Tr(QString::fromStdString(MensajeErrorAnaStr(ana_->NumError()))));
    marcaError_ = true;
}

void TFormAnaStr::OfrecerGuardar() {
    if (Preguntar("El fichero ha sido modificado.\r¿Desea guardar las modificaciones?", kTituloImportacionDatos) ==
        kRespuestaSi)
        botoGuardarClick();
}

void TFormAnaStr::botoObrirClick() {
    if (modificado_) OfrecerGuardar();
    const QString f = PedirFicheroEstructura(this, DialogoEstructura::AbrirEstructura, fichero_);
    if (!f.isEmpty()) {
        memoErrors_->clear();
        fichero_ = f;
        // Called directly, as if a key had been pressed, to drop the red span of the old text
        // before the new one is loaded.
        Memo1KeyDown();
        std::string bytes;
        if (files::ReadWholeFile(f.toStdString(), bytes))
            memo1_->setPlainText(QString::fromStdString(cp1252::DecodeTextFile(bytes)));
        else
            MostrarError(Traducir("Error al cargar fichero") + " " + f.toStdString(), kTituloImportacionDatos);
        marcaError_ = false;
        // Has to come after setPlainText, whose textChanged signal runs Memo1Change and sets the
        // flag.
        modificado_ = false;
    }
    memo1_->setFocus();
}

void TFormAnaStr::botoGuardarClick() {
    if (TextoEnBlanco()) return;
    const QString f = PedirFicheroEstructura(this, DialogoEstructura::GuardarEstructura, fichero_);
    if (f.isEmpty()) return;
    std::string texto = memo1_->toPlainText().toStdString();
    // The saved text ends in a line break: "a" is written as "a\n", and a text that already ends
    // in one is left alone.
    if (!texto.empty() && texto.back() != '\n') texto += '\n';
    std::string error;
    if (!files::WriteFileAtomically(f.toStdString(), texto, &error)) {
        MostrarError(error, kTituloImportacionDatos);
        return;
    }
    // Reached only after a good write; a blank text, a cancelled dialog or a write error returns
    // earlier and leaves the flag as it was.
    modificado_ = false;
}

void TFormAnaStr::botoAnalitzarClick() {
    if (TextoEnBlanco()) return;
    ana_->AnalizarTexto(memo1_->toPlainText().toStdString(), TAnaStr::kComprobar, memo1_->blockCount());
    if (ana_->HayError()) {
        MostrarErrorAnalisis();
        return;
    }
    memoErrors_->clear();
    memoErrors_->appendPlainText(Tr(QStringLiteral("Archivo correcto.")));
}

// Checks first, because the next step closes the open study: a text with an error must stop here,
// while nothing has been lost. The same copy of the text is then analysed again to create the
// study.
void TFormAnaStr::btnCrearClick() {
    if (TextoEnBlanco()) return;
    const std::string texto = memo1_->toPlainText().toStdString();
    ana_->AnalizarTexto(texto, TAnaStr::kComprobar, memo1_->blockCount());
    if (ana_->HayError()) {
        MostrarErrorAnalisis();
        return;
    }
    // Taken before closing, since it is needed afterwards to find the autosave companion of the
    // study that was closed.
    const std::string anterior = destino_->NombreFichero;
    // If the study is not closed, nothing is created and the window stays open with its text.
    if (!CerrarEstudio()) return;
    // An untitled study has no file of its own, so no companion is looked for.
    if (anterior != kSinTitulo) std::remove(NombreCompanero(anterior, kExtAutoguardado).c_str());
    ana_->AnalizarTexto(texto, TAnaStr::kCrear, memo1_->blockCount());
    // The data file is asked for through a callback, so the dialog appears only if the analysed
    // structure calls for it.
    const bool datos = OfrecerDatosTextoEstructura(*ana_, [this] {
        return PedirFicheroEstructura(this, DialogoEstructura::AbrirDatos, {}).toStdString();
    });
    if (datos) TrasImportar(*principal_);
    if (!fichero_.isEmpty()) principal_->RegistrarFicheroReciente(fichero_);
    principal_->RefrescarEstudio();
    if (modificado_) OfrecerGuardar();
    accept();
}

// Bound to the "Salir" button: it offers to save and leaves with a rejected result, whereas
// btnCrearClick ends with an accepted one.
void TFormAnaStr::botoImprimirClick() {
    if (modificado_) OfrecerGuardar();
    reject();
}

void TFormAnaStr::botoAjudaClick() {
    if (!ayuda_->isVisible()) ayuda_->show();
}
