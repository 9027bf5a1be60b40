// Opens the chart windows of a general cross table and of a table with
// statistics in its cells in the main window, which numbers them, lists
// each as the last chart window and closes them.
#include <QPointer>

#include "charts/ui/FRGraTabEstCel.h"
#include "charts/ui/FRGraTabul.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/AbrirGraficoEstCeldas.h"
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
    AbridorGraficoEstCeldas().Instalar([principal](TTabulaEstCel& tabla) {
        if (!principal) return false;
        auto* ventana = new TformGraTabEstCel(tabla);
        principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        return true;
    });
}});

}  // namespace
