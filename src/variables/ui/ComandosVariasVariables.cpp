// The main window's rows of the dialogs over many variables: block and group
// of the chosen ones, copying and pasting definitions, automatic coding,
// bases with variables, the bulk property grids, the groups tree and moving.
#include <QApplication>
#include <QClipboard>

#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/ConsultasEstudio.h"
#include "study/DefinicionesVariables.h"
#include "study/EstudioActual.h"
#include "variables/MoverVar.h"
#include "variables/ui/ComandosVariables.h"
#include "variables/ui/FRAnadirBasVar.h"
#include "variables/ui/FRAsociar.h"
#include "variables/ui/FRCodAut.h"
#include "variables/ui/FRCombBasVar.h"
#include "variables/ui/FRDialogMoverVar.h"
#include "variables/ui/FRGesGrpVar.h"
#include "variables/ui/FRMacroVar.h"
#include "variables/ui/FRSelVarMoure.h"
#include "variables/ui/FRtextvar.h"

namespace {

// The registrations below copy this string during static initialization, which runs in order of
// definition within one file, so it has to stay above them; a row defined earlier would read a
// QString not yet constructed.
const QString kMenu = QStringLiteral("&Variables");

// The study is tested first, so NumVariables() is asked only with one open. The parameter goes
// unused; it is there because the menu rows take this function as their habilitado.
bool HayVariables(const TFormPrinc&) { return EntradaEstudioActual() && NumVariables() > 0; }

// Runs the dialog over the chosen variables; the views follow an OK.
template <class D>
void SobreElegidas(TFormPrinc& p) {
    // The indices are taken once, before the dialog exists, and the dialog works on that list even
    // if the selection changes behind it.
    const std::vector<int> elegidas = VariablesElegidas(p);
    // The rows that use this are enabled as soon as the study has variables, chosen or not, so an
    // empty choice does arrive here and ends without a message.
    if (!EntradaEstudioActual() || elegidas.empty()) return;
    D dialogo(&p, elegidas);
    if (dialogo.exec() == QDialog::Accepted) p.RefrescarEstudio();
}

// Runs a dialog over the whole study and refreshes the views afterwards.
template <class D>
void SobreEstudio(TFormPrinc& p) {
    if (!EntradaEstudioActual()) return;
    D dialogo(&p);
    dialogo.exec();
    // Unlike SobreElegidas, the result of exec() is not looked at: closing the dialog by
    // cancelling refreshes the views too.
    p.RefrescarEstudio();
}

// Builds one text from the definitions of the chosen variables, in the order VariablesElegidas
// gives them and with nothing put between them. PegarVariablesCopiadas later hands such a text
// whole to PegarVariables.
void CopiarVariables(TFormPrinc& p) {
    std::string texto;
    for (int i : VariablesElegidas(p)) texto += CopiarVariablesTexto(EstudioActual(), i);
    // With nothing chosen the clipboard keeps what it had instead of being emptied.
    if (!texto.empty()) QApplication::clipboard()->setText(QString::fromStdString(texto));
}

void PegarVariablesCopiadas(TFormPrinc& p) {
    // Read before the dialog opens, so every copy comes from the same text even if the clipboard
    // changes while the user types the number.
    const std::string texto = QApplication::clipboard()->text().toStdString();
    if (!EntradaEstudioActual() || texto.empty()) return;
    TFormNumCopias copias(&p);
    if (copias.exec() != QDialog::Accepted) return;
    // Each round pastes the whole text: two copied variables and 3 copies mean three calls with
    // both definitions, not one call per variable.
    for (int k = 0; k < copias.Copias(); ++k) PegarVariables(EstudioActual(), texto);
    p.RefrescarEstudio();
}

// Moves the chosen variables behind one the user picks. The selector receives their names, but the
// move itself uses the indices read at the start, so the order of the study must not change while
// the two questions are open.
void MoverVariablesA(TFormPrinc& p) {
    const std::vector<int> elegidas = VariablesElegidas(p);
    if (!EntradaEstudioActual() || elegidas.empty()) return;
    std::vector<std::string> nombres;
    for (int i : elegidas) nombres.push_back(EstudioActual().NombreVariable(i));
    TFormSelVarMoure selector(&p, nombres);
    selector.exec();
    // The outcome is read from Resultado(), not from exec(); an empty name means that no
    // destination was picked.
    if (selector.Resultado().empty()) return;
    if (Preguntar("¿Desea mover las variables seleccionadas detrás de " + selector.Resultado() + "?",
                  "Mover variables") != kRespuestaSi)
        return;
    // The views are refreshed only when MoverDetras reports true.
    if (MoverDetras(elegidas, selector.Resultado())) p.RefrescarEstudio();
}

// Repeats the condition of its menu row, so a call from elsewhere also does nothing without
// variables, where SobreEstudio would ask only for an open study.
void GestionarGrupos(TFormPrinc& p) {
    if (!HayVariables(p)) return;
    TFormGesGrpVar dialogo(&p);
    dialogo.exec();
    p.RefrescarEstudio();
}

// Positions go in blocks starting at 40, 50, 60 and 70, and the first row of each block carries
// separadorAntes. A row put ahead of the first one has to take that flag over.
const RegistroComandoMenu kCopiar({.menu = kMenu, .posicion = 40, .texto = QStringLiteral("Co&piar al portapapeles"),
                                   .nombre = QStringLiteral("omCopiarVariables"), .accion = CopiarVariables,
                                   .habilitado = HayVariables, .separadorAntes = true});
// No habilitado here, unlike the other rows: a study that has no variables yet must still accept a
// paste. PegarVariablesCopiadas therefore checks the study and the text itself.
const RegistroComandoMenu kPegar({.menu = kMenu, .posicion = 41, .texto = QStringLiteral("&Pegar desde el portapapeles"),
                                  .nombre = QStringLiteral("omPegarVariables"), .accion = PegarVariablesCopiadas});
// Naming the dialog class creates the function the row runs; a class used this way needs a
// constructor taking the parent and the vector of indices.
const RegistroComandoMenu kBloque({.menu = kMenu, .posicion = 50, .texto = QStringLiteral("Asociar Bloque Grabación"),
                                   .nombre = QStringLiteral("omAsociarBloque"), .accion = SobreElegidas<TFormBlocGrav>,
                                   .habilitado = HayVariables, .separadorAntes = true});
const RegistroComandoMenu kGrupo({.menu = kMenu, .posicion = 51, .texto = QStringLiteral("Asociar gru&pos"),
                                  .nombre = QStringLiteral("omAsociarGrupo"), .accion = SobreElegidas<TFormAsoGrp>,
                                  .habilitado = HayVariables});
const RegistroComandoMenu kGrupos({.menu = kMenu, .posicion = 52, .texto = QStringLiteral("Gestionar grupos de variables"),
                                   .nombre = QStringLiteral("omGestionarGrupos"), .accion = GestionarGrupos,
                                   .habilitado = HayVariables});
// For SobreEstudio the dialog class needs only a constructor taking the parent, since no selection
// is passed to it.
const RegistroComandoMenu kCodAut({.menu = kMenu, .posicion = 60, .texto = QStringLiteral("Codificación &automática"),
                                   .nombre = QStringLiteral("omCodAut"), .accion = SobreEstudio<TformCodAut>,
                                   .habilitado = HayVariables, .separadorAntes = true});
const RegistroComandoMenu kCombinar({.menu = kMenu, .posicion = 61, .texto = QStringLiteral("&Combinar bases y variables"),
                                     .nombre = QStringLiteral("omCombBasVar"), .accion = SobreEstudio<TFormCombBasVar>,
                                     .habilitado = HayVariables});
const RegistroComandoMenu kSintaxis({.menu = kMenu, .posicion = 62,
                                     .texto = QStringLiteral("# Establecer propiedades con &sintaxis"),
                                     .nombre = QStringLiteral("omMacroVar"), .accion = SobreEstudio<TformMacroVar>,
                                     .habilitado = HayVariables});
const RegistroComandoMenu kTextos({.menu = kMenu, .posicion = 63, .texto = QStringLiteral("Actualizar textos"),
                                   .nombre = QStringLiteral("omTextVar"), .accion = SobreEstudio<Tformtextvar>,
                                   .habilitado = HayVariables});
const RegistroComandoMenu kBases({.menu = kMenu, .posicion = 64, .texto = QStringLiteral("Relacionar bases y variables"),
                                  .nombre = QStringLiteral("omAnadirBasVar"), .accion = SobreEstudio<Tformanadirbasvar>,
                                  .habilitado = HayVariables});
// Has an action of its own because it fits neither template: the dialog takes no chosen variables,
// yet the refresh depends on its being accepted.
const RegistroComandoMenu kMover({.menu = kMenu, .posicion = 70, .texto = QStringLiteral("Mover Variables"),
                                  .nombre = QStringLiteral("omMoverVariables"), .accion = [](TFormPrinc& p) {
                                      if (!EntradaEstudioActual()) return;
                                      TFormDialogMoverVar dialogo(&p);
                                      // Called explicitly on the finished dialog, so its work is
                                      // done before exec() puts the window on screen.
                                      dialogo.FormShow();
                                      if (dialogo.exec() == QDialog::Accepted) p.RefrescarEstudio();
                                  },
                                  .habilitado = HayVariables, .separadorAntes = true});
const RegistroComandoMenu kMoverA({.menu = kMenu, .posicion = 71, .texto = QStringLiteral("Mover variable/s a..."),
                                   .nombre = QStringLiteral("omMoverVariablesA"), .accion = MoverVariablesA,
                                   .habilitado = HayVariables});

}  // namespace
