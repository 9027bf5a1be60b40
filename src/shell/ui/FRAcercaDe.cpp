/*
 * Builds a small dialog in one column: a bold title, two fixed lines of text and a default button
 * that accepts it. All the work is in the constructor, and the translation pass comes last, when
 * the widgets it has to visit exist.
 */
#include "shell/ui/FRAcercaDe.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Arranque.h"
#include "shell/ui/Traductor.h"

TFormAcercaDe::TFormAcercaDe(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Acerca de"));
    auto* columna = new QVBoxLayout(this);
    auto* titulo = new QLabel(QString::fromUtf8(kTituloPrograma), this);
    // The program's title is a proper name, so it is marked to stay out of translation.
    titulo->setProperty("sinTraducir", true);
    QFont letra = titulo->font();
    letra.setBold(true);
    letra.setPointSize(letra.pointSize() + 4);
    titulo->setFont(letra);
    columna->addWidget(titulo);
    columna->addWidget(new QLabel(QStringLiteral("Versión 6.0"), this));
    columna->addWidget(new QLabel(QStringLiteral("Análisis de encuestas"), this));
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &TFormAcercaDe::btnAceptarClick);
    columna->addWidget(aceptar, 0, Qt::AlignRight);
    TraducirFormulario(this);
}
