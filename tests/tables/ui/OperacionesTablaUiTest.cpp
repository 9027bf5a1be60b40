// The general tabulation window's operations: copying through the main
// window's commands, saving to a table library, and the text export of
// "Exportar a Ascii" with its options dialog.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "PruebaTablas.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "platform/Files.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/EstudioActual.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/FRDesTab.h"
#include "tables/ui/FRExpVent.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/Tabulacion.h"

namespace {

// Works a table window, alone or inside a main window, and judges each operation by what it leaves
// behind: clipboard text, library records or files. Modal dialogs are answered by handlers
// registered with AlAbrirModal before the action that opens them, and a handler registers the next
// one when its dialog leads to another. The export mode and the current folder belong to the whole
// process, so the fixture sets both before a test and restores them after it.
const RegistroVentanaPrueba kDesTab("TformDesTab", [](ContextoVentana&) {
    auto d = std::make_unique<TformDesTab>(); d->PonerDescripcion("Tab. Sexo x Edad"); return d; });
const RegistroVentanaPrueba kExpVent("TFormExpVent", [](ContextoVentana&) { return std::make_unique<TFormExpVent>(); });

class OperacionesTabla : public PruebaTablas {
protected:
    void SetUp() override {
        PruebaTablas::SetUp();
        carpeta_ = QDir::currentPath();
        // The window export names its files without a folder, so the test's own folder is made the
        // current one.
        QDir::setCurrent(QString::fromStdString(dir_));
        ModoExportacionVentanas() = 0;
    }
    void TearDown() override {
        ModoExportacionVentanas() = 0;
        // Leaves the test's folder before the base fixture is torn down, so the process is not
        // standing in it by then.
        QDir::setCurrent(carpeta_);
        PruebaTablas::TearDown();
    }
    TTabulacion* TablaConCabecera() {
        TTabulacion* t = Tabla();
        t->Cabecera = "Encuesta";
        return t;
    }
    static std::string Leer(const std::string& fichero) {
        std::string texto;
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void; on a failed read
        // the test goes on with the text as it is.
        EXPECT_TRUE(files::ReadWholeFile(fichero, texto)) << fichero;
        return texto;
    }
    // Gives the first subwindow that holds a general table, or null when there is none, so callers
    // must check it before using its widget.
    static QMdiSubWindow* VentanaTabla(TFormPrinc& principal) {
        for (QMdiSubWindow* w : principal.AreaDocumentos()->subWindowList())
            if (qobject_cast<TformTablaTab*>(w->widget())) return w;
        return nullptr;
    }
    static std::size_t Veces(const std::string& texto, const std::string& parte) {
        std::size_t n = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
        return n;
    }
    QString carpeta_;
};

TEST_F(OperacionesTabla, TheMainWindowsCopyTakesTheSelectedBodyCellsOnly) {
    TFormPrinc principal;
    TTabulacion* t = TablaConCabecera();
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*t));
    QMdiSubWindow* ventana = VentanaTabla(principal);
    ASSERT_NE(ventana, nullptr);
    auto* v = qobject_cast<TformTablaTab*>(ventana->widget());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(EsVentanaTabla(ventana));
    // Columns 2 and 3 are the codes of A, rows 4 and 5 the first two of B. Of the six records, two
    // have A=1, B=1 and none A=2, B=1, which gives "2, 0"; B=2 has one of each, which gives "1,
    // 1".
    v->gridTabla()->SetSeleccion({2, 4, 3, 5});
    CopiarVentana(ventana);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2\t0\r\n1\t1\r\n"));
    SeleccionarTodoVentana(ventana);
    CopiarVentana(ventana);
    const QString todo = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(todo.contains(QStringLiteral("C1"))) << todo.toStdString();
    // Four lines: one for each of the three codes of B and one row more. The labels stay out even
    // when everything is selected.
    EXPECT_EQ(todo.count(QStringLiteral("\r\n")), 4) << todo.toStdString();
}

TEST_F(OperacionesTabla, TheStudysNewGridFontRebuildsTheGrid) {
    TformTablaTab v(TablaConCabecera());
    const int antes = v.Construida().rejilla.Ancho(0);
    TPropietats& o = EstudioActual().Opciones;
    // At least 24 and three times the present size, so the change in column width cannot be lost
    // in rounding.
    o.FontTam = 3 * std::max(o.FontTam, 8);
    AplicarFuenteVentana(&v);
    EXPECT_GT(v.Construida().rejilla.Ancho(0), antes);
}

// One cell is selected, the 2 of A=1 and B=1. Splitting at the line ends gives five pieces: three
// header lines, the row labelled C1 that ends in the value, and the empty piece after the last
// line end.
TEST_F(OperacionesTabla, SpecialCopyPutsTheHeadersBeforeTheSelection) {
    TformTablaTab v(TablaConCabecera());
    v.gridTabla()->SetSeleccion({2, 4, 2, 4});
    v.btnCopEsp()->click();
    const QStringList lineas = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 5) << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(lineas[3].startsWith(QStringLiteral("C1\t"))) << lineas[3].toStdString();
    EXPECT_TRUE(lineas[3].endsWith(QStringLiteral("\t2"))) << lineas[3].toStdString();
    EXPECT_TRUE(lineas[4].isEmpty());
}

