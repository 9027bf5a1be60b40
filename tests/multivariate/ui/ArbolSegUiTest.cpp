// The segmentation tree windows as a person sees them: the AID tree window's
// pages (results text, code table, the tree pages with their boxes painted,
// zoom only there, the node menu, a page of its own for a segment, a tree
// page printed to a PDF that holds every level), and the table segmentation:
// its dialog (types 1 to 8, a run recorded and rerun from the history) and
// its window (the hidden code table, the outline with its pictures, the
// asterisk on the outline page, the outline sent to the results in "<pre>",
// printed and copied).
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "../../transform/TransformPrueba.h"
#include "../SegmentacionPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "multivariate/ArbolJhiTabla.h"
#include "multivariate/ResultadoArbolJhi.h"
#include "multivariate/ResultadoArbolSeg.h"
#include "multivariate/ui/FRArbolSeg.h"
#include "multivariate/ui/FRArbolSegTabla.h"
#include "multivariate/ui/FRSegmenTabla.h"
#include "multivariate/ui/PaginaArbolSegQt.h"
#include "output/DocumentoResultados.h"
#include "output/ImpresionRejillas.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/ui/FRPrinc.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// A finished AID tree of the small study made in the current study.
TResultadoArbolSeg* ResultadoAid(int nivelesPagina) {
    const ArbolPequeno s = ArbolPequeno::Crear();
    // The order is fixed: the settings go into d, PrepararDatos completes it, the constructor
    // object builds the tree in it, and then the result is made from d.
    DatosSegmentacion d;
    d.ajustes = s.Ajustes({s.a, s.b, s.c});
    PrepararDatos(d);
    TConstructorArbol(d, nullptr).Construir();
    return new TResultadoArbolSeg(d, nivelesPagina);
}

// The chi-square segmentation of DEP by X1, X2, X3 over the current study's new records.
TResultadoArbolSegTabla* ResultadoTabla() {
    TEstudi& e = EstudioActual();
    // Creates a categorical variable whose codes are named C1, C2 and so on with the values "1",
    // "2". The records below can therefore be written with plain numbers from 1.
    const auto categorica = [&e](const char* nombre, int codigos) {
        const int v = e.CrearVariable(nombre, 1);
        for (int c = 1; c <= codigos; ++c) e.Variable(v)->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        return v;
    };
    const int dep = categorica("DEP", 3), x1 = categorica("X1", 2), x2 = categorica("X2", 3), x3 = categorica("X3", 2);
    for (int r = 0; r < 120; ++r) {
        const int k = e.AnadirRegistro(true);
        // X2 changes every two records, X1 every record and X3 every six. Their 12 combinations
        // repeat every 12 records, so each has 10 of the 120.
        const int v2 = (r / 2) % 3;
        // DEP copies X2 except in each fifth record, where it moves to the next code and wraps
        // around: record 1 has X2 = 1 and DEP = 1, record 0 has X2 = 1 and DEP = 2, and record 10
        // has X2 = 3 and DEP = 1. That leaves 96 of 120 in agreement, which makes X2 the first
        // split.
        e.EscribirValorNumerico(k, dep, (r % 5 == 0 ? (v2 + 1) % 3 : v2) + 1);
        e.EscribirValorNumerico(k, x1, r % 2 + 1);
        e.EscribirValorNumerico(k, x2, v2 + 1);
        e.EscribirValorNumerico(k, x3, (r / 6) % 2 + 1);
    }
    // The selected records are counted again after the additions, because the result below is
    // given that count.
    e.RecontarSeleccionados();
    ArbolJhiTabla arbol = CalcularArbolJhi({.dependiente = dep, .independientes = {x1, x2, x3}, .casosMinimos = 10,
                                            .significacion = 0.5});
    // The tree is moved into the result, so arbol must not be read after this.
    return new TResultadoArbolSegTabla(std::move(arbol), NumRegistrosSeleccionados(), "DEP", {x1, x2, x3}, 10);
}

