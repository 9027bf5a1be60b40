// The main window's rows of the differences of tables between waves, the
// dialog as the macro interpreter and the history replay it (a step's kind
// read from its text: the cross kind names column variables), and the wave
// table window that a finished comparison opens.
#include <QPointer>

#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/Olas.h"
#include "stats/ui/FROlas.h"
#include "stats/ui/FRTablaOla.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kDiferencia = QStringLiteral("&Diferencia de tablas");

// The pointer lives in a function so that it exists whenever it is first asked for, whatever the
// order in which static objects are initialised. QPointer turns null when the main window is
// destroyed, which AbrirTablaOla relies on.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// One function per kind, since the menu row's action carries no kind of its own; exec keeps the
// local dialog alive until it is closed.
template <int Tipo>
void AbrirOlas(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformOlas dialogo(&principal, Tipo);
    dialogo.exec();
}

// Returns false, opening nothing, when the result is of another type or no main window is known.
// Otherwise the new window gets both tabulations and their conditions, and is handed to the main
// window under its own title.
bool AbrirTablaOla(TResultadoVentana& resultado) {
    auto* olas = dynamic_cast<TResultadoOlas*>(&resultado);
    if (!olas || !Principal()) return false;
    auto* ventana = new TFormTablaOla(olas->Primera(), olas->Segunda(), olas->Condicion1(), olas->Condicion2());
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

// Both rows share the submenu text kDiferencia, so they appear together under one entry, marginal
// first by position.
const RegistroComandoMenu kMenuMarginales({.menu = kAnalisis, .submenu = kDiferencia, .posicion = 80,
                                           .texto = QStringLiteral("Marginales"),
                                           .nombre = QStringLiteral("omDifTabMar"),
                                           .accion = AbrirOlas<kOlasMarginales>, .habilitado = DialogoLibre});

const RegistroComandoMenu kMenuCruzadas({.menu = kAnalisis, .submenu = kDiferencia, .posicion = 81,
                                         .texto = QStringLiteral("Cruzadas"), .nombre = QStringLiteral("omDifTabCru"),
                                         .accion = AbrirOlas<kOlasCruzadas>, .habilitado = DialogoLibre});

// The cross kind is the default, and the history finds the marginal kind by its own code. With a
// single header for both kinds, claseDelTexto works out the kind from the step's lines and always
// returns a value.
const RegistroDialogoMacro kMacroOlas(
    {.cabecera = kCabeceraOlas,
     .palabra = DescriptorOlas(kOlasCruzadas).palabra,
     .codigo = DescriptorOlas(kOlasCruzadas).codigo,
     .crear = Reproducible<TformOlas>({.crear =
                                           [](const ContextoDialogo& c) {
                                               return std::make_unique<TformOlas>(PropietarioReproduccion(), c.clase);
                                           }}),
     .clase = kOlasCruzadas,
     .otrosCodigos = {{.codigo = DescriptorOlas(kOlasMarginales).codigo, .clase = kOlasMarginales}},
     .claseDelTexto = [](const LineasPaso& lineas) { return std::optional<int>(TipoOlasDeTexto(lineas)); }});

// Stores the main window when it is created; until then AbrirTablaOla refuses every result.
const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kTablaOla("TFormTablaOla", AbrirTablaOla);

}  // namespace
