/*
 * Runs saving, opening, recovery, autosaving and closing against real files in a scratch folder,
 * and checks the disk, the study in memory and the messages shown. The main fixture ties the
 * shared current study to a recording shell that also supplies queued answers. Companion files sit
 * beside the study: an initial copy made on opening, a final copy made on saving, and an autosave
 * that is offered on opening when it is newer and deleted on closing. Two derived fixtures prepare
 * the recovery and autosave situations, while the closing question and the autosave clock run from
 * parameter tables with a study of their own.
 */
#include "shell/GestionEstudios.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"

namespace {

namespace fs = std::filesystem;

std::string Leer(const std::string& ruta) {
    std::string bytes;
    files::ReadWholeFile(ruta, bytes);
    return bytes;
}

class GestionEstudios : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "gestion-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        // Settings are redirected before IniciarEstudios runs, so whatever it reads or writes
        // there stays in the scratch folder.
        ajustes_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/ajustes", dir_ + "/maquina");
        IniciarEstudios();
        fs::create_directories(dir_ + "/estudios");
        // Only the path is set. The file does not exist until a test writes it, and several tests
        // check that it or its companions are absent.
        fichero_ = dir_ + "/estudios/encuesta.kcx";
    }
    void TearDown() override {
        ajustes_.reset();
        fs::remove_all(dir_);
    }

    // The current study is shared, not owned by the fixture, so changes made through E() are seen
    // by any code that asks for the current study.
    TEstudi& E() { return EstudioActual(); }

    // A study of one coded variable with its values, one per record.
    static void Rellenar(TEstudi& e, std::initializer_list<const char*> valores) {
        // Emptied first so that a refill replaces the earlier variable and records instead of
        // adding to them.
        e.Cerrar();
        const int v = e.CrearVariable("SEXO", 1);
        e.Variable(v)->AnadirCodigo("Hombre", "1");
        e.Variable(v)->AnadirCodigo("Mujer", "2");
        for (const char* valor : valores) e.EscribirValor(e.AnadirRegistro(true), v, valor);
    }
    // Reads variable 0 alone, which is enough because Rellenar creates just one.
    static std::vector<std::string> Valores(const TEstudi& e) {
        std::vector<std::string> t;
        for (int r = 0; r < e.NumRegistros(); ++r) t.push_back(e.LeerValor(r, 0));
        return t;
    }
    // A study file on disk, written by a study of its own.
    void EscribirFichero(const std::string& ruta, std::initializer_list<const char*> valores) {
        // A separate study does the writing, so the file can differ from E() and the current study
        // is left as the test set it.
        TEstudi otro;
        Rellenar(otro, valores);
        ASSERT_TRUE(GuardarEstudio(otro, ruta, true));
    }
    // Counts errors only; a recovery or closing question among the notices does not add to it.
    int Errores() const {
        int n = 0;
        for (const AvisoGrabado& a : shell_.Avisos()) n += a.tipo == TipoAviso::Error ? 1 : 0;
        return n;
    }

    ScopedWorkspace espacio_;
    // Must be declared before instalado_, which holds on to it: members are built in this order
    // and destroyed in reverse, so the recorder outlives its installation.
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
    std::string dir_;
    std::string fichero_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

struct CasoCompanero {
    const char* estudio;
    const char* ext;
    const char* esperado;
};

TEST(NombreCompanero, ReplacesTheExtension) {
    // Only the last extension is replaced: "/d/ola.2024.kcx" keeps ".2024". A name without one has
    // the new extension appended, and a dot in a folder name is left alone.
    const CasoCompanero casos[] = {
        {"/d/encuesta.kcx", ".cps", "/d/encuesta.cps"},
        {"/d/encuesta", ".bakIni", "/d/encuesta.bakIni"},
        {"/d/ola.2024.kcx", ".bakFin", "/d/ola.2024.bakFin"},
        {"/d.x/encuesta.qtv", ".cps", "/d.x/encuesta.cps"},
        {"encuesta.kcx", ".cps", "encuesta.cps"},
    };
    for (const CasoCompanero& c : casos) EXPECT_EQ(NombreCompanero(c.estudio, c.ext), c.esperado) << c.estudio;
}

