// The main window's row of the principal components dialog, modal, and the
// dialog as the macro interpreter and the history replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/ui/FRFactorDlg.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const RegistroComandoMenu kFactorial({.menu = QStringLiteral("A&nálisis"),
                                      .submenu = QStringLiteral("&Reducción de datos"),
                                      .posicion = 52,
                                      .texto = QStringLiteral("Componentes &principales"),
                                      .nombre = QStringLiteral("omfactorial"),
                                      .accion = AbrirModal<TformFactorDlg>,
                                      .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacro({.cabecera = kCabeceraFactorial,
                                   .palabra = DescriptorFactorDlg().palabra,
                                   .codigo = DescriptorFactorDlg().codigo,
                                   .crear = Reproducible<TformFactorDlg>()});

}  // namespace
