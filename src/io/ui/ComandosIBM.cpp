// The punched-card files that the Open command brings in through the IBM
// card import: column-binary cards (.bin) and text cards (.ibm).
#include <QDialog>
#include <QFileInfo>

#include "io/ui/FRImpIBM.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"

namespace {

bool AbrirTarjetas(TFormPrinc& principal, const QString& fichero) {
    TFormImpIBM dialogo(&principal, QFileInfo(fichero).suffix().compare(QStringLiteral("bin"), Qt::CaseInsensitive) == 0,
                        fichero);
    return dialogo.exec() == QDialog::Accepted;
}

const RegistroTipoFichero kTarjetasIBM({.filtro = QStringLiteral("Ficheros IBM (*.bin *.ibm)"),
                                        .extensiones = {QStringLiteral("bin"), QStringLiteral("ibm")},
                                        .posicion = 60,
                                        .abrir = AbrirTarjetas});

}  // namespace
