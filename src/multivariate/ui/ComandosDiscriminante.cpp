// The main window's row of the discriminant dialog, shown without waiting,
// and the dialog as the macro interpreter ("DISCRIMINANTE") and the history
// replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/ui/FRDiscri.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const RegistroComandoMenu kDiscriminante({.menu = QStringLiteral("A&nálisis"),
                                          .submenu = QStringLiteral("&Clasificación"),
                                          .posicion = 140,
                                          .texto = QStringLiteral("&Discriminante"),
                                          .nombre = QStringLiteral("omDiscri"),
                                          .accion = AbrirSinEspera<TFormDiscri>,
                                          .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacro({.cabecera = kTituloDiscri,
                                   .palabra = DescriptorDiscri().palabra,
                                   .codigo = DescriptorDiscri().codigo,
                                   .crear = Reproducible<TFormDiscri>(),
                                   .sinEspera = true});

}  // namespace
