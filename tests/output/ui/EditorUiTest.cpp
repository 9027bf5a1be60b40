/*
 * Drives the results editor inside a real main window, with a recording shell answering and
 * storing the messages. Tests change the shared Resultados() document or call the editor's click
 * handlers, then read the effect back from the page text, the tree under the results node, the
 * recorded notices or files written below dir_. Replies must be in place before the action that
 * needs them: file selectors are installed on the editor, answers are queued on the shell, and
 * modal windows are handled by a callback given to AlAbrirModal. The fixture prepares the settings
 * before it builds the window.
 */
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPointer>
#include <QClipboard>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QTreeWidget>
#include <QFile>
#include <QFileDialog>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "macros/EjecutarMacro.h"
#include "output/DocumentoResultados.h"
#include "platform/Files.h"
#include "output/PegarResultados.h"
#include "output/ui/FREditor.h"
#include "output/ui/FRGenRes.h"
#include "output/ui/FRPegInf.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/Arranque.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

// Member order matters: scoped_ is built from shell_, so shell_ has to be declared first and is
// destroyed last. The window is owned through principal_, while editor_ is a borrowed pointer that
// belongs to the window and is invalid once principal_ is reset.
class EditorUi : public ShellUiTest {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use editor_
    // without checking it again.
    void SetUp() override {
        ShellUiTest::SetUp();
        PrepararConfiguracion(1);
        principal_ = std::make_unique<TFormPrinc>();
        editor_ = FormEditorDe(*principal_);
        ASSERT_NE(editor_, nullptr);
    }
    // The print file is set through a free function, so it outlives the fixture. Clearing it keeps
    // a file fixed by one test from answering for the next one, which may expect to be asked. The
    // window goes before the base fixture is torn down.
    void TearDown() override {
        FijarArchivoImpresion({});
        principal_.reset();
        ShellUiTest::TearDown();
    }
    // Plain text drops the markup and decodes entities, so tests compare what a reader sees and
    // not the HTML behind it.
    QString Pagina() const { return editor_->WebBrowser1()->toPlainText(); }
    // QTreeWidgetItem::child gives null for an index out of range; assert the child count before
    // using the result.
    QTreeWidgetItem* Nodo(int i) const { return principal_->NodoResultados()->child(i); }

    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::unique_ptr<TFormPrinc> principal_;
    TFormEditor* editor_ = nullptr;
};

TEST_F(EditorUi, TheResultsWindowIsAPermanentChildShowingTheDocument) {
    EXPECT_EQ(principal_->VentanaResultados()->widget(), editor_);
    // The ampersand and angle brackets would be taken for markup if the text reached the page
    // unescaped; here they must come back literally.
    Resultados().AgregarTexto("Primera línea & <más>");
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Primera línea & <más>")));
    // While a block is open its additions stay off the page: "segunda" is missing until
    // CerrarBloque shows the whole block at once.
    Resultados().AbrirBloque(0);
    Resultados().AgregarTitulo("Título");
    Resultados().AgregarTexto("segunda");
    EXPECT_FALSE(Pagina().contains(QStringLiteral("segunda")));
    Resultados().CerrarBloque();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Primera línea & <más>")));
    EXPECT_TRUE(Pagina().contains(QStringLiteral("segunda")));
    // A change other than an addition shows the whole text again.
    Resultados().EliminarObjeto(0);
    // Index 0 meant the title, although a text was added before it, so plain text takes no place
    // in the object numbering. That first text must survive the removal.
    EXPECT_FALSE(Pagina().contains(QStringLiteral("Título")));
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Primera línea")));
}

