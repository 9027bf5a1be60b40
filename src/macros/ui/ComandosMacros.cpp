/*
 * Adds the macro and history entries to the main window's menus and carries them out. The entries
 * are static objects that register themselves at program start. Recording commands change the
 * state TMacro holds and then redraw the status-bar label from it. Running commands refresh the
 * study views afterwards and put off closing the window until control is back in the event loop.
 * The command-line run also waits for printing, writes a report and turns the outcome into an exit
 * status.
 */
#include "macros/ui/ComandosMacros.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "macros/EjecutarMacro.h"
#include "macros/FicheroParametrosDialogo.h"
#include "macros/FicherosUnicos.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/ui/EditorTexto.h"
#include "macros/ui/FREditMacro.h"
#include "macros/ui/FREditorASCII.h"
#include "macros/ui/FRHistorico.h"
#include "macros/ui/FRMacrosDir.h"
#include "output/DocumentoResultados.h"
#include "output/FicherosResultados.h"
#include "output/ImpresionRejillas.h"
#include "platform/Files.h"
#include "shell/ShellDesatendido.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"

namespace {

namespace fs = std::filesystem;

inline constexpr const char* kTituloGrabarMacro = "Grabar macro";
inline constexpr const char* kTextoGrabando = "Grabando macro:";
inline constexpr const char* kTextoEnPausa = "Grabación en pausa:";
inline constexpr const char* kTextoInformeLote = "Informe";
inline constexpr const char* kTextoEstadoSalida = "Estado de salida";
inline constexpr int kPermisosInforme = 0666;
inline constexpr int kEsperaImpresionMs = 5;
const QString kArchivo = QStringLiteral("&Archivo");
const QString kMacros = QStringLiteral("&Macros");

// Made on first use, so it can be set even during static initialisation. While empty, PedirMacro
// opens the real file dialog.
SelectorMacro& Selector() {
    static SelectorMacro selector;
    return selector;
}

QString PedirMacro(TFormPrinc& p, bool guardar) {
    if (Selector()) return Selector()(guardar);
    const char* titulo = guardar ? kTituloGrabarMacro : kTituloEjecutarMacro;
    return PedirFichero(&p, guardar ? ModoFichero::Guardar : ModoFichero::Abrir, Tr(QString::fromUtf8(titulo)), {},
                        FiltroDialogo(QString::fromUtf8(kFiltroMacros)), QStringLiteral("mac"));
}

// Takes everything from TMacro's state, so each recording command can call it without saying what
// changed, even after a failed start.
void MostrarEstado(TFormPrinc& p) {
    QLabel* estado = EstadoGrabacion(p);
    estado->setVisible(TMacro::Grabando());
    const char* texto = TMacro::Pausada() ? kTextoEnPausa : kTextoGrabando;
    estado->setText(Tr(QString::fromUtf8(texto)) + ' ' +
                    QFileInfo(QString::fromStdString(TMacro::Libreria())).fileName());
}

bool Grabando(const TFormPrinc&) { return TMacro::Grabando(); }

void Refrescar(TFormPrinc& p) { p.RefrescarEstudio(); }

QMdiSubWindow* AbrirResultado(TFormPrinc& p, QWidget* contenido, const char* titulo) {
    return p.AgregarVentanaResultado(contenido, Tr(QString::fromUtf8(titulo)));
}

// The constructors of these constants do the registering. kArchivo and kMacros must stay above
// them: objects in one source file are initialised in the order written, and an earlier entry
// would read an unbuilt string.
const RegistroComandoMenu kGrabar({.menu = kArchivo, .submenu = kMacros, .posicion = 810,
                                   .texto = QStringLiteral("&Grabar macro..."), .nombre = QStringLiteral("omGrabarMacro"),
                                   .accion = omGrabarMacroClick});
const RegistroComandoMenu kPausar({.menu = kArchivo, .submenu = kMacros, .posicion = 820,
                                   .texto = QStringLiteral("&Pausar grabación"),
                                   .nombre = QStringLiteral("omPausarGrabacion"), .accion = omPausarGrabacionClick,
                                   .habilitado = Grabando,
                                   .marcado = [](const TFormPrinc&) { return TMacro::Pausada(); }});
const RegistroComandoMenu kDetener({.menu = kArchivo, .submenu = kMacros, .posicion = 830,
                                    .texto = QStringLiteral("&Detener grabación"),
                                    .nombre = QStringLiteral("omDetenerGrabacion"), .accion = omDetenerGrabacionClick,
                                    .habilitado = Grabando});
const RegistroComandoMenu kEjecutar({.menu = kArchivo, .submenu = kMacros, .posicion = 840,
                                     .texto = QStringLiteral("&Ejecutar macro..."),
                                     .nombre = QStringLiteral("omEjecutarMacro"), .accion = omEjecutarMacroClick,
                                     .separadorAntes = true});
const RegistroComandoMenu kDirectorio({.menu = kArchivo, .submenu = kMacros, .posicion = 850,
                                       .texto = QStringLiteral("Ficheros de macros de un &directorio..."),
                                       .nombre = QStringLiteral("omMacrosDirectorio"), .accion = omMacrosDirectorioClick});
const RegistroComandoMenu kLibreria({.menu = kArchivo, .submenu = kMacros, .posicion = 860,
                                     .texto = QStringLiteral("&Librería de sintaxis"),
                                     .nombre = QStringLiteral("omEditMacro"),
                                     .accion = [](TFormPrinc& p) { omEditMacroClick(p); }, .separadorAntes = true});
const RegistroComandoMenu kAscii({.menu = kArchivo, .submenu = kMacros, .posicion = 870,
                                  .texto = QStringLiteral("Editor &ASCII"), .nombre = QStringLiteral("omEditorASCII"),
                                  .accion = [](TFormPrinc& p) { omEditorASCIIClick(p); }});
const RegistroComandoMenu kHistorico({.menu = QStringLiteral("&Ventanas"), .posicion = 10,
                                      .texto = QStringLiteral("&Histórico"), .nombre = QStringLiteral("omHistorico"),
                                      .accion = omHistoricoClick,
                                      .habilitado = [](const TFormPrinc&) { return HistoricoActual() != nullptr; },
                                      .marcado = [](const TFormPrinc& p) {
                                          // Looks the window up without VentanaHistorico, which
                                          // would create it just to draw a check mark. A window
                                          // not yet made counts as hidden.
                                          const auto* v = p.findChild<TFormHistorico*>();
                                          return v && v->isVisible();
                                      }});

// The print jobs queued by the run, finished before the program ends.
void EsperarImpresiones() {
    // Events are handled inside the wait so that work driven by the event loop can go on. The 5 ms
    // sleep in each round keeps an idle wait from using a whole processor.
    while (!ColaImpresionPrograma().Vacia()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEsperaImpresionMs);
        QThread::msleep(kEsperaImpresionMs);
    }
}

