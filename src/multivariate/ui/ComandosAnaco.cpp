// The main window's rows of the simple and the multiple correspondence
// analyses (modal), the dialogs as the macro interpreter and the history
// replay them (every line and every question active), and the result
// windows that a finished simple analysis and a finished pass of the
// multiple one open in the main window, which numbers and closes them.
#include <QPointer>

#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/PaginasAnaco.h"
#include "multivariate/PaginasAnacoMultiple.h"
#include "multivariate/ui/FRAnaCoDlg.h"
#include "multivariate/ui/FRAnaCoMult.h"
#include "multivariate/ui/FRAnaco.h"
#include "multivariate/ui/FRAnacoMulPag.h"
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

// The window over the result, in the main window, which numbers it.
template <class Resultado, class Ventana>
bool Abrir(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<Resultado*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new Ventana(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseVentanaAnaco, Abrir<TAnalisisAnaco, TFormAnacoPag>);
const RegistroVentanaResultado kVentanaMultiple(kClaseVentanaAnacoMultiple,
                                                Abrir<TPaginasAnacoMultiple, TFormAnacoMulPag>);

const RegistroComandoMenu kMenuAnaco({.menu = QStringLiteral("A&nálisis"), .submenu = QStringLiteral("&Reducción de datos"),
                                      .posicion = 65, .texto = QStringLiteral("Correspondencias &simple"),
                                      .nombre = QStringLiteral("omanaco"), .accion = AbrirModal<TformAnaCoDlg>,
                                      .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuAnacoMultiple({.menu = QStringLiteral("A&nálisis"),
                                              .submenu = QStringLiteral("&Reducción de datos"), .posicion = 67,
                                              .texto = QStringLiteral("Correspondencias &múltiple"),
                                              .nombre = QStringLiteral("omanacomul"), .accion = AbrirModal<TformAnaCoMult>,
                                              .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacro({.cabecera = kCabeceraAnaco,
                                   .palabra = DescriptorAnaco().palabra,
                                   .codigo = DescriptorAnaco().codigo,
                                   .crear = Reproducible<TformAnaCoDlg>(
                                       {.aceptar = [](TformAnaCoDlg& d, const ContextoDialogo&) { d.Reproducir(); }})});

const RegistroDialogoMacro kMacroMultiple({.cabecera = kCabeceraAnacoMultiple,
                                           .palabra = DescriptorAnacoMultiple().palabra,
                                           .codigo = DescriptorAnacoMultiple().codigo,
                                           .crear = Reproducible<TformAnaCoMult>(
                                               {.aceptar = [](TformAnaCoMult& d, const ContextoDialogo&) { d.Reproducir(); }})});

}  // namespace
