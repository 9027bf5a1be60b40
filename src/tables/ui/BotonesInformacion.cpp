#include "tables/ui/BotonesInformacion.h"

#include <QPushButton>

#include "macros/ui/DialogosInformacion.h"

void ConectarBotonesInformacion(QWidget* dialogo, QPushButton* guardar, QPushButton* abrir, AccionFichero guardarEn,
                                AccionFichero abrirDe) {
    QObject::connect(guardar, &QPushButton::clicked, dialogo, [dialogo, guardarEn] {
        const QString fichero = PedirGuardarInformacion(dialogo);
        if (!fichero.isEmpty()) guardarEn(fichero.toStdString());
    });
    QObject::connect(abrir, &QPushButton::clicked, dialogo, [dialogo, abrirDe] {
        const QString fichero = PedirAbrirInformacion(dialogo);
        if (!fichero.isEmpty()) abrirDe(fichero.toStdString());
    });
}
