/*
 * Starts the desktop program, either with a user in front or unattended to run a macro given on
 * the command line. The choice is made before Qt starts and decides whether the unattended shell
 * stays active and whether a splash window appears. The temporary folder and the history are then
 * prepared ahead of the main window, whose start-up work is left to the event loop. When the loop
 * ends, the history's configuration is saved.
 */
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "macros/Historico.h"
#include "platform/TempFolder.h"
#include "shell/Arranque.h"
#include "shell/ShellDesatendido.h"
#include "shell/ui/FRPortada.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/ShellQt.h"
#include "study/Workspace.h"

namespace {

// With no display to show on, Qt draws off screen, so a batch run needs none.
void ElegirPlataforma() {
    // getenv only tells whether a variable exists, so one set to an empty text also leaves the
    // choice to Qt.
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::vector<std::string> Argumentos(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    ElegirPlataforma();
    // Read before QApplication is built, as that removes the options it recognises from argc and
    // argv.
    const bool macro = !LeerLineaComandos(Argumentos(argc, argv)).macro.empty();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kTituloPrograma));
    ShellQt shell;
    // A macro from the command line runs with nobody to answer.
    ShellDesatendido desatendido(shell, std::cerr);
    if (!macro) desatendido.Desactivar();
    ScopedShell instalado(desatendido);

    std::unique_ptr<TFormPortada> portada;
    if (!macro) {
        portada = std::make_unique<TFormPortada>();
        portada->show();
        // The event loop is not running yet, so pending events are handled here to let the splash
        // paint.
        QApplication::processEvents();
    }

    PrepararCarpetaTemporal(tempfolder::SystemTempPath());
    CurrentWorkspace().ModoPrograma = 1;
    THistorico historico(CarpetaTemporal(), CarpetaAlmacenHistorico());
    historico.IniciarPrograma();
    HistoricoInstalado historicoInstalado(historico);

    TFormPrinc principal;
    shell.FijarBarra(principal.BarPro());
    principal.FijarArgumentos(QApplication::arguments().mid(1));
    if (portada) portada->close();
    principal.showMaximized();
    // A zero timer fires once exec is handling events, after the window has been asked to show.
    QTimer::singleShot(0, &principal, &TFormPrinc::TimerInicioTimer);
    const int resultado = QApplication::exec();
    // The bar belongs to principal, which is destroyed before shell, so the shell must let go of
    // it first.
    shell.FijarBarra(nullptr);
    historico.GuardarConfiguracion();
    return resultado;
}
