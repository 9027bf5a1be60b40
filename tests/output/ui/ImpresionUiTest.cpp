/*
 * Covers printing from the main window: grids sent to the background queue, the preview, the page
 * chooser and the print dialogs. Printed output goes to a PDF below dir_, which is then examined
 * with external command line tools for its page count, text and pixels. Since grid jobs run in the
 * background, a test has to wait for the queue before it reads the file. Messages land in the
 * recording shell, and modal dialogs are answered by handlers registered before the call that
 * opens them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "model/ui/StringGrid.h"
#include "output/DocumentoResultados.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/FRDlgImpLisVar.h"
#include "output/ui/FRImpTabNue.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "output/ui/StringGridColor.h"
#include "shell/Arranque.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

// Returns what the program wrote to standard output, or an empty string if it could not start or
// took over 60 seconds. The exit code is not looked at, so a failing tool shows up in the callers
// as missing text.
QString Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Skips the six characters of "Pages:" and the padding after them, so "Pages:   5" gives 5.
// Without such a line the result is 0, which fails a caller that expects a minimum.
int Paginas(const QString& pdf) {
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& linea : info.split(QLatin1Char('\n')))
        if (linea.startsWith(QStringLiteral("Pages:"))) return linea.mid(6).trimmed().toInt();
    return 0;
}

// Events are processed while waiting so that work posted to this thread can go on. The limit of
// 6000 turns of 5 ms is at least 30 seconds; running out of it is not reported, so callers check
// the outcome themselves.
void EsperarCola() {
    for (int i = 0; i < 6000 && !ColaImpresionPrograma().Vacia(); ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

class ImpresionUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        PrepararConfiguracion(1);
        principal_ = std::make_unique<TFormPrinc>();
        pdf_ = QString::fromStdString(dir_ + "/impreso.pdf");
    }
    // The queue is drained first: a job still running could need the window or write into the
    // folder while they are being taken down.
    void TearDown() override {
        EsperarCola();
        FijarArchivoImpresion({});
        principal_.reset();
        ShellUiTest::TearDown();
    }
    // A grid of c x f cells "cXfY" with a fixed row and column.
    static void Llenar(TStringGrid& g, int c, int f) {
        g.SetColCount(c);
        g.SetRowCount(f);
        // The text tells column and row, as in "c2f1" for column 2 of row 1, so a piece of
        // extracted text can be traced to its cell.
        for (int y = 0; y < f; ++y)
            for (int x = 0; x < c; ++x) g.SetCells(x, y, "c" + std::to_string(x) + "f" + std::to_string(y));
    }

    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::unique_ptr<TFormPrinc> principal_;
    QString pdf_;
};

TEST_F(ImpresionUi, AGridPrintsInTheBackgroundToAFileOfSeveralPages) {
    TStringGrid grid;
    Llenar(grid, 14, 160);
    PeticionImpresion p;
    p.tituloTrabajo = "Tabla impresa";
    // Column groups start at 1, 4, 7, 10 and 13. Column 0 is the fixed one and belongs to no
    // group, and the last group holds column 13 alone.
    for (int c = 1; c < 14; c += 3) p.listas.iniciosGruposColumna.push_back(c);
    FijarArchivoImpresion(pdf_);
    ASSERT_TRUE(ImprimirGrid(nullptr, RejillaDeTabla(grid), p));
    // The job may already be over by now, so either a visible panel or an empty queue is accepted.
    EXPECT_TRUE(!principal_->PanelImp()->isHidden() || ColaImpresionPrograma().Vacia());
    EsperarCola();
    EXPECT_EQ(ProcesosEnCurso(), 0);
    const int paginas = Paginas(pdf_);
    EXPECT_GE(paginas, 4);
    // Limits the extraction to page two, where text of the fixed column 0 has to appear as well.
    const QString segunda = Ejecutar(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                                      pdf_, QStringLiteral("-")});
    EXPECT_TRUE(segunda.contains(QStringLiteral("c0f1"))) << segunda.left(200).toStdString();
    // pdftoppm adds the extension itself, and -singlefile leaves out the page number, so the
    // picture ends up at this path plus ".png".
    const QString png = QString::fromStdString(dir_ + "/pagina");
    Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), QStringLiteral("-singlefile"), pdf_, png});
    const QImage imagen(png + QStringLiteral(".png"));
    ASSERT_FALSE(imagen.isNull());
    // Each pixel darker than mid grey adds one. More than 100 of them shows that something was
    // really drawn and the page is not blank.
    int oscuros = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) oscuros += qGray(imagen.pixel(x, y)) < 128;
    EXPECT_GT(oscuros, 100);
}

TEST_F(ImpresionUi, ThePreviewShowsPagesAtNineZoomLevels) {
    TStringGrid grid;
    Llenar(grid, 5, 200);
    PeticionImpresion p;
    p.titulo = "Vista";
    TformVisPreGrid vista(nullptr, RejillaDeTabla(grid), p);
    EXPECT_EQ(vista.windowTitle(), QStringLiteral("Imprimir Vista"));
    vista.show();
    // grab() paints the box at once, without waiting for the event loop, so painting has happened
    // before the page count is read.
    vista.paintboxPagina()->grab();
    EXPECT_GE(vista.NumPaginas(), 2);
    EXPECT_EQ(vista.panelNumPag()->text(), QStringLiteral("1/%1").arg(vista.NumPaginas()));
    // Stepping back from the first page and forward from the last must leave the page where it is.
    vista.btnPagAntClick();
    EXPECT_EQ(vista.PaginaActual(), 1);
    vista.btnUltPagClick();
    vista.btnPagSigClick();
    EXPECT_EQ(vista.PaginaActual(), vista.NumPaginas());
    const int alto = vista.paintboxPagina()->height();
    // Twelve clicks are more than there are levels, so this also checks that zooming stops at 8.
    // The page must then be at least four times as high: from 300 pixels, 1200 or more.
    for (int i = 0; i < 12; ++i) vista.btnAmpTamClick();
    EXPECT_EQ(vista.Nivel(), 8);
    EXPECT_GE(vista.paintboxPagina()->height(), 4 * alto);
    EXPECT_GT(vista.paintboxPagina()->height(), vista.paintboxPagina()->width());
    EXPECT_EQ(vista.GridTemp().sTitImp, "Vista");
    const QImage pagina = vista.paintboxPagina()->grab().toImage();
    EXPECT_FALSE(pagina.isNull());
}

// With no printer installed the PDF printer is there: the preview prints,
// and each print asks for its file; cancelling prints nothing.
TEST_F(ImpresionUi, WithoutAPrinterEveryPrintGoesToAPdfTheUserNames) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer installed";
    TStringGrid grid;
    Llenar(grid, 3, 3);
    TformVisPreGrid vista(nullptr, RejillaDeTabla(grid), {});
    EXPECT_TRUE(vista.btnImprimir()->isEnabled());
    // Prepares the reply to the next file dialog, so it has to be called before each print. An
    // empty name cancels. The inner lambda copies the name because it runs after this call has
    // returned.
    const auto responder = [](const QString& fichero) {
        AlAbrirModal([fichero](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialogo, nullptr);
            if (fichero.isEmpty()) return dialogo->reject();
            dialogo->selectFile(fichero);
            static_cast<QDialog*>(dialogo)->accept();
        });
    };
    responder({});
    // Cancelling the dialog is reported as false, with no job to wait for.
    EXPECT_FALSE(ImprimirGrid(nullptr, RejillaDeTabla(grid), {}));
    responder(pdf_);
    ASSERT_TRUE(ImprimirGrid(nullptr, RejillaDeTabla(grid), {}));
    EsperarCola();
    const QString texto = Ejecutar(QStringLiteral("pdftotext"), {pdf_, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("c1f1"))) << texto.toStdString();
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(ImpresionUi, ThePageChooserRefusesBadIntervals) {
    TformImprimir d(nullptr, 2, 4, QStringLiteral("Imprimir Tabla"));
    EXPECT_EQ(d.LabelNumPag()->text(), QStringLiteral("Número de páginas: 4"));
    d.radioIntervalo()->setChecked(true);
    // "x" is no interval, and "9_12" lies outside the 4 pages; the two refusals carry different
    // titles. In "4;2_3" the semicolon separates entries and the underscore marks a range, giving
    // 4, 2, 3 in the order typed.
    d.editIntervalo()->setText(QStringLiteral("x"));
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "Los intervalos de páginas no son correctos");
    EXPECT_EQ(shell_.Avisos().back().titulo, "Imprimir Tabla");
    d.editIntervalo()->setText(QStringLiteral("9_12"));
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().titulo, "Imprimir");
    d.editIntervalo()->setText(QStringLiteral("4;2_3"));
    d.btnAceptarClick();
    EXPECT_EQ(d.Posiciones(), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ImpresionUi, TheMainWindowPrintsTheVariableListIntoTheResults) {
    FijarArchivoImpresion(pdf_);
    EstudioActual().CrearVariable("EDAD", 3);
    principal_->AreaDocumentos()->setActiveSubWindow(principal_->VentanaVariables());
    QAction* imprimir = principal_->Menu(QStringLiteral("&Archivo"))->findChild<QAction*>(QStringLiteral("omImprimir"));
    ASSERT_NE(imprimir, nullptr);
    shell_.AgregarRespuesta(kRespuestaSi);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormDlgImpLisVar*>(w);
        ASSERT_NE(d, nullptr);
        d->SetEleccion(2);
        d->accept();
    });
    imprimir->trigger();
    // Asserted as fatal because the next line reads the first object, which does not exist in an
    // empty document.
    ASSERT_FALSE(Resultados().Objetos().empty());
    EXPECT_EQ(Resultados().Objetos()[0].nombre, "Lista de variables");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Imprimir Todo");
}

TEST_F(ImpresionUi, TheTablePrintDialogGivesBackItsChoices) {
    TFormImpTabNue d(nullptr, QStringLiteral("Tabla 1"));
    EXPECT_FALSE(d.btnMarcas()->isEnabled());
    EleccionImpresion e;
    // Translates the measure bits into ticked boxes. With combinados false, the dialog has to show
    // the separate option as checked.
    CasillasDeMedidas(e, kMedFrec | kMedPorVer | kMedResid, false);
    e.combinados = false;
    d.Cargar(e);
    EXPECT_TRUE(d.btnMarcas()->isEnabled());
    EXPECT_TRUE(d.Separados()->isChecked());
    // One box is ticked by hand after loading, so the result must join the loaded choices with the
    // user's. The chi-square box was in neither and has to stay off.
    d.Casilla(kCasPorHor)->setChecked(true);
    d.FijarPruebas(true, false, 1, true);
    const EleccionImpresion r = d.Eleccion();
    EXPECT_TRUE(r.casillas[kCasFrec] && r.casillas[kCasPorVer] && r.casillas[kCasRes] && r.casillas[kCasPorHor]);
    EXPECT_FALSE(r.casillas[kCasVerChi2]);
    EXPECT_FALSE(r.combinados);
    EXPECT_TRUE(r.pruebaT && r.ambitoVariable);
    EXPECT_EQ(r.reservaPrueba, 1);
}

TEST_F(ImpresionUi, ColouredGridsKeepTheirCellsAttributesWhenResized) {
    TStringSpecial g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.PonerColorCelda(2, 2, 255);
    g.PonerJustificacionCelda(1, 1, TTextPos::tpRight);
    // Colouring the whole grid wipes the colour set before, so it is set again, but the right
    // alignment of cell (1, 1) is not repeated and must survive both this and the added rows.
    g.SetColorTodo(0);
    g.PonerColorCelda(2, 2, 255);
    g.SetRowCount(5);
    EXPECT_EQ(g.ColorCelda(2, 2), 255);
    EXPECT_EQ(g.JustificacionCelda(1, 1), TTextPos::tpRight);
    // Shrinking to one column has no effect here: the grid keeps its 3 columns. A colour asked for
    // column -1 is answered with 0.
    g.SetColCount(1);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.ColorCelda(-1, 0), 0);
    g.SetCells(1, 1, "x");
    EXPECT_FALSE(g.grab().isNull());
}

}  // namespace
