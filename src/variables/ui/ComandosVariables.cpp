/*
 * Declares the entries of the variables menu and opens the dialogs behind them. The entries are
 * namespace-scope objects built at program start, each holding the function to run and, for some,
 * a test that enables it. Menu entries and the variables window share EditarPropiedadesVariables
 * and AbrirNuevaVariable, so both routes lead to the same dialogs. The main window is passed by
 * reference throughout, and its RefrescarEstudio is called to show what was changed.
 */
#include "variables/ui/ComandosVariables.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "model/ui/StringGrid.h"
#include "study/EstudioActual.h"
#include "variables/LibVar.h"
#include "variables/ui/FRInfEst.h"
#include "variables/ui/FRLibVar.h"
#include "variables/ui/FRNuevaVar.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/FRPropsVarDifTipus.h"
#include "variables/ui/FRPropsVarUna.h"
#include "variables/ui/FRSelUnaVar.h"

namespace {

constexpr int kNodoVariables = 1;
const QString kMenu = QStringLiteral("&Variables");

// The study entry is tested first, so the variables are counted only when there is a current
// study.
bool HayVariables(const TFormPrinc&) { return EntradaEstudioActual() && NumVariables() > 0; }

// The four properties entries differ only in the page they pass, 0 to 3; the variables come from
// the selection at the moment of the click.
void Propiedades(TFormPrinc& principal, int pagina) {
    EditarPropiedadesVariables(principal, VariablesElegidas(principal), pagina);
}

const RegistroComandoMenu kNueva({.menu = kMenu, .posicion = 10, .texto = QStringLiteral("&Nueva variable"),
                                  .nombre = QStringLiteral("omNuevaVariable"), .accion = [](TFormPrinc& p) {
                                      // Autosaving is paused for the dialog's whole life and
                                      // resumed after it, also when AbrirNuevaVariable returns at
                                      // once for lack of a study.
                                      p.DetenerAutoguardado();
                                      AbrirNuevaVariable(&p, 1, -1, [&p] { p.RefrescarEstudio(); });
                                      p.ActivarAutoguardado();
                                  }});
const RegistroComandoMenu kCaracteristicas({.menu = kMenu, .posicion = 20, .texto = QStringLiteral("&Características"),
                                            .nombre = QStringLiteral("omCaracteristicas"),
                                            .accion = [](TFormPrinc& p) { Propiedades(p, 0); },
                                            .habilitado = HayVariables, .separadorAntes = true});
const RegistroComandoMenu kGrabacion({.menu = kMenu, .posicion = 21, .texto = QStringLiteral("Propiedades g&rabación"),
                                      .nombre = QStringLiteral("omPropGrabacion"),
                                      .accion = [](TFormPrinc& p) { Propiedades(p, 1); }, .habilitado = HayVariables});
const RegistroComandoMenu kGenerales({.menu = kMenu, .posicion = 22, .texto = QStringLiteral("Propiedades &generales"),
                                      .nombre = QStringLiteral("omPropGenerales"),
                                      .accion = [](TFormPrinc& p) { Propiedades(p, 2); }, .habilitado = HayVariables});
const RegistroComandoMenu kTabulacion({.menu = kMenu, .posicion = 23, .texto = QStringLiteral("Propiedades &tabulación"),
                                       .nombre = QStringLiteral("omPropTabulacion"),
                                       .accion = [](TFormPrinc& p) { Propiedades(p, 3); }, .habilitado = HayVariables});
// This entry has no enabling test, so AgregarDesdeLibreria checks for a study itself.
const RegistroComandoMenu kLibreria({.menu = kMenu, .posicion = 30, .texto = QStringLiteral("&Agregar desde librería"),
                                     .nombre = QStringLiteral("omAgregarLibreria"), .accion = AgregarDesdeLibreria,
                                     .separadorAntes = true});

constexpr const char* kTituloBuscar = "Buscar";
constexpr const char* kNombreVariable = "Nombre de la variable";
constexpr const char* kNoSeEncuentra = "No se encuentra la variable";

// The variable's row at the top of the variables window, and current.
void Situar(TFormPrinc& principal, const std::string& nombre) {
    TFormInfEst* tabla = VentanaVariablesDe(principal);
    // The search uses an upper-case, trimmed copy, while the message below shows the name as it
    // was given.
    std::string buscado = cp1252::Upper(nombre);
    RecortarBlancos(buscado);
    const int indice = EstudioActual().IndiceVariable(buscado);
    if (indice < 0) {
        MostrarMensaje(Traducir(kNoSeEncuentra) + " " + nombre, kTituloBuscar);
        return;
    }
    // An unknown name is reported before this test, so the user gets that message even with no
    // variables window open.
    if (!tabla) return;
    tabla->SituarEnVariable(indice);
    // Row 0 is the header, so variable 4 is in row 5. The current column is kept but never below
    // 1, which also covers the -1 of a grid without a current cell.
    tabla->GridLisVar()->setCurrentCell(indice + 1, std::max(1, tabla->GridLisVar()->currentColumn()));
}

void omBuscarClick(TFormPrinc& p) {
    bool aceptado = false;
    const QString nombre = QInputDialog::getText(&p, Tr(QString::fromUtf8(kTituloBuscar)),
                                                 Tr(QString::fromUtf8(kNombreVariable)), QLineEdit::Normal, {}, &aceptado);
    // A name of blanks alone is treated like a cancelled dialog.
    if (aceptado && !nombre.trimmed().isEmpty()) Situar(p, nombre.toStdString());
}

void omSituarClick(TFormPrinc& p) {
    std::string nombre;
    if (TFormSelUnaVar::Elegir(&p, nombre)) Situar(p, nombre);
}

const RegistroComandoMenu kBuscar({.menu = kMenu, .posicion = 40, .texto = QStringLiteral("Buscar"),
                                   .nombre = QStringLiteral("omBuscar"), .accion = omBuscarClick,
                                   .habilitado = HayVariables, .separadorAntes = true});
const RegistroComandoMenu kSituar({.menu = kMenu, .posicion = 41, .texto = QStringLiteral("&Situar en la variable"),
                                   .nombre = QStringLiteral("omSituarVariable"), .accion = omSituarClick,
                                   .habilitado = HayVariables});

// The main window's variables window, opening the properties and new-variable dialogs.
TVentanaTablaVariables* NuevaTablaVariables(TFormPrinc& principal) {
    auto* ventana = new TFormInfEst;
    // Both callbacks hold a reference to the main window, which must therefore outlive the window
    // made here.
    ventana->FijarEditorPropiedades([&principal](const std::vector<int>& indices, int pagina) {
        EditarPropiedadesVariables(principal, indices, pagina);
    });
    ventana->FijarCreadorVariable([&principal](QWidget* propietario, int tipo, int indice) {
        AbrirNuevaVariable(propietario, tipo, indice, [&principal] { principal.RefrescarEstudio(); });
    });
    return ventana;
}

const RegistroVentanaTablaVariables kTablaVariables(NuevaTablaVariables);

}  // namespace

