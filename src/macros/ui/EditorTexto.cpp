/*
 * Edits one text file at a time in a plain text widget, with open, save and save as on a toolbar.
 * The buttons ask for a name when they need one and hand it to AbrirFichero or GuardarFichero,
 * which do the file work. Those two share fichero_, the file that a plain save writes to, and
 * change it only after success.
 */
#include "macros/ui/EditorTexto.h"

#include <QAction>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "macros/FicheroParametrosDialogo.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"

EditorTexto::EditorTexto(QWidget* parent, const QString& titulo, const QString& filtro)
    : QWidget(parent), titulo_(titulo), filtro_(filtro), barra_(new QToolBar(this)), memo_(new QPlainTextEdit(this)) {
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    barra_->addAction(QStringLiteral("&Abrir..."), this, &EditorTexto::btnAbrirClick);
    barra_->addAction(QStringLiteral("&Guardar"), this, &EditorTexto::btnGuardarClick);
    barra_->addAction(QStringLiteral("Guardar &como..."), this, &EditorTexto::btnGuardarComoClick);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(barra_);
    columna->addWidget(memo_, 1);
}

bool EditorTexto::AbrirFichero(const QString& fichero) {
    std::string bytes;
    const std::string ruta = fichero.toStdString();
    // A failed read returns before the memo changes, so the text being edited and its file name
    // stay.
    if (!files::FileExists(ruta) || !files::ReadWholeFile(ruta, bytes)) {
        MostrarError(Traducir(kTextoNoSePuedeAbrirArchivo) + " " + ruta, titulo_.toStdString());
        return false;
    }
    memo_->setPlainText(QString::fromStdString(TextoDeLineas(LineasDeTexto(bytes))));
    memo_->document()->setModified(false);
    fichero_ = fichero;
    emit FicheroCambiado(fichero_);
    return true;
}

bool EditorTexto::GuardarFichero(const QString& fichero) {
    QString texto = memo_->toPlainText();
    // Ends the last line: "a" is written as "a\n", "a\n" is unchanged and an empty text gives an
    // empty file.
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
    const std::string ruta = fichero.toStdString();
    if (!files::WriteFileAtomically(ruta, texto.toStdString())) {
        MostrarError(Traducir(kTextoNoSePuedeCrearArchivo) + " " + ruta, titulo_.toStdString());
        return false;
    }
    memo_->document()->setModified(false);
    fichero_ = fichero;
    emit FicheroCambiado(fichero_);
    return true;
}

QString EditorTexto::Pedir(bool guardar) {
    if (selector_) return selector_(guardar, fichero_);
    return PedirFichero(this, guardar ? ModoFichero::Guardar : ModoFichero::Abrir, Tr(titulo_), fichero_,
                        FiltroDialogo(filtro_));
}

bool EditorTexto::btnAbrirClick() {
    const QString fichero = Pedir(false);
    return !fichero.isEmpty() && AbrirFichero(fichero);
}

// Without a file yet, saving turns into save as.
bool EditorTexto::btnGuardarClick() { return fichero_.isEmpty() ? btnGuardarComoClick() : GuardarFichero(fichero_); }

bool EditorTexto::btnGuardarComoClick() {
    const QString fichero = Pedir(true);
    return !fichero.isEmpty() && GuardarFichero(fichero);
}

void EditorTexto::Copiar() { memo_->copy(); }

void EditorTexto::SeleccionarTodo() { memo_->selectAll(); }

void EditorTexto::Imprimir(QPagedPaintDevice* dispositivo) const { memo_->print(dispositivo); }

// Reads the parts in pairs of description and patterns; a last description without patterns is
// dropped. Qt takes the patterns from the parentheses, separated by spaces, so they are added
// where the description has none: "Texto (*.txt)|*.txt|Datos|*.a;*.b" becomes "Texto
// (*.txt);;Datos (*.a *.b)" when the translation changes nothing.
QString FiltroDialogo(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString descripcion = Tr(partes[i]);
        const QString patrones = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filtros << (descripcion.contains(QLatin1Char('(')) ? descripcion
                                                           : descripcion + QStringLiteral(" (") + patrones + ')');
    }
    return filtros.join(QStringLiteral(";;"));
}

// Handles the two commands that ComandosResultado offers and ignores others, so a new command must
// be added in both places.
void EditorTexto::EjecutarComando(ComandoVentana comando, const std::string&) {
    if (comando == ComandoVentana::Copiar) Copiar();
    if (comando == ComandoVentana::SeleccionarTodo) SeleccionarTodo();
}