TEST_F(GestionEstudios, SaveAsWritesTheStudyAndItsFinalCopy) {
    Rellenar(E(), {"1", "2", "2"});
    ASSERT_TRUE(GuardarEstudioComo(E(), fichero_));
    EXPECT_EQ(E().NombreFichero, fichero_);
    EXPECT_FALSE(E().Modificado);
    EXPECT_EQ(Leer(NombreCompanero(fichero_, kExtCopiaFinal)), Leer(fichero_));
    // Saving makes the final copy only; the initial copy belongs to opening.
    EXPECT_FALSE(fs::exists(NombreCompanero(fichero_, kExtCopiaInicial)));

    // Record 0 goes from "1" to "2", so the reload below must give three times "2". The final copy
    // has to follow this second save too, not keep the bytes of the first.
    E().EscribirValor(0, 0, "2");
    E().Modificado = true;
    EXPECT_EQ(GuardarEstudioActual(E()), ResultadoGuardar::Guardado);
    EXPECT_EQ(Leer(NombreCompanero(fichero_, kExtCopiaFinal)), Leer(fichero_));
    // Read back into a fresh study, so the values come from the file and not from memory.
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, fichero_, true, false));
    EXPECT_EQ(Valores(leido), (std::vector<std::string>{"2", "2", "2"}));
    EXPECT_EQ(Errores(), 0);
}

TEST_F(GestionEstudios, SaveAsksForANameWhenUntitledOrInAnOlderFormat) {
    Rellenar(E(), {"1"});
    E().NombreFichero = kSinTitulo;
    EXPECT_EQ(GuardarEstudioActual(E()), ResultadoGuardar::PedirNombre);
    E().NombreFichero = fichero_;
    // The name is now a real one, so the request for a name comes from the format alone. Neither
    // attempt may leave a file behind.
    E().Opciones.FormatoFichero = 3;
    EXPECT_EQ(GuardarEstudioActual(E()), ResultadoGuardar::PedirNombre);
    EXPECT_FALSE(fs::exists(fichero_));
}

