/*
 * Makes the buttons as children of the dialog, wires the two file buttons and returns the row. The
 * layout has no parent yet, so the caller must add it to the dialog's own.
 */
#include "tables/ui/BotonesInformacion.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "macros/ui/DialogosInformacion.h"
#include "shell/ui/Traductor.h"

namespace {

QPushButton* Boton(QWidget* padre, const char* texto, const char* nombre) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(texto)), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

}  // namespace

FilaBotonesInformacion NuevaFilaBotonesInformacion(QWidget* dialogo, const char* textoGuardar, AccionFichero guardarEn,
                                                   AccionFichero abrirDe) {
    QPushButton* abrir = Boton(dialogo, kTituloAbrirInformacion, "btnAbrir");
    // Creation order is Qt's default tab order, so the save button comes last there, although the
    // layout puts it second.
    FilaBotonesInformacion f{new QHBoxLayout, Boton(dialogo, "&Aceptar", "btnAceptar"),
                             Boton(dialogo, "&Cancelar", "btnCancelar"), Boton(dialogo, textoGuardar, "btnGuaTab")};
    f.aceptar->setDefault(true);
    // The action is captured by value because the click comes after this function has returned;
    // dialogo as context ends the connection when it is destroyed.
    QObject::connect(f.guardar, &QPushButton::clicked, dialogo, [dialogo, guardarEn] {
        const QString fichero = PedirGuardarInformacion(dialogo);
        if (!fichero.isEmpty()) guardarEn(fichero.toStdString());
    });
    QObject::connect(abrir, &QPushButton::clicked, dialogo, [dialogo, abrirDe] {
        const QString fichero = PedirAbrirInformacion(dialogo);
        if (!fichero.isEmpty()) abrirDe(fichero.toStdString());
    });
    f.fila->addWidget(abrir);
    f.fila->addWidget(f.guardar);
    f.fila->addStretch();
    f.fila->addWidget(f.aceptar);
    f.fila->addWidget(f.cancelar);
    return f;
}