TEST_F(OperacionesTabla, SavingToANewLibraryCreatesItWithTheDescription) {
    TformTablaTab v(TablaConCabecera());
    const std::string fichero = dir_ + "/tablas.tab";
    // The description, then the file; each dialog answered as the user would.
    AlAbrirModal([fichero](QWidget* w) {
        auto* d = qobject_cast<TformDesTab*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Descripcion(), "Tab. A x B");
        EXPECT_EQ(d->editDes()->maxLength(), 60);
        d->editDes()->setText(QStringLiteral("Sexo por edad"));
        // Registered while the description dialog is still open, because accepting it is what
        // leads to the file dialog.
        ElegirEnDialogoFichero(fichero);
        d->accept();
    });
    v.btnGuardar()->click();
    TBibliotecaTablas biblioteca;
    // The click has returned with both dialogs answered, so the file can be opened at once.
    ASSERT_EQ(biblioteca.Abrir(fichero), TBibliotecaTablas::Estado::Correcta);
    ASSERT_EQ(biblioteca.NumTablas(), 1);
    EXPECT_EQ(biblioteca.Registro(0).Titulo, "Sexo por edad");
    // A second save appends.
    EXPECT_TRUE(v.GuardarEnBiblioteca(fichero, "Otra"));
    // Opened again so that the count comes from the file as the second save left it.
    ASSERT_EQ(biblioteca.Abrir(fichero), TBibliotecaTablas::Estado::Correcta);
    EXPECT_EQ(biblioteca.NumTablas(), 2);
}

TEST_F(OperacionesTabla, CancellingTheDescriptionSavesNothing) {
    TformTablaTab v(TablaConCabecera());
    // No handler is registered for a file dialog: after the rejection none should open.
    AlAbrirModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    v.btnGuardar()->click();
    EXPECT_TRUE(QDir(QString::fromStdString(dir_)).entryList({QStringLiteral("*.tab")}).isEmpty());
}

// In mode 0 the four figures share one file, so the header appears four times in it. By figures,
// each goes to a file with its own suffix and one header, and the joint file must not exist.
TEST_F(OperacionesTabla, TheTextExportWritesFourFiguresEachAfterTheHeader) {
    TformTablaTab v(TablaConCabecera());
    ModoExportacionVentanas() = 0;
    v.ExportarAscii(dir_ + "/junta");
    const std::string junta = Leer(dir_ + "/junta.txt");
    EXPECT_EQ(Veces(junta, "Encuesta\n"), 4u) << junta;
    EXPECT_NE(junta.find("100%"), std::string::npos) << junta;
    ModoExportacionVentanas() = kExportarPorFiguras;
    v.ExportarAscii(dir_ + "/sola");
    for (const char* f : {"abs", "ver", "hor", "tot"})
        EXPECT_EQ(Veces(Leer(dir_ + "/sola_" + f + ".txt"), "Encuesta\n"), 1u) << f;
    EXPECT_FALSE(files::FileExists(dir_ + "/sola.txt"));
    // The window still shows its own figure.
    EXPECT_EQ(v.Vista().medidas, kMedFrec);
}

TEST_F(OperacionesTabla, ExportToAsciiAsksItsOptionsAndNamesTheFilesInTheCurrentFolder) {
    TFormPrinc principal;
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*TablaConCabecera()));
    // Chosen in the window list.
    QTreeWidget* lista = principal.TreeViewVentanas();
    // Each item keeps its window in the user role. Every item is set, true or false, so a
    // selection made earlier cannot add another window to the export.
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        lista->topLevelItem(i)->setSelected(lista->topLevelItem(i)->data(0, Qt::UserRole).value<QObject*>() ==
                                            VentanaTabla(principal));
    ASSERT_EQ(lista->selectedItems().size(), 1);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormExpVent*>(w);
        ASSERT_NE(d, nullptr);
        // This box is the one that asks for a file per figure, as the mode read after the export
        // confirms.
        d->CheckBox2()->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    });
    ExportarVentanasAscii(principal);
    EXPECT_EQ(ModoExportacionVentanas(), kExportarPorFiguras);
    for (const char* f : {"abs", "ver", "hor", "tot"})
        EXPECT_TRUE(files::FileExists(dir_ + "/Tabla_001_" + f + ".txt")) << f;
    // Cancelled, nothing is written.
    AlAbrirModal([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click(); });
    ExportarVentanasAscii(principal);
    EXPECT_EQ(ModoExportacionVentanas(), kExportacionCancelada);
    // The files numbered 001 are still there from the first export, so the next number is the one
    // that would show a new write.
    EXPECT_FALSE(files::FileExists(dir_ + "/Tabla_002_abs.txt"));
}

}  // namespace
