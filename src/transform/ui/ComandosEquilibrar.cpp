// The main window's rows of balancing by quotas and of ranks across
// variables, and those dialogs as the macro interpreter and the history of
// actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "transform/ui/AperturaDialogos.h"
#include "transform/ui/FREquilNueva.h"
#include "transform/ui/FRRang.h"

namespace {

const QString kMenu = QStringLiteral("&Transformación");

// Balancing takes no structure lock of its own and waits while another dialog holds it.
bool EquilibrarLibre(const TFormPrinc& principal) { return DialogoLibre(principal) && !EstructuraBloqueada(); }

const RegistroComandoMenu kEquilibrar({.menu = kMenu, .posicion = 60, .texto = QStringLiteral("&Equilibrar"),
                                       .nombre = QStringLiteral("omEquilibrar"),
                                       .accion =
                                           [](TFormPrinc& principal) {
                                               if (EquilibrarLibre(principal)) AbrirModal<TformEquilNueva>(principal);
                                           },
                                       .habilitado = EquilibrarLibre});

const RegistroDialogoMacro kMacroEquilibrar({.cabecera = kCabeceraEquilibrar,
                                             .palabra = DescriptorEquilibrar().palabra,
                                             .codigo = DescriptorEquilibrar().codigo,
                                             .crear = Reproducible<TformEquilNueva>(),
                                             .interprete = DescriptorEquilibrar().interprete});

const RegistroComandoMenu kRangos({.menu = kMenu, .posicion = 61, .texto = QStringLiteral("&Jerarquizar (rangos)"),
                                   .nombre = QStringLiteral("omRangos"), .accion = AbrirModal<TformRang>,
                                   .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroRangos({.cabecera = kCabeceraRangos,
                                         .palabra = DescriptorRangos().palabra,
                                         .codigo = DescriptorRangos().codigo,
                                         .crear = Reproducible<TformRang>(),
                                         .interprete = DescriptorRangos().interprete});

}  // namespace
