// The main window's rows of the answer tree (modal) and of the hidden chart
// of column codes on two means, and the answer tree as the macro
// interpreter (its own header) and the history (code 75) replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/ui/FRAnacoDlgGra.h"
#include "multivariate/ui/FRArbolRespDlg.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kAnalisis = QStringLiteral("A&nálisis");

const RegistroComandoMenu kMenuArbol({.menu = kAnalisis, .submenu = QStringLiteral("&Clasificación"),
                                      .posicion = 160, .texto = QStringLiteral("&Árbol de respuestas"),
                                      .nombre = QStringLiteral("omArbolResp"), .accion = AbrirModal<TformArbolRespDlg>,
                                      .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuGrafico({.menu = kAnalisis, .submenu = QStringLiteral("&Reducción de datos"),
                                        .posicion = 145, .texto = QStringLiteral("Gráfico contraste múltiple"),
                                        .nombre = QStringLiteral("omGraContMul"), .accion = AbrirModal<TFormAnacoDlgGra>,
                                        .habilitado = DialogoLibre,
                                        .visible = [](const TFormPrinc&) { return false; }});

const RegistroDialogoMacro kMacro({.cabecera = kTituloArbolResp,
                                   .palabra = DescriptorArbolResp().palabra,
                                   .codigo = DescriptorArbolResp().codigo,
                                   .crear = Reproducible<TformArbolRespDlg>()});

}  // namespace
