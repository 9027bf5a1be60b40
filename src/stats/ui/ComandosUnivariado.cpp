// The main window's rows of univariate descriptives and counts, of the
// special counts and of the normalisation, the dialogs as the macro
// interpreter and the history replay them (the univariate kind from the
// step's header or the action code), and the opening of the univariate and
// special counts result windows.
#include <QPointer>

#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/RecuentoEspecial.h"
#include "stats/ResultadoUnivariado.h"
#include "stats/ui/FRAnaRec.h"
#include "stats/ui/FRAnaRecDlg.h"
#include "stats/ui/FRAnaUni.h"
#include "stats/ui/FRNormaDlg.h"
#include "stats/ui/FRResAnaUni.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kUnivariado = QStringLiteral("&Univariado");

// The kind is a template argument because the menu row stores an action that takes only the main
// window, so AbrirUnivariado<1> and AbrirUnivariado<2> are two separate functions that fit it with
// no captured state.
template <int tipo>
void AbrirUnivariado(TFormPrinc& principal) {
    // The rows below also use DialogoLibre to enable themselves; asking again here makes the
    // action do nothing if it is run while the answer is no.
    if (!DialogoLibre(principal)) return;
    TformAnaUni dialogo(&principal, tipo);
    dialogo.exec();
}

void RecuentosEspecial(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformAnaRecDlg dialogo(&principal);
    dialogo.exec();
}

// It opens maximised.
void Normalizar(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformNormaDlg dialogo(&principal);
    // The state is set before exec shows the window, so it appears maximised at once instead of
    // growing after it is drawn.
    dialogo.setWindowState(Qt::WindowMaximized);
    dialogo.exec();
}

// The main window as the result openers see it. The function-local static is built on first use,
// so it does not depend on the initialisation order of the registration objects. QPointer turns
// null when the window is destroyed, and a null here makes both openers return false instead of
// using a dead pointer.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Opens the window of a univariate result. It returns false, with nothing created, when the result
// is of another class or there is no main window; both are tested before the new, so no window is
// left without a holder.
bool AbrirResultado(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoUnivariado*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TformResAnaUni(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

// The same steps as AbrirResultado for a special count. The concrete class differs, so each opener
// is registered under its own result class.
bool AbrirRecuento(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TRecuentoEspecial*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TFormAnaRec(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

// Static objects register everything before main runs, when no window exists yet. The callback
// fills Principal() once the main window has been created; until then the openers refuse.
const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseResultadoUnivariado, AbrirResultado);
const RegistroVentanaResultado kVentanaRecuento(kClaseRecuentoEspecial, AbrirRecuento);

const RegistroComandoMenu kMenuDescriptivos({.menu = kAnalisis, .submenu = kUnivariado, .posicion = 10,
                                             .texto = QStringLiteral("&Descriptivos"),
                                             .nombre = QStringLiteral("omDescriptivos"),
                                             .accion = AbrirUnivariado<1>, .habilitado = DialogoLibre});

// The program has one menu layout, so the counts row of the other layout
// stands here.
const RegistroComandoMenu kMenuRecuentos({.menu = kAnalisis, .submenu = kUnivariado, .posicion = 20,
                                          .texto = QStringLiteral("&Recuentos (antic)"),
                                          .nombre = QStringLiteral("omRecuentosAntic"),
                                          .accion = AbrirUnivariado<2>, .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuRecuentosEspecial({.menu = kAnalisis, .submenu = kUnivariado, .posicion = 30,
                                                  .texto = QStringLiteral("&Recuentos"),
                                                  .nombre = QStringLiteral("omRecuentos"),
                                                  .accion = RecuentosEspecial, .habilitado = DialogoLibre});

// With no submenu the row sits in the analysis menu itself, so its position 30 does not compete
// with the 30 of the counts row, which is ordered inside "&Univariado".
const RegistroComandoMenu kMenuNormalizar({.menu = kAnalisis, .posicion = 30, .texto = QStringLiteral("&Normalizar"),
                                           .nombre = QStringLiteral("omNormalizar"), .accion = Normalizar,
                                           .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroNormalizar({.cabecera = kCabeceraNormalizar,
                                             .palabra = DescriptorNormalizar().palabra,
                                             .codigo = DescriptorNormalizar().codigo,
                                             .crear = Reproducible<TformNormaDlg>()});

const RegistroDialogoMacro kMacroRecuentosEspecial({.cabecera = kCabeceraRecuentosEspecial,
                                                    .palabra = DescriptorRecuentosEspecial().palabra,
                                                    .codigo = DescriptorRecuentosEspecial().codigo,
                                                    .crear = Reproducible<TformAnaRecDlg>()});

// One registration serves both kinds, since the same dialog class shows them. The main header and
// code carry class 1, the additional header and code class 2. A step with the header of kind 2
// therefore arrives with c.clase equal to 2 and builds TformAnaUni with 2.
const RegistroDialogoMacro kMacroUnivariado(
    {.cabecera = CabeceraAnalisisUnivariado(1),
     .palabra = DescriptorAnalisisUnivariado(1).palabra,
     .codigo = DescriptorAnalisisUnivariado(1).codigo,
     .crear = Reproducible<TformAnaUni>({.crear =
                                             [](const ContextoDialogo& c) {
                                                 // Any class other than 2 falls back to kind 1, so
                                                 // the dialog is built only with 1 or 2.
                                                 return std::make_unique<TformAnaUni>(PropietarioReproduccion(),
                                                                                      c.clase == 2 ? 2 : 1);
                                             }}),
     .clase = 1,
     .otrasCabeceras = {{.texto = CabeceraAnalisisUnivariado(2), .clase = 2}},
     .otrosCodigos = {{.codigo = DescriptorAnalisisUnivariado(2).codigo, .clase = 2}}});

}  // namespace
