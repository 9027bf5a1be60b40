// The library dialogs and the load and save commands, driven through their controls.
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "VariablesUiSupport.h"
#include "model/LibreriaVariables.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"
#include "variables/LibVar.h"
#include "variables/ui/FRInfEst.h"
#include "variables/ui/FRLibVar.h"
#include "variables/ui/FRLlibVars1.h"
#include "variables/ui/FRNuevaVar.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/FRSelUnaVar.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary directory of its own for library files, on top of the shared dialog
// fixture.
class LibreriaUi : public VariablesUi {
protected:
    void SetUp() override {
        VariablesUi::SetUp();
        // mkdtemp replaces the six X's in place, so it needs a writable string whose final content
        // is the directory's real name.
        std::string plantilla = (fs::temp_directory_path() / "libreria-ui-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
    }
    void TearDown() override {
        // The file selector is static and outlives the dialogs. The tests' lambdas capture a local
        // path by reference, so the selector is cleared before it could be called with that path
        // gone.
        TFormPropsVar::FijarSelectorFichero({});
        fs::remove_all(dir_);
        VariablesUi::TearDown();
    }
    // Writes a library of three entries and returns its path. NIVEL and HIJOS are type 1 with the
    // codes 1 and 2; COMENTARIO, picked out by its initial C, is type 5 and has no codes.
    std::string Antigua() {
        TLibVar lib;
        for (const char* nombre : {"NIVEL", "HIJOS", "COMENTARIO"}) {
            TEntradaLibVar e;
            e.Nombre = nombre;
            e.Tipo = nombre[0] == 'C' ? 5 : 1;
            e.Etiqueta = std::string("Texto ") + nombre;
            if (e.Tipo == 1) e.Codigos = {TLibVar::LineaCodigo("1", "Uno"), TLibVar::LineaCodigo("2", "Dos")};
            lib.Entradas().push_back(e);
        }
        const std::string ruta = dir_ + "/antigua.qtl";
        // EXPECT is used because the ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_TRUE(lib.Guardar(ruta));
        return ruta;
    }
    std::string dir_;
};

TEST_F(LibreriaUi, TheLibraryDialogListsTheEntriesAndTheirCodes) {
    const std::string ruta = Antigua();
    TLibVar lib;
    ASSERT_TRUE(lib.Cargar(ruta));
    TformLibVar d(nullptr, ruta, lib);
    EXPECT_TRUE(d.windowTitle().endsWith(QString::fromStdString(ruta)));
    ASSERT_EQ(d.listboxVar()->count(), 3);
    EXPECT_EQ(d.listboxVar()->item(0)->text().toStdString(), "NIVEL\tCategoría/Nominal\tTexto NIVEL");
    // Accepting with nothing selected gives a message and leaves the dialog unaccepted.
    d.btnAceptarClick();
    EXPECT_TRUE(Dijo("Debe seleccionar al menos una variable"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.listboxVar()->item(1)->setSelected(true);
    // The list opens with the variable's name, so two codes make three rows. A code row has the
    // text first, then a tab and the value.
    ASSERT_EQ(d.listboxCod()->count(), 3);
    EXPECT_EQ(d.listboxCod()->item(0)->text().toStdString(), "HIJOS");
    EXPECT_EQ(d.listboxCod()->item(2)->text().toStdString(), "Dos\t2");
    // The answer is queued before the click because the deletion asks for confirmation while
    // btnBorrarClick is still running.
    shell_.AgregarRespuesta(kRespuestaSi);
    d.btnBorrarClick();
    EXPECT_EQ(d.listboxVar()->count(), 2);
    EXPECT_EQ(d.listboxCod()->count(), 0);
    // Reading the file into a fresh library shows that the deletion reached the disk and not just
    // the list on screen.
    TLibVar leida;
    ASSERT_TRUE(leida.Cargar(ruta));
    EXPECT_EQ(leida.Count(), 2) << "the file lost the entry";
}

TEST_F(LibreriaUi, CargarVariableCreatesTheChosenEntries) {
    const std::string ruta = Antigua();
    E().CrearVariable("A", 1);
    // The flag tells saving from loading. Only a load gets the path; a save would get an empty
    // one.
    TFormPropsVar::FijarSelectorFichero([&](bool guardar) { return guardar ? QString() : QString::fromStdString(ruta); });
    TFormPropsVar d(nullptr, 0, 0, {0});
    ASSERT_TRUE(d.Abrir());
    d.FormShow();
    // This must be set up before the click, which does not return until the modal dialog has been
    // closed by the callback.
    AlAbrirModal([](QWidget* w) {
        auto* lib = qobject_cast<TformLibVar*>(w);
        ASSERT_NE(lib, nullptr);
        lib->listboxVar()->item(0)->setSelected(true);
        lib->listboxVar()->item(2)->setSelected(true);
        lib->btnAceptarClick();
    });
    d.findChild<QPushButton*>(QStringLiteral("btnCarVar"))->click();
    // One variable was there and two entries were chosen, 0 and 2, so HIJOS is left out. The new
    // ones follow in library order, and the dialog moves to the last of them, index 2.
    ASSERT_EQ(E().NumVariables(), 3);
    EXPECT_EQ(E().Variable(1)->Nombre(), "NIVEL");
    EXPECT_EQ(E().Variable(1)->NumCodigos(), 2);
    EXPECT_EQ(E().Variable(2)->Nombre(), "COMENTARIO");
    EXPECT_EQ(d.Modelo().Indice(), 2);
}

TEST_F(LibreriaUi, GuardarVariableWritesAStudyLibraryThatTheStudyDialogCopiesBack) {
    CargarDemo();
    // The path has no extension; the file is looked for below with .qtl added by the save.
    const std::string ruta = dir_ + "/propias";
    TFormPropsVar::FijarSelectorFichero([&](bool guardar) { return guardar ? QString::fromStdString(ruta) : QString(); });
    TFormPropsVar d(nullptr, 0, 0, {0, 1, 2});
    ASSERT_TRUE(d.Abrir());
    d.FormShow();
    d.btnSalVarClick();
    // Saving from the dialog writes a study file, unlike the entry library that Antigua produces.
    ASSERT_EQ(ClaseFichero(ruta + ".qtl"), ClaseFicheroVariables::Estudio);

    TEstudi libreria;
    ASSERT_TRUE(CargarEstudio(libreria, ruta + ".qtl", true, false));
    // The copy is expected in E(), so that study is made the active one before the dialog is
    // built.
    ActivarEstudio(&E());
    ASSERT_EQ(libreria.NumVariables(), 3);
    const int antes = E().NumVariables();
    TFormLlibVars1 copia(nullptr, libreria);
    EXPECT_EQ(copia.listboxVar()->count(), 3);
    // Accepting with no selection must leave the study's variables as they are.
    copia.btnAceptarClick();
    EXPECT_EQ(E().NumVariables(), antes) << "nothing chosen does nothing";
    copia.listboxVar()->item(2)->setSelected(true);
    EXPECT_EQ(copia.listboxCod()->item(0)->text().toStdString(), "REGION");
    copia.btnAceptarClick();
    EXPECT_EQ(copia.result(), QDialog::Accepted);
    ASSERT_EQ(E().NumVariables(), antes + 1);
    // The study already has a REGION, so the copy is added at the end under the name REGION_1,
    // with its five codes.
    EXPECT_EQ(E().Variable(antes)->Nombre(), "REGION_1");
    EXPECT_EQ(E().Variable(antes)->NumCodigos(), 5);
}

TEST_F(LibreriaUi, TheMainWindowsLibraryRowLoadsAFile) {
    const std::string ruta = Antigua();
    TFormPrinc principal;
    // The same path is returned for loading and saving, since this test only loads.
    TFormPropsVar::FijarSelectorFichero([&](bool) { return QString::fromStdString(ruta); });
    AlAbrirModal([](QWidget* w) {
        auto* lib = qobject_cast<TformLibVar*>(w);
        ASSERT_NE(lib, nullptr);
        lib->listboxVar()->item(0)->setSelected(true);
        lib->btnAceptarClick();
    });
    principal.Menu(QStringLiteral("&Variables"))->findChild<QAction*>(QStringLiteral("omAgregarLibreria"))->trigger();
    ASSERT_EQ(E().NumVariables(), 1);
    // Row 1 showing the new name means the main window refreshed its variables window after the
    // load.
    EXPECT_EQ(VentanaVariablesDe(principal)->TextoCelda(1, 1), "NIVEL");
}

TEST_F(LibreriaUi, FindAndGoToMakeTheVariablesRowCurrent) {
    for (int i = 0; i < 30; ++i) E().CrearVariable("V" + std::to_string(i), 1);
    // Added after V0 to V29, so its index is 30 and its grid row 31.
    E().CrearVariable("AÑO", 1);
    TFormPrinc principal;
    principal.RefrescarEstudio();
    QMenu* menu = principal.Menu(QStringLiteral("&Variables"));
    // Looks the window up at each call, so it gives the row as it is after the latest command.
    auto fila = [&principal] { return VentanaVariablesDe(principal)->GridLisVar()->currentRow(); };
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        // The lower-case text must find AÑO, which takes a comparison that ignores case for ñ as
        // well.
        d->setTextValue(QStringLiteral("año"));
        d->accept();
    });
    menu->findChild<QAction*>(QStringLiteral("omBuscar"))->trigger();
    EXPECT_EQ(fila(), 31);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormSelUnaVar*>(w);
        ASSERT_NE(d, nullptr);
        d->VarSel()->setText(QStringLiteral("V12"));
        d->btnAceptarClick();
    });
    menu->findChild<QAction*>(QStringLiteral("omSituarVariable"))->trigger();
    // V12 has index 12, one less than its row because of the header.
    EXPECT_EQ(fila(), 13);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->setTextValue(QStringLiteral("NADA"));
        d->accept();
    });
    menu->findChild<QAction*>(QStringLiteral("omBuscar"))->trigger();
    // A failed search reports the name and keeps the current row at 13.
    EXPECT_EQ(fila(), 13);
    EXPECT_TRUE(Dijo("No se encuentra la variable NADA"));
}

}  // namespace
