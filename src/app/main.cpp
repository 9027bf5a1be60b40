#include <QApplication>
#include <QTimer>

#include "macros/Historico.h"
#include "platform/TempFolder.h"
#include "shell/Arranque.h"
#include "shell/ui/FRPortada.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/ShellQt.h"
#include "study/Workspace.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kTituloPrograma));
    ShellQt shell;
    ScopedShell instalado(shell);

    TFormPortada portada;
    portada.show();
    QApplication::processEvents();

    PrepararCarpetaTemporal(tempfolder::SystemTempPath());
    CurrentWorkspace().ModoPrograma = 1;
    THistorico historico(CarpetaTemporal(), CarpetaAlmacenHistorico());
    historico.IniciarPrograma();
    HistoricoInstalado historicoInstalado(historico);

    TFormPrinc principal;
    shell.FijarBarra(principal.BarPro());
    principal.FijarArgumentos(QApplication::arguments().mid(1));
    portada.close();
    principal.showMaximized();
    QTimer::singleShot(0, &principal, &TFormPrinc::TimerInicioTimer);
    const int resultado = QApplication::exec();
    shell.FijarBarra(nullptr);
    historico.GuardarConfiguracion();
    return resultado;
}
