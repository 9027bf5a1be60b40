/*
 * Covers structure texts from the editor window to the study and back: analysing, creating a
 * study, opening, saving and the structure table commands. The fixture replaces the structure file
 * chooser with a queue of paths, ficheros_, and notes in pedidos_ which kind of file was asked
 * for. Replies to questions are queued in shell_ and used in the order of asking, so both queues
 * must be filled before the action. Results are read from the current study, the recorded notices
 * and the files in dir_. A recurring rule is that a text with an error leaves the old study in
 * place.
 */
#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "IoUiTestSupport.h"
#include "VentanasPrueba.h"
#include "formula/CompiladorCompartido.h"
#include "io/ui/FRAnaStr.h"
#include "io/ui/FRStrAjuda.h"
#include "platform/Cp1252.h"
#include "shell/ui/TiposFichero.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"

namespace {

const RegistroVentanaPrueba kAnaStr("TFormAnaStr",
                                    [](ContextoVentana& c) { return std::make_unique<TFormAnaStr>(&c.Principal()); });
const RegistroVentanaPrueba kStrAjuda("TFormStrAjuda",
                                      [](ContextoVentana& c) { return std::make_unique<TFormStrAjuda>(&c.Principal()); });

class EstructuraUi : public IoUi {
protected:
    // The base fixture is set up first. The selector then answers each request with the next
    // queued path, or with an empty string when the queue has run out, and records the request in
    // both cases.
    void SetUp() override {
        IoUi::SetUp();
        InstalarCompiladorCompartido();
        FijarSelectorEstructura([this](DialogoEstructura cual, const QString&) {
            pedidos_.push_back(cual);
            return ficheros_.empty() ? QString() : ficheros_.takeFirst();
        });
    }
    // The selector captures this, so it is removed before the fixture goes away; a later call
    // would otherwise reach a destroyed object.
    void TearDown() override {
        FijarSelectorEstructura({});
        IoUi::TearDown();
    }
    // Keeps the texts of the questions alone, in the order asked, so that other notices do not
    // shift the indexes the tests use.
    std::vector<std::string> Preguntas() const {
        std::vector<std::string> t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Pregunta) t.push_back(a.texto);
        return t;
    }
    // Red pixels painted in the editor's text.
    static int PixelesRojos(QPlainTextEdit* memo) {
        const QImage imagen = memo->viewport()->grab().toImage();
        int rojos = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                // The limits leave room for the softened edges of letters. A pixel of 200, 60, 60
                // counts as red, while black fails on its red part and white on its green and blue
                // parts.
                rojos += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return rojos;
    }
    // Gives one variable's values in record order, so a whole column can be compared at once.
    static std::vector<std::string> Columna(const TEstudi& e, int v) {
        std::vector<std::string> c;
        for (int r = 0; r < e.NumRegistros(); ++r) c.push_back(e.LeerValor(r, v));
        return c;
    }
    // The right arrow moves the cursor without changing the text, so a mark that disappears was
    // cleared by the key and not by an edit. sendEvent delivers at once, which lets the event live
    // on the stack.
    static void Tecla(QWidget* w) {
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(w, &pulsada);
    }
    // Compares the full text of the action, so the & of the mnemonic must be included. A text that
    // is not found is reported as a failure under its own name.
    QAction* Boton(TFormAnaStr& d, const QString& texto) {
        for (QAction* a : d.barraPpal()->actions())
            if (a->text() == texto) return a;
        ADD_FAILURE() << texto.toStdString();
        return nullptr;
    }

    // Paths still to be handed out, taken from the front.
    QStringList ficheros_;
    // Kinds of file asked for, in order; an empty list proves that no chooser was opened.
    std::vector<DialogoEstructura> pedidos_;
};

