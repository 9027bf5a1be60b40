/*
 * Checks the start-up helpers: command line reading, the settings key for each program mode,
 * settings and the values kept in them, the temporary folder and the count of running processes.
 * Command line cases run from a parameter table and need no files. Settings and folder cases share
 * a fixture that gives each test a scratch directory with separate user and machine settings,
 * dropped again at the end. Tests that prepare the temporary folder install a recording shell
 * first, so the messages shown can be counted as well as the files left on disk.
 */
#include "shell/Arranque.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/TempFolder.h"
#include "shell/RecordingShell.h"
#include "study/ProgramSettings.h"

namespace {

namespace fs = std::filesystem;

struct CasoLinea {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* nombre;
    std::vector<std::string> args;
    bool centro;
    bool interno;
    const char* macro;
    const char* estudio;
};

class LineaComandosTest : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineaComandosTest, Reads) {
    const CasoLinea& c = GetParam();
    const LineaComandos l = LeerLineaComandos(c.args);
    EXPECT_EQ(l.centroCalculo, c.centro);
    EXPECT_EQ(l.interno, c.interno);
    EXPECT_EQ(l.macro, c.macro);
    EXPECT_EQ(l.estudio, c.estudio);
}

// "-mac" takes its path either joined on or from the next argument: in "-mac", "m.txt", "e.kcx"
// the second is used up as the macro, so the study is e.kcx. With nothing after it the macro stays
// empty. "-RT-" counts only in capitals while "-PLOMEX-" is taken in either case, and an unmatched
// switch such as "-x" or "-rt-" is skipped, not taken for the study.
INSTANTIATE_TEST_SUITE_P(
    Argumentos, LineaComandosTest,
    ::testing::Values(
        CasoLinea{"Nada", {}, false, false, "", ""},
        CasoLinea{"Todo", {"-RT-", "-PLOMEX-", "-mac/tmp/m.txt", "/d/e.kcx"}, true, true, "/tmp/m.txt", "/d/e.kcx"},
        CasoLinea{"PlomexCualquierCaso", {"-plomex-"}, false, true, "", ""},
        CasoLinea{"RtSoloExacto", {"-rt-"}, false, false, "", ""},
        CasoLinea{"MacSeparado", {"-mac", "m.txt", "e.kcx"}, false, false, "m.txt", "e.kcx"},
        CasoLinea{"MacAlFinal", {"e.kcx", "-mac"}, false, false, "", "e.kcx"},
        CasoLinea{"PrimerEstudio", {"a.kcx", "b.kcx"}, false, false, "", "a.kcx"},
        CasoLinea{"InterruptorDesconocido", {"-x", "a.kcx"}, false, false, "", "a.kcx"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ClaveProducto, ByProgramMode) {
    EXPECT_EQ(ClaveProducto(1), "\\Software\\Vurn\\Quorva Celvane 6.0");
    EXPECT_EQ(ClaveProducto(0), "\\Software\\Vurn\\Quorva Tolmire 6.0");
}

class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "arranque-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so the name is copied
        // to dir_ only after the call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        scope_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
    }
    // The temporary folder name is state of the whole process. It is cleared here so the next test
    // does not start with a path inside the deleted directory.
    void TearDown() override {
        scope_.reset();
        FijarCarpetaTemporal("");
        fs::remove_all(dir_);
    }
    // The file that settings land in after PrepararConfiguracion(1); its name follows the key
    // checked in ClaveProducto for mode 1.
    std::string UserFile() const { return dir_ + "/user/Vurn/Quorva Celvane 6.0.ini"; }
    static void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing directories. The stream below is a temporary, so the
        // text is flushed and closed before the function returns.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }

    std::string dir_;
    std::unique_ptr<ScopedSettingsFolder> scope_;
};

TEST_F(ArranqueTest, FirstRunWritesTheDefaults) {
    PrepararConfiguracion(1);
    EXPECT_TRUE(LeerIniBool("Internes", "reg"));
    EXPECT_EQ(LeerIniCadena("Generals", "IntGra"), "&");
    EXPECT_EQ(IdiomaConfigurado(), "es");
}