TEST_F(EditorUi, PicturesLoadFromTheirFilesAndTheTreeListsTheObjects) {
    // Encoding the picture in memory keeps its exact bytes at hand, so the later comparison is
    // byte for byte and not by appearance.
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    Resultados().AgregarTitulo("Gráfico");
    EXPECT_EQ(principal_->NodoResultados()->childCount(), 1);
    Resultados().AgregarImagenTitulada("Gráfico", png.toStdString());
    const std::string fichero = Resultados().Imagenes().back().fichero;
    // The three blanks after the file name are deliberate input: the lookup has to find the
    // picture despite the padding. It answers with the file's raw bytes, which is why toByteArray
    // can be compared with the PNG.
    const QVariant cargada = editor_->WebBrowser1()->loadResource(
        QTextDocument::ImageResource, QUrl(QString::fromStdString(fichero) + QStringLiteral("   ")));
    EXPECT_EQ(cargada.toByteArray(), png);
    ASSERT_EQ(principal_->NodoResultados()->childCount(), 2);
    // The title "Gráfico" is already taken by the first node, so the titled picture gets a node of
    // its own named "Gráfico (1)", and the picture hangs below it as a child.
    QTreeWidgetItem* titulo = Nodo(1);
    EXPECT_EQ(titulo->text(0), QStringLiteral("Gráfico (1)"));
    ASSERT_EQ(titulo->childCount(), 1);
    EXPECT_EQ(titulo->child(0)->data(0, Qt::UserRole + 1).toInt(), 2);
    EXPECT_EQ(titulo->child(0)->data(0, Qt::UserRole + 2).toInt(), 5);
    // Tree and document are checked separately, since the tree is a view that has to follow the
    // document when it is emptied.
    editor_->Borrar();
    EXPECT_EQ(principal_->NodoResultados()->childCount(), 0);
    EXPECT_TRUE(Resultados().Objetos().empty());
}

// The selector's answer decides the format as well as the path: filter 1 goes with the .inf report
// and filter 0 with the .htm page. Nuevo1Click empties the window before each file is opened, so
// the text found afterwards must have come from that file.
TEST_F(EditorUi, SavedReportsAndPagesOpenAgain) {
    Resultados().AgregarTexto("Guardado en informe");
    const QString informe = QString::fromStdString(dir_ + "/r.inf");
    const QString pagina = QString::fromStdString(dir_ + "/p.htm");
    editor_->FijarSelectorFichero([&](bool, int& filtro) {
        filtro = 1;
        return informe;
    });
    editor_->btnGuardarClick();
    editor_->FijarSelectorFichero([&](bool, int& filtro) {
        filtro = 0;
        return pagina;
    });
    editor_->btnGuardarClick();
    editor_->Nuevo1Click();
    EXPECT_FALSE(Pagina().contains(QStringLiteral("Guardado")));
    editor_->FijarSelectorFichero([&](bool guardar, int& filtro) {
        // The flag is true when a name to save is wanted. Fresh results have nothing to keep, so
        // opening must ask for a file to read and not for one to write.
        EXPECT_FALSE(guardar);
        filtro = 1;
        return informe;
    });
    editor_->btnAbrirClick();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Guardado en informe")));
    editor_->Nuevo1Click();
    editor_->FijarSelectorFichero([&](bool, int& filtro) {
        filtro = 0;
        return pagina;
    });
    editor_->btnAbrirClick();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Guardado en informe")));
    // A page that was opened is still a live document: later additions have to appear after its
    // content.
    Resultados().AgregarTexto("después");
    EXPECT_TRUE(Pagina().contains(QStringLiteral("después")));
    // No notice at all means that neither call to Nuevo1Click asked about saving and that neither
    // file failed to open.
    EXPECT_TRUE(shell_.Avisos().empty());
}

