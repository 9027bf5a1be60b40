// Opens the numbered grid windows of the analyses: a finished grid handed
// to the shell opens its window in the main window, which numbers and
// closes it.
#include <QPointer>

#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ResultadoRejilla.h"
#include "stats/ui/VentanaResultadoRejilla.h"

namespace {

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

bool AbrirRejilla(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoRejilla*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TVentanaResultadoRejilla(r->TituloResultado(), r->Rejilla());
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kRejilla("TVentanaResultadoRejilla", AbrirRejilla);

}  // namespace
