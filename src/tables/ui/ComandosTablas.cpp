// Opens the general tabulation windows: a finished general table handed to
// the shell (TTabulacion::Mostrar) opens a TformTablaTab in the main window,
// which numbers it and closes it.
#include <QPointer>

#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/Tabulacion.h"

namespace {

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

bool AbrirTablaGeneral(TResultadoVentana& resultado) {
    auto* tabla = dynamic_cast<TTabulacion*>(&resultado);
    if (!tabla || !Principal()) return false;
    auto* ventana = new TformTablaTab(tabla);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana("TformTablaTab", AbrirTablaGeneral);

}  // namespace