// Zero levels per page leaves the whole tree on one page, while 1 in the first test below gives
// segment 1.1 a page of its own.
const RegistroVentanaPrueba kArbolSeg("TFormArbolSeg", [](ContextoVentana&) { return std::make_unique<TFormArbolSeg>(*ResultadoAid(0)); });
const RegistroVentanaPrueba kSegmenTabla("TformSegmenTabla", [](ContextoVentana& c) { return std::make_unique<TformSegmenTabla>(&c.Principal()); });
const RegistroVentanaPrueba kArbolSegTabla("TFormArbolSegTabla", [](ContextoVentana&) { return std::make_unique<TFormArbolSegTabla>(*ResultadoTabla()); });

// Runs pdftotext, which must be installed, with "-" so that the text comes through standard
// output. A run longer than a minute fails the expectation, and the function still returns what
// was read.
QString TextoPdf(const QString& pdf) {
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(texto.waitForFinished(60000));
    return QString::fromUtf8(texto.readAllStandardOutput());
}

// Fixture that sends printing to a PDF in the test's own folder for the whole test, so that print
// buttons are enabled and the output can be read back.
class ArbolSegUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        pdf_ = QString::fromStdString(Ruta("arbol.pdf"));
        // Set before a test builds its window, since a window made with neither a print file nor a
        // printer has its print button disabled.
        FijarArchivoImpresion(pdf_);
    }
    void TearDown() override {
        // The print file and the busy flag are program-wide, so both are reset before the base
        // class cleans up.
        FijarArchivoImpresion({});
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    int Veces(const std::string& texto) {
        int n = 0;
        const std::string& t = Resultados().Texto();
        // Restarts one character after each hit. A short text also counts inside longer ones, so
        // "Segmento 1.1" would be found in "Segmento 1.1.2" too.
        for (std::size_t p = t.find(texto); p != std::string::npos; p = t.find(texto, p + 1)) ++n;
        return n;
    }
    QString pdf_;
};

TEST_F(ArbolSegUi, TheTreeWindowShowsItsTextItsCodesAndItsTreePages) {
    TFormArbolSeg v(*ResultadoAid(1));
    v.resize(1000, 700);
    v.show();
    EXPECT_EQ(v.TituloVentana().toStdString(), "Arbol de segmentación AID de VALOR");
    QTabWidget& t = *v.Pantalla();
    ASSERT_EQ(t.count(), 4) << "results, codes, the tree and the page of 1.1 (its level is a multiple of 1)";
    EXPECT_EQ(t.tabText(2).toStdString(), "Segmento 1");
    EXPECT_EQ(t.tabText(3).toStdString(), "Segmento 1.1");
    EXPECT_EQ(t.currentIndex(), 2);
    const QString texto = v.MemoRes()->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Segmento 1.1.2\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("-A=(C1)\n-B=(C2)\n")));
    // The page's plain text has nothing between the label and the figure. The printed tree writes
    // the same mean as "Media=11,54".
    EXPECT_TRUE(texto.contains(QStringLiteral("Media11,54")));
    const RejillaTexto& codigos = v.TablaCod()->Rejilla();
    // Celda takes the column before the row. The two codes of A fill rows 1 and 2, row 3 is empty,
    // and B starts at row 4.
    EXPECT_EQ(codigos.Celda(0, 1), "A");
    EXPECT_EQ(codigos.Celda(2, 2), "C2");
    EXPECT_EQ(codigos.Celda(0, 4), "B") << "an empty row between variables";

    EXPECT_TRUE(v.Boton("btnZoom")->isEnabled());
    t.setCurrentIndex(0);
    EXPECT_FALSE(v.Boton("btnZoom")->isEnabled()) << "zoom only on tree pages";
    t.setCurrentIndex(2);
    // Tree pages are numbered apart from the tabs: page 0 is tab 2, after the results and the
    // codes.
    TPaginaArbolSegQt& pagina = *v.PaginaArbol(0);
    const QImage imagen = pagina.Imagen();
    // The root's box (white) in the middle of the top, on the background.
    const ::PaginaArbol& p = pagina.Pagina();
    // Positions on the page are fixed units multiplied by the current zoom. At zoom 1 the tested
    // point is x = 110, y = 20, so the check holds for whatever zoom the window has chosen.
    const int x = static_cast<int>(55.0 * 2 * p.zoom), y = static_cast<int>(20 * p.zoom);
    EXPECT_EQ(imagen.pixelColor(x, y), QColor(Qt::white));
    // The box of 1.1, which heads its own page, is yellow on the first page.
    const int xi = static_cast<int>(55.0 * p.zoom) + 2, yi = static_cast<int>(140 * p.zoom);
    EXPECT_EQ(imagen.pixelColor(xi + 20, yi - 10), QColor(255, 255, 0));

    // BuscarZona turns a pixel of the page into the node drawn there. On the second level, around
    // y = 150, the node 1.1 lies near x = 55 and 1.2 near x = 165.
    Nodo* derecho = BuscarZona(p.zonas.get(), static_cast<int>(165 * p.zoom), static_cast<int>(150 * p.zoom));
    ASSERT_NE(derecho, nullptr);
    EXPECT_EQ(derecho->etiqueta, "1.2");
    // The menu's actions are enabled or disabled for the node it is opened on, so it is opened
    // first and queried afterwards.
    v.MenuDeNodo(derecho, QPoint(0, 0));
    EXPECT_FALSE(v.MenuNodo()->findChild<QAction*>(QStringLiteral("MosOtraPag"))->isEnabled()) << "a leaf";
    v.MenuNodo()->hide();
    Nodo* cabeza = BuscarZona(p.zonas.get(), xi, yi);
    ASSERT_NE(cabeza, nullptr);
    v.DobleClic(cabeza);
    EXPECT_EQ(t.currentIndex(), 3) << "a node of another page opens that page";
}

