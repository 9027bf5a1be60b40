// The main window's rows of the dialogs that work over groups of records and
// reshape numbers (computing per group, shifting, proportionalising, the
// fixed decimal format), and those dialogs as the macro interpreter and the
// history of actions replay them.
#include "transform/ui/AperturaDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "transform/ui/FRDesplazar.h"
#include "transform/ui/FRFormatFixeDec.h"
#include "transform/ui/FRFunGrpDlg.h"
#include "transform/ui/FRProporcional.h"

namespace {

// Registers the group and number dialogs in positions 50 to 53 of the transformation menu, each
// with a registration for replay. Three rows open through AbrirModal with the main window as
// parent; the decimal format has its own action because it is built without one. Whichever way a
// row opens its dialog, DialogoLibre is tested first, and the dialog lives on the stack until
// exec() returns. The replay registrations take their codes from the descriptors, so the two never
// have to be matched by hand.
const QString kMenu = QStringLiteral("&Transformación");

// The row's text is the same constant as the dialog's title, converted with fromUtf8 because
// QStringLiteral takes only literals.
const RegistroComandoMenu kFunGrp({.menu = kMenu, .posicion = 50, .texto = QString::fromUtf8(kTituloFunGrp),
                                   .nombre = QStringLiteral("omFunGrp"), .accion = AbrirModal<TformFunGrpDlg>,
                                   .habilitado = DialogoLibre});

// Sets no interprete, so the field's default applies; the other registrations in this file copy it
// from their descriptors.
const RegistroDialogoMacro kMacroFunGrp({.cabecera = kCabeceraFunGrp,
                                         .palabra = DescriptorFunGrp().palabra,
                                         .codigo = DescriptorFunGrp().codigo,
                                         .crear = Reproducible<TformFunGrpDlg>()});

// As with the other rows, the template argument fixes the dialog's type at compile time, so
// AbrirModal can be stored as a plain function taking the main window.
const RegistroComandoMenu kDesplazar({.menu = kMenu, .posicion = 51, .texto = QString::fromUtf8(kTituloDesplazar),
                                      .nombre = QStringLiteral("omDesplazar"), .accion = AbrirModal<TformDesplazar>,
                                      .habilitado = DialogoLibre});

// The heading, word and code tie a recorded step to this dialog, so changing one of them affects
// steps already saved with the old value.
const RegistroDialogoMacro kMacroDesplazar({.cabecera = kCabeceraDesplazar,
                                            .palabra = DescriptorDesplazar().palabra,
                                            .codigo = DescriptorDesplazar().codigo,
                                            .crear = Reproducible<TformDesplazar>(),
                                            .interprete = DescriptorDesplazar().interprete});

// The ampersand marks the shortcut letter, so P opens this row while the menu is showing.
const RegistroComandoMenu kProporcional({.menu = kMenu, .posicion = 52, .texto = QStringLiteral("&Proporcionalizar"),
                                         .nombre = QStringLiteral("omProporcional"), .accion = AbrirModal<TformProporcional>,
                                         .habilitado = DialogoLibre});

// Recorded by the history only.
const RegistroDialogoMacro kMacroProporcional({.cabecera = kCabeceraProporcional,
                                               .codigo = DescriptorProporcional().codigo,
                                               .crear = Reproducible<TformProporcional>(),
                                               .interprete = DescriptorProporcional().interprete});

// Owned by the application, not the main window.
const RegistroComandoMenu kFormatoFijo(
    {.menu = kMenu, .posicion = 53, .texto = QString::fromUtf8("# &Establecer un formato fijo de decimales"),
     .nombre = QStringLiteral("omFormatoFijo"),
     .accion =
         [](TFormPrinc& principal) {
             // AbrirModal would make this test itself; an action written by hand has to repeat it,
             // or the dialog could open without a study or while the program is busy.
             if (!DialogoLibre(principal)) return;
             // This null parent is why AbrirModal cannot be used: it always passes the main
             // window.
             TFormFormatFixeDec dialogo(nullptr);
             // Even without a parent, exec() makes the dialog application modal by default, so the
             // main window stays blocked until it closes.
             dialogo.exec();
         },
     .habilitado = DialogoLibre});

// Replay does not pass through the lambda above; the dialog is created by Reproducible, so changes
// to the menu action do not reach macros or history.
const RegistroDialogoMacro kMacroFormatoFijo({.cabecera = kCabeceraFormatoFijo,
                                              .palabra = DescriptorFormatoFijo().palabra,
                                              .codigo = DescriptorFormatoFijo().codigo,
                                              .crear = Reproducible<TFormFormatFixeDec>(),
                                              .interprete = DescriptorFormatoFijo().interprete});

}  // namespace
