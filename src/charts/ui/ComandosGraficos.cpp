// The main window's chart menu (a new manual chart of each kind), chart
// files opened from File > Open as manual charts, and the openers of the
// analyses' chart windows, each numbered and closed by the main window.
#include <QPointer>

#include <memory>

#include "charts/AbrirGraficosAnalisis.h"
#include "charts/GraficoManual.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/FRGraAnaUni.h"
#include "charts/ui/FRGraEscalas.h"
#include "charts/ui/FRGraMan.h"
#include "charts/ui/FRGraRegSim.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"

namespace {

const QString kMenu = QStringLiteral("&Gráficos");

// The kind is assigned before the window is added, because the title passed to the main window is
// asked for at that moment.
void NuevoGraficoManual(TFormPrinc& p, const std::string& tipo) {
    auto* ventana = new TformGraMan;
    ventana->AsignarTipo(tipo);
    p.AgregarVentanaResultado(ventana, ventana->TituloVentana());
}

bool AbrirGraficoManual(TFormPrinc& p, const QString& fichero) {
    // The unique_ptr deletes the window again if the file can't be opened; it is released only
    // when the window is about to go to the main window.
    auto ventana = std::make_unique<TformGraMan>();
    if (!ventana->AbrirFichero(fichero.toStdString())) return false;
    TformGraMan* v = ventana.release();
    p.AgregarVentanaResultado(v, v->TituloVentana());
    v->ActualizarTitulo();
    return false;
}

// Builds one menu row per manual chart kind, at positions 10, 11, 12 and so on in the order of
// NombresTiposManual. Each row's action captures its own copy of the kind's name, since the loop's
// reference is gone by the time the user clicks. The rows are held by pointer so that a growing
// vector moves only the pointers and each registration keeps its address.
std::vector<std::unique_ptr<RegistroComandoMenu>> FilasTipos() {
    std::vector<std::unique_ptr<RegistroComandoMenu>> filas;
    int posicion = 10;
    for (const std::string& tipo : NombresTiposManual())
        filas.push_back(std::make_unique<RegistroComandoMenu>(
            ComandoMenu{.menu = kMenu,
                        .posicion = posicion++,
                        .texto = NombreGaleria(CodigoTipoManual(tipo)),
                        .nombre = QStringLiteral("omGrafico") + QString::number(CodigoTipoManual(tipo)),
                        .accion = [tipo](TFormPrinc& p) { NuevoGraficoManual(p, tipo); }}));
    return filas;
}

// Filled during static initialisation and kept for the whole run, so the rows are not destroyed
// after registering. It must stay below kMenu, which FilasTipos reads: within one source file such
// objects are initialised from top to bottom.
const std::vector<std::unique_ptr<RegistroComandoMenu>> kFilasTipos = FilasTipos();

// The filter text and the list of endings name the same two types separately; a new ending has to
// go into both.
const RegistroTipoFichero kFicherosGrafico({.filtro = QStringLiteral("Gráficos (*.chd *.chf)"),
                                            .extensiones = {QStringLiteral("chd"), QStringLiteral("chf")},
                                            .posicion = 210,
                                            .abrir = AbrirGraficoManual,
                                            .junto = true});

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) {
    // Each opener below captures this guarded pointer and not the reference p, so once the main
    // window is destroyed they return false before creating any chart window.
    QPointer<TFormPrinc> principal(&p);
    AbridorGraficoRecuentos().Instalar(
        [principal](const std::string& variable, const std::vector<FilaRecuento>& filas, bool agregados) {
            if (!principal) return false;
            auto* ventana = new TformGraAnaUni(variable);
            // The counts are filled in before the window is added, so it already has its data when
            // the main window receives it.
            ventana->Llenar(filas, agregados);
            principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
            return true;
        });
    AbridorGraficoRegresion().Instalar([principal](const ResultadoRegresion& resultado) {
        if (!principal) return false;
        auto* ventana = new TformGraRegSim(resultado);
        principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        // The suffix is handed over separately from the title, and only after the window has been
        // added; the profile opener below keeps the same order.
        FijarSufijoTitulo(ventana, ventana->SufijoTitulo());
        return true;
    });
    AbridorGraficoPerfil().Instalar([principal](const PerfilEscalas& perfil, const std::string& nombre) {
        if (!principal) return false;
        auto* ventana = new TformGraEscalas(perfil, nombre);
        principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
        FijarSufijoTitulo(ventana, ventana->SufijoTitulo());
        return true;
    });
}});

}  // namespace