TEST_F(ArbolSegUi, ASegmentGetsAPageOfItsOwnAndATreePagePrintsEveryLevel) {
    TFormArbolSeg v(*ResultadoAid(0));
    v.resize(1000, 700);
    v.show();
    // Results, codes and a single tree page. The page of segment 1.1 appears only when it is asked
    // for.
    ASSERT_EQ(v.Pantalla()->count(), 3);
    const QImage vista = v.PaginaArbol(0)->Imagen();
    // A reference and not a copy, so the check after printing reads the zoom the page has at that
    // time.
    const ::PaginaArbol& p = v.PaginaArbol(0)->Pagina();
    Nodo* izquierdo = BuscarZona(p.zonas.get(), static_cast<int>(110 * p.zoom), static_cast<int>(150 * p.zoom));
    ASSERT_NE(izquierdo, nullptr);
    EXPECT_EQ(izquierdo->etiqueta, "1.1");
    v.MenuDeNodo(izquierdo, QPoint(0, 0));
    EXPECT_TRUE(v.MenuNodo()->findChild<QAction*>(QStringLiteral("MosOtraPag"))->isEnabled());
    // The first tree page starts at the root, so there is no parent page to go back to.
    EXPECT_FALSE(v.MenuNodo()->findChild<QAction*>(QStringLiteral("IrAtras"))->isEnabled());
    v.MenuNodo()->hide();
    // The click takes no node. It works on the one for which MenuDeNodo opened the menu, here 1.1.
    v.MosOtraPagClick();
    ASSERT_EQ(v.Pantalla()->count(), 4);
    EXPECT_EQ(v.Pantalla()->tabText(3).toStdString(), "Segmento 1.1");
    EXPECT_EQ(v.Pantalla()->currentIndex(), 3);
    v.IrAtrasClick();
    EXPECT_EQ(v.Pantalla()->currentIndex(), 2) << "back to the page of its parent";

    // Prints the page in view, which after going back is the tree from the root.
    v.btnImpClick();
    const QString impreso = TextoPdf(pdf_);
    for (const char* etiqueta : {"1.1", "1.2", "Total"})
        EXPECT_TRUE(impreso.contains(QString::fromLatin1(etiqueta))) << etiqueta << "\n" << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("Media=11,54"))) << impreso.toStdString();
    EXPECT_EQ(p.zoom, p.zoomAjuste) << "the screen's zoom is given back";

    // Sending to the results and copying both follow the active tab, so the text page is chosen
    // first.
    v.Pantalla()->setCurrentIndex(0);
    v.btnInfoClick();
    EXPECT_GE(Veces("Resultados segmentación"), 1);
    EXPECT_GE(Veces("Segmento 1.1.2"), 1);
    v.Copiar();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Segmento 1.1.1")));
}