TEST_F(GestionEstudios, OpenReadsTheStudyAndMakesTheInitialCopy) {
    EscribirFichero(fichero_, {"2", "1"});
    ASSERT_TRUE(AbrirEstudio(E(), fichero_));
    EXPECT_EQ(Valores(E()), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(E().NombreFichero, fichero_);
    EXPECT_FALSE(E().Modificado);
    // The copy holds the bytes of the file as it was opened, a state to go back to after later
    // saves.
    EXPECT_EQ(Leer(NombreCompanero(fichero_, kExtCopiaInicial)), Leer(fichero_));
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(GestionEstudios, AStudyThatCannotBeReadIsReportedAndTheCurrentOneStays) {
    Rellenar(E(), {"1", "2"});
    // A name, values and a modified flag that none of the files below would produce, so any trace
    // of a failed open in the current study shows up.
    E().NombreFichero = "/antes/actual.kcx";
    E().Modificado = true;
    const std::string danado = dir_ + "/estudios/danado.kcx";
    EscribirFichero(danado, {"1", "1", "1"});
    std::string bytes = Leer(danado);
    // Cutting the file in half leaves its beginning intact: it is still recognised as a study and
    // fails later, while loading.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(files::WriteFileAtomically(danado, bytes));
    ASSERT_TRUE(files::WriteFileAtomically(dir_ + "/otro.kcx", "no es un estudio"));
    ASSERT_TRUE(files::WriteFileAtomically(dir_ + "/vacio.kcx", ""));
    const std::string antiguo = dir_ + "/antiguo.kcx";
    ASSERT_TRUE(files::WriteFileAtomically(antiguo, std::string("\x06KCX1.0\x01", 8)));

    struct Caso {
        std::string nombre;
        std::string causa;  // the line under the first one
        std::string titulo;
    };
    const std::string noAbre = "No se puede abrir el archivo ";
    // Two stages fail differently. A missing, foreign or empty file, or a folder, is refused on
    // opening with a fixed reason; a recognised file that breaks off is refused on loading, with
    // the byte reached. That byte varies, so those two causes end just before the number.
    const std::vector<Caso> casos = {
        {dir_ + "/no-existe.kcx", noAbre + dir_ + "/no-existe.kcx\rEl archivo no existe.", "Abrir estudio"},
        {dir_ + "/otro.kcx", noAbre + dir_ + "/otro.kcx\rEl archivo no es un estudio de este programa.",
         "Abrir estudio"},
        {dir_ + "/vacio.kcx", noAbre + dir_ + "/vacio.kcx\rEl archivo no es un estudio de este programa.",
         "Abrir estudio"},
        {dir_ + "/estudios", noAbre + dir_ + "/estudios\rEl nombre es el de una carpeta.", "Abrir estudio"},
        {danado, "No se puede cargar el estudio " + danado + "\rLa lectura se detuvo en el byte ", "Cargar estudio"},
        {antiguo, "No se puede cargar el estudio " + antiguo + "\rLa lectura se detuvo en el byte ", "Cargar estudio"},
    };
    for (const Caso& c : casos) {
        const std::string& nombre = c.nombre;
        // Earlier notices are dropped so that each case must produce exactly one of its own.
        shell_.Limpiar();
        EXPECT_FALSE(AbrirEstudio(E(), nombre));
        ASSERT_EQ(shell_.Avisos().size(), 1u) << nombre;
        EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Error);
        const std::string& texto = shell_.Avisos()[0].texto;
        EXPECT_EQ(texto.substr(0, c.causa.size()), c.causa);
        if (c.titulo == "Cargar estudio") {
            // The byte where the read stopped, inside what the file holds.
            const std::size_t byte = std::stoul(texto.substr(c.causa.size()));
            // The stop lies past the first six bytes, so the read got beyond the start, and never
            // past the end of the file.
            EXPECT_GT(byte, 6u) << texto;
            EXPECT_LE(byte, fs::file_size(nombre)) << texto;
        } else {
            EXPECT_EQ(texto, c.causa);
        }
        EXPECT_EQ(shell_.Avisos()[0].titulo, c.titulo);
        EXPECT_EQ(Valores(E()), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(E().NombreFichero, "/antes/actual.kcx");
        EXPECT_TRUE(E().Modificado);
        // A failed open must not leave an initial copy beside the file.
        EXPECT_FALSE(fs::exists(NombreCompanero(nombre, kExtCopiaInicial)));
    }
}

// Adds an autosave with different contents, {"2", "2"} against {"1"}, so the values in memory tell
// which of the two files was read.
class Recuperacion : public GestionEstudios {
protected:
    // The study file and, written later, its autosave with other values.
    void Preparar(bool companeroMasReciente) {
        EscribirFichero(fichero_, {"1"});
        EscribirFichero(NombreCompanero(fichero_, kExtAutoguardado), {"2", "2"});
        // Two files written one after the other may get nearly equal times. Setting the autosave
        // five seconds to either side makes the comparison certain.
        const auto t = fs::last_write_time(fichero_);
        fs::last_write_time(NombreCompanero(fichero_, kExtAutoguardado),
                            companeroMasReciente ? t + std::chrono::seconds(5) : t - std::chrono::seconds(5));
    }
};

TEST_F(Recuperacion, ANewerAutosaveIsOfferedAndRecovered) {
    Preparar(true);
    // The question is asked inside AbrirEstudio, so the answer has to be queued before the call.
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(AbrirEstudio(E(), fichero_));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Pregunta);
    EXPECT_EQ(shell_.Avisos()[0].texto, kTextoRecuperar);
    EXPECT_EQ(Valores(E()), (std::vector<std::string>{"2", "2"}));
    // The study keeps its own name, not that of the autosave, so the next save goes to the right
    // file. It counts as modified because the recovered values are not in that file yet.
    EXPECT_EQ(E().NombreFichero, fichero_);
    EXPECT_TRUE(E().Modificado);
}

TEST_F(Recuperacion, DecliningOpensTheStudyFile) {
    Preparar(true);
    shell_.AgregarRespuesta(kRespuestaNo);
    ASSERT_TRUE(AbrirEstudio(E(), fichero_));
    EXPECT_EQ(Valores(E()), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(E().Modificado);
}

TEST_F(Recuperacion, AnOlderAutosaveIsNotOffered) {
    // No answer is queued here, since no question is expected.
    Preparar(false);
    ASSERT_TRUE(AbrirEstudio(E(), fichero_));
    EXPECT_TRUE(shell_.Avisos().empty());
    EXPECT_EQ(Valores(E()), (std::vector<std::string>{"1"}));
}

TEST_F(Recuperacion, ADamagedAutosaveFallsBackToTheStudyFile) {
    Preparar(true);
    const std::string cps = NombreCompanero(fichero_, kExtAutoguardado);
    // Rewriting the autosave gives it a new time. The old one is put back afterwards to keep the
    // five-second lead that makes the offer appear.
    const auto t = fs::last_write_time(cps);
    ASSERT_TRUE(files::WriteFileAtomically(cps, "KCX4.0"));
    fs::last_write_time(cps, t);
    shell_.AgregarRespuesta(kRespuestaSi);
    // Opening still succeeds after a yes: the damaged autosave is given up and the study file is
    // read, unmodified.
    ASSERT_TRUE(AbrirEstudio(E(), fichero_));
    EXPECT_EQ(Valores(E()), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(E().Modificado);
}

// The message names the stage, the file and the system's reason.
TEST_F(GestionEstudios, AFailedSaveNamesTheFileAndTheReason) {
    Rellenar(E(), {"1"});
    // A plain file stands where the path needs a folder. This fails for root as well, unlike a
    // folder without write permission.
    ASSERT_TRUE(files::WriteFileAtomically(dir_ + "/fichero", "x"));
    const std::string nombre = dir_ + "/fichero/encuesta.kcx";
    EXPECT_FALSE(GuardarEstudioComo(E(), nombre));
    ASSERT_EQ(Errores(), 1);
    EXPECT_EQ(shell_.Avisos().back().titulo, "Guardar");
    EXPECT_EQ(shell_.Avisos().back().texto,
              "Error al guardar las propiedades del estudio\r" + nombre + "\rUna parte de la ruta no es una carpeta.");
    EXPECT_EQ(Leer(dir_ + "/fichero"), "x");
}

TEST_F(GestionEstudios, SavingIntoAReadOnlyFolderReportsAndLosesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    EscribirFichero(fichero_, {"1"});
    const std::string antes = Leer(fichero_);
    ASSERT_TRUE(AbrirEstudio(E(), fichero_));
    E().EscribirValor(0, 0, "2");
    E().Modificado = true;
    fs::permissions(dir_ + "/estudios", fs::perms::owner_read | fs::perms::owner_exec);
    // Both saves run while the folder is read-only, and the permissions come back before any
    // check. An assertion that failed earlier would leave the test at once, with a folder that
    // TearDown could not empty.
    const ResultadoGuardar r = GuardarEstudioActual(E());
    const bool autoguardado = Autoguardar(E());
    fs::permissions(dir_ + "/estudios", fs::perms::owner_all);
    EXPECT_EQ(r, ResultadoGuardar::Fallido);
    EXPECT_FALSE(autoguardado);
    // One error from the save and one from the autosave.
    ASSERT_EQ(Errores(), 2);
    EXPECT_EQ(shell_.Avisos().back().titulo, "Guardar");
    EXPECT_EQ(Leer(fichero_), antes);
    // After a failed save the edit lives only in memory, so the flag must stay set for the user to
    // be asked again.
    EXPECT_TRUE(E().Modificado);
    EXPECT_EQ(E().NombreFichero, fichero_);
    EXPECT_EQ(Valores(E()), (std::vector<std::string>{"2"}));
    EXPECT_FALSE(fs::exists(NombreCompanero(fichero_, kExtAutoguardado)));
    EXPECT_FALSE(fs::exists(dir_ + "/estudios/~tmp"));
}

class Autoguardado : public GestionEstudios {
protected:
    void SetUp() override {
        GestionEstudios::SetUp();
        Rellenar(E(), {"1", "2"});
        ASSERT_TRUE(GuardarEstudioComo(E(), fichero_));
        // Changed after the save: memory holds {"1", "1"} and the file {"1", "2"}, so an autosave
        // that merely copied the file would be noticed.
        E().EscribirValor(1, 0, "1");
        E().Modificado = true;
        fs::create_directories(dir_ + "/otra");
        anterior_ = fs::current_path();
        // The working folder differs from the study's, so a temporary file written with a relative
        // path would turn up here and be caught.
        fs::current_path(dir_ + "/otra");
    }
    void TearDown() override {
        // Left before the base class deletes the tree, otherwise the process would stay in a
        // removed folder.
        fs::current_path(anterior_);
        GestionEstudios::TearDown();
    }
    // The autosave holds the study as it is in memory.
    void EsperarCompanero() {
        TEstudi leido;
        ASSERT_TRUE(CargarEstudio(leido, NombreCompanero(fichero_, kExtAutoguardado), true, false));
        EXPECT_EQ(Valores(leido), (std::vector<std::string>{"1", "1"}));
        EXPECT_FALSE(fs::exists(dir_ + "/estudios/~tmp"));
        EXPECT_FALSE(fs::exists(dir_ + "/otra/~tmp"));
        EXPECT_EQ(fs::current_path(), fs::path(dir_ + "/otra"));
        // An autosave is not a save: name and modified flag stay as they were, so closing still
        // asks.
        EXPECT_EQ(E().NombreFichero, fichero_);
        EXPECT_TRUE(E().Modificado);
    }
    fs::path anterior_;
};

TEST_F(Autoguardado, WritesTmpInTheStudysFolderAndRenamesIt) {
    std::vector<std::pair<std::string, std::string>> renombrados;
    // Notes each pair of paths and then renames for real. Source and target lie in one folder, so
    // the rename stays on one file system.
    ASSERT_TRUE(Autoguardar(E(), [&](const std::string& a, const std::string& b) {
        renombrados.emplace_back(a, b);
        return RenombrarFichero(a, b);
    }));
    ASSERT_EQ(renombrados.size(), 1u);
    EXPECT_EQ(renombrados[0].first, dir_ + "/estudios/~tmp");
    EXPECT_EQ(renombrados[0].second, NombreCompanero(fichero_, kExtAutoguardado));
    EsperarCompanero();
}

TEST_F(Autoguardado, CopiesAndDeletesWhenTheRenameFails) {
    // A rename that always fails forces the copy. EsperarCompanero then also checks that the
    // temporary file was deleted.
    ASSERT_TRUE(Autoguardar(E(), [](const std::string&, const std::string&) { return false; }));
    EsperarCompanero();
}

TEST_F(Autoguardado, AnUntitledStudyIsNotWritten) {
    E().NombreFichero = kSinTitulo;
    EXPECT_FALSE(Autoguardar(E()));
    // An untitled study has no folder of its own, so a stray file would most likely land in the
    // working folder.
    EXPECT_FALSE(fs::exists(dir_ + "/otra/~tmp"));
}

// A table dialog may have put temporary codes into the study: no save writes
// them, and the autosave that fell due runs once the dialog has closed.
TEST_F(Autoguardado, NoSaveWritesWhileADialogHoldsTheStructure) {
    const auto antes = fs::last_write_time(fichero_);
    E().Opciones.GuardarAuto = true;
    // With an interval of one minute the very first tick is due, so the idle answer below comes
    // from the lock and not from the clock.
    E().Opciones.GuardarMin = 1;
    E().Opciones.SetEstructuraBloqueada(true);
    TRelojAutoguardado reloj;
    EXPECT_EQ(reloj.Minuto(E()), TRelojAutoguardado::Accion::Nada);
    EXPECT_FALSE(Autoguardar(E()));
    EXPECT_FALSE(GuardarEstudioComo(E(), fichero_));
    EXPECT_EQ(GuardarEstudioActual(E()), ResultadoGuardar::Fallido);
    EXPECT_FALSE(fs::exists(NombreCompanero(fichero_, kExtAutoguardado)));
    // An unchanged time shows that the study file was not rewritten, not even with the same
    // contents.
    EXPECT_EQ(fs::last_write_time(fichero_), antes);
    E().Opciones.SetEstructuraBloqueada(false);
    // The first tick after the lock is lifted asks for the save.
    EXPECT_EQ(reloj.Minuto(E()), TRelojAutoguardado::Accion::Guardar);
    EXPECT_TRUE(Autoguardar(E()));
}

TEST_F(Autoguardado, ClosingDeletesTheAutosaveAndEmptiesTheStudy) {
    ASSERT_TRUE(Autoguardar(E()));
    CerrarEstudioActual(E());
    EXPECT_FALSE(fs::exists(NombreCompanero(fichero_, kExtAutoguardado)));
    // Closing removes the autosave but never the study file. Afterwards the shared study is empty,
    // untitled and unmodified, ready for the next one.
    EXPECT_TRUE(fs::exists(fichero_));
    EXPECT_EQ(E().NumVariables(), 0);
    EXPECT_EQ(E().NombreFichero, kSinTitulo);
    EXPECT_FALSE(E().Modificado);
    EXPECT_TRUE(EstudioSinTitulo(E()));
}

TEST(MoverFichero, FallsBackToCopyAndFailsWithoutASource) {
    std::string tmpl = (fs::temp_directory_path() / "mover-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::string a = tmpl + "/a";
    const std::string b = tmpl + "/b";
    ASSERT_TRUE(files::WriteFileAtomically(a, "datos"));
    // Stands for a rename the system refuses, for instance between two file systems; the move must
    // then copy and delete the source.
    const auto falla = [](const std::string&, const std::string&) { return false; };
    EXPECT_TRUE(MoverFichero(a, b, falla));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(Leer(b), "datos");
    // The first move took a away, so there is nothing to copy, and no empty target may be left
    // behind.
    EXPECT_FALSE(MoverFichero(a, tmpl + "/c", falla));
    EXPECT_FALSE(fs::exists(tmpl + "/c"));
    // Without a third argument the default rename is used.
    EXPECT_TRUE(MoverFichero(b, a));
    EXPECT_EQ(Leer(a), "datos");
    fs::remove_all(tmpl);
}

// One closing situation: the state of the study, the answer given and the result of the save,
// followed by whether closing may go on and how often the user was asked and the save was called.
struct CasoCierre {
    const char* nombre;
    bool modificado;
    int respuesta;
    bool guardado;
    bool cierra;
    int preguntas;
    int guardados;
};

class ConfirmarCierreTest : public ::testing::TestWithParam<CasoCierre> {};

TEST_P(ConfirmarCierreTest, Answers) {
    const CasoCierre& c = GetParam();
    ScopedWorkspace espacio;
    RecordingShell shell;
    ScopedShell instalado(shell);
    shell.AgregarRespuesta(c.respuesta);
    TEstudi estudio;
    estudio.Modificado = c.modificado;
    int guardados = 0;
    // The comma operator counts the call and then returns the result chosen for the case.
    EXPECT_EQ(ConfirmarCierre(estudio, "Cerrar estudio", [&] { return ++guardados, c.guardado; }), c.cierra);
    EXPECT_EQ(guardados, c.guardados);
    ASSERT_EQ(static_cast<int>(shell.Avisos().size()), c.preguntas);
    // Without a question there is no first notice to look at.
    if (c.preguntas == 0) return;
    EXPECT_EQ(shell.Avisos()[0].texto, "El estudio ha sido modificado\n¿ Desea guardarlo ?");
    EXPECT_EQ(shell.Avisos()[0].titulo, "Cerrar estudio");
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, ConfirmarCierreTest,
    ::testing::Values(CasoCierre{"SinCambios", false, kRespuestaCancelar, true, true, 0, 0},
                      CasoCierre{"Cancelar", true, kRespuestaCancelar, true, false, 1, 0},
                      CasoCierre{"No", true, kRespuestaNo, true, true, 1, 0},
                      CasoCierre{"SiGuardado", true, kRespuestaSi, true, true, 1, 1},
                      CasoCierre{"SiFallido", true, kRespuestaSi, false, false, 1, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoReloj {
    const char* nombre;
    bool activo;
    int intervalo;
    int registros;
    const char* fichero;
    std::uint8_t formato;
    int minutoPrimera;  // the tick that first acts, 0 when none in 25
    TRelojAutoguardado::Accion accion;
};

// Each case builds its own study and clock, so no ticks carry over from one case to the next.
class RelojTest : public ::testing::TestWithParam<CasoReloj> {};

TEST_P(RelojTest, ActsEveryInterval) {
    const CasoReloj& c = GetParam();
    ScopedWorkspace espacio;
    TEstudi estudio;
    const int v = estudio.CrearVariable("X", 3);
    for (int r = 0; r < c.registros; ++r) estudio.EscribirValor(estudio.AnadirRegistro(true), v, "1");
    estudio.Opciones.GuardarAuto = c.activo;
    estudio.Opciones.GuardarMin = c.intervalo;
    estudio.Opciones.FormatoFichero = c.formato;
    estudio.NombreFichero = c.fichero;
    TRelojAutoguardado reloj;
    std::vector<int> actos;
    // Twenty-five ticks are enough to see the longest interval in the table, ten minutes, act
    // twice: at 10 and at 20.
    for (int minuto = 1; minuto <= 25; ++minuto) {
        const TRelojAutoguardado::Accion a = reloj.Minuto(estudio);
        if (a == TRelojAutoguardado::Accion::Nada) continue;
        EXPECT_EQ(a, c.accion) << minuto;
        actos.push_back(minuto);
    }
    if (c.minutoPrimera == 0) {
        EXPECT_TRUE(actos.empty());
        return;
    }
    ASSERT_GE(actos.size(), 2u);
    EXPECT_EQ(actos[0], c.minutoPrimera);
    // The count starts again after each action: an interval of 3 acts at minute 3 and next at 6.
    EXPECT_EQ(actos[1], 2 * c.minutoPrimera);
}

using A = TRelojAutoguardado::Accion;
// An interval of 0 or below counts as ten minutes. A study without records is never due, even at
// one minute. When the time comes, a study without a title leads to a save under a new name and
// format 3 to an offer of conversion; format 2 with a real name is simply saved.
INSTANTIATE_TEST_SUITE_P(
    Reglas, RelojTest,
    ::testing::Values(CasoReloj{"Apagado", false, 3, 2, "/d/e.kcx", 2, 0, A::Nada},
                      CasoReloj{"CadaTres", true, 3, 2, "/d/e.kcx", 2, 3, A::Guardar},
                      CasoReloj{"SinIntervaloDiez", true, 0, 2, "/d/e.kcx", 2, 10, A::Guardar},
                      CasoReloj{"IntervaloNegativoDiez", true, -4, 2, "/d/e.kcx", 2, 10, A::Guardar},
                      CasoReloj{"SinRegistros", true, 1, 0, "/d/e.kcx", 2, 0, A::Nada},
                      CasoReloj{"SinTitulo", true, 2, 2, "(Sin título)", 2, 2, A::GuardarComo},
                      CasoReloj{"FormatoAntiguo", true, 2, 2, "/d/e.kcx", 3, 2, A::OfrecerConversion}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