// The first error is painted red with its message on the errors page; any key
// paints it black again, and a second analysis marks the new error.
TEST_F(EstructuraUi, AnalysisShowsTheFirstErrorRedUntilAKey) {
    TFormAnaStr d(principal_.get());
    d.show();
    EXPECT_EQ(d.windowTitle(), "Visualizador de estructuras");
    ASSERT_NE(d.findChild<QTabWidget*>(), nullptr);
    EXPECT_EQ(d.findChild<QTabWidget*>()->tabText(0), "Errores");
    d.Memo1()->setPlainText("'VER 4.0'\nVARIABLES ('Año' (1) : ZZ)\n");
    Boton(d, "A&nalizar")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(d.MarcaError());
    EXPECT_EQ(d.MemoErrors()->toPlainText(), "Error: el tipo de las variables no es correcto");
    // The mark is an extra selection laid over the text, so its cursor tells exactly which
    // characters are marked, here the unknown type ZZ.
    ASSERT_EQ(d.Memo1()->extraSelections().size(), 1);
    EXPECT_EQ(d.Memo1()->extraSelections()[0].cursor.selectedText(), "ZZ");
    EXPECT_GT(PixelesRojos(d.Memo1()), 0);
    Tecla(d.Memo1());
    QApplication::processEvents();
    EXPECT_FALSE(d.MarcaError());
    EXPECT_EQ(PixelesRojos(d.Memo1()), 0);
    // The new text fails for another reason, a number with two points, which shows that neither
    // the earlier mark nor the earlier message is kept.
    d.Memo1()->setPlainText("'VER 4.0'\nPAGINA { MARSUP = 1.5.2 }\n");
    Boton(d, "A&nalizar")->trigger();
    EXPECT_EQ(d.Memo1()->extraSelections()[0].cursor.selectedText(), "1.5.2");
    EXPECT_EQ(d.MemoErrors()->toPlainText(), "Definición de número incorrecta");
    // The version line alone is already a correct text.
    d.Memo1()->setPlainText("'VER 4.0'\n");
    Boton(d, "A&nalizar")->trigger();
    EXPECT_EQ(d.MemoErrors()->toPlainText(), "Archivo correcto.");
    // A blank text is not analysed: the page stays as it was.
    d.Memo1()->setPlainText("  \n ");
    Boton(d, "A&nalizar")->trigger();
    EXPECT_EQ(d.MemoErrors()->toPlainText(), "Archivo correcto.");
}

TEST_F(EstructuraUi, OpenAndSaveTheText) {
    // Written in code page 1252 with CRLF line ends; the editor must show the ñ intact and plain
    // line feeds.
    const std::string ruta = Fichero("e.str", cp1252::Encode("'VER 4.0'\r\nVARIABLES ('Niño' (1) : C)\r\n"));
    // Open takes the first path and Save the second, so the original file is not the one written.
    ficheros_ << QString::fromStdString(ruta) << QString::fromStdString(dir_ + "/copia.str");
    TFormAnaStr d(principal_.get());
    Boton(d, "&Abrir")->trigger();
    EXPECT_EQ(d.Memo1()->toPlainText(), "'VER 4.0'\nVARIABLES ('Niño' (1) : C)\n");
    EXPECT_FALSE(d.Modificado());
    EXPECT_EQ(d.FicheroEstructura().toStdString(), ruta);
    d.Memo1()->appendPlainText("\\ nota");
    EXPECT_TRUE(d.Modificado());
    Boton(d, "&Guardar")->trigger();
    EXPECT_FALSE(d.Modificado());
    std::string guardado;
    ASSERT_TRUE(files::ReadWholeFile(dir_ + "/copia.str", guardado));
    // The loaded text ends in a line feed, so its last line is empty and the appended note starts
    // after it. That gives the blank line in the middle; saving closes the note with a line feed.
    EXPECT_EQ(guardado, "'VER 4.0'\nVARIABLES ('Niño' (1) : C)\n\n\\ nota\n");
    EXPECT_EQ(pedidos_, (std::vector<DialogoEstructura>{DialogoEstructura::AbrirEstructura,
                                                        DialogoEstructura::GuardarEstructura}));
    // This file was not created, so loading must fail with a notice that names the path.
    ficheros_ << QString::fromStdString(dir_ + "/falta.str");
    Boton(d, "&Abrir")->trigger();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Error al cargar fichero " + dir_ + "/falta.str");
}

TEST_F(EstructuraUi, CreatingWithAnErrorLeavesTheStudy) {
    EstudioActual().CrearVariable("VIEJA", 1);
    TFormAnaStr d(principal_.get());
    // A column must be a whole number, so 3.5 stops the creation. The error is marked as in an
    // analysis, and the old variable shows that nothing was replaced.
    d.Memo1()->setPlainText("'VER 4.0'\nVARIABLES ('A' (3.5) : C)");
    Boton(d, "&Crear estudio")->trigger();
    EXPECT_TRUE(d.MarcaError());
    EXPECT_EQ(d.MemoErrors()->toPlainText(), "Definición de columna de variable incorrecta");
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
}

