// The main window's row of the multiple regression dialog, shown without
// waiting, and the dialog as the macro interpreter and the history replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/ui/FRRegreDlg.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const RegistroComandoMenu kRegresionMultiple({.menu = QStringLiteral("A&nálisis"),
                                              .submenu = QStringLiteral("Re&gresión"),
                                              .posicion = 71,
                                              .texto = QStringLiteral("&Múltiple"),
                                              .nombre = QStringLiteral("omRegLin"),
                                              .accion = AbrirSinEspera<TformRegreDlg>,
                                              .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacro({.cabecera = kCabeceraRegresionMultiple,
                                   .palabra = DescriptorRegreDlg().palabra,
                                   .codigo = DescriptorRegreDlg().codigo,
                                   .crear = Reproducible<TformRegreDlg>(),
                                   .sinEspera = true});

}  // namespace
