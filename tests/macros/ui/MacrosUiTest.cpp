// The macro and history commands of the main window and their windows.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "../DialogoFalso.h"
#include "macros/EjecutarMacro.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/ui/ComandosMacros.h"
#include "macros/ui/FREditMacro.h"
#include "macros/ui/FREditorASCII.h"
#include "macros/ui/FRHistorico.h"
#include "macros/ui/FRMacrosDir.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/FicheroEstudio.h"

namespace {

namespace fs = std::filesystem;

// Drives the commands through their menu rows, with a history stored under dir_, a recording shell
// that answers the questions, and a fake dialog whose steps create variables. The names in the
// study therefore tell which steps ran and in what order. Recording, the file selector and Notas()
// live outside the fixture, so SetUp and TearDown reset them.
class MacrosUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        PrepararConfiguracion(1);
        Notas() = {};
        historico_ = std::make_unique<THistorico>(CarpetaTemporal(), dir_ + "/almacen");
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
        principal_ = std::make_unique<TFormPrinc>();
        // Drops anything said while the window was being built, so that tests can count the
        // messages and read the first one by its index.
        shell_.Limpiar();
    }
    // The selector and the recording are not owned by the window and would carry over to the next
    // test. The window goes first, then the installed history, and last the history object that
    // the other two refer to.
    void TearDown() override {
        FijarSelectorMacro({});
        TMacro::DetenerGrabacion();
        principal_.reset();
        instalado_.reset();
        historico_.reset();
        ShellUiTest::TearDown();
    }
    // A missing row is recorded as a failure, yet null is still returned; callers use the pointer
    // without testing it, so the name has to exist.
    QAction* Accion(const char* nombre) const {
        auto* a = principal_->findChild<QAction*>(QString::fromUtf8(nombre));
        EXPECT_NE(a, nullptr) << nombre;
        return a;
    }
    // Opens the menu of the row (its enabled and ticked states follow) and answers the row.
    QAction* Mostrada(const char* nombre) const {
        QAction* a = Accion(nombre);
        // The rows refresh their state on this signal, so reading one without it could give the
        // state of an earlier moment. The row's parent must be a QMenu.
        emit qobject_cast<QMenu*>(a->parent())->aboutToShow();
        return a;
    }
    std::string Escribir(const std::string& nombre, const std::string& texto) const {
        const std::string ruta = dir_ + "/" + nombre;
        EXPECT_TRUE(files::WriteFileAtomically(ruta, texto));
        return ruta;
    }
    static std::string Leer(const std::string& ruta) {
        std::string bytes;
        files::ReadWholeFile(ruta, bytes);
        return bytes;
    }
    // The first line must match the heading registered in crear_, which is how the text finds its
    // dialog; the second line is the name of the variable to create.
    static std::string Paso(const std::string& variable) { return "Crear variable\n" + variable + "\n"; }
    std::vector<std::string> Variables() const {
        std::vector<std::string> nombres;
        for (int i = 0; i < NumVariables(); ++i) nombres.push_back(VariablePorIndice(i)->Objeto->Nombre());
        return nombres;
    }
    QStringList Ventanas() const {
        QStringList t;
        // Creation order keeps the list stable whichever window is active. The first three windows
        // are cut off, which leaves those a test has opened itself.
        for (QMdiSubWindow* v : principal_->AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
            t << v->windowTitle();
        return t.mid(3);
    }

    RecordingShell shell_;
    // Built from shell_, so it has to stay declared after it. As members, both exist before SetUp
    // runs and outlive the window destroyed in TearDown.
    ScopedShell scopedShell_{shell_};
    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
    std::unique_ptr<TFormPrinc> principal_;
    // Registers the fake dialog for the life of the fixture. The tests depend on these values:
    // "crevar" names the recorded blocks and 200 is the code given to history entries.
    RegistroDialogoMacro crear_{{.cabecera = "Crear variable", .palabra = "crevar", .codigo = 200, .crear = FabricaFalsa()}};
};

