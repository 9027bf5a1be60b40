/*
 * Builds a frameless, fixed-size splash window with a large title and a subtitle centred inside a
 * box. Two nested layouts do it: the outer one fits the frame to the window, and the inner one
 * holds the labels between two stretches.
 */
#include "shell/ui/FRPortada.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/Arranque.h"
#include "shell/ui/Traductor.h"

TFormPortada::TFormPortada(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    auto* columna = new QVBoxLayout(marco);
    auto* titulo = new QLabel(QString::fromUtf8(kTituloPrograma), marco);
    titulo->setProperty("sinTraducir", true);
    QFont letra = titulo->font();
    // Doubles the default font size, so a 9 point default gives an 18 point title.
    letra.setPointSize(letra.pointSize() * 2);
    letra.setBold(true);
    titulo->setFont(letra);
    titulo->setAlignment(Qt::AlignCenter);
    auto* subtitulo = new QLabel(QStringLiteral("Análisis de encuestas"), marco);
    subtitulo->setAlignment(Qt::AlignCenter);
    columna->addStretch();
    columna->addWidget(titulo);
    columna->addWidget(subtitulo);
    columna->addStretch();
    auto* exterior = new QVBoxLayout(this);
    // Without margins the frame's line runs along the window's edge and serves as its border.
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(marco);
    setFixedSize(420, 220);
    TraducirFormulario(this);
}
