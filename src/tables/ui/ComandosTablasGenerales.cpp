// Opens the windows of the general tables of statistics and of the
// tabulation with statistics in cells: a finished table handed to the shell
// (its Mostrar) opens its window in the main window, which numbers it and
// closes it.
#include <QPointer>

#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "tables/ui/FRTablaEstCel.h"
#include "tables/ui/FRTablaGen.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

template <class Tabla, class Ventana>
bool Abrir(TResultadoVentana& resultado) {
    auto* tabla = dynamic_cast<Tabla*>(&resultado);
    if (!tabla || !Principal()) return false;
    auto* ventana = new Ventana(tabla);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kGenFil("TformTablaGenFil", Abrir<TTabGenFil, TformTablaGenFil>);
const RegistroVentanaResultado kGenEstFil("TformTablaGenEstFil", Abrir<TTabGenEstFil, TformTablaGenEstFil>);
const RegistroVentanaResultado kGenEstCol("TformTablaGenEstCol", Abrir<TTabGenEstCol, TformTablaGenEstCol>);
const RegistroVentanaResultado kGenEstCel("TformTablaGenEstCel", Abrir<TTabGenEstCel, TformTablaGenEstCel>);
const RegistroVentanaResultado kEstCel("TformTablaEstCel", Abrir<TTabulaEstCel, TformTablaEstCel>);

}  // namespace