TEST_F(ArranqueTest, TheMachineCopyComesBeforeTheDefaults) {
    Write(dir_ + "/machine/Vurn/Quorva Celvane 6.0.ini",
          "[Internes]\nreg=1\nlang=\"ca\"\n[Generals]\nIntGra=\"*\"\n");
    PrepararConfiguracion(1);
    EXPECT_EQ(LeerIniCadena("Internes", "lang"), "ca");
    EXPECT_EQ(LeerIniCadena("Generals", "IntGra"), "*");
    EXPECT_EQ(LeerIniCadena("Generals", "DecEst"), "");  // no defaults over the copy
}

// Both files carry reg=1 and differ only in the language, so "pt" can only have come from the
// user's file.
TEST_F(ArranqueTest, AUserWithRegKeepsItsSettings) {
    Write(UserFile(), "[Internes]\nreg=1\nlang=\"pt\"\n");
    Write(dir_ + "/machine/Vurn/Quorva Celvane 6.0.ini", "[Internes]\nreg=1\nlang=\"ca\"\n");
    PrepararConfiguracion(1);
    EXPECT_EQ(IdiomaConfigurado(), "pt");
}

// Reading the language also repairs it: the second check finds "es" stored, although nothing but
// IdiomaConfigurado ran in between.
TEST_F(ArranqueTest, EmptyLanguageIsWrittenAsSpanish) {
    Write(UserFile(), "[Internes]\nreg=1\nlang=\"\"\n");
    EXPECT_EQ(IdiomaConfigurado(), "es");
    EXPECT_EQ(LeerIniCadena("Internes", "lang"), "es");
}

TEST_F(ArranqueTest, RunsAreCounted) {
    EXPECT_EQ(ContarEjecucion(), 1);
    EXPECT_EQ(ContarEjecucion(), 2);
    EXPECT_EQ(LeerIniCadena("Internes", "ejec"), "2");
    // A counter that is not wholly a valid number restarts at 1. "12x" is not read as 12, which
    // would have given 13.
    for (const char* malo : {"abc", "-4", "12x", ""}) {
        EscribirIniCadena("Internes", "ejec", malo);
        EXPECT_EQ(ContarEjecucion(), 1) << malo;
    }
}

TEST_F(ArranqueTest, ADamagedSettingsFileIsKeptBesideAndDefaultsTakeOver) {
    Write(UserFile(), "[Internes]\nthis is not a setting\n\x01\x02garbage\n");
    PrepararConfiguracion(1);
    // Counting a run reads and writes the settings once more, so the checks below also show that
    // the defaults outlast a later write.
    ContarEjecucion();
    EXPECT_TRUE(fs::exists(UserFile() + ".bad"));
    EXPECT_TRUE(LeerIniBool("Internes", "reg"));
    EXPECT_EQ(LeerIniCadena("VisFont", "FontNom"), "Tahoma");
}

TEST_F(ArranqueTest, RecentFilesGoToTheTopOnceAndKeepNine) {
    PrepararConfiguracion(1);
    EXPECT_TRUE(LeerFicherosRecientes().empty());
    // Ten entries with room for nine push out e1, leaving e10 down to e2. Registering e5 again
    // moves it instead of repeating it: e5, e10, e9, e8, e7, e6, e4, e3, e2.
    for (int i = 1; i <= 10; ++i) RegistrarFicheroReciente("/d/e" + std::to_string(i) + ".kcx");
    std::vector<std::string> lista = RegistrarFicheroReciente("/d/e5.kcx");
    ASSERT_EQ(lista.size(), 9u);
    EXPECT_EQ(lista[0], "/d/e5.kcx");
    EXPECT_EQ(lista[1], "/d/e10.kcx");
    EXPECT_EQ(lista[8], "/d/e2.kcx");
    EXPECT_EQ(LeerFicherosRecientes(), lista);
    EXPECT_EQ(LeerIniCadena("Internes", "Fitxer1"), "/d/e5.kcx");
    EXPECT_EQ(RegistrarFicheroReciente(""), lista);
}

