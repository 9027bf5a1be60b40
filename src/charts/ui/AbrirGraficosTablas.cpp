// Opens the chart window of a basic, marginal or general table, and the XY
// chart's column selection of a general tabulation, in the main window,
// which numbers the windows and closes them.
#include <QPointer>

#include "charts/ui/FRGraTabBas.h"
#include "charts/ui/FRGraTabGen.h"
#include "charts/ui/FRGrafXY.h"
#include "charts/ui/FRSelGrafTabCol.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/AbrirGraficoTablas.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Tries one table class: a table of class Tabla, or one derived from it, gets a new Ventana, and
// anything else gives null so that the caller can go on to the next pair.
template <class Ventana, class Tabla>
GraficoDeTabla* Crear(TResultadoVentana& tabla) {
    auto* t = dynamic_cast<Tabla*>(&tabla);
    return t ? new Ventana(*t) : nullptr;
}

GraficoDeTabla* VentanaDe(TResultadoVentana& tabla) {
    using Creador = GraficoDeTabla* (*)(TResultadoVentana&);
    // The order matters, since the first cast that succeeds decides the window: a table class
    // derived from another in this list has to stand before its base, or the base's window would
    // be opened for it.
    static constexpr Creador kCreadores[] = {
        Crear<TformGraTabBas, TTabBas>,
        Crear<TformGraTabBasMar, TTabBasMar>,
        Crear<TformGraTabGenFil, TTabGenFil>,
        Crear<TformGraTabGenEstFil, TTabGenEstFil>,
        Crear<TformGraTabGenEstCol, TTabGenEstCol>,
        Crear<TformGraTabGenEstCel, TTabGenEstCel>,
    };
    for (Creador c : kCreadores)
        if (GraficoDeTabla* v = c(tabla)) return v;
    return nullptr;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) {
    // The openers can outlive the main window; QPointer turns null when that is destroyed, so a
    // later call does nothing instead of using a dead pointer.
    QPointer<TFormPrinc> principal(&p);
    AbridorGraficoTablas().Instalar([principal](TResultadoVentana& tabla) {
        if (!principal) return false;
        GraficoDeTabla* ventana = VentanaDe(tabla);
        // No chart window matches this table's class, so nothing was created and the caller gets
        // false.
        if (!ventana) return false;
        principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        return true;
    });
    AbridorSeleccionGraficoXY().Instalar([principal](TTabulacion& tabla) {
        if (!principal) return;
        // The dialog's callback checks the main window again, because exec runs its own event loop
        // and the window could be gone by then.
        TFormSelGrafTabCol dialogo(principal, tabla, [principal](TFormGrafXY* ventana) {
            if (principal) principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        });
        dialogo.exec();
    });
}});

}  // namespace