TEST_F(MacrosUi, TheRowsStandInTheFileAndWindowMenusAndOpenTheEditors) {
    QMenu* macros = qobject_cast<QMenu*>(Accion("omGrabarMacro")->parent());
    ASSERT_NE(macros, nullptr);
    EXPECT_EQ(macros->title(), "&Macros");
    QStringList filas;
    // Separators are left out, so the check fixes the order of the rows but not their grouping.
    for (QAction* a : macros->actions())
        if (!a->isSeparator()) filas << a->objectName();
    EXPECT_EQ(filas, (QStringList{"omGrabarMacro", "omPausarGrabacion", "omDetenerGrabacion", "omEjecutarMacro",
                                  "omMacrosDirectorio", "omEditMacro", "omEditorASCII"}));
    EXPECT_EQ(Accion("omHistorico")->parent(), principal_->MenuVentanas());

    Accion("omEditMacro")->trigger();
    Accion("omEditorASCII")->trigger();
    EXPECT_EQ(Ventanas(), (QStringList{"Librería de sintaxis - [1]", "Editor ASCII - [2]"}));
}

TEST_F(MacrosUi, RecordingStartsPausesAndStopsWithItsStateShown) {
    const std::string mac = dir_ + "/dia.mac";
    // The argument tells whether a file is wanted for saving. Recording must ask for saving; if it
    // asked to open, it would get an empty name.
    FijarSelectorMacro([&](bool guardar) { return guardar ? QString::fromStdString(mac) : QString(); });
    QLabel* estado = EstadoGrabacion(*principal_);
    EXPECT_FALSE(Mostrada("omPausarGrabacion")->isEnabled());
    EXPECT_FALSE(Mostrada("omDetenerGrabacion")->isEnabled());
    EXPECT_TRUE(estado->isHidden());

    Accion("omGrabarMacro")->trigger();
    EXPECT_TRUE(GrabandoMacro());
    EXPECT_FALSE(estado->isHidden());
    EXPECT_EQ(estado->text(), "Grabando macro: dia.mac");
    EXPECT_TRUE(Mostrada("omPausarGrabacion")->isEnabled());
    GrabarPasoDialogo(Paso("A"), "crevar");

    Accion("omPausarGrabacion")->trigger();
    EXPECT_FALSE(GrabandoMacro());
    EXPECT_EQ(estado->text(), "Grabación en pausa: dia.mac");
    EXPECT_TRUE(Mostrada("omPausarGrabacion")->isChecked());
    // This step arrives during the pause and must be lost, not held back for later; B is missing
    // from the file read below.
    GrabarPasoDialogo(Paso("B"), "crevar");
    Accion("omPausarGrabacion")->trigger();
    EXPECT_FALSE(Mostrada("omPausarGrabacion")->isChecked());
    GrabarPasoDialogo(Paso("C"), "crevar");

    Accion("omDetenerGrabacion")->trigger();
    EXPECT_FALSE(TMacro::Grabando());
    EXPECT_TRUE(estado->isHidden());
    // Both steps carry the word "crevar", and the second block becomes "crevar1" so that names do
    // not repeat within the file. An empty line goes before each block.
    EXPECT_EQ(Leer(mac), "\n<MACRO crevar>\nCrear variable\nA\n</MACRO>\n\n<MACRO crevar1>\nCrear variable\nC\n</MACRO>\n");

    // The folder "falta" does not exist, so the file cannot be created and recording must not
    // begin. The count of one message also shows that the recording above raised none.
    const std::string malo = dir_ + "/falta/x.mac";
    FijarSelectorMacro([&](bool) { return QString::fromStdString(malo); });
    Accion("omGrabarMacro")->trigger();
    EXPECT_FALSE(TMacro::Grabando());
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].texto, "No se puede crear el archivo " + malo);
}

