// Opens the general tabulation windows: the main window installs the opener
// of finished general tables when it is built.
#include <QPointer>

#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "tables/MostrarTabla.h"
#include "tables/ui/FRTablaTab.h"

namespace {

void InstalarAbridor(TFormPrinc& principal) {
    QPointer<TFormPrinc> p(&principal);
    InstalarAbridorTablaGeneral([p](TTabulacion* tabla) {
        if (!p) return false;
        auto* ventana = new TformTablaTab(tabla);
        p->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        return true;
    });
}

const RegistroExtensionPrincipal kAbridor({.creada = InstalarAbridor});

}  // namespace
