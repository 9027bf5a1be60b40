// The main window's row of the product-test sub-file, and the dialog as the
// macro interpreter and the history of actions replay it. Its steps begin
// with a line of their own; older steps under the value replacement's first
// line are claimed by their rows of ten cells, the others stay with the
// value replacement.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/FichTestProd.h"
#include "restructure/ui/FRFichTestProd.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

bool CentroCalculo(const TFormPrinc&) { return CurrentWorkspace().ModoCentroCalculo; }

const RegistroComandoMenu kFichTestProd({.menu = QStringLiteral("C.C."), .submenu = QStringLiteral("VUX"),
                                         .posicion = 250, .texto = QStringLiteral("Subfichero"),
                                         .nombre = QStringLiteral("Subfichero1"),
                                         .accion = AbrirModal<TformFichTestProd>, .habilitado = DialogoLibre,
                                         .visible = CentroCalculo});

const RegistroDialogoMacro kMacroFichTestProd({.cabecera = kCabeceraFichTestProd,
                                               .palabra = DescriptorFichTestProd().palabra,
                                               .codigo = DescriptorFichTestProd().codigo,
                                               .crear = Reproducible<TformFichTestProd>(),
                                               .otrasCabeceras = {{.texto = kCabeceraAntiguaFichTestProd}},
                                               .reconoce = EsTextoFichTestProd});

}  // namespace
