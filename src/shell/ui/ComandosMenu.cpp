/*
 * Collects menu rows in one shared list: constructing a RegistroComandoMenu appends a row and
 * destroying it removes that row.
 */
#include "shell/ui/ComandosMenu.h"

#include <algorithm>

namespace {

// The list is built on the first call, so static registrations in other source files can use it
// whatever their initialisation order, and it is destroyed after them.
std::vector<ComandoMenu>& Registro() {
    static std::vector<ComandoMenu> comandos;
    return comandos;
}

}  // namespace

const std::vector<QString>& MenusPrincipales() {
    static const std::vector<QString> menus{
        QStringLiteral("&Archivo"),       QStringLiteral("&Edición"),   QStringLiteral("&Variables"),
        QStringLiteral("&Datos"),         QStringLiteral("&Transformación"), QStringLiteral("&Reestructuración"),
        QStringLiteral("Ta&bulación"),    QStringLiteral("A&nálisis"),  QStringLiteral("&Gráficos"),
        QStringLiteral("G.&I.S."),        QStringLiteral("C.C."),       QStringLiteral("&Opciones"),
        QStringLiteral("&Ventanas"),      QStringLiteral("Ay&uda")};
    return menus;
}

const std::vector<ComandoMenu>& ComandosMenu() { return Registro(); }

RegistroComandoMenu::RegistroComandoMenu(ComandoMenu comando) {
    static int siguiente = 0;
    // Numbering starts at 1, which leaves 0 for a row that was never registered.
    id_ = ++siguiente;
    comando.id = id_;
    Registro().push_back(std::move(comando));
}

RegistroComandoMenu::~RegistroComandoMenu() {
    std::erase_if(Registro(), [this](const ComandoMenu& c) { return c.id == id_; });
}
