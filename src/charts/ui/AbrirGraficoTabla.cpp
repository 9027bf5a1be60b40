// Opens the chart window of a general cross table in the main window, which
// numbers it, lists it as the last chart window and closes it.
#include <QPointer>

#include "charts/ui/FRGraTabul.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/AbrirGraficoTabulacion.h"

namespace {

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) {
    QPointer<TFormPrinc> principal(&p);
    AbridorGraficoTabulacion().Instalar([principal](TTabulacion& tabla) {
        if (!principal) return false;
        auto* ventana = new TformGraTabul(tabla);
        principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        return true;
    });
}});

}  // namespace
