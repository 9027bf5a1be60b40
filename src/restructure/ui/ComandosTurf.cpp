// The main window's rows of the transpose, nesting, TURF combinations and
// extended TURF dialogs, and those dialogs as the macro interpreter and the
// history replay them. A replayed transpose takes the codes dialog's
// proposal at once. The TURF settings text starts as the group-binaries dialog's does;
// its maximum's line tells it apart.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRAniVar.h"
#include "restructure/ui/FRDesaVar.h"
#include "restructure/ui/FRTurf.h"
#include "restructure/ui/FRTurfAmpliado.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Used by the transpose, nesting and TURF combinations rows; the extended TURF row goes to "C.C."
// and does not depend on it.
const QString kMenu = QStringLiteral("&Reestructuración");

const RegistroComandoMenu kDesaVar({.menu = kMenu, .posicion = 43, .texto = QStringLiteral("&Transponer variables"),
                                    .nombre = QStringLiteral("omDesaVar"), .accion = AbrirModal<TformDesaVar>,
                                    .habilitado = DialogoLibre});

// The only registration of this file that gives Reproducible an accept step of its own: on replay
// it calls EjecutarDesarrollo(false) on the dialog, so the replay does not wait for an answer
// about the codes. The lambda captures nothing and ignores the context, so it holds no reference
// that could outlive its object.
const RegistroDialogoMacro kMacroDesaVar(
    {.cabecera = kCabeceraDesaVar,
     .palabra = DescriptorDesaVar().palabra,
     .codigo = DescriptorDesaVar().codigo,
     .crear = Reproducible<TformDesaVar>(
         {.aceptar = [](TformDesaVar& d, const ContextoDialogo&) { d.EjecutarDesarrollo(false); }})});

const RegistroComandoMenu kAniVar({.menu = kMenu, .posicion = 44, .texto = QStringLiteral("A&nidar variables"),
                                   .nombre = QStringLiteral("omAniVar"), .accion = AbrirModal<TFormAniVar>,
                                   .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroAniVar({.cabecera = kCabeceraAniVar,
                                         .palabra = DescriptorAniVar().palabra,
                                         .codigo = DescriptorAniVar().codigo,
                                         .crear = Reproducible<TFormAniVar>()});

// Takes position 45, directly after the transpose at 43 and the nesting at 44.
const RegistroComandoMenu kTurf({.menu = kMenu, .posicion = 45, .texto = QStringLiteral("Combinaciones &Turf"),
                                 .nombre = QStringLiteral("omTurf"), .accion = AbrirModal<TformTurf>,
                                 .habilitado = DialogoLibre});

// The recogniser is what separates these steps from those of kMacroAgrBin, which has the same
// first line and registers no recogniser. If EsTextoTurf stopped accepting a TURF text, its first
// line alone could not tell the two dialogs apart.
const RegistroDialogoMacro kMacroTurf({.cabecera = kCabeceraTurf,
                                       .palabra = DescriptorTurf().palabra,
                                       .codigo = DescriptorTurf().codigo,
                                       .crear = Reproducible<TformTurf>(),
                                       .reconoce = EsTextoTurf});

// Sets no visible condition, unlike the "C.C." rows for recreating the main file and for the
// product test, which are shown according to the workspace's mode.
const RegistroComandoMenu kTurfAmpliado({.menu = QStringLiteral("C.C."), .posicion = 240,
                                         .texto = QStringLiteral("Turf ampliado"), .nombre = QStringLiteral("omTurf2"),
                                         .accion = AbrirModal<Tformturf2>, .habilitado = DialogoLibre});

// Needs no recogniser as long as its heading stays distinct from those of the other dialogs.
const RegistroDialogoMacro kMacroTurfAmpliado({.cabecera = kCabeceraTurfAmpliado,
                                               .palabra = DescriptorTurfAmpliado().palabra,
                                               .codigo = DescriptorTurfAmpliado().codigo,
                                               .crear = Reproducible<Tformturf2>()});

}  // namespace
