/*
 * Drives the main window through the life of a study: opening, saving, autosaving, recovering,
 * switching language and closing. The fixture writes a small study to disk, replaces the file
 * dialog with a queue of names and installs a shell that records messages and gives prepared
 * answers. Tests call the menu and timer handlers directly, then look at the shared current study,
 * the companion files beside the study and the window's caption and tree. Answers and names are
 * used in the order they were queued, so they must be queued before the command that asks for
 * them.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <unistd.h>

#include <filesystem>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"
#include "UiTestSupport.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

// Gives the raw bytes, so comparing two files with it is exact, including line ends and binary
// data.
std::string Leer(const std::string& ruta) {
    std::string bytes;
    files::ReadWholeFile(ruta, bytes);
    return bytes;
}

// A main window over a study file on disk, with scripted answers and file names.
class Estudios : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        fs::create_directories(dir_ + "/estudios");
        fichero_ = dir_ + "/estudios/ola1.kcx";
        // Built in a study of its own rather than the current one, so each test starts with the
        // file on disk and has to open it itself.
        TEstudi otro;
        const int v = otro.CrearVariable("SEXO", 1);
        otro.Variable(v)->AnadirCodigo("Hombre", "1");
        // Three records, each with the value 1 in SEXO. The counts of 3 in the tests below and the
        // change from 1 to 2 in Modificar rest on this.
        for (const char* valor : {"1", "1", "1"}) otro.EscribirValor(otro.AnadirRegistro(true), v, valor);
        ASSERT_TRUE(GuardarEstudio(otro, fichero_, true));
        principal_ = std::make_unique<TFormPrinc>();
        // Stands in for the file dialog. It notes whether the name was asked for saving (true) or
        // opening (false). An empty queue gives an empty name, which counts as the user
        // cancelling.
        principal_->FijarSelectorFichero([this](bool guardar) {
            pedidos_.push_back(guardar);
            return nombres_.empty() ? QString() : nombres_.takeFirst();
        });
    }
    void TearDown() override {
        // The window goes first because its selector uses nombres_ and pedidos_. They are declared
        // after principal_, so they would otherwise be destroyed before it.
        principal_.reset();
        ShellUiTest::TearDown();
    }
    // Changes the first value, as an edit in the data window would.
    void Modificar() {
        // Writing the value and marking the study as modified are two steps; the mark is what
        // makes closing or reopening ask about saving.
        EstudioActual().EscribirValor(0, 0, "2");
        MarcarModificado(true);
    }
    std::string Cps() const { return NombreCompanero(fichero_, kExtAutoguardado); }

    RecordingShell shell_;
    // Declared after shell_, so it is destroyed first and the recording shell is still alive when
    // it is uninstalled.
    ScopedShell instalado_{shell_};
    std::string fichero_;
    std::unique_ptr<TFormPrinc> principal_;
    QStringList nombres_;
    std::vector<bool> pedidos_;
};

TEST_F(Estudios, TheFileMenuOffersTheStudyCommands) {
    QStringList registradas;
    for (const ComandoMenu& c : ComandosMenu()) registradas << c.nombre;
    // Commands listed by ComandosMenu are left out by object name, along with the separators. What
    // remains must match in both text and order.
    QStringList t;
    for (QAction* a : principal_->menuBar()->actions()[0]->menu()->actions())
        if (!a->isSeparator() && !registradas.contains(a->objectName())) t << a->text();
    EXPECT_EQ(t, (QStringList{"&Nuevo", "&Abrir...", "&Guardar", "Guardar &como...", "&Cerrar", "Crear copia de seguridad",
                              "Datos de las variables", "&Macros", "Ficheros &recientes", "&Salir"}));
}

TEST_F(Estudios, TheVariableDataCommandRecountsAndShowsTheCounts) {
    nombres_ << QString::fromStdString(fichero_);
    principal_->omAbrirClick();
    QString titulo;
    // The handler closes the dialog, since the command waits for it. The title is copied first
    // because the dialog may be gone after the command returns.
    AlAbrirModal([&titulo](QWidget* w) {
        titulo = w->windowTitle();
        w->close();
    });
    principal_->omDatosVariablesClick();
    EXPECT_EQ(titulo, "Datos de las variables");
    EXPECT_EQ(principal_->Contador().ValorReferencia(), 3);
}

TEST_F(Estudios, OpenAndSaveMakeTheCompanions) {
    nombres_ << QString::fromStdString(fichero_);
    principal_->omAbrirClick();
    EXPECT_EQ(NumRegistros(), 3);
    EXPECT_EQ(principal_->windowTitle().toStdString(), "Quorva Celvane V6 - " + fichero_);
    // Opening makes the initial copy, which has the same bytes as the file just read. The final
    // copy appears later, when the study is saved.
    EXPECT_EQ(Leer(NombreCompanero(fichero_, kExtCopiaInicial)), Leer(fichero_));
    EXPECT_EQ(LeerFicherosRecientes().front(), fichero_);
    EXPECT_TRUE(principal_->TreeInfo()->topLevelItem(1)->child(0)->text(0).startsWith("SEXO"));
    EXPECT_EQ(principal_->TreeInfo()->topLevelItem(3)->child(0)->text(0), "Registros: 3");

    Modificar();
    principal_->omGuardarClick();
    EXPECT_FALSE(EstudioModificado());
    EXPECT_EQ(Leer(NombreCompanero(fichero_, kExtCopiaFinal)), Leer(fichero_));
    // One request in all, for opening: saving a study that already has a file does not ask for a
    // name.
    EXPECT_TRUE(pedidos_ == std::vector<bool>{false});

    const std::string copia = dir_ + "/estudios/ola2.kcx";
    nombres_ << QString::fromStdString(copia);
    principal_->omGuardarComoClick();
    // After saving under a new name the current study belongs to the new file, so the next plain
    // save would go there.
    EXPECT_EQ(EstudioActual().NombreFichero, copia);
    EXPECT_TRUE(fs::exists(NombreCompanero(copia, kExtCopiaFinal)));
    EXPECT_EQ(principal_->windowTitle().toStdString(), "Quorva Celvane V6 - " + copia);
    EXPECT_TRUE(shell_.Avisos().empty());
}

// The caption names the product and the study once; nothing is added to the
// other windows' own titles (Qt would add an application display name).
TEST_F(Estudios, TheCaptionNamesTheProductAndTheStudyOnce) {
    const QString nombreAplicacion = QGuiApplication::applicationDisplayName();
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    const std::string copia = dir_ + "/estudios/ola2.kcx";
    // Saved twice under the same name, because a caption built by adding to the previous one would
    // come out right the first time and wrong the second.
    for (int vez = 0; vez < 2; ++vez) {
        nombres_ << QString::fromStdString(copia);
        principal_->omGuardarComoClick();
        EXPECT_EQ(principal_->windowTitle().toStdString(), "Quorva Celvane V6 - " + copia);
    }
    principal_->omNuevoClick();
    EXPECT_EQ(principal_->windowTitle(), "Quorva Celvane V6 - (Sin título)");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), nombreAplicacion);
}

// Texts built from the study follow a live switch of the language.
TEST_F(Estudios, ALanguageSwitchRewritesTheStudysTexts) {
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    // The study stays open during the switch, so the tree texts must be rebuilt with their count
    // and not just looked up: "Registros: 3" becomes "Records: 3".
    principal_->CambiarIdioma("en");
    EXPECT_EQ(principal_->TreeInfo()->topLevelItem(3)->text(0), "Data");
    EXPECT_EQ(principal_->TreeInfo()->topLevelItem(3)->child(0)->text(0), "Records: 3");
    principal_->CambiarIdioma("ca");
    EXPECT_EQ(principal_->TreeInfo()->topLevelItem(3)->child(0)->text(0), "Registres: 3");
    principal_->CambiarIdioma("es");
    EXPECT_EQ(principal_->TreeInfo()->topLevelItem(3)->child(0)->text(0), "Registros: 3");
}

TEST_F(Estudios, AnUntitledStudyIsSavedThroughSaveAs) {
    principal_->omNuevoClick();
    EXPECT_EQ(principal_->windowTitle(), "Quorva Celvane V6 - (Sin título)");
    EstudioActual().CrearVariable("P1", 3);
    MarcarModificado(true);
    EXPECT_FALSE(principal_->GuardarEstudioActual());  // the name is not given
    EXPECT_TRUE(EstudioModificado());
    // The name is given without an extension and the file is written as nuevo.kcx.
    nombres_ << QString::fromStdString(dir_ + "/estudios/nuevo");
    EXPECT_TRUE(principal_->GuardarEstudioActual());
    // Both attempts asked for a name to save, including the first one, which was cancelled and
    // left the study modified.
    EXPECT_TRUE(pedidos_ == (std::vector<bool>{true, true}));
    EXPECT_EQ(EstudioActual().NombreFichero, dir_ + "/estudios/nuevo.kcx");
    EXPECT_TRUE(fs::exists(dir_ + "/estudios/nuevo.kcx"));
}

TEST_F(Estudios, TheAutosaveTimerWritesAndRenamesTheCompanion) {
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    EXPECT_FALSE(principal_->AutoguardadoActivo());
    EstudioActual().Opciones.GuardarAuto = true;
    EstudioActual().Opciones.GuardarMin = 2;
    // The timer is started by this call after the options are set; opening the study with autosave
    // off had left it stopped.
    principal_->ActivarAutoguardado();
    EXPECT_TRUE(principal_->AutoguardadoActivo());
    Modificar();
    // With GuardarMin at 2 the first tick just counts and the second one writes. The handler is
    // called directly, so the test does not wait for real minutes.
    principal_->TimerAutoguardadoTimer();
    EXPECT_FALSE(fs::exists(Cps()));
    principal_->TimerAutoguardadoTimer();
    ASSERT_TRUE(fs::exists(Cps()));
    // The autosave is written under a temporary name and then renamed, so nothing may be left
    // under that name.
    EXPECT_FALSE(fs::exists(dir_ + "/estudios/~tmp"));
    // An autosave is not a save: the study stays modified, the companion holds the new value 2 and
    // the study's own file keeps the old bytes.
    EXPECT_TRUE(EstudioModificado());
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, Cps(), true, false));
    EXPECT_EQ(leido.LeerValor(0, 0), "2");
    EXPECT_NE(Leer(fichero_), Leer(Cps()));
}

TEST_F(Estudios, ANewerAutosaveIsOfferedWhenTheStudyIsOpenedAgain) {
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    Modificar();
    ASSERT_TRUE(Autoguardar(EstudioActual()));
    // Both files are written within moments of each other, so their times could be equal. The
    // companion is moved five seconds ahead to make it clearly newer.
    fs::last_write_time(Cps(), fs::last_write_time(fichero_) + std::chrono::seconds(5));
    // The order matters: the open study is asked about first, and the recovery question comes once
    // the file is opened again.
    shell_.AgregarRespuesta(kRespuestaNo);   // do not save the changes
    shell_.AgregarRespuesta(kRespuestaSi);   // recover the autosave
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    ASSERT_EQ(shell_.Avisos().size(), 2u);
    EXPECT_EQ(shell_.Avisos()[1].texto, kTextoRecuperar);
    EXPECT_EQ(LeerValor(0, 0), "2");
    // The recovered value is not yet in the study's own file, so the study has to count as
    // modified.
    EXPECT_TRUE(EstudioModificado());
}

TEST_F(Estudios, AStudyThatCannotBeReadLeavesTheCurrentOne) {
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    const QString titulo = principal_->windowTitle();
    const std::string malo = dir_ + "/estudios/malo.kcx";
    // Six readable bytes followed by three of 0xFF: reading stops at offset 6, the number the
    // message must show.
    ASSERT_TRUE(files::WriteFileAtomically(malo, std::string("KCX4.0") + std::string(3, '\xff')));
    EXPECT_FALSE(principal_->AbrirEstudioFichero(QString::fromStdString(malo)));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "No se puede cargar el estudio " + malo + "\rLa lectura se detuvo en el byte 6");
    // The failed load must leave everything of the open study in place: records, file name,
    // caption and the head of the recent files.
    EXPECT_EQ(NumRegistros(), 3);
    EXPECT_EQ(EstudioActual().NombreFichero, fichero_);
    EXPECT_EQ(principal_->windowTitle(), titulo);
    EXPECT_EQ(LeerFicherosRecientes().front(), fichero_);
}

TEST_F(Estudios, SavingIntoAReadOnlyFolderKeepsTheStudyAndTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    const std::string antes = Leer(fichero_);
    Modificar();
    // Without write permission on the folder no new file can be created in it. The result is kept
    // in a variable and the permission restored before the checks, so a failing ASSERT cannot
    // leave the folder locked.
    fs::permissions(dir_ + "/estudios", fs::perms::owner_read | fs::perms::owner_exec);
    const bool guardado = principal_->GuardarEstudioActual();
    fs::permissions(dir_ + "/estudios", fs::perms::owner_all);
    EXPECT_FALSE(guardado);
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Guardar");
    EXPECT_EQ(Leer(fichero_), antes);
    EXPECT_TRUE(EstudioModificado());
    EXPECT_EQ(LeerValor(0, 0), "2");
}

TEST_F(Estudios, ShutDownCancelledKeepsTheProgramOpen) {
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    principal_->show();
    Modificar();
    // Cancel has to stop the close event itself, so close() returns false and the window stays on
    // screen with the change unsaved.
    shell_.AgregarRespuesta(kRespuestaCancelar);
    EXPECT_FALSE(principal_->close());
    EXPECT_TRUE(principal_->isVisible());
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].texto, "El estudio ha sido modificado\n¿ Desea guardarlo ?");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Quorva Celvane V6");
    EXPECT_TRUE(EstudioModificado());
}

// One answer to the question on closing and whether the change must then be in the file; nombre
// becomes the suffix of the test's name.
struct CasoSalida {
    const char* nombre;
    int respuesta;
    bool guardado;
};

class Salida : public Estudios, public ::testing::WithParamInterface<CasoSalida> {};

TEST_P(Salida, TheAnswerDecidesWhetherTheStudyIsSaved) {
    const CasoSalida& c = GetParam();
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    principal_->show();
    Modificar();
    // The companion is created on purpose, so that its absence after closing shows that it was
    // removed whichever answer was given.
    ASSERT_TRUE(Autoguardar(EstudioActual()));
    shell_.AgregarRespuesta(c.respuesta);
    EXPECT_TRUE(principal_->close());
    EXPECT_EQ(shell_.RespuestasPendientes(), 0u);
    EXPECT_FALSE(fs::exists(Cps()));
    EXPECT_TRUE(EstudiosLiberados());
    // Read from disk into a separate study, since closing has released the open ones: 2 if the
    // answer was yes, 1 if it was no.
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, fichero_, true, false));
    EXPECT_EQ(leido.LeerValor(0, 0), c.guardado ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(Respuestas, Salida,
                         ::testing::Values(CasoSalida{"Si", kRespuestaSi, true}, CasoSalida{"No", kRespuestaNo, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Estudios, TheCommandLineStudyIsOpenedByTheStartTimer) {
    // The switch comes before the file name and must still hold after the study is loaded, where
    // it shows as AplicarBloqueos equal to 1.
    principal_->FijarArgumentos({QStringLiteral("-RT-"), QString::fromStdString(fichero_)});
    principal_->TimerInicioTimer();
    EXPECT_EQ(EstudioActual().NombreFichero, fichero_);
    EXPECT_EQ(EstudioActual().Opciones.AplicarBloqueos, 1);
    EXPECT_EQ(NumRegistros(), 3);
}

TEST_F(Estudios, GrabWithTheDemoStudyIsKeptAsATestArtefact) {
    // A copy, so that its companions stay out of the source tree.
    const std::string demo = dir_ + "/demo.kcx";
    fs::copy_file(RutaDatosFuente() + "/demo.kcx", demo);
    principal_->FijarArgumentos({QString::fromStdString(demo)});
    principal_->resize(1024, 700);
    principal_->show();
    principal_->TimerInicioTimer();
    ASSERT_EQ(EstudioActual().NombreFichero, demo);
    EXPECT_EQ(NumRegistros(), 2000);
    EXPECT_EQ(NumVariables(), 9);
    EXPECT_EQ(VariablePonderacion(), IndiceVariable("PESO"));
    EXPECT_EQ(VariablePorIndice(IndiceVariable("MARCAS"))->Objeto->TipoDato(), 2);
    EXPECT_TRUE(shell_.Avisos().empty());
    principal_->AreaDocumentos()->tileSubWindows();
    // Lets the pending layout and paint events run after tiling, so the picture shows the windows
    // in their final places.
    QApplication::processEvents();
    // Kept next to the test program, not in the test's own folder.
    const QString ruta = QCoreApplication::applicationDirPath() + "/DemoStudy.png";
    ASSERT_TRUE(principal_->grab().save(ruta));
    EXPECT_GT(QFileInfo(ruta).size(), 0);
}

}  // namespace

namespace {

// The main window binds the shared compiler, so conditions compile on the opened study.
TEST_F(Estudios, ConditionsCompileOnTheOpenedStudy) {
    principal_->AbrirEstudioFichero(QString::fromStdString(fichero_));
    ASSERT_EQ(EstudioActual().NombreFichero, fichero_);
    EXPECT_TRUE(EstudioActual().Seleccionar("SEXO=1", "hombres"));
    EXPECT_EQ(EstudioActual().NumRegistrosSeleccionados(), 3);
    // A condition that no record meets is still valid: Seleccionar returns true and the selection
    // is empty. All three records hold 1, so SEXO=1 gives 3 and SEXO=2 gives 0.
    EXPECT_TRUE(EstudioActual().Seleccionar("SEXO=2", "mujeres"));
    EXPECT_EQ(EstudioActual().NumRegistrosSeleccionados(), 0);
}

}  // namespace