// "Abrir" over the results: a file that is no page or report opens as the
// main window opens files (this one refused, saying why) and the results
// stay; a page replaces them only after the modified results were offered
// their own save.
TEST_F(EditorUi, OpeningOverTheResultsNeverThrowsThemAway) {
    Resultados().AgregarTexto("Resultados por guardar");
    const QString guardado = QString::fromStdString(dir_ + "/guardado.inf");
    const std::string pagina = dir_ + "/otra.htm";
    const std::string binario = dir_ + "/datos.xyz";
    ASSERT_TRUE(files::WriteFileAtomically(pagina, "<p>Otra página</p>"));
    // The explicit length is needed because the data holds zero bytes; built from the literal
    // alone, the string would end after the seventh byte. The count is 6 for "TAB1.0", 1 for the
    // byte 2, 3 zeros and 1 for 0xff, which makes 11.
    ASSERT_TRUE(files::WriteFileAtomically(binario, std::string("TAB1.0\x02\x00\x00\x00\xff", 11)));
    // The selector below reads this variable by reference, so assigning to it later changes what
    // the next opening picks without installing another selector.
    std::string elegido = binario;
    std::vector<bool> pedidos;
    // One selector serves both kinds of request and logs them in order. It answers filter 1 even
    // for otra.htm, so the page has to open although the filter is the one used for reports.
    editor_->FijarSelectorFichero([&](bool guardar, int& filtro) {
        pedidos.push_back(guardar);
        filtro = 1;
        return guardar ? guardado : QString::fromStdString(elegido);
    });
    editor_->btnAbrirClick();
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Resultados por guardar")));
    EXPECT_FALSE(Pagina().contains(QStringLiteral("TAB1.0")));
    ASSERT_FALSE(shell_.Avisos().empty()) << "the file is refused with its reason";
    EXPECT_NE(shell_.Avisos().back().texto.find("datos.xyz"), std::string::npos) << shell_.Avisos().back().texto;

    // The answer is queued before the click because the question is asked, and must be answered,
    // while the click is still running.
    shell_.AgregarRespuesta(kRespuestaSi);
    elegido = pagina;
    editor_->btnAbrirClick();
    // The first false is the refused file, the second false picks the page, and true is the save
    // of the old results. The file is therefore chosen first and the save offered afterwards.
    EXPECT_EQ(pedidos, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shell_.Avisos().back().texto, "¿Desea guardar las modificaciones realizadas?");
    EXPECT_TRUE(QFile::exists(guardado));
    EXPECT_TRUE(Pagina().contains(QStringLiteral("Otra página")));
    EXPECT_FALSE(Resultados().Modificado());
}

TEST_F(EditorUi, TheMacroCommandLoadsADocument) {
    const std::string fichero = dir_ + "/informe.htm";
    files::WriteFileAtomically(fichero, "<p>Cargado por macro</p>");
    // Building the main window has to fill in this hook. Asserting it first stops the test before
    // an unset hook is called.
    ASSERT_TRUE(ServiciosMacroActuales().abrirInforme);
    EXPECT_TRUE(ServiciosMacroActuales().abrirInforme(fichero));
    // Texto() is the document's HTML source, so the loaded markup is expected unchanged at its
    // start. A missing file is reported by a false result plus a notice.
    EXPECT_TRUE(Resultados().Texto().starts_with("<p>Cargado por macro</p>"));
    EXPECT_FALSE(ServiciosMacroActuales().abrirInforme(dir_ + "/no.htm"));
    EXPECT_EQ(shell_.Avisos().back().texto, "No se ha podido encontrar la página");
}

TEST_F(EditorUi, PastingAskedAsATableMakesATable) {
    // Tabs separate cells and a carriage return ends a row, so this text is a table of two rows by
    // two columns.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\rc\td\r"));
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormPegInf*>(w);
        ASSERT_NE(d, nullptr);
        // isVisibleTo tells whether the option would show together with the dialog, whether or not
        // the dialog itself is on screen yet.
        EXPECT_TRUE(d->RadioTabla()->isVisibleTo(d));
        d->RadioTabla()->setChecked(true);
        d->accept();
    });
    editor_->Pegar();
    // One paste yields two objects; the table is the second of them.
    ASSERT_EQ(Resultados().Objetos().size(), 2u);
    EXPECT_EQ(Resultados().Objetos()[1].tipo, kObjetoTabla);
    QImage imagen(4, 4, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    // The clipboard takes ownership of the mime data, so it is not deleted here. It carries both a
    // picture and a text, and the picture has to win.
    auto* datos = new QMimeData;
    datos->setImageData(imagen);
    datos->setText(QStringLiteral("texto también"));
    QApplication::clipboard()->setMimeData(datos);
    editor_->Pegar();
    EXPECT_EQ(Resultados().Objetos().back().tipo, kObjetoImagen);
    EXPECT_TRUE(QImage::fromData(QByteArray::fromStdString(Resultados().Imagenes().back().datos)).width() == 4);
}