TEST_F(MacrosUi, RunningAMacroFileRefreshesTheStudyAndQuitsWhenItSaysSo) {
    principal_->show();
    const std::string mac = Escribir("a.mac", "<MACRO a>\n" + Paso("A") + "</MACRO>\n");
    FijarSelectorMacro([&](bool) { return QString::fromStdString(mac); });
    Accion("omEjecutarMacro")->trigger();
    EXPECT_EQ(Variables(), std::vector<std::string>{"A"});
    // A close requested by the macro may only take effect in the event loop, so events are
    // processed before the window is judged to have stayed open.
    QApplication::processEvents();
    EXPECT_TRUE(principal_->isVisible());

    const std::string salir = Escribir("s.mac", "<MACRO b>\n" + Paso("B") + "</MACRO>\nSALIR\n");
    FijarSelectorMacro([&](bool) { return QString::fromStdString(salir); });
    Accion("omEjecutarMacro")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(principal_->isVisible());
}

TEST_F(MacrosUi, TheCommandLineMacroRunsOverTheCommandLineStudy) {
    CrearVariable("P1", 1);
    AnadirRegistro(true);
    const std::string estudio = dir_ + "/ola.kcx";
    ASSERT_TRUE(GuardarEstudio(EstudioActual(), estudio, true));
    // Empties the study in memory, so P1 can only come back from the file named on the command
    // line.
    principal_->omNuevoClick();
    ASSERT_EQ(NumVariables(), 0);
    const std::string mac = Escribir("c.mac", "<MACRO a>\n" + Paso("NUEVA") + "</MACRO>\nSALIR\n");
    principal_->show();
    // The macro path is joined to "-mac" in a single argument, while the study is an argument of
    // its own.
    principal_->FijarArgumentos({QStringLiteral("-mac") + QString::fromStdString(mac), QString::fromStdString(estudio)});
    // Calls the start-up step directly and does not wait for its timer. The study has to be opened
    // before the macro runs: P1 comes from the file and NUEVA is added after it.
    principal_->TimerInicioTimer();
    EXPECT_EQ(EstudioActual().NombreFichero, estudio);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"P1", "NUEVA"}));
    EXPECT_EQ(Notas().ejecutandoMacros, std::vector<bool>{true});
    // The study was entered in the history, the macro's step was not.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, kCodigoEstudioAbierto);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "ola.kcx");
    // SALIR closes the window inside the loop below, where nobody could answer a question; any
    // that is asked gets No.
    shell_.FijarRespuestaPorDefecto(kRespuestaNo);
    // The program's loop ends with the macro's status. Run in a loop of its
    // own, the exit leaves no pending quit that would end later dialogs' loops.
    QTimer guarda;
    // If the macro's exit never arrived, exec() would hang the whole test run. After ten seconds
    // the guard ends it with 99, which fails the comparison with 0.
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guarda.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(principal_->isVisible());
}

TEST_F(MacrosUi, TheHistoryWindowListsRunsAndDeletesEntries) {
    ASSERT_TRUE(AgregarAccionDialogo(200, "Crear variable", Paso("A")));
    ASSERT_TRUE(AgregarAccionDialogo(200, "Crear variable", Paso("B")));
    Accion("omHistorico")->trigger();
    TFormHistorico* v = VentanaHistorico(*principal_);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(Mostrada("omHistorico")->isChecked());
    QTreeWidget* lista = v->listaAcciones();
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    // Entries with the same title are told apart by a number: the first keeps the plain title and
    // the second gets "[1]".
    EXPECT_EQ(lista->topLevelItem(1)->text(0), "Crear variable[1]");
    EXPECT_FALSE(v->btnEjecutar()->isEnabled());

    // An entry added while the window is shown appears at once.
    ASSERT_TRUE(AgregarAccionDialogo(200, "Crear variable", Paso("C")));
    EXPECT_EQ(lista->topLevelItemCount(), 3);

    // The rows are selected last one first, but the run follows the list: A and then C, with the
    // unselected B left out.
    lista->topLevelItem(2)->setSelected(true);
    lista->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(v->btnEjecutar()->isEnabled());
    // Opening is not offered while two entries are selected, although running them is.
    EXPECT_FALSE(v->btnAbrir()->isEnabled());
    v->btnEjecutar()->click();
    EXPECT_EQ(Variables(), (std::vector<std::string>{"A", "C"}));
    // Steps run from the history are not entered in it again, otherwise there would be five rows.
    EXPECT_EQ(lista->topLevelItemCount(), 3);

    // The selection survives the run, so this deletes rows 0 and 2. The entry that remains keeps
    // the "[1]" it was given and is not renumbered.
    v->btnEliminar()->click();
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), "Crear variable[1]");

    v->checkActivo()->click();
    EXPECT_FALSE(historico_->Activo());
    v->spinMaximo()->setValue(7);
    EXPECT_EQ(historico_->Maximo(), 7);
    // The same row shows and hides the window, and its tick follows.
    Accion("omHistorico")->trigger();
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(Mostrada("omHistorico")->isChecked());
}

