// The calculation centre's rows of the main window ("C.C." > "R.L.Q" and
// "VUX", shown in the calculation-centre mode) and its dialogs as the macro
// interpreter and the history of actions replay them.
#include "centre/ui/FRRLQGenVar.h"
#include "centre/ui/FRRLQRang.h"
#include "centre/ui/FRVUXVar.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kCentro = QStringLiteral("C.C.");
const QString kRLQ = QStringLiteral("R.L.Q");
const QString kVUX = QStringLiteral("VUX");

bool CentroCalculo(const TFormPrinc&) { return CurrentWorkspace().ModoCentroCalculo; }

const RegistroComandoMenu kGenerarVariables({.menu = kCentro, .submenu = kRLQ, .posicion = 200,
                                             .texto = QStringLiteral("Generar variables"),
                                             .nombre = QStringLiteral("omGeneraVar"),
                                             .accion = AbrirModal<TFormRLQGenVar>, .habilitado = DialogoLibre,
                                             .visible = CentroCalculo});

const RegistroDialogoMacro kMacroGenerarVariables({.cabecera = kCabeceraTextoItems,
                                                   .palabra = DescriptorRLQGenVar().palabra,
                                                   .codigo = DescriptorRLQGenVar().codigo,
                                                   .crear = Reproducible<TFormRLQGenVar>(),
                                                   .interprete = DescriptorRLQGenVar().interprete});

const RegistroComandoMenu kGenerarMacroRangos({.menu = kCentro, .submenu = kRLQ, .posicion = 201,
                                               .texto = QStringLiteral("Generar Macro Rangos"),
                                               .nombre = QStringLiteral("omGeneraMacRan"),
                                               .accion = AbrirModal<TformRLQRang>, .habilitado = DialogoLibre,
                                               .visible = CentroCalculo});

// The blocks of the rank library and the history's entries rank without writing a library.
const RegistroDialogoMacro kMacroRangos(
    {.cabecera = kCabeceraRangosRLQ,
     .palabra = DescriptorRangosRLQ().palabra,
     .codigo = DescriptorRangosRLQ().codigo,
     .crear = Reproducible<TformRLQRang>(
         {.aceptar = [](TformRLQRang& d, const ContextoDialogo&) { d.Aceptar(false); }}),
     .interprete = DescriptorRangosRLQ().interprete});

const RegistroComandoMenu kPropiedadesVUX({.menu = kCentro, .submenu = kVUX, .posicion = 249,
                                           .texto = QStringLiteral("Propiedades"),
                                           .nombre = QStringLiteral("Propiedades1"),
                                           .accion = AbrirModal<TFormVUXVar>, .habilitado = DialogoLibre,
                                           .visible = CentroCalculo});

const RegistroDialogoMacro kMacroVUX({.cabecera = kCabeceraVUXVar,
                                      .palabra = DescriptorVUXVar().palabra,
                                      .codigo = DescriptorVUXVar().codigo,
                                      .crear = Reproducible<TFormVUXVar>(),
                                      .interprete = DescriptorVUXVar().interprete});

}  // namespace
