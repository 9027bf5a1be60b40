/*
 * Builds the multi-selection variable list that table dialogs share and lets those dialogs run a
 * main window command by name. A command runs only if its row is registered, has an action and a
 * main window is found.
 */
#include "tabulation/ui/ControlesTabla.h"

#include <QApplication>
#include <QPushButton>

#include "model/ui/ImageListBox.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ShellServices.h"
#include "variables/ui/ImagenesTipos.h"

TImageListBox* ListaVariablesTabla(const char* nombre, QWidget* padre) {
    auto* l = new TImageListBox(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setProperty("sinTraducir", true);
    l->setProperty("textosLargos", true);
    l->SetImageList(&ImagenesTiposVariable());
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    return l;
}

namespace {

// The nearest main window among desde and its parents wins; the top-level windows are searched
// only when that chain has none, which includes a null desde.
TFormPrinc* Principal(QWidget* desde) {
    for (QWidget* w = desde; w; w = w->parentWidget())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    return nullptr;
}

const ComandoMenu* Comando(const char* nombre) {
    for (const ComandoMenu& c : ComandosMenu())
        if (c.nombre == QLatin1String(nombre)) return &c;
    return nullptr;
}

}  // namespace

bool HayMandatoPrincipal(const char* nombre) { return Comando(nombre) != nullptr; }

void EjecutarMandatoPrincipal(QWidget* desde, const char* nombre) {
    const ComandoMenu* c = Comando(nombre);
    TFormPrinc* principal = Principal(desde);
    if (!c || !c->accion || !principal) return;
    // The command runs with the busy mark off; the value found on entry, true or false, is put
    // back afterwards.
    const bool ocupado = ProgramaOcupado();
    FijarProgramaOcupado(false);
    c->accion(*principal);
    FijarProgramaOcupado(ocupado);
}
