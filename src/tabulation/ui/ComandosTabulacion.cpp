// The main window's tabulation rows, and the tabulation, group tabulation
// and calculation groups dialogs as the macro interpreter and the history
// replay them.
#include <QLabel>
#include <memory>
#include <optional>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "tabulation/DefinicionGruposCalculo.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/ui/FRGrpCal.h"
#include "tabulation/ui/FRTabula.h"
#include "tabulation/ui/FRTabulaGrp.h"

namespace {

const QString kMenu = QStringLiteral("Ta&bulación");
// Code of the first kind; kMacroTabula adds the kind to it for the others.
constexpr int kCodigoTabula = 38;

// Used twice over: the menu rows take it as their enabled condition, and the functions that open
// dialogs ask it again on entry. The unused parameter is there to fit the rows' callback.
bool Libre(const TFormPrinc&) { return EntradaEstudioActual() && !ProgramaOcupado(); }

// Kinds 2 and 3 open only with selected records.
template <class Dialogo>
void AbrirDialogo(TFormPrinc& principal, int tipo) {
    // Asked again because PreguntarPrueba also comes here, after a question that the user may have
    // left open for a while.
    if (!Libre(principal)) return;
    if ((tipo == kTabulaFrecuencias || tipo == kTabulaEstadisticos) && NumRegistrosSeleccionados() == 0) return;
    // Set after both checks, so a refused call leaves the flag alone. While it is set Libre
    // answers false, which blocks a second dialog from these rows.
    FijarProgramaOcupado(true);
    // Dialogo must have a constructor that takes the main window and the kind. The object is
    // local, so it is destroyed as soon as exec has returned.
    Dialogo dialogo(&principal, tipo);
    dialogo.exec();
}

void AbrirTabula(TFormPrinc& principal, int tipo) { AbrirDialogo<TformTabula>(principal, tipo); }

// Runs no test itself: it explains that significance tests are chosen from a finished table and
// offers to make that table. The title is the name of the analysis that was asked for.
void PreguntarPrueba(TFormPrinc& principal, const char* titulo) {
    const std::string texto = Traducir("Para realizar este análisis debe utilizar la opción de tabulación de frecuencias.") +
                              "\r" + Traducir("Una vez obtenida la tabla, elija la opción Pruebas de Significación.") +
                              "\r" + Traducir("¿Desea realizar la tabulación en estos momentos?");
    // The kind is frequencies whichever test was chosen. AbrirDialogo still applies its
    // conditions, so with no selected records a yes opens nothing.
    if (Preguntar(texto, titulo) == kRespuestaSi) AbrirTabula(principal, kTabulaFrecuencias);
}

// The status-bar panel in black while calculation groups are on, grey otherwise.
void ColorearPanelGrupos(TFormPrinc& principal) {
    // The study entry is tested first, so the group switches are not consulted without a study.
    // Either switch alone is enough for black.
    const bool activos = EntradaEstudioActual() && (GruposCalculoUni() || GruposCalculoCom());
    principal.PanelGruposCalculo()->setStyleSheet(activos ? QStringLiteral("color: rgb(0, 0, 0)")
                                                          : QStringLiteral("color: rgb(128, 128, 128)"));
}

void ColorearPanelReproduccion() {
    // The cast gives null when the replay's owner is missing or is not the main window; the panel
    // is then left as it is.
    if (auto* principal = qobject_cast<TFormPrinc*>(PropietarioReproduccion())) ColorearPanelGrupos(*principal);
}

void AbrirGruposCalculo(TFormPrinc& principal) {
    // The row is enabled by Libre alone, so the availability of groups has to be tested here. The
    // macro registration applies the same test through its disponible field.
    if (!Libre(principal) || !GruposCalculoDisponibles()) return;
    TformGrpCal dialogo(&principal);
    dialogo.exec();
    // Done whatever way the dialog was closed, so the panel shows the state that now holds.
    ColorearPanelGrupos(principal);
}

// These registrations are built during static initialization, in the order they stand in. kMenu
// must therefore stay above them, and kSubmenuGrupos above the group rows. The main window reaches
// each action as an argument, since none can be captured at that point.
const RegistroComandoMenu kMarFrec({.menu = kMenu, .posicion = 10, .texto = QStringLiteral("&Marginales de frecuencias"),
                                    .nombre = QStringLiteral("omTabMarFrec"),
                                    .accion = [](TFormPrinc& p) { AbrirTabula(p, kTabulaMarginalFrecuencias); },
                                    .habilitado = Libre});
const RegistroComandoMenu kMarEst({.menu = kMenu, .posicion = 11, .texto = QStringLiteral("Ma&rginales de estadísticos"),
                                   .nombre = QStringLiteral("omTabMarEst"),
                                   .accion = [](TFormPrinc& p) { AbrirTabula(p, kTabulaMarginalEstadisticos); },
                                   .habilitado = Libre});
// Frequencies and statistics, the two kinds that need selected records, are also the two with
// botonHerramientas set. Libre does not look at the selection, so an enabled row can still open
// nothing.
const RegistroComandoMenu kFrec({.menu = kMenu, .posicion = 12, .texto = QStringLiteral("&Frecuencias"),
                                 .nombre = QStringLiteral("omTabFrec"),
                                 .accion = [](TFormPrinc& p) { AbrirTabula(p, kTabulaFrecuencias); },
                                 .habilitado = Libre, .botonHerramientas = true});
const RegistroComandoMenu kEst({.menu = kMenu, .posicion = 13, .texto = QStringLiteral("&Estadísticos"),
                                .nombre = QStringLiteral("omTabEst"),
                                .accion = [](TFormPrinc& p) { AbrirTabula(p, kTabulaEstadisticos); },
                                .habilitado = Libre, .botonHerramientas = true});
const RegistroComandoMenu kEstCel({.menu = kMenu, .posicion = 14, .texto = QStringLiteral("Estadísticos de &celda"),
                                   .nombre = QStringLiteral("omTabEstCel"),
                                   .accion = [](TFormPrinc& p) { AbrirTabula(p, kTabulaEstadisticosCeldas); },
                                   .habilitado = Libre});
// The submenu "Tabulación &grupos": the group tabulation's five kinds.
const QString kSubmenuGrupos = QStringLiteral("Tabulación &grupos");
// Builds one group row. The position follows from the kind: frequencies, kind 2, get 22, clear of
// the 10 to 14 used by the plain rows.
ComandoMenu FilaGrupos(int tipo, const char* texto, const char* nombre) {
    // The kind is captured by value because the action runs long after this function has returned;
    // a reference would dangle.
    return {.menu = kMenu, .submenu = kSubmenuGrupos, .posicion = 20 + tipo, .texto = QString::fromUtf8(texto),
            .nombre = QString::fromUtf8(nombre),
            .accion = [tipo](TFormPrinc& p) { AbrirDialogo<TformTabulaGrp>(p, tipo); }, .habilitado = Libre};
}
// The five rows repeat the captions and kinds of the plain ones; what differs is the dialog they
// open.
const RegistroComandoMenu kGrpMarFrec(FilaGrupos(kTabulaMarginalFrecuencias, "&Marginales de frecuencias",
                                                 "Marginalesdefrecuencias1"));
const RegistroComandoMenu kGrpMarEst(FilaGrupos(kTabulaMarginalEstadisticos, "Ma&rginales de estadísticos",
                                                "Marginalesdeestadsticos1"));
const RegistroComandoMenu kGrpFrec(FilaGrupos(kTabulaFrecuencias, "&Frecuencias", "Frecuencias1"));
const RegistroComandoMenu kGrpEst(FilaGrupos(kTabulaEstadisticos, "&Estadísticos", "Estadsticos1"));
const RegistroComandoMenu kGrpEstCel(FilaGrupos(kTabulaEstadisticosCeldas, "Estadísticos de &celda",
                                                "Estadsticosdecelda1"));

// Takes the function directly, with no lambda, as this dialog has no kind to pass on.
const RegistroComandoMenu kGruCal({.menu = kMenu, .posicion = 60, .texto = QStringLiteral("Gru&pos de cálculo"),
                                   .nombre = QStringLiteral("omGruCal"), .accion = AbrirGruposCalculo,
                                   .habilitado = Libre, .separadorAntes = true});
// This row and the next belong to the analysis menu, not to kMenu. Both lead to the same
// frequencies dialog and differ in the title of the question.
const RegistroComandoMenu kPruTPor({.menu = QStringLiteral("A&nálisis"), .submenu = QStringLiteral("Pruebas de significación"),
                                    .posicion = 10, .texto = QStringLiteral("Porcentajes en muestras independientes"),
                                    .nombre = QStringLiteral("omPruTPor"),
                                    .accion = [](TFormPrinc& p) { PreguntarPrueba(p, "Porcentajes en muestras independientes"); },
                                    .habilitado = Libre});
const RegistroComandoMenu kPruTMedInd({.menu = QStringLiteral("A&nálisis"), .submenu = QStringLiteral("Pruebas de significación"),
                                       .posicion = 11, .texto = QStringLiteral("Medias en muestras independientes"),
                                       .nombre = QStringLiteral("omPruTMedInd"),
                                       .accion = [](TFormPrinc& p) { PreguntarPrueba(p, "Medias en muestras independientes"); },
                                       .habilitado = Libre});

// The kind of a definition text: its second line; no kind skips the step.
std::optional<int> TipoDelTexto(const LineasPaso& lineas) {
    // Counts lines that still have text after trimming, so blank lines do not shift the kind: a
    // heading, an empty line and then the kind still give the kind as number 2.
    int vistas = 0;
    for (const std::string& l : lineas) {
        // Trimmed on a copy, since the step's lines are const. Spaces and control characters, such
        // as a carriage return, are dropped from the end.
        std::string t = l;
        while (!t.empty() && static_cast<unsigned char>(t.back()) < 33) t.pop_back();
        if (t.empty()) continue;
        if (++vistas < 2) continue;
        const int tipo = TipoTabulacionDeTexto(t);
        // Results from kNumModosTabulacion upwards stand for no kind, so an unknown text gives an
        // empty optional and not a wrong dialog.
        return tipo < kNumModosTabulacion ? std::optional<int>(tipo) : std::nullopt;
    }
    // Reached when the text has fewer than two lines that are not blank.
    return std::nullopt;
}

// Ties codes to kinds: 38 belongs to the default kind in clase, and 39 to 42 to kinds 1 to 4, so
// code 40 opens frequencies. The kind arrives in c.clase. The dialog is built directly with the
// replay's owner as parent, so AbrirDialogo and its conditions are not part of this path.
const RegistroDialogoMacro kMacroTabula(
    {.cabecera = kCabeceraTabulacion,
     .palabra = "tabul",
     .codigo = kCodigoTabula,
     .crear = Reproducible<TformTabula>(
         {.crear = [](const ContextoDialogo& c) { return std::make_unique<TformTabula>(PropietarioReproduccion(), c.clase); }}),
     .clase = kTabulaMarginalFrecuencias,
     .otrosCodigos = {{kCodigoTabula + 1, 1}, {kCodigoTabula + 2, 2}, {kCodigoTabula + 3, 3}, {kCodigoTabula + 4, 4}},
     .claseDelTexto = TipoDelTexto});

// Same scheme as kMacroTabula from another base code. It shares TipoDelTexto, so a group
// definition must also keep its kind on the second line that is not blank.
const RegistroDialogoMacro kMacroTabulaGrp(
    {.cabecera = kCabeceraTabulacionGrp,
     .palabra = kPalabraMacroTabulaGrp,
     .codigo = kCodigoHistoricoTabulaGrp,
     .crear = Reproducible<TformTabulaGrp>({.crear =
                                                [](const ContextoDialogo& c) {
                                                    return std::make_unique<TformTabulaGrp>(PropietarioReproduccion(),
                                                                                            c.clase);
                                                }}),
     .clase = kTabulaMarginalFrecuencias,
     .otrosCodigos = {{kCodigoHistoricoTabulaGrp + 1, 1},
                      {kCodigoHistoricoTabulaGrp + 2, 2},
                      {kCodigoHistoricoTabulaGrp + 3, 3},
                      {kCodigoHistoricoTabulaGrp + 4, 4}},
     .claseDelTexto = TipoDelTexto});

// A single dialog without kinds, so there are no further codes and no claseDelTexto. Saving goes
// through the dialog's definition, and the step afterwards recolours the panel, as
// AbrirGruposCalculo does after the menu row.
const RegistroDialogoMacro kMacroGrupos(
    {.cabecera = kTituloGruposCalculo,
     .palabra = "grpcal",
     .codigo = 2,
     .crear = Reproducible<TformGrpCal>({.crear =
                                             [](const ContextoDialogo& c) {
                                                 auto d = std::make_unique<TformGrpCal>(PropietarioReproduccion());
                                                 // Only a reopening from the history needs this
                                                 // preparation, and it has to happen before the
                                                 // dialog is handed over.
                                                 if (c.origen == OrigenReproduccion::AbrirHistorico)
                                                     d->PrepararReapertura();
                                                 return d;
                                             },
                                         .guardar = [](TformGrpCal& d, const std::string& f) { d.Definicion().Guardar(f); },
                                         .despues = [](TformGrpCal&, const ContextoDialogo&) { ColorearPanelReproduccion(); }}),
     .disponible = GruposCalculoDisponibles});

}  // namespace