// In Word and Excel mode the window shows the HTML page and, above it, the
// line naming the Office file of the results; Save copies that file, New and
// printing start the Office results again.
TEST_F(EditorUi, TheOfficeModesNameTheirFileAndSaveIt) {
    struct Caso {
        const char* modo;
        const char* documento;
        const char* extension;
    };
    for (const Caso& c : std::vector<Caso>{{"1", "Documento de Word: ", ".docx"}, {"2", "Libro de Excel: ", ".xlsx"}}) {
        SCOPED_TRACE(c.modo);
        // The mode is read from the settings when new results are started, so the value must be
        // written before Nuevo1Click.
        EscribirIniCadena("Office", "ModoEditResult", c.modo);
        editor_->Nuevo1Click();
        ASSERT_NE(Resultados().Office(), nullptr);
        EXPECT_FALSE(editor_->LineaOffice()->isHidden());
        // Until something is written there is no file to name or to open, hence the "(vacío)" text
        // and the disabled button.
        EXPECT_EQ(editor_->LineaOffice()->text().toStdString(), std::string(c.documento) + "(vacío)");
        EXPECT_FALSE(editor_->AbrirEnOffice()->isEnabled());
        // The notice becomes the current one when it is constructed and is dismissed through
        // CerrarActual, so the pointer must not be used after that call.
        auto* aviso = new TFormGenRes;
        Resultados().AbrirBloque(0);
        Resultados().AgregarTitulo("Resultados en Office");
        // No call in this test sets the label; the wording for the mode has to be in place once
        // the block has begun to receive results.
        EXPECT_EQ(aviso->Label1()->text().toStdString(), TextoGenerando(c.modo));
        Resultados().AgregarTexto("Una línea");
        Resultados().CerrarBloque();
        TFormGenRes::CerrarActual();
        const std::string fichero = Resultados().Office()->Fichero();
        EXPECT_EQ(editor_->LineaOffice()->text().toStdString(), c.documento + fichero);
        EXPECT_TRUE(editor_->AbrirEnOffice()->isEnabled());
        EXPECT_TRUE(editor_->WebBrowser1()->toPlainText().contains(QStringLiteral("Una línea")));
        const std::string destino = dir_ + "/guardado" + c.extension;
        editor_->FijarSelectorOffice([&destino](bool guardar, int&) {
            return guardar ? QString::fromStdString(destino) : QString();
        });
        editor_->GuardarClick();
        // Comparing whole contents shows that saving made a plain copy of the results file and
        // left the original where it was.
        std::string guardado, temporal;
        ASSERT_TRUE(files::ReadWholeFile(destino, guardado));
        ASSERT_TRUE(files::ReadWholeFile(fichero, temporal));
        EXPECT_EQ(guardado, temporal);
        // With the target fixed, printing asks for no name. Afterwards Word is due a new instance
        // and the Excel row is back at 1, yet the line still names the same file; it takes
        // Nuevo1Click to drop the name and delete the file.
        FijarArchivoImpresion(QString::fromStdString(dir_ + "/office.pdf"));
        editor_->Imprimir1Click();
        EXPECT_TRUE(files::FileExists(dir_ + "/office.pdf"));
        EXPECT_TRUE(Resultados().Office()->NuevaInstanciaWord());
        EXPECT_EQ(Resultados().Office()->FilaExcel(), 1);
        EXPECT_EQ(editor_->LineaOffice()->text().toStdString(), c.documento + fichero);
        editor_->Nuevo1Click();
        EXPECT_EQ(editor_->LineaOffice()->text().toStdString(), std::string(c.documento) + "(vacío)");
        EXPECT_FALSE(files::FileExists(fichero));
    }
    // Mode "0" comes last to show that leaving the Office modes releases the Office results and
    // hides the line again.
    EscribirIniCadena("Office", "ModoEditResult", "0");
    editor_->Nuevo1Click();
    EXPECT_EQ(Resultados().Office(), nullptr);
    EXPECT_TRUE(editor_->LineaOffice()->isHidden());
}

