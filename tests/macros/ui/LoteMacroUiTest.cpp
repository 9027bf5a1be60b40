// A recorded macro run through the built program with no display: it writes
// the table library the same macro writes in this process, ends with status
// 0, and a macro file that cannot be read ends it at once with status 1 and
// the reason on standard error. Every such run leaves its results as a
// report beside the macro, its failures in it, and prints without a printer
// go to PDF files.
#include <QProcess>
#include <QPrinterInfo>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../shell/ui/UiTestSupport.h"
#include "PasoTablaDemo.h"
#include "macros/EjecutarMacro.h"
#include "output/FicherosResultados.h"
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
    std::string salida;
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
        s.salida = p.readAllStandardOutput().toStdString();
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

// The report the run names on standard output, read back; its path in ruta.
InformeLeido InformeDeLaSalida(const std::string& salida, std::string& ruta) {
    const std::string clave = "Informe: ";
    const std::size_t i = salida.find(clave);
    if (i == std::string::npos) return {ErrorInforme::NoEsInforme, {}, {}, {}};
    ruta = salida.substr(i + clave.size(), salida.find('\n', i) - i - clave.size());
    std::string bytes;
    files::ReadWholeFile(ruta, bytes);
    return LeerInforme(bytes);
}

TEST_F(LoteMacro, ARunLeavesItsResultsAsAReportBesideTheMacroWithItsFailures) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const std::string paso = "<MACRO tabul>\n" + PasoTablaDemo(principal_.get(), dir_) + "</MACRO>\n";
    struct Caso {
        const char* resto;
        int estado;
        const char* fallo;  // in the report and on standard error; "" for none
    } casos[] = {{"INFORM\nPRINT\n", 0, ""}, {"INFORM\nORDEN-RARA\n", 1, "Orden de macro desconocida: ORDEN-RARA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resto);
        ASSERT_TRUE(files::WriteFileAtomically(mac_, paso + c.resto));
        const Salida s = Programa({QStringLiteral("-mac"), QString::fromStdString(mac_), QString::fromStdString(estudio_)});
        EXPECT_EQ(s.estado, c.estado) << s.error;
        EXPECT_NE(s.salida.find("Estado de salida: " + std::to_string(c.estado)), std::string::npos) << s.salida;
        std::string ruta;
        const InformeLeido informe = InformeDeLaSalida(s.salida, ruta);
        ASSERT_EQ(informe.error, ErrorInforme::Ninguno) << s.salida << s.error;
        EXPECT_EQ(fs::path(ruta).parent_path(), fs::path(mac_).parent_path());
        EXPECT_EQ(fs::path(ruta).extension(), ".inf");
        for (const char* texto : {"Hombre", "Mujer"}) EXPECT_NE(informe.texto.find(texto), std::string::npos) << texto;
        if (*c.fallo) {
            EXPECT_NE(informe.texto.find(c.fallo), std::string::npos) << informe.texto;
            EXPECT_NE(s.error.find(c.fallo), std::string::npos) << s.error;
        } else {
            // The print went to a new PDF in the study's folder, named on standard error.
            std::vector<fs::path> pdfs;
            for (const auto& e : fs::directory_iterator(dir_))
                if (e.path().extension() == ".pdf") pdfs.push_back(e.path());
            ASSERT_EQ(pdfs.size(), 1u) << s.error;
            EXPECT_GT(fs::file_size(pdfs[0]), 0u);
            EXPECT_NE(s.error.find(pdfs[0].string()), std::string::npos) << s.error;
        }
    }
    // The second run took a name of its own: the first report is still there.
    int informes = 0;
    for (const auto& e : fs::directory_iterator(dir_)) informes += e.path().extension() == ".inf";
    EXPECT_EQ(informes, 2);
}

}  // namespace