TEST_F(ArbolSegUi, TheTableDialogRunsAndIsRecordedAndRerun) {
    ArbolPequeno::Crear();
    Variable("NOMBRE", 5);
    const std::string libreria = Grabar();
    {
        TformSegmenTabla d(nullptr);
        // The dialog marks the program as busy while it exists. The check after the block shows
        // that its end clears the flag again.
        EXPECT_TRUE(ProgramaOcupado());
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Segmentación Jhi² de tabla");
        ASSERT_EQ(d.listboxVar()->count(), 5) << "types 1 to 8";
        EXPECT_EQ(d.NodDiv()->value(), 3);
        // The list is VALOR, A, B, C, NOMBRE, so the selection is B, A, C, and the recorded step
        // below lists them in that order.
        for (int i : {2, 1, 3}) d.listboxVar()->item(i)->setSelected(true);
        d.btnVarColClick();
        ASSERT_EQ(d.listboxCol()->count(), 3);
        EXPECT_EQ(d.listboxCol()->item(0)->text().toStdString(), "B") << "first selected first";
        // The independent variables alone are not enough. The notice keeps the dialog open, and
        // the dependent variable is then taken from position 0.
        d.btnAceptarClick();
        EXPECT_EQ(shell_.Avisos().back().texto, "Se debe de introducir la variable dependiente");
        d.listboxVar()->item(0)->setSelected(true);
        d.BotonColDepClick();
        EXPECT_EQ(d.VarDep()->text().toStdString(), "VALOR");
        d.EditCasos()->setText(QStringLiteral("5"));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_FALSE(ProgramaOcupado());
    // The count after the dialog's run is the base for the two comparisons below: equal after the
    // macro, greater after the history.
    const int una = Veces("Resultados segmentación");
    EXPECT_GE(una, 1);
    // After the names come the dependent variable, the 5 typed as the minimum of cases, and the
    // remaining settings as the dialog proposed them, among them the 3 of NodDiv.
    EXPECT_NE(Leer(libreria).find("<MACRO segmen>\nSegmentación de tabla\n\nVariables independientes\nB\nA\nC\n\n"
                                  "VALOR\n5\n0,05\nTrue\n3\nFalse\nTrue\nTrue\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Veces("Resultados segmentación"), una) << "the interpreter passes the step over";
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 78);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_GT(Veces("Resultados segmentación"), una) << "the history reruns it";
}

TEST_F(ArbolSegUi, TheTableWindowShowsTheTreeAsAnOutline) {
    TFormArbolSegTabla v(*ResultadoTabla());
    v.show();
    QTabWidget& t = *v.Pantalla();
    EXPECT_EQ(v.PonerTitulo().toStdString(), "Arbol de segmentación de tabla Jhi²");
    EXPECT_FALSE(t.isTabVisible(1)) << "the code table's tab is hidden";
    EXPECT_EQ(t.currentIndex(), 0);
    EXPECT_TRUE(v.MemoRes()->toPlainText().startsWith(QStringLiteral("------------------------------\nSegmento 1\n")));
    EXPECT_FALSE(v.LabelAsterisc()->isVisible());
    // A hidden tab keeps its index, so the outline is still number 2.
    t.setCurrentIndex(2);
    EXPECT_TRUE(v.LabelAsterisc()->isVisible()) << "only with the outline";
    QTreeWidget& arbol = *v.TreeView();
    ASSERT_EQ(arbol.topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol.topLevelItem(0);
    EXPECT_TRUE(raiz->text(0).startsWith(QStringLiteral("1 [Variable DEP, código , Jhi² de Pearson=")));
    // The root splits by X2, which has three codes, so it has three children.
    ASSERT_EQ(raiz->childCount(), 3);
    EXPECT_TRUE(raiz->isExpanded());
    QTreeWidgetItem* terminal = raiz->child(0)->child(0);
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->text(0).startsWith(QStringLiteral("1.1.1 [Variable X")));
    EXPECT_TRUE(terminal->text(0).endsWith(QStringLiteral(", código ] *")));
    // Equal cache keys mean that both items hold the same icon and not two equal drawings.
    EXPECT_EQ(terminal->icon(0).cacheKey(), raiz->child(1)->child(0)->icon(0).cacheKey()) << "leaves share a picture";
    const QRect fila = arbol.visualItemRect(terminal);
    EXPECT_GT(fila.height(), 0) << "the outline item is shown";

    // The outline is the active page, so it is the outline that goes to the results, as
    // preformatted text to keep its tabs. The searches start at the tag so that earlier output
    // cannot satisfy them.
    v.btnInfoClick();
    const std::string& html = Resultados().Texto();
    const std::size_t pre = html.find("<pre>");
    ASSERT_NE(pre, std::string::npos);
    EXPECT_NE(html.find("\t1.1 [Variable X2, código C1", pre), std::string::npos);
    EXPECT_NE(html.find("(*) En este nodo no se continua el proceso de segmentación", pre), std::string::npos);
    v.Copiar();
    // One tab per level below the root, so a third-level segment has two.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\t\t1.1.1 [Variable X")));
    v.btnImpClick();
    const QString impreso = TextoPdf(pdf_);
    EXPECT_TRUE(impreso.contains(QStringLiteral("1.3.1 [Variable X"))) << impreso.toStdString();
}

TEST_F(ArbolSegUi, TheTableWindowPrintsItsResultsLevelByLevelAndItsHiddenCodeTable) {
    TFormPrinc principal;  // its print queue prints the code table
    TFormArbolSegTabla v(*ResultadoTabla());
    v.show();
    EXPECT_TRUE(v.Boton("btnImp")->isEnabled()) << "printing to a file";
    v.btnImpClick();
    const QString resultados = TextoPdf(pdf_);
    // The line break in the search keeps "Segmento 1" from matching "Segmento 1.1" and the other
    // segments that begin the same way.
    const qsizetype raiz = resultados.indexOf(QStringLiteral("Segmento 1\n"));
    ASSERT_GE(raiz, 0) << resultados.toStdString();
    qsizetype anterior = raiz;
    for (const char* segmento : {"Segmento 1.1", "Segmento 1.2", "Segmento 1.3"}) {
        const qsizetype en = resultados.indexOf(QString::fromLatin1(segmento));
        EXPECT_GT(en, anterior) << segmento << " after the level above\n" << resultados.toStdString();
        anterior = en;
    }
    EXPECT_TRUE(resultados.contains(QStringLiteral("Jhi² de Pearson")));

    // The old PDF is removed so that the text read later can come only from the printing that
    // follows.
    std::filesystem::remove(pdf_.toStdString());
    v.Pantalla()->setCurrentIndex(2);
    v.ImprimirTodo();
    EXPECT_EQ(v.Pantalla()->currentIndex(), 2) << "the page active before comes back";
    // The queue works while events are processed, so the loop runs them until it is empty. With
    // 2000 turns and a pause of 5 ms it waits about 10 seconds at least before giving up.
    for (int i = 0; i < 2000 && !ColaImpresionPrograma().Vacia(); ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    const QString tabla = TextoPdf(pdf_);
    for (const char* texto : {"Tabla de códigos", "Variable", "Num. código", "X1", "X2", "X3", "C3"})
        EXPECT_TRUE(tabla.contains(QString::fromUtf8(texto))) << texto << "\n" << tabla.toStdString();
    EXPECT_FALSE(tabla.contains(QStringLiteral("Segmento 1.1"))) << "the code table is printed last";

    // With no print file set and no printer on the machine, a window built from now on must
    // disable its print button.
    FijarArchivoImpresion({});
    ASSERT_FALSE(HayImpresoras()) << "the test machine has no printer";
    TFormArbolSegTabla sinImpresora(*ResultadoTabla());
    EXPECT_FALSE(sinImpresora.Boton("btnImp")->isEnabled());
}

}  // namespace
