// The main window's rows of the multiple variables built from batteries,
// binary groups and texts, and those dialogs as the macro interpreter and the
// history of actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/AlfaMultiple.h"
#include "restructure/MultiplesBinarias.h"
#include "restructure/ui/FRAlfaMultiple.h"
#include "restructure/ui/FRGenMult.h"
#include "restructure/ui/FRSelVarsMontar.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kMenu = QStringLiteral("&Reestructuración");

void omAlfaMultipleClick(TFormPrinc& principal) {
    if (DialogoLibre(principal) && HayVariablesAlfanumericas()) AbrirModal<TformAlfaMultiple>(principal);
}

// The batteries of the study in the selection grid; the checked ones assembled.
void omDetectarMultiplesClick(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TFormSelVarsMontar seleccion(&principal, {});
    if (seleccion.exec() != QDialog::Accepted) return;
    MontarMultiplesBinarias(seleccion.Resultado());
    principal.RefrescarEstudio();
}

const RegistroComandoMenu kGenMult({.menu = kMenu, .posicion = 13, .texto = QStringLiteral("&Generar múltiples"),
                                    .nombre = QStringLiteral("omGenMult"), .accion = AbrirMaximizado<TformGenMult>,
                                    .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroGenMult({.cabecera = kCabeceraGenMult,
                                          .palabra = DescriptorGenMult().palabra,
                                          .codigo = DescriptorGenMult().codigo,
                                          .crear = Reproducible<TformGenMult>()});

const RegistroComandoMenu kAlfaMultiple({.menu = kMenu, .posicion = 15,
                                         .texto = QStringLiteral("&Conversión Alfanumérica-Múltiple"),
                                         .nombre = QStringLiteral("omAlfaMultiple"), .accion = omAlfaMultipleClick,
                                         .habilitado = DialogoLibre});

// Replayed by the history only, over a study with an alphanumeric variable.
const RegistroDialogoMacro kMacroAlfaMultiple({.cabecera = kCabeceraAlfaMultiple,
                                               .codigo = DescriptorAlfaMultiple().codigo,
                                               .crear = Reproducible<TformAlfaMultiple>(),
                                               .interprete = false,
                                               .disponible = HayVariablesAlfanumericas});

const RegistroComandoMenu kDetectarMultiples({.menu = QStringLiteral("&Variables"), .posicion = 70,
                                              .texto = QStringLiteral("Detectar &múltiples"),
                                              .nombre = QStringLiteral("omDetectarMultiples"),
                                              .accion = omDetectarMultiplesClick, .habilitado = DialogoLibre});

}  // namespace