// Selected nodes of the tree take precedence; the grid's current row is used only when none is
// selected. A child's position under the variables node is taken as the variable's index, so the
// tree must list them in study order.
std::vector<int> VariablesElegidas(const TFormPrinc& principal) {
    std::vector<int> indices;
    if (QTreeWidgetItem* nodo = principal.TreeInfo()->topLevelItem(kNodoVariables))
        for (int i = 0; i < nodo->childCount(); ++i)
            if (nodo->child(i)->isSelected()) indices.push_back(i);
    const TFormInfEst* tabla = VentanaVariablesDe(principal);
    if (!indices.empty() || !tabla) return indices;
    // The header row is taken off: row 1 is variable 0. The header itself gives -1 and a grid
    // without a current row gives -2, both turned away by the range test.
    const int fila = tabla->GridLisVar()->currentRow() - 1;
    if (fila >= 0 && fila < NumVariables()) indices.push_back(fila);
    return indices;
}

void EditarPropiedadesVariables(TFormPrinc& principal, const std::vector<int>& indices, int pagina) {
    if (!EntradaEstudioActual() || indices.empty()) return;
    // Every index is checked before autosaving is paused, so one that names no variable ends the
    // call with nothing to undo. The first variable needs no test of its own when compared, as the
    // first pass has already checked it.
    bool mismoTipo = true;
    for (int i : indices) {
        const TVariable* v = EstudioActual().Variable(i);
        if (!v) return;
        mismoTipo = mismoTipo && v->TipoVisual() == EstudioActual().Variable(indices.front())->TipoVisual();
    }
    principal.DetenerAutoguardado();
    const auto refresco = [&principal] { principal.RefrescarEstudio(); };
    // Mixed display types are tested first: two variables of types 1 and 2 open the mixed dialog,
    // two of type 1 the shared one, and a single variable its own.
    if (!mismoTipo)
        TFormPropsVarDifTipus::Ejecutar(&principal, indices, pagina, refresco);
    else if (indices.size() == 1)
        TFormPropsVarUna::Ejecutar(&principal, pagina, indices, refresco);
    else
        TFormPropsVar::Ejecutar(&principal, pagina, 0, indices, refresco);
    principal.ActivarAutoguardado();
    // The refresh runs however the dialog was closed, on top of those the dialog may ask for
    // through the callback.
    principal.RefrescarEstudio();
}

void AbrirNuevaVariable(QWidget* propietario, int tipo, int indice, std::function<void()> refresco) {
    if (!EntradaEstudioActual()) return;
    // The dialog takes the index before the type, the reverse of this function's own order; both
    // are int, so a swap would compile unnoticed.
    TFormNuevaVar dialogo(propietario, indice, tipo, refresco);
    dialogo.exec();
    // Calling an empty std::function throws, so a caller may pass none. The result of exec is not
    // looked at, and the refresh follows a cancelled dialog too.
    if (refresco) refresco();
}

void AgregarDesdeLibreria(TFormPrinc& principal) {
    if (!EntradaEstudioActual()) return;
    const QString fichero = TFormPropsVar::PedirFichero(&principal, false);
    // An empty path ends the command before anything is loaded.
    if (fichero.isEmpty()) return;
    // The study is refreshed only for a positive result, so a load that returns zero or less
    // leaves the display alone.
    if (CargarFicheroVariables(EstudioActual(), fichero.toStdString(), DialogosLibreria(&principal)) > 0)
        principal.RefrescarEstudio();
}