TEST_F(ArranqueTest, LastFolderIsKept) {
    GuardarUltimaCarpeta("/home/u/estudios");
    EXPECT_EQ(LeerUltimaCarpeta(), "/home/u/estudios");
}

TEST_F(ArranqueTest, TemporaryFolderIsMadeAndRepeatFilesGo) {
    // The folder exists beforehand with two similar files, which shows that it is reused and that
    // only the first of them is deleted.
    fs::create_directories(dir_ + "/tmp/KCX6");
    std::ofstream(dir_ + "/tmp/KCX6/~macroReem.txt") << "x";
    std::ofstream(dir_ + "/tmp/KCX6/~macro1974.txt") << "x";
    RecordingShell shell;
    ScopedShell scoped(shell);
    EXPECT_TRUE(PrepararCarpetaTemporal(dir_ + "/tmp"));
    EXPECT_EQ(CarpetaTemporal(), dir_ + "/tmp/KCX6/");
    EXPECT_FALSE(fs::exists(dir_ + "/tmp/KCX6/~macroReem.txt"));
    EXPECT_TRUE(fs::exists(dir_ + "/tmp/KCX6/~macro1974.txt"));
    EXPECT_TRUE(shell.Avisos().empty());
}

// The fixed folder stays for the next run, emptied; a folder made for this run
// alone (the fixed name was taken) goes with everything in it.
TEST_F(ArranqueTest, ShutDownEmptiesTheFixedFolderAndRemovesOneMadeForThisRun) {
    RecordingShell shell;
    ScopedShell scoped(shell);
    fs::create_directories(dir_ + "/propia");
    ASSERT_TRUE(PrepararCarpetaTemporal(dir_ + "/propia"));
    std::ofstream(CarpetaTemporal() + "resultado.htm") << "x";
    CerrarCarpetaTemporal();
    EXPECT_TRUE(fs::is_directory(dir_ + "/propia/KCX6"));
    EXPECT_TRUE(fs::is_empty(dir_ + "/propia/KCX6"));

    fs::create_directories(dir_ + "/ajena");
    // A plain file under the fixed name makes that folder impossible to create, which forces the
    // one-run folder.
    std::ofstream(dir_ + "/ajena/KCX6") << "not a folder of ours";
    ASSERT_TRUE(PrepararCarpetaTemporal(dir_ + "/ajena"));
    // Copied now because closing clears the name, and the path is still needed to check that the
    // folder has gone.
    const std::string unica = CarpetaTemporal();
    ASSERT_NE(unica, dir_ + "/ajena/KCX6/");
    fs::create_directories(unica + "graficos");
    std::ofstream(unica + "graficos/g.png") << "x";
    CerrarCarpetaTemporal();
    EXPECT_FALSE(fs::exists(unica));
    EXPECT_EQ(CarpetaTemporal(), "");
    EXPECT_TRUE(fs::is_regular_file(dir_ + "/ajena/KCX6"));
    EXPECT_TRUE(shell.Avisos().empty());
}

TEST_F(ArranqueTest, NoTemporaryFolderIsReportedAndStartUpGoesOn) {
    RecordingShell shell;
    ScopedShell scoped(shell);
    EXPECT_FALSE(PrepararCarpetaTemporal(dir_ + "/missing"));
    EXPECT_EQ(CarpetaTemporal(), "");
    ASSERT_EQ(shell.Avisos().size(), 1u);
    EXPECT_EQ(shell.Avisos()[0].tipo, TipoAviso::Error);
    EXPECT_EQ(shell.Avisos()[0].texto, kMensajeSinCarpetaTemporal);
}

TEST(ProcesosEnCurso, CountsUpAndDown) {
    // The count belongs to the process and may not start at zero, so the checks are relative to
    // it. The argument is an amount, not just a direction: -2 undoes both steps.
    const int antes = ProcesosEnCurso();
    CambiarProcesosEnCurso(1);
    CambiarProcesosEnCurso(1);
    EXPECT_EQ(ProcesosEnCurso(), antes + 2);
    CambiarProcesosEnCurso(-2);
    EXPECT_EQ(ProcesosEnCurso(), antes);
}

}  // namespace