// Create: the study is built, its data loaded, the batteries offered, the
// views refreshed and the window closed.
TEST_F(EstructuraUi, CreatingBuildsTheStudyAndLoadsItsData) {
    EstudioActual().CrearVariable("VIEJA", 1);
    const std::string datos = Fichero("d.txt", "3101\n2010\n");
    ficheros_ << QString::fromStdString(datos);
    shell_.AgregarRespuesta(kRespuestaSi);  // load data
    shell_.AgregarRespuesta(kRespuestaNo);  // no batteries
    TFormAnaStr d(principal_.get());
    d.Memo1()->setPlainText("'VER 4.0'\nVARIABLES ('EDAD' (1) : NM) VARIABLES ('P5_1' (2), 'P5_2' (3), 'P5_3' (4) : C)");
    d.show();
    Boton(d, "&Crear estudio")->trigger();
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 4);
    EXPECT_EQ(e.NombreVariable(0), "EDAD");
    EXPECT_EQ(e.NumRegistros(), 2);
    EXPECT_EQ(e.LeerValor(1, 2), "1");
    EXPECT_EQ(Preguntas()[0], "¿ Desea cargar datos ?");
    // Two replies are queued for three questions, so the question about saving the text is not
    // answered from the queue.
    EXPECT_EQ(Preguntas().size(), 3u);  // data, batteries, save the text
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(EstructuraUi, LeavingWithChangesAsksOnceAndNoClosesWithoutSaving) {
    TFormAnaStr d(principal_.get());
    d.show();
    d.Memo1()->setPlainText("'VER 4.0'\n");
    shell_.AgregarRespuesta(kRespuestaNo);
    Boton(d, "&Salir")->trigger();
    // Comparing the whole list proves that the question came once. The empty pedidos_ then shows
    // that No did not lead to the save chooser.
    EXPECT_EQ(Preguntas(), std::vector<std::string>{"El fichero ha sido modificado.\r¿Desea guardar las modificaciones?"});
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(pedidos_.empty());
}

TEST_F(EstructuraUi, TheHelpWindowShowsTheOutline) {
    TFormAnaStr d(principal_.get());
    d.show();
    EXPECT_FALSE(d.Ayuda()->isVisible());
    Boton(d, "Ayuda")->trigger();
    EXPECT_TRUE(d.Ayuda()->isVisible());
    QTreeWidget* arbol = d.Ayuda()->arbre();
    ASSERT_EQ(arbol->topLevelItemCount(), 2);
    EXPECT_EQ(arbol->topLevelItem(0)->text(0), "Estudio");
    EXPECT_EQ(arbol->topLevelItem(1)->text(0), "Variable");
    QTreeWidgetItem* estudio = arbol->topLevelItem(0);
    QStringList hijos;
    for (int i = 0; i < estudio->childCount(); ++i) hijos << estudio->child(i)->text(0);
    // The order of the branches is checked too, because the following lines reach them by index.
    EXPECT_EQ(hijos, (QStringList{"Tabulación", "Página", "Visualización", "Generales"}));
    EXPECT_EQ(estudio->child(0)->childCount(), 3);
    EXPECT_EQ(estudio->child(0)->child(1)->text(0), "Estadísticos Básicos");
}

// Open: a "'VER 4.0'" structure file is checked, built into the current study
// and its data offered.
TEST_F(EstructuraUi, OpenBuildsTheStudyFromAStructureText) {
    EstudioActual().CrearVariable("VIEJA", 1);
    // With the flag cleared there is no study to offer for saving, so the queued Yes goes to the
    // question about the data.
    MarcarModificado(false);
    const std::string estructura = Fichero("e.str", "'ver 4.0'\nVARIABLES ('A' (1) : C) VARIABLES ('B' (2_3) : NM)\n");
    nombres_ << QString::fromStdString(estructura);
    ficheros_ << QString::fromStdString(Fichero("d.txt", "112\n2 7\n"));
    shell_.AgregarRespuesta(kRespuestaSi);
    principal_->omAbrirClick();
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.LeerValor(0, 1), "12");
    EXPECT_EQ(e.LeerValor(1, 1), "7");
    // The structure's path came through nombres_, so the data file is the one request that reaches
    // the selector.
    EXPECT_EQ(pedidos_, std::vector<DialogoEstructura>{DialogoEstructura::AbrirDatos});
}

