/*
 * Sets up the base text editor with its own title, file filter and size, adding no editing code of
 * its own.
 */
#include "macros/ui/FREditorASCII.h"

#include "shell/ui/Traductor.h"

TFormEditorASCII::TFormEditorASCII(QWidget* parent)
    : EditorTexto(parent, QString::fromUtf8(kTituloEditorASCII), QString::fromUtf8(kFiltroTexto)) {
    setObjectName(QStringLiteral("TFormEditorASCII"));
    setWindowTitle(QString::fromUtf8(kTituloEditorASCII));
    resize(600, 420);
    TraducirFormulario(this);
}