TEST_F(EditorUi, TheResultsPrintToAFile) {
    Resultados().AgregarTexto("Texto impreso de los resultados");
    const QString pdf = QString::fromStdString(dir_ + "/resultados.pdf");
    FijarArchivoImpresion(pdf);
    editor_->Imprimir1Click();
    QProcess texto;
    // The dash sends the extracted text to standard output. waitForFinished also returns false
    // when the program cannot be started, so the test needs pdftotext on the path.
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains(QStringLiteral("Texto impreso")));
}

// With no printer installed the results print to the PDF printer, whose
// file the user names.
TEST_F(EditorUi, WithoutAPrinterTheResultsPrintToAPdfTheUserNames) {
    // An installed printer would be used in place of the PDF one and no file dialog would appear,
    // so the test has nothing to check there.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer installed";
    EXPECT_EQ(NombreImpresora(), QStringLiteral("PDF"));
    Resultados().AgregarTexto("Resultados sin impresora");
    const QString pdf = QString::fromStdString(dir_ + "/sin impresora.pdf");
    AlAbrirModal([pdf](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        dialogo->selectFile(pdf);
        // QFileDialog declares accept() as protected; through the QDialog base it is public, and
        // the virtual call still runs the file dialog's own version.
        static_cast<QDialog*>(dialogo)->accept();
    });
    editor_->Imprimir1Click();
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains(QStringLiteral("Resultados sin impresora")));
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(EditorUi, TheMainWindowDeletesAndPastesIntoTheActiveResults) {
    QMenu* edicion = principal_->Menu(QStringLiteral("&Edición"));
    ASSERT_NE(edicion, nullptr);
    QAction* borrar = edicion->findChild<QAction*>(QStringLiteral("omBorrar"));
    ASSERT_NE(borrar, nullptr);
    EXPECT_NE(edicion->findChild<QAction*>(QStringLiteral("omPegar")), nullptr);
    Resultados().AgregarTitulo("Se borra");
    // With the variables window active the command must leave the results alone, so the title is
    // still there; the same action empties them once their window is active.
    principal_->AreaDocumentos()->setActiveSubWindow(principal_->VentanaVariables());
    borrar->trigger();
    EXPECT_EQ(Resultados().Objetos().size(), 1u);
    principal_->AreaDocumentos()->setActiveSubWindow(principal_->VentanaResultados());
    borrar->trigger();
    EXPECT_TRUE(Resultados().Objetos().empty());
}

TEST_F(EditorUi, TheLoadingNoticeIsOneAtATime) {
    auto* primero = new TFormGenRes;
    primero->MostrarCargando(QStringLiteral("0"));
    EXPECT_EQ(primero->Label1()->text(), QStringLiteral("Cargando páginas de resultados"));
    // QPointer turns null when its object is destroyed, so the test can see that the second notice
    // deleted the first without touching freed memory. From there on primero is dangling.
    QPointer<TFormGenRes> vigilado(primero);
    auto* segundo = new TFormGenRes;
    EXPECT_TRUE(vigilado.isNull());
    EXPECT_EQ(TFormGenRes::Actual(), segundo);
    segundo->MostrarGenerando(QStringLiteral("1"));
    EXPECT_EQ(segundo->Label1()->text(), QStringLiteral("Generando resultados en formato Word"));
    TFormGenRes::CerrarActual();
    EXPECT_EQ(TFormGenRes::Actual(), nullptr);
}

}  // namespace