// The results of a run from the command line, with its failures at the end,
// saved as a report beside the macro under a name of its own, which goes to
// standard output; false when it could not be saved (the reason shown).
bool GuardarInformeLote(const std::string& macro, const std::vector<std::string>& fallos) {
    const fs::path ruta(macro);
    // A bare name has no parent path and stands for the working directory: "a.mac" gives "./",
    // "lotes/a.mac" gives "lotes/".
    const std::string carpeta = (ruta.has_parent_path() ? ruta.parent_path().string() : std::string(".")) + "/";
    const std::string informe = CrearFicheroUnico(carpeta, ruta.stem().string(), ".inf", "_", kPermisosInforme);
    if (informe.empty()) {
        MostrarError(Traducir(kTextoNoSePuedeCrearArchivo) + " " + carpeta + ": " + files::MotivoError(errno),
                     kTituloEjecutarMacro);
        return false;
    }
    // Added before the save, so the report on disk holds them too.
    for (const std::string& f : fallos) Resultados().AgregarError(f);
    if (!GuardarInforme(Resultados(), informe, ruta.filename().string())) {
        // CrearFicheroUnico has already made the file, so a failed save removes it rather than
        // leave an empty or partial report.
        std::remove(informe.c_str());
        return false;
    }
    Resultados().MarcarGuardado();
    std::cout << Traducir(kTextoInformeLote) << ": " << informe << std::endl;
    return true;
}

}  // namespace

void FijarSelectorMacro(SelectorMacro selector) { Selector() = std::move(selector); }

// The object name is the key: the first call creates the label and later calls find it again. The
// status bar owns it as its parent.
QLabel* EstadoGrabacion(TFormPrinc& p) {
    auto* estado = p.statusBar()->findChild<QLabel*>(QStringLiteral("EstadoGrabacionMacro"));
    if (estado) return estado;
    estado = new QLabel(p.statusBar());
    estado->setObjectName(QStringLiteral("EstadoGrabacionMacro"));
    estado->setProperty("sinTraducir", true);
    p.statusBar()->addPermanentWidget(estado);
    estado->hide();
    return estado;
}

void omGrabarMacroClick(TFormPrinc& p) {
    const QString fichero = PedirMacro(p, true);
    if (fichero.isEmpty()) return;
    if (!TMacro::IniciarGrabacion(fichero.toStdString()))
        MostrarError(Traducir(kTextoNoSePuedeCrearArchivo) + " " + fichero.toStdString(), kTituloGrabarMacro);
    MostrarEstado(p);
}

