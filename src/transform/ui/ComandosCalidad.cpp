// The main window's rows of the data-quality dialogs: sorting the records,
// validating them by conditions, debugging the study against its entry rules
// and repairing codings record by record; their macro and history replays;
// and the sort dialog behind the data listing's button.
#include "entry/ui/FRResLisDat.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "study/Workspace.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/AperturaDialogos.h"
#include "transform/ui/FRCleanup.h"
#include "transform/ui/FRDepurarFich.h"
#include "transform/ui/FROrdenar.h"
#include "transform/ui/FRRepararEst.h"

namespace {

// Hooks the data-quality dialogs into the main window's menus and into macro and history replay.
// The objects here are built during static initialisation, from top to bottom, so the strings must
// stay above the registrations that read them. A menu row opens its dialog through one of the
// templates of AperturaDialogos.h, while a replay builds it through the crear field. The sort
// dialog has a second entry, a callback installed for the data listing.
const QString kMenuDatos = QStringLiteral("&Datos");
const QString kOperaciones = QStringLiteral("Operacio&nes con datos");
const QString kMenuTransformacion = QStringLiteral("&Transformación");

// Both habilitado and AbrirModal ask DialogoLibre, so the action still refuses if the study was
// closed or the program became busy after the row was enabled.
const RegistroComandoMenu kOrdenar({.menu = kMenuDatos, .submenu = kOperaciones, .posicion = 200,
                                    .texto = QStringLiteral("&Ordenar registros"),
                                    .nombre = QStringLiteral("omOrdenar"), .accion = AbrirModal<TformOrdenar>,
                                    .habilitado = DialogoLibre});

// The window parameter only fits the callback's signature; the answer is read from the current
// workspace at each call, so it follows a change of mode.
bool CentroCalculo(const TFormPrinc&) { return CurrentWorkspace().ModoCentroCalculo; }

const RegistroComandoMenu kCleanup({.menu = kMenuDatos, .submenu = kOperaciones, .posicion = 210,
                                    .texto = QStringLiteral("# Validar"), .nombre = QStringLiteral("omValidar"),
                                    .accion = AbrirMaximizado<TFormCleanup>, .habilitado = DialogoLibre,
                                    .visible = CentroCalculo});

const RegistroDialogoMacro kMacroCleanup({.cabecera = kCabeceraCleanup,
                                          .palabra = DescriptorCleanup().palabra,
                                          .codigo = DescriptorCleanup().codigo,
                                          .crear = Reproducible<TFormCleanup>()});

// Uses the same submenu text as the variable row in ComandosLimpieza.cpp; a change of wording
// belongs in both.
const RegistroComandoMenu kDepurarFich({.menu = kMenuTransformacion, .submenu = QStringLiteral("D&epurar"),
                                        .posicion = 40, .texto = QStringLiteral("&Fichero"),
                                        .nombre = QStringLiteral("omDepurarFichero"),
                                        .accion = AbrirMaximizado<TformDepurarFich>, .habilitado = DialogoLibre});

// Passes on the descriptor's interprete, which the validation dialog's registration above leaves
// at the field's default.
const RegistroDialogoMacro kMacroDepurarFich({.cabecera = kCabeceraDepurarFich,
                                              .palabra = DescriptorDepurarFich().palabra,
                                              .codigo = DescriptorDepurarFich().codigo,
                                              .crear = Reproducible<TformDepurarFich>(),
                                              .interprete = DescriptorDepurarFich().interprete});

const RegistroComandoMenu kRepararEst({.menu = kMenuTransformacion, .submenu = QStringLiteral("C&odificar"),
                                       .posicion = 300, .texto = QStringLiteral("# Reparar codificaciones realizadas"),
                                       .nombre = QStringLiteral("omRepararCodificaciones"),
                                       .accion = AbrirMaximizado<TformRepararEst>, .habilitado = DialogoLibre,
                                       .visible = CentroCalculo});

// A macro step only checks; a history run writes the corrections when the check went through.
void PulsarRepararEst(TformRepararEst& d, const ContextoDialogo& contexto) {
    // The button advances through the steps of PasoReparacion, and a new TRepararEst starts at
    // Comprobar, so this first press is the check.
    bool hecho = d.btnAceptarClick();
    // The second press depends on the first having succeeded: for a history run, check true then
    // execution false leaves hecho false and the result untouched. A third press would reach
    // Restaurar and undo the corrections.
    if (hecho && contexto.origen == OrigenReproduccion::EjecutarHistorico) hecho = d.btnAceptarClick();
    // setResult only stores the code and does not close the dialog, so a replay can report success
    // without exec().
    if (hecho) d.setResult(QDialog::Accepted);
}

const RegistroDialogoMacro kMacroRepararEst({.cabecera = kCabeceraRepararEst,
                                             .palabra = DescriptorRepararEst().palabra,
                                             .codigo = DescriptorRepararEst().codigo,
                                             .crear = Reproducible<TformRepararEst>({.aceptar = PulsarRepararEst})});

// The lambda is called on the spot, so the bool exists only to run the installation during static
// initialisation; its value is never read.
[[maybe_unused]] const bool kOrdenarTabla = [] {
    DialogoOrdenarTabla().Instalar([](QWidget* listado) {
        // The listing is the parent here, not the main window, so the modal dialog stays on top of
        // the listing that asked for it.
        TformOrdenar dialogo(listado);
        dialogo.exec();
    });
    return true;
}();

}  // namespace
