// The main window's menu bar: the built-in menus and the rows that the other
// parts of the program register, each in its menu and submenu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <map>

#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"

namespace {

// Rows of one menu sorted by position, registration order kept among equals.
std::vector<const ComandoMenu*> Ordenados(const std::vector<ComandoMenu>& comandos, const QString& menu) {
    std::vector<const ComandoMenu*> filas;
    for (const ComandoMenu& c : comandos)
        if (c.menu == menu) filas.push_back(&c);
    std::stable_sort(filas.begin(), filas.end(),
                     [](const ComandoMenu* a, const ComandoMenu* b) { return a->posicion < b->posicion; });
    return filas;
}

}  // namespace

QMenu* TFormPrinc::Menu(const QString& caption) const {
    const auto it = menus_.find(caption);
    return it == menus_.end() ? nullptr : it->second;
}

// The top menus that have rows, in the menu bar's order; the built-in ones are
// filled by their own builders.
void TFormPrinc::CrearMenusPrincipales() {
    std::vector<QString> orden = MenusPrincipales();
    const auto opciones = std::find(orden.begin(), orden.end(), QStringLiteral("&Opciones"));
    std::vector<QString> otros;
    for (const ComandoMenu& c : ComandosMenu())
        if (std::find(orden.begin(), orden.end(), c.menu) == orden.end() &&
            std::find(otros.begin(), otros.end(), c.menu) == otros.end())
            otros.push_back(c.menu);
    orden.insert(opciones, otros.begin(), otros.end());
    const std::vector<QString> propios{QStringLiteral("&Archivo"), QStringLiteral("&Opciones"),
                                       QStringLiteral("&Ventanas"), QStringLiteral("Ay&uda")};
    for (const QString& caption : orden) {
        const bool propio = std::find(propios.begin(), propios.end(), caption) != propios.end();
        const bool conFilas = std::any_of(ComandosMenu().begin(), ComandosMenu().end(),
                                          [&](const ComandoMenu& c) { return c.menu == caption; });
        if (propio || conFilas) menus_[caption] = menuBar()->addMenu(caption);
    }
}

// Adds the registered rows to their menus: before the anchor of a built-in menu
// (the recent-files block of "&Archivo", the window list of "&Ventanas"), at
// the end of the others.
void TFormPrinc::InstalarComandosRegistrados(QToolBar* barra) {
    std::map<QString, QAction*> anclas{{QStringLiteral("&Archivo"), separadorRecientes_},
                                       {QStringLiteral("&Ventanas"), separadorVentanas_}};
    for (const auto& [caption, menu] : menus_) {
        std::map<QString, QMenu*> submenus;
        QAction* ancla = anclas.count(caption) ? anclas[caption] : nullptr;
        for (const ComandoMenu* c : Ordenados(ComandosMenu(), caption)) {
            QMenu* destino = menu;
            if (!c->submenu.isEmpty()) {
                QMenu*& sub = submenus[c->submenu];
                if (!sub) {
                    sub = new QMenu(c->submenu, menu);
                    menu->insertMenu(ancla, sub);
                }
                destino = sub;
                if (!c->anidado.isEmpty()) {
                    QMenu*& interior = submenus[c->submenu + QChar(0) + c->anidado];
                    if (!interior) interior = sub->addMenu(c->anidado);
                    destino = interior;
                }
            }
            QAction* anclaFila = destino == menu ? ancla : nullptr;
            if (c->separadorAntes) destino->insertSeparator(anclaFila);
            auto* accion = new QAction(c->texto, destino);
            accion->setObjectName(c->nombre);
            destino->insertAction(anclaFila, accion);
            const auto ejecutar = c->accion;
            const bool aunOcupado = c->aunOcupado;
            connect(accion, &QAction::triggered, this, [this, ejecutar, aunOcupado] {
                if (aunOcupado || !ProgramaOcupado()) ejecutar(*this);
            });
            if (c->habilitado) {
                const auto habilitado = c->habilitado;
                connect(destino, &QMenu::aboutToShow, accion,
                        [this, accion, habilitado] { accion->setEnabled(habilitado(*this)); });
            }
            if (c->visible) {
                const auto visible = c->visible;
                connect(destino, &QMenu::aboutToShow, accion,
                        [this, accion, visible] { accion->setVisible(visible(*this)); });
            }
            if (c->marcado) {
                const auto marcado = c->marcado;
                accion->setCheckable(true);
                connect(destino, &QMenu::aboutToShow, accion,
                        [this, accion, marcado] { accion->setChecked(marcado(*this)); });
            }
            if (c->botonHerramientas) barra->addAction(accion);
        }
    }
}

// "C.C." shows in the calculation-centre mode and in the internal mode.
void TFormPrinc::MostrarMenusDeModo() {
    const Workspace& ws = CurrentWorkspace();
    if (QMenu* cc = Menu(QStringLiteral("C.C."))) cc->menuAction()->setVisible(ws.ModoCentroCalculo || ws.ModoInterno);
}