void omPausarGrabacionClick(TFormPrinc& p) {
    TMacro::PausarGrabacion(!TMacro::Pausada());
    MostrarEstado(p);
}

void omDetenerGrabacionClick(TFormPrinc& p) {
    TMacro::DetenerGrabacion();
    MostrarEstado(p);
}

bool EjecutarMacroPrincipal(TFormPrinc& p, const QString& fichero) {
    const ResultadoMacro r = EjecutarMacro(fichero.toStdString());
    Refrescar(p);
    // The close waits for the event loop, so the caller, for example a menu action, finishes
    // first. With p as context the call is dropped if p is destroyed before it runs.
    if (r.salir) QTimer::singleShot(0, &p, &QWidget::close);
    return r.completa;
}

// Goes on as an interactive session only if the macro ran whole, did not ask to quit and has a
// screen. Otherwise it winds up and exits: a whole run on the offscreen platform with its report
// saved ends with 0.
void EjecutarMacroLineaComandos(TFormPrinc& p, const QString& fichero) {
    const ResultadoMacro r = EjecutarMacro(fichero.toStdString());
    Refrescar(p);
    const bool sinPantalla = QGuiApplication::platformName() == QLatin1String("offscreen");
    auto* desatendido = dynamic_cast<ShellDesatendido*>(&ShellActual());
    if (r.completa && !r.salir && !sinPantalla) {
        if (desatendido) desatendido->Desactivar();
        return;
    }
    // Comes before Fallos is read, so failures noted during the wait also reach the report.
    EsperarImpresiones();
    const std::vector<std::string> fallos = desatendido ? desatendido->Fallos() : std::vector<std::string>{};
    // The report call stands first in the && so that a failed run gets its report too. A whole run
    // whose report cannot be saved still gives 1.
    const int estado = GuardarInformeLote(fichero.toStdString(), fallos) && r.completa ? 0 : 1;
    std::cout << Traducir(kTextoEstadoSalida) << ": " << estado << std::endl;
    // estado is captured by value because this function has returned by the time the lambda runs.
    // exit passes the status on, which close alone would not.
    QTimer::singleShot(0, &p, [&p, estado] {
        p.close();
        QCoreApplication::exit(estado);
    });
}

void omEjecutarMacroClick(TFormPrinc& p) {
    const QString fichero = PedirMacro(p, false);
    if (!fichero.isEmpty()) EjecutarMacroPrincipal(p, fichero);
}

// The results are read after exec returns, while the dialog still lives on the stack. Deferring
// the close lets the dialog be destroyed before the main window closes.
void omMacrosDirectorioClick(TFormPrinc& p) {
    TFormMacrosDirectorio ventana(&p);
    ventana.exec();
    if (ventana.Ejecutados() > 0) Refrescar(p);
    if (ventana.PideSalir()) QTimer::singleShot(0, &p, &QWidget::close);
}

// The editor reports a run by signal, and the handler gives it the same follow-up as
// EjecutarMacroPrincipal: a refresh, then a deferred close if salir is true.
TFormEditMacro* omEditMacroClick(TFormPrinc& p) {
    auto* editor = new TFormEditMacro;
    QObject::connect(editor, &TFormEditMacro::MacroEjecutada, &p, [&p](bool salir) {
        Refrescar(p);
        if (salir) QTimer::singleShot(0, &p, &QWidget::close);
    });
    AbrirResultado(p, editor, kTituloEditMacro);
    return editor;
}

TFormEditorASCII* omEditorASCIIClick(TFormPrinc& p) {
    auto* editor = new TFormEditorASCII;
    AbrirResultado(p, editor, kTituloEditorASCII);
    return editor;
}

// The window is a child of p, which is how later calls find it instead of making a second one. A
// history is needed only to create it.
TFormHistorico* VentanaHistorico(TFormPrinc& p) {
    if (auto* v = p.findChild<TFormHistorico*>()) return v;
    THistorico* h = HistoricoActual();
    if (!h) return nullptr;
    auto* v = new TFormHistorico(&p, *h);
    QObject::connect(v, &TFormHistorico::EstudioCambiado, &p, [&p] { Refrescar(p); });
    return v;
}

void omHistoricoClick(TFormPrinc& p) {
    TFormHistorico* v = VentanaHistorico(p);
    if (!v) return;
    if (v->isVisible()) {
        v->hide();
        return;
    }
    // Hiding keeps the same window for reuse, so it is brought up to date before each showing.
    v->Actualizar();
    v->show();
    v->raise();
}
