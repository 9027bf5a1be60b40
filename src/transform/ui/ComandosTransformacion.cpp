// The main window's rows of the transformation dialogs, and those dialogs as
// the macro interpreter and the history of actions replay them.
#include <memory>

#include "transform/ui/AperturaDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "transform/ui/FRActPon.h"
#include "transform/ui/FRCalVar.h"

namespace {

const QString kMenu = QStringLiteral("&Transformación");

void AbrirCalVar(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    FijarProgramaOcupado(true);
    TformCalVar dialogo(&principal);
    dialogo.exec();
}

const RegistroComandoMenu kCalVar({.menu = kMenu, .posicion = 10, .texto = QStringLiteral("&Calcular variables"),
                                   .nombre = QStringLiteral("omCalVar"), .accion = AbrirCalVar, .habilitado = DialogoLibre,
                                   .botonHerramientas = true});
const RegistroComandoMenu kPonderar({.menu = kMenu, .posicion = 11, .texto = QStringLiteral("&Ponderar"),
                                     .nombre = QStringLiteral("omPonderar"),
                                     .accion = [](TFormPrinc& p) { Ponderar(&p); }, .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroCalVar({.cabecera = kCabeceraCalVar,
                                         .palabra = DescriptorCalVar().palabra,
                                         .codigo = DescriptorCalVar().codigo,
                                         .crear = Reproducible<TformCalVar>(),
                                         .disponible = [] { return NumRegistrosSeleccionados() > 0; }});

// The weight the dialog leaves is applied after an accepted run or an opened
// entry that ended with OK; a macro step also tells the main window.
const RegistroDialogoMacro kMacroActPon(
    {.cabecera = kCabeceraActPon,
     .palabra = DescriptorActPon().palabra,
     .codigo = DescriptorActPon().codigo,
     .crear = Reproducible<TformActPon>(
         {.crear =
              [](const ContextoDialogo&) {
                  return std::make_unique<TformActPon>(PropietarioReproduccion(), VariablePonderacion());
              },
          .despues =
              [](TformActPon& d, const ContextoDialogo& c) {
                  AplicarPonderacion(d.Ponderacion());
                  if (c.origen == OrigenReproduccion::Macro) AvisarPonderacion(PropietarioReproduccion());
              }}),
     .disponible = HayVariablesPonderables});

}  // namespace