TEST_F(MacrosUi, ClosingAsksToSaveAModifiedHistory) {
    ASSERT_TRUE(AgregarAccionDialogo(200, "Crear variable", Paso("A")));
    principal_->show();
    // The answer is queued beforehand because close() asks its question before it returns.
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(principal_->close());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos()[0].texto, "¿ Desea guardarlo ?");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Histórico de acciones");
    EXPECT_FALSE(historico_->Modificado());
    // Saving writes the list of actions into the store folder, and the entry's own text file must
    // exist as well, since the list alone could not replay it.
    EXPECT_TRUE(fs::exists(dir_ + "/almacen/" + kNombreListaHistorico));
    EXPECT_TRUE(fs::exists(historico_->Acciones()[0].fichero));
}

TEST_F(MacrosUi, AStudyEntryOpensItsStudyAgain) {
    CrearVariable("P1", 1);
    const std::string estudio = dir_ + "/ola.kcx";
    ASSERT_TRUE(GuardarEstudio(EstudioActual(), estudio, true));
    // Opening the file is what enters the study in the history; saving it just before leaves no
    // entry, as the count of one shows.
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(estudio)));
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    principal_->omNuevoClick();
    EXPECT_EQ(NumVariables(), 0);
    Accion("omHistorico")->trigger();
    TFormHistorico* v = VentanaHistorico(*principal_);
    v->listaAcciones()->topLevelItem(0)->setSelected(true);
    v->btnEjecutar()->click();
    EXPECT_EQ(EstudioActual().NombreFichero, estudio);
    EXPECT_EQ(Variables(), std::vector<std::string>{"P1"});
    // Opening a study from its history entry does not add a second entry for the same file.
    EXPECT_EQ(historico_->Acciones().size(), 1u);
}

