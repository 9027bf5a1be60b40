// The main window's row of the simple correspondence analysis (modal), the
// dialog as the macro interpreter and the history replay it (every line
// active), and the result window that a finished analysis opens in the
// main window, which numbers and closes it.
#include <QPointer>

#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/PaginasAnaco.h"
#include "multivariate/ui/FRAnaCoDlg.h"
#include "multivariate/ui/FRAnaco.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

bool AbrirAnaco(TResultadoVentana& resultado) {
    auto* analisis = dynamic_cast<TAnalisisAnaco*>(&resultado);
    if (!analisis || !Principal()) return false;
    auto* ventana = new TFormAnacoPag(*analisis);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseVentanaAnaco, AbrirAnaco);

const RegistroComandoMenu kMenuAnaco({.menu = QStringLiteral("A&nálisis"), .submenu = QStringLiteral("&Reducción de datos"),
                                      .posicion = 65, .texto = QStringLiteral("Correspondencias &simple"),
                                      .nombre = QStringLiteral("omanaco"), .accion = AbrirModal<TformAnaCoDlg>,
                                      .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacro({.cabecera = kCabeceraAnaco,
                                   .palabra = DescriptorAnaco().palabra,
                                   .codigo = DescriptorAnaco().codigo,
                                   .crear = Reproducible<TformAnaCoDlg>(
                                       {.aceptar = [](TformAnaCoDlg& d, const ContextoDialogo&) { d.Reproducir(); }})});

}  // namespace
