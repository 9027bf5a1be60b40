// The calculation centre's rows of the main window ("C.C." > "R.L.Q" and
// "VUX", shown in the calculation-centre mode) and its dialogs as the macro
// interpreter and the history of actions replay them.
#include "centre/ui/FRRLQGenVar.h"
#include "centre/ui/FRRLQRang.h"
#include "centre/ui/FRRLQSubFich.h"
#include "centre/ui/FRRLQTabula.h"
#include "centre/ui/FRVUXVar.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// These names are used by the registrations below while the program starts. Objects of one source
// file are initialised from top to bottom, so they must stay above them.
const QString kCentro = QStringLiteral("C.C.");
const QString kRLQ = QStringLiteral("R.L.Q");
const QString kVUX = QStringLiteral("VUX");

// Reads the mode each time it is called, so the answer follows the current workspace and not the
// state at startup. The window argument is not needed.
bool CentroCalculo(const TFormPrinc&) { return CurrentWorkspace().ModoCentroCalculo; }

// Constructing the object is what registers the row, so nothing else here refers to it by name.
// DialogoLibre decides whether the row is enabled and CentroCalculo whether it is seen.
const RegistroComandoMenu kGenerarVariables({.menu = kCentro, .submenu = kRLQ, .posicion = 200,
                                             .texto = QStringLiteral("Generar variables"),
                                             .nombre = QStringLiteral("omGeneraVar"),
                                             .accion = AbrirModal<TFormRLQGenVar>, .habilitado = DialogoLibre,
                                             .visible = CentroCalculo});

// Word, code and interpreter flag are taken from the dialog's descriptor, so the registration
// cannot drift from what the dialog itself uses. The descriptor function is called during program
// start and must not depend on later setup.
const RegistroDialogoMacro kMacroGenerarVariables({.cabecera = kCabeceraTextoItems,
                                                   .palabra = DescriptorRLQGenVar().palabra,
                                                   .codigo = DescriptorRLQGenVar().codigo,
                                                   .crear = Reproducible<TFormRLQGenVar>(),
                                                   .interprete = DescriptorRLQGenVar().interprete});

// Opened from here, the dialog uses its ordinary accept. The replay registration below replaces
// that accept with Aceptar(false).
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

// Made and accepted without being shown; the box only when the file was written.
void GenerarMacroTabulacion(TFormPrinc& principal) {
    // Without a current study nothing is built, and the command ends here.
    if (!EntradaEstudioActual()) return;
    // The dialog lives on the stack and is destroyed when the command ends; its accept is called
    // directly, as if the button had been clicked.
    TformRLQTabula dialogo(&principal, kTabulaFrecuencias);
    dialogo.btnAceptarClick();
    // An empty path means that the accept stopped before a definition was written, so success is
    // not announced.
    if (!dialogo.Fichero().empty())
        MostrarMensaje(Traducir("Se ha generado la macro de tabulación para RLQ"), Traducir("Tabulación RLQ"));
}

// This row gives no enabling condition of its own and sets aunOcupado, unlike its neighbours,
// which open a modal dialog and depend on DialogoLibre.
const RegistroComandoMenu kGenerarMacroTabulacion({.menu = kCentro, .submenu = kRLQ, .posicion = 202,
                                                   .texto = QStringLiteral("Generar Macro Tabulación"),
                                                   .nombre = QStringLiteral("omGeneraMacTab"),
                                                   .accion = GenerarMacroTabulacion, .visible = CentroCalculo,
                                                   .aunOcupado = true});

// History codes 85 to 89 open the dialog of kinds 0 to 4; its own accepts
// record the ordinary tabulation's step and codes.
const RegistroDialogoMacro kMacroTabulacionRLQ(
    {.codigo = 85,
     .crear = Reproducible<TformRLQTabula>({.crear =
                                                [](const ContextoDialogo& c) {
                                                    // The kind of the matching entry arrives in c.clase
                                                    // and goes to the constructor, so one registration
                                                    // serves all five codes: code 87 carries kind 2 and
                                                    // the dialog is made with 2. A custom maker is used
                                                    // because this dialog takes that second argument.
                                                    return std::make_unique<TformRLQTabula>(PropietarioReproduccion(),
                                                                                            c.clase);
                                                }}),
     .clase = 0,
     .interprete = false,
     .otrosCodigos = {{.codigo = 86, .clase = 1}, {.codigo = 87, .clase = 2}, {.codigo = 88, .clase = 3},
                      {.codigo = 89, .clase = 4}}});

// The menu opens the RLQ sub-file dialog itself; the registration below takes only its history
// code from the descriptor and gives neither heading nor word.
const RegistroComandoMenu kGenerarFichero({.menu = kCentro, .submenu = kRLQ, .posicion = 203,
                                           .texto = QStringLiteral("Generar Fichero"),
                                           .nombre = QStringLiteral("GenerarFichero1"),
                                           .accion = AbrirModal<TFormRLQSubFich>, .habilitado = DialogoLibre,
                                           .visible = CentroCalculo});

// The history reopens and re-runs its entries; its macro steps share the
// general sub-file's first line and replay through that dialog.
const RegistroDialogoMacro kMacroSubficheroRLQ({.codigo = DescriptorRLQSubFich().codigo,
                                                .crear = Reproducible<TFormRLQSubFich>(),
                                                .interprete = false});

// The only row placed under the VUX submenu. Its position, 249, lies well past the 200 to 203 of
// the RLQ rows.
const RegistroComandoMenu kPropiedadesVUX({.menu = kCentro, .submenu = kVUX, .posicion = 249,
                                           .texto = QStringLiteral("Propiedades"),
                                           .nombre = QStringLiteral("Propiedades1"),
                                           .accion = AbrirModal<TFormVUXVar>, .habilitado = DialogoLibre,
                                           .visible = CentroCalculo});

// The heading is the same constant that TVUXVar writes as its first line and demands when reading,
// so a recorded text leads back to this dialog. A change to that constant would leave earlier
// texts unreadable. The word "agrvar" and the code 84 come from the descriptor, as do the
// interpreter's rights to run it.
const RegistroDialogoMacro kMacroVUX({.cabecera = kCabeceraVUXVar,
                                      .palabra = DescriptorVUXVar().palabra,
                                      .codigo = DescriptorVUXVar().codigo,
                                      .crear = Reproducible<TFormVUXVar>(),
                                      .interprete = DescriptorVUXVar().interprete});

}  // namespace
