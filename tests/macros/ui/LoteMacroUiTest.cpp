// A recorded macro run through the built program with no display: it writes
// the table library the same macro writes in this process, ends with status
// 0, and a macro file that cannot be read ends it at once with status 1 and
// the reason on standard error.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../shell/ui/UiTestSupport.h"
#include "PasoTablaDemo.h"
#include "macros/EjecutarMacro.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

struct Salida {
    int estado = -1;
    std::string error;
};

class LoteMacro : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        instalado_ = std::make_unique<ScopedShell>(shell_);
        estudio_ = dir_ + "/lote.kcx";
        fs::copy_file(RutaDatosFuente() + "/demo.kcx", estudio_);
        principal_ = std::make_unique<TFormPrinc>();
        ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(estudio_)));
        mac_ = dir_ + "/lote.mac";
        ASSERT_TRUE(files::WriteFileAtomically(mac_, "<MACRO tabul>\n" + PasoTablaDemo(principal_.get(), dir_) + "</MACRO>\nSALIR\n"));
    }
    void TearDown() override {
        principal_.reset();
        instalado_.reset();
        ShellUiTest::TearDown();
    }
    // The study sends its tables to the library.
    void EnviarTablasA(const std::string& biblioteca) {
        EstudioActual().Opciones.DesTaules = 2;
        EstudioActual().Opciones.FitxerDesTaules = biblioteca;
    }
    Salida Programa(const QStringList& argumentos) const {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) entorno.remove(QString::fromUtf8(v));
        const QString raiz = QString::fromStdString(dir_);
        fs::create_directories(dir_ + "/programa/tmp");
        entorno.insert(QStringLiteral("HOME"), raiz + QStringLiteral("/programa"));
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), raiz + QStringLiteral("/programa/config"));
        entorno.insert(QStringLiteral("TMPDIR"), raiz + QStringLiteral("/programa/tmp"));
        entorno.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(QString::fromStdString(RutaPrograma()), argumentos);
        Salida s;
        if (!p.waitForFinished(180000)) {
            p.kill();
            p.waitForFinished();
            return s;
        }
        s.estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        s.error = p.readAllStandardError().toStdString();
        return s;
    }
    static std::string Leer(const std::string& ruta) {
        std::string bytes;
        files::ReadWholeFile(ruta, bytes);
        return bytes;
    }

    RecordingShell shell_;
    std::unique_ptr<ScopedShell> instalado_;
    std::unique_ptr<TFormPrinc> principal_;
    std::string estudio_;
    std::string mac_;
};

TEST_F(LoteMacro, TheProgramRunsTheMacroWithoutADisplayAndWritesTheSameLibrary) {
    EnviarTablasA(dir_ + "/lote.tab");
    ASSERT_TRUE(GuardarEstudio(EstudioActual(), estudio_, true));
    const Salida s = Programa({QStringLiteral("-mac"), QString::fromStdString(mac_), QString::fromStdString(estudio_)});
    EXPECT_EQ(s.estado, 0) << s.error;
    const std::string escrita = Leer(dir_ + "/lote.tab");
    ASSERT_FALSE(escrita.empty()) << s.error;

    EnviarTablasA(dir_ + "/propia.tab");
    const ResultadoMacro r = EjecutarMacro(mac_);
    ASSERT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(escrita, Leer(dir_ + "/propia.tab"));
}

TEST_F(LoteMacro, AMacroFileThatCannotBeReadEndsTheRunWithItsReason) {
    const std::string falta = dir_ + "/no-existe.mac";
    const Salida s = Programa({QStringLiteral("-mac") + QString::fromStdString(falta)});
    EXPECT_EQ(s.estado, 1);
    EXPECT_NE(s.error.find("No se puede abrir el archivo " + falta), std::string::npos) << s.error;
}

}  // namespace
