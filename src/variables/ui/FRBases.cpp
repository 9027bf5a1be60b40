#include "variables/ui/FRBases.h"

#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "variables/ui/FRBasesCod.h"

namespace {

const RegistroComandoMenu kMenu({.menu = QStringLiteral("&Variables"), .posicion = 40,
                                 .texto = QStringLiteral("&Bases de tabulación"), .nombre = QStringLiteral("omBases"),
                                 .accion = [](TFormPrinc& p) {
                                     if (!EntradaEstudioActual() || ProgramaOcupado()) return;
                                     if (TformBases::Ejecutar(&p)) p.RefrescarEstudio();
                                 },
                                 .separadorAntes = true});

}  // namespace

TformBases::TformBases(QWidget* owner)
    : TDialogoBases(owner, TDefinicionBases::Clase::Tabulacion, QStringLiteral("TformBases"), 311) {}

bool TformBases::Ejecutar(QWidget* owner) {
    TformBases dialogo(owner);
    return dialogo.exec() == QDialog::Accepted;
}

TformBasesCod::TformBasesCod(QWidget* owner)
    : TDialogoBases(owner, TDefinicionBases::Clase::Codigos, QStringLiteral("TformBasesCod"), 166) {}

bool TformBasesCod::Ejecutar(QWidget* owner, std::vector<int>& mapa) {
    TformBasesCod dialogo(owner);
    if (dialogo.exec() != QDialog::Accepted) return false;
    mapa = dialogo.Modelo().Mapa();
    return true;
}
