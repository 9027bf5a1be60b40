/*
 * Connects the cross-table dialog to pruebas_: the base class edits its definition, and accepting
 * checks it, runs it and gives each resulting table to a TformTabBasEstTab.
 */
#include "stats/ui/FRPruTabDlg.h"

#include "shell/ui/Traductor.h"
#include "stats/ui/FRTabBasEstTab.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kAyuda = 49;

}  // namespace

TformPruTabDlg::TformPruTabDlg(QWidget* owner)
    : TDialogoCruce(owner, "TformPruTabDlg", kTituloDialogoPruebasAsociacion, kAyuda, pruebas_.Definicion,
                    Repeticion::Basica) {
    TraducirFormulario(this);
}

bool TformPruTabDlg::AbrirInformacion(const std::string& fichero) {
    const bool leida = pruebas_.AbrirInformacion(fichero);
    MostrarListas();
    return leida;
}

void TformPruTabDlg::btnAceptarClick() {
    // A true result from Validar means a problem was found, so nothing is run.
    if (pruebas_.Validar()) return;
    Aceptar([this] {
        pruebas_.Ejecutar([this](const TTabBas& t, int variable, int codigo) {
            // The object lives just for this callback, one per table.
            TformTabBasEstTab ventana(this, variable, codigo, t);
        });
        return true;
    });
}