TEST_F(EstructuraUi, OpenRefusesAStructureTextWithAnError) {
    EstudioActual().CrearVariable("VIEJA", 1);
    MarcarModificado(false);
    // The type Z is not known, so the check fails before anything is built.
    nombres_ << QString::fromStdString(Fichero("e.str", "'VER 4.0'\nVARIABLES ('A' (1) : Z)\n"));
    principal_->omAbrirClick();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "La estructura no es correcta.");
    EXPECT_EQ(shell_.Avisos().back().titulo, "Importación de datos");
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
}

// Open: another structure file is read into a fresh study that takes the
// place of the current one only when every line was read.
TEST_F(EstructuraUi, OpenReadsAStructureTextFile) {
    EstudioActual().CrearVariable("VIEJA", 1);
    MarcarModificado(false);
    // The first line is good and the second has a letter for its column. Reading a good line must
    // not be enough to replace the study.
    EXPECT_FALSE(principal_->AbrirEstudioFichero(QString::fromStdString(Fichero("m.str", "A=1=C\nB=x=C\n"))));
    EXPECT_EQ(shell_.Avisos().back().texto, "Posición de variable errónea en la línea 2");
    EXPECT_EQ(EstudioActual().NombreVariable(0), "VIEJA");
    // The indented line between the two definitions does not count as a variable, so the study has
    // two and B is at index 1.
    EXPECT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(Fichero("b.str", "A=1=C\n Sí=1\nB=2_3=NM\n"))));
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.NombreVariable(1), "B");
}

// Its data are offered after the structure, then the batteries of 0/1 columns.
TEST_F(EstructuraUi, OpenReadsTheDataOfAStructureTextFile) {
    const std::string estructura = Fichero("p.str", "ID=1=NM\nP_1=2=C\nP_2=3=C\nT_1=4=C1\nT_2=5=C1\n");
    ficheros_ << QString::fromStdString(Fichero("p.txt", "110 3\n201 5\n"));
    shell_.AgregarRespuesta(kRespuestaSi);  // load data
    shell_.AgregarRespuesta(kRespuestaNo);  // codes are not columns
    shell_.AgregarRespuesta(kRespuestaSi);  // convert the batteries
    std::vector<std::string> ofrecidas;
    // Set before the file is opened, because the batteries are offered during that call; ofrecidas
    // receives their names.
    AceptarBaterias(ofrecidas);
    EXPECT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(estructura)));
    EXPECT_EQ(ofrecidas, std::vector<std::string>{"P"});
    const TEstudi& e = EstudioActual();
    ASSERT_EQ(e.NumVariables(), 3);
    EXPECT_EQ(e.NombreVariable(1), "P");
    // The battery's value is the place of the column holding the 1: columns 1 and 0 give 1,
    // columns 0 and 1 give 2.
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(e.NombreVariable(2), "T");
    // T was not among the batteries offered, yet its two columns also became one variable. With a
    // blank first column, the 3 in the second reads as 13 and the 5 as 15.
    EXPECT_EQ(Columna(e, 2), (std::vector<std::string>{"13", "15"}));
    EXPECT_EQ(Preguntas()[1], "¿Los códigos de las variables múltiples indican la columna?");
    EXPECT_EQ(pedidos_, std::vector<DialogoEstructura>{DialogoEstructura::AbrirDatos});
}