TEST_F(MacrosUi, AFoldersMacroFilesRunInTheirOrder) {
    fs::create_directories(dir_ + "/dir");
    Escribir("dir/b.mac", "<MACRO b>\n" + Paso("B") + "</MACRO>\n");
    Escribir("dir/a.txt", Paso("A"));
    // A .eje file holds the names of macro files to run; the bare name is resolved within the
    // folder.
    Escribir("dir/c.eje", "b2.mac\n");
    Escribir("dir/b2.mac", Paso("C"));
    // This extension is not among those listed, so D must appear neither in the list nor among the
    // variables.
    Escribir("dir/d.dat", Paso("D"));
    TFormMacrosDirectorio d(nullptr, [&](const QString&) { return QString::fromStdString(dir_ + "/dir"); });
    EXPECT_EQ(d.windowTitle(), "Ficheros de macros de un directorio");
    EXPECT_FALSE(d.btnEjecutar()->isEnabled());
    d.btnCarpetaClick();
    QStringList nombres;
    for (int i = 0; i < d.listaFicheros()->count(); ++i) nombres << d.listaFicheros()->item(i)->text();
    EXPECT_EQ(nombres, (QStringList{"a.txt", "b.mac", "b2.mac", "c.eje"}));
    // b2.mac is unticked, so C can only come from c.eje, which names it. That also explains the
    // order A, B, C and the count of three: a.txt, b.mac and c.eje, without the file reached
    // through the last one.
    d.listaFicheros()->item(2)->setCheckState(Qt::Unchecked);
    d.btnEjecutarClick();
    EXPECT_EQ(d.Ejecutados(), 3);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(MacrosUi, TheLibraryEditorListsBlocksSavesAndRunsItsText) {
    // Line endings are mixed on purpose: the block titles must be found with either kind, and the
    // saved text is compared further down.
    const std::string mac = Escribir("lib.mac", "<MACRO uno>\r\n" + Paso("A") + "</MACRO>\r\n<MACRO dos>\n" + Paso("B") +
                                                    "</MACRO>\n");
    TFormEditMacro* editor = omEditMacroClick(*principal_);
    ASSERT_TRUE(editor->AbrirFichero(QString::fromStdString(mac)));
    QStringList bloques;
    for (int i = 0; i < editor->listaBloques()->count(); ++i) bloques << editor->listaBloques()->item(i)->text();
    EXPECT_EQ(bloques, (QStringList{"uno", "dos"}));
    editor->listaBloques()->setCurrentRow(1);
    editor->listaBloquesClick();
    EXPECT_EQ(editor->Memo()->textCursor().blockNumber(), 4);

    editor->Memo()->appendPlainText(QStringLiteral("<MACRO tres>\nCrear variable\nC\n</MACRO>"));
    // The list follows the text as it is edited, with no save or reload in between.
    EXPECT_EQ(editor->listaBloques()->count(), 3);
    EXPECT_TRUE(editor->btnEjecutarClick());
    EXPECT_EQ(Variables(), (std::vector<std::string>{"A", "B", "C"}));
    // Running has written the edited text back to the file. The 11 characters of the title line
    // are now followed by a single line feed, and four more letters make the 16 compared; a
    // remaining carriage return would shift them.
    EXPECT_EQ(Leer(mac).substr(0, 16), "<MACRO uno>\nCrea");

    editor->SeleccionarTodo();
    EXPECT_TRUE(editor->Memo()->textCursor().hasSelection());
    const QString pdf = QString::fromStdString(dir_ + "/lib.pdf");
    {
        // The writer has its own scope because the PDF is completed when it is destroyed; the size
        // is only read after that.
        QPdfWriter escritor(pdf);
        editor->Imprimir(&escritor);
    }
    EXPECT_GT(fs::file_size(pdf.toStdString()), 0u);

    EXPECT_FALSE(editor->GuardarFichero(QString::fromStdString(dir_ + "/falta/x.mac")));
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Librería de sintaxis");
}

TEST_F(MacrosUi, TheTextEditorOpensAnyTextAndSavesItInUtf8) {
    // The byte D1 is Ñ in Latin-1 and, followed by a plain O, is not valid UTF-8, so the editor
    // has to recognise an older encoding. The escape ends at the O, which is not a hexadecimal
    // digit.
    const std::string viejo = Escribir("viejo.txt", "A\xd1O\r\nfin");
    TFormEditorASCII* editor = omEditorASCIIClick(*principal_);
    editor->FijarSelector([&](bool guardar, const QString&) {
        return QString::fromStdString(guardar ? dir_ + "/nuevo.txt" : viejo);
    });
    ASSERT_TRUE(editor->btnAbrirClick());
    // Carriage returns are gone and a line feed has been added after "fin", which had none in the
    // file.
    EXPECT_EQ(editor->Memo()->toPlainText(), QStringLiteral("AÑO\nfin\n"));
    ASSERT_TRUE(editor->btnGuardarComoClick());
    // The Ñ is now stored as the two bytes of UTF-8, and the file opened at first is not the one
    // written.
    EXPECT_EQ(Leer(dir_ + "/nuevo.txt"), "AÑO\nfin\n");
    EXPECT_FALSE(editor->AbrirFichero(QString::fromStdString(dir_ + "/no-hay.txt")));
    EXPECT_EQ(shell_.Avisos().back().texto, "No se puede abrir el archivo " + dir_ + "/no-hay.txt");
}

}  // namespace
