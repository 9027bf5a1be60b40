// The main window's rows of the hole count, the sample-size calculator and
// the two probability calculations, and the hole count as the macro
// interpreter and the history of actions replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FRCalcMuestras.h"
#include "stats/ui/FRHoleDlg.h"
#include "stats/ui/FRProbMed.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// These menu texts are used while the rows below are initialised, so they stay ahead of them.
const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kCentro = QStringLiteral("C.C.");
const QString kNovedades = QStringLiteral("Novedades");

// Decides whether the two probability rows are shown at all; whether they can be used is a
// separate test, ConEstudio.
bool Interno(const TFormPrinc&) { return CurrentWorkspace().ModoInterno; }

// The probability calculations do not wait for the busy flag.
bool ConEstudio(const TFormPrinc&) { return EntradaEstudioActual() != nullptr; }

// Opens any dialog that can be built from the main window alone. The study is tested again here,
// so a call without a current study returns before the dialog is built.
template <class T>
void AbrirSinOcupado(TFormPrinc& principal) {
    if (!ConEstudio(principal)) return;
    T dialogo(&principal);
    dialogo.exec();
}

// The reverse of the probability calculations: it tests only the busy flag and asks for no study,
// so sample sizes can be worked out with none open.
void CalculoMuestras(TFormPrinc& principal) {
    if (ProgramaOcupado()) return;
    TformCalcMuestras dialogo(&principal);
    dialogo.exec();
}

// Position 40 counts within the univariate submenu, apart from the rows placed directly in the
// analysis menu.
const RegistroComandoMenu kHoleCount({.menu = kAnalisis, .submenu = QStringLiteral("&Univariado"), .posicion = 40,
                                      .texto = QStringLiteral("&Hole-count"), .nombre = QStringLiteral("omHolecount"),
                                      .accion = AbrirModal<TformHoleDlg>, .habilitado = DialogoLibre});

// The hole count has a single kind, so it needs no alternative headers or codes and Reproducible
// gets no creation function. It also passes on the interpreter named in its descriptor.
const RegistroDialogoMacro kMacroHoleCount({.cabecera = kCabeceraHoleCount,
                                            .palabra = DescriptorHoleCount().palabra,
                                            .codigo = DescriptorHoleCount().codigo,
                                            .crear = Reproducible<TformHoleDlg>(),
                                            .interprete = DescriptorHoleCount().interprete});

// The enabling test is the negation of the one that makes CalculoMuestras return early; the two
// must change together, or the row would be enabled and do nothing.
const RegistroComandoMenu kCalculoMuestras({.menu = kAnalisis, .posicion = 90,
                                            .texto = QStringLiteral("Cálculo de &muestras"),
                                            .nombre = QStringLiteral("omCalcMuestras"), .accion = CalculoMuestras,
                                            .habilitado = [](const TFormPrinc&) { return !ProgramaOcupado(); }});

// A row that is visible in internal mode can still be disabled, as happens while no study is
// current.
const RegistroComandoMenu kProbabilizar({.menu = kCentro, .submenu = kNovedades, .posicion = 200,
                                         .texto = QStringLiteral("Probabilizar"), .nombre = QStringLiteral("probab"),
                                         .accion = AbrirSinOcupado<TFormProb>, .habilitado = ConEstudio,
                                         .visible = Interno});

// Uses the same opening function and the same two tests as the row above, with another dialog
// type; position 201 puts it right after.
const RegistroComandoMenu kProbabilizarMedios({.menu = kCentro, .submenu = kNovedades, .posicion = 201,
                                               .texto = QStringLiteral("Probabilizar con medios multiples"),
                                               .nombre = QStringLiteral("probabmed"),
                                               .accion = AbrirSinOcupado<TFormProbMed>, .habilitado = ConEstudio,
                                               .visible = Interno});

}  // namespace