TEST_F(EstructuraUi, SaveAsAStructureFileWritesItOrSaysWhy) {
    EstudioActual().CrearVariable("A", 1);
    // The exporter is found by the file's extension and called directly, so no save dialog takes
    // part.
    const TipoFichero* tipo = TipoFicheroDe(QStringLiteral("x.str"), true);
    ASSERT_NE(tipo, nullptr);
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_TRUE(tipo->exportar(*principal_, QString::fromStdString(dir_ + "/e.str")));
    std::string escrito;
    ASSERT_TRUE(files::ReadWholeFile(dir_ + "/e.str", escrito));
    // Eight characters cover the definition line and the start of the indented line after it.
    EXPECT_EQ(escrito.substr(0, 8), "A=1=C\n T");
    EstudioActual().AnadirRegistros(1);
    EstudioActual().EscribirValor(0, 0, "4");
    // Now that there is a record, a second question follows, about the data. The replies are used
    // in order: No for the first, Yes for the data, which go to e.txt beside e.str.
    shell_.AgregarRespuesta(kRespuestaNo);
    shell_.AgregarRespuesta(kRespuestaSi);  // the data too
    EXPECT_TRUE(tipo->exportar(*principal_, QString::fromStdString(dir_ + "/e.str")));
    ASSERT_TRUE(files::ReadWholeFile(dir_ + "/e.txt", escrito));
    EXPECT_EQ(escrito, "4\n");
    shell_.AgregarRespuesta(kRespuestaNo);
    // The folder no does not exist, so the file cannot be created and the exporter must return
    // false.
    const std::string mala = dir_ + "/no/e.str";
    EXPECT_FALSE(tipo->exportar(*principal_, QString::fromStdString(mala)));
    EXPECT_EQ(shell_.Avisos().back().texto, "Problemas al crear el fichero de estructura " + mala);
}

// The structure table rows: written from the study, read as a new study.
TEST_F(EstructuraUi, TheStructureTableRowsWriteAndReadIt) {
    // Set before the test makes its own main window, whose actions are then looked up by object
    // name.
    CurrentWorkspace().ModoCentroCalculo = true;
    TFormPrinc principal;
    auto* exportar = principal.findChild<QAction*>(QStringLiteral("omExpEstruct"));
    auto* importar = principal.findChild<QAction*>(QStringLiteral("omImpEstruct"));
    ASSERT_NE(exportar, nullptr);
    ASSERT_NE(importar, nullptr);
    EXPECT_EQ(exportar->text(), "# C&rear archivo de variables desde estudio");
    EXPECT_EQ(importar->text(), "# &Crear estudio desde archivo de variables");
    EstudioActual().CrearVariable("SEXO", 1);
    const QString tabla = QString::fromStdString(dir_ + "/t.qtv");
    // The path is queued twice, once for the export and once for the import.
    ficheros_ << tabla << tabla;
    exportar->trigger();
    // Added after the export, so it is not in the table. Ending with SEXO alone proves that the
    // import replaced the study instead of adding to it.
    EstudioActual().CrearVariable("OTRA", 1);
    MarcarModificado(false);
    shell_.AgregarRespuesta(kRespuestaSi);  // as a new study
    importar->trigger();
    EXPECT_EQ(EstudioActual().NumVariables(), 1);
    EXPECT_EQ(EstudioActual().NombreVariable(0), "SEXO");
    EXPECT_EQ(pedidos_, (std::vector<DialogoEstructura>{DialogoEstructura::GuardarTabla, DialogoEstructura::AbrirTabla}));
    EXPECT_EQ(Preguntas(), std::vector<std::string>{"¿Desea importarla como un nuevo estudio?"});
    // The content is no structure table, so the import must report an error and leave the single
    // variable as it was.
    ficheros_ << QString::fromStdString(Fichero("mala.kcx", "nada"));
    shell_.AgregarRespuesta(kRespuestaNo);
    importar->trigger();
    EXPECT_EQ(shell_.Avisos().back().texto, "Error al cargar el fichero de estructura");
    EXPECT_EQ(shell_.Avisos().back().titulo, "Importar");
    EXPECT_EQ(EstudioActual().NumVariables(), 1);
}

TEST_F(EstructuraUi, TheEditorRowShowsInTheCalculationCentreMode) {
    for (bool centro : {false, true}) {
        CurrentWorkspace().ModoCentroCalculo = centro;
        TFormPrinc principal;
        auto* fila = principal.findChild<QAction*>(QStringLiteral("omVisStrCC"));
        ASSERT_NE(fila, nullptr);
        auto* utilidades = qobject_cast<QMenu*>(fila->parent());
        ASSERT_NE(utilidades, nullptr);
        EXPECT_EQ(utilidades->title(), "&Utilidades");
        // The row's visibility is checked after the signal that a menu sends before it opens;
        // emitting it by hand avoids showing the menu.
        emit utilidades->aboutToShow();
        EXPECT_EQ(fila->isVisible(), centro);
        EXPECT_EQ(fila->text(), "&Visualizador estructuras");
    }
}

}  // namespace
