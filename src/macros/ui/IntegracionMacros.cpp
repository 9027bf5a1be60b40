// The macro subsystem at the main window's moments: the replayed dialogs'
// owner, the command line's macro file, the studies entered in the history,
// and the question about an unsaved history when the program closes.
#include <QFileInfo>

#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/RegistroDialogos.h"
#include "macros/ui/ComandosMacros.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "platform/Files.h"
#include "shell/Arranque.h"
#include "shell/ShellServices.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

inline constexpr const char* kTituloHistorico = "Histórico de acciones";
inline constexpr const char* kTextoDeseaGuardarlo = "¿ Desea guardarlo ?";

// A study entry of the history: running or reopening it opens the study.
class EstudioReproducible : public DialogoReproducible {
public:
    // Only remembers the path and reports whether the file is there; the study is opened later, in
    // Aceptar.
    bool AbrirInformacion(const std::string& fichero) override {
        fichero_ = fichero;
        return files::FileExists(fichero);
    }
    bool Aceptar() override {
        // The owner is the main window set by the creada hook below. If it is missing or of
        // another class the cast gives null and the entry counts as failed.
        auto* principal = qobject_cast<TFormPrinc*>(PropietarioReproduccion());
        // Has to be alive while the study opens: EntrarEstudio checks for a replay and would
        // otherwise enter the same study again.
        MarcaReproduccionHistorico marca;
        return principal && principal->AbrirEstudioFichero(QString::fromStdString(fichero_));
    }
    // There is no dialog to show, so reopening the entry does the same as running it.
    bool Mostrar() override { return Aceptar(); }

private:
    std::string fichero_;
};

// Constructing this object does the registering; no other line here uses it. Its code is the one
// EntrarEstudio stores, which ties those entries to EstudioReproducible.
const RegistroDialogoMacro kEstudio({.codigo = kCodigoEstudioAbierto,
                                     .crear = [](const ContextoDialogo&) { return std::make_unique<EstudioReproducible>(); },
                                     .interprete = false});

void EntrarEstudio() {
    THistorico* h = HistoricoActual();
    // A study opened by a macro or by a replay is not entered, nor is one opened while the history
    // is switched off.
    if (!h || !h->Activo() || EjecutandoMacros() || ReproduciendoHistorico() || !EntradaEstudioActual()) return;
    const std::string ruta = EstudioActual().NombreFichero;
    h->AgregarAccion(kCodigoEstudioAbierto, TextoEntrada(TextoEntradaDe(ruta)),
                     TituloAccion(QFileInfo(QString::fromStdString(ruta)).fileName().toStdString()),
                     FicheroAccion(ruta));
}

bool GuardarHistoricoAlCerrar() {
    THistorico* h = HistoricoActual();
    // The order matters: the question is asked only when a history exists and has changes. An
    // answer other than yes gives true without saving; after a yes, the result is that of the
    // save.
    if (!h || !h->Modificado() || Preguntar(kTextoDeseaGuardarlo, kTituloHistorico) != kRespuestaSi) return true;
    return h->Guardar();
}

const RegistroExtensionPrincipal kExtension({
    .creada = [](TFormPrinc& p) { FijarPropietarioReproduccion(&p); },
    .lineaComandos =
        [](TFormPrinc& p, const LineaComandos& l) {
            if (!l.macro.empty()) EjecutarMacroLineaComandos(p, QString::fromStdString(l.macro));
        },
    .estudioAbierto = [](TFormPrinc&, const QString&) { EntrarEstudio(); },
    .cerrar = [](TFormPrinc&) { return GuardarHistoricoAlCerrar(); },
});

}  // namespace
