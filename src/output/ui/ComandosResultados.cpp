// The main window's delete and paste commands while the results window is the
// active one.
#include <QMdiArea>

#include "output/ui/FREditor.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"

namespace {

// The form is tested first because two null pointers would compare as equal: with no results
// window and no active window, the comparison alone would give true.
bool ResultadosActivos(const TFormPrinc& p) {
    return FormEditorDe(p) && p.AreaDocumentos()->activeSubWindow() == p.VentanaResultados();
}

const RegistroComandoMenu kPegar({.menu = QStringLiteral("&Edición"),
                                  .posicion = 20,
                                  .texto = QStringLiteral("&Pegar"),
                                  .nombre = QStringLiteral("omPegar"),
                                  .accion = [](TFormPrinc& p) {
                                      // Tested again at the trigger, so a command arriving while
                                      // another window is active does nothing.
                                      if (ResultadosActivos(p)) FormEditorDe(p)->Pegar();
                                  },
                                  .habilitado = ResultadosActivos});

// Deletes no selection: TFormEditor::Borrar restarts the whole results document, refreshes the
// page and removes the result nodes from the information tree. The same test guards both the row
// and the action.
const RegistroComandoMenu kBorrar({.menu = QStringLiteral("&Edición"),
                                   .posicion = 30,
                                   .texto = QStringLiteral("&Borrar"),
                                   .nombre = QStringLiteral("omBorrar"),
                                   .accion = [](TFormPrinc& p) {
                                       if (ResultadosActivos(p)) FormEditorDe(p)->Borrar();
                                   },
                                   .habilitado = ResultadosActivos});

}  // namespace
