// The answer tree and the chart of column codes on two means as a person
// uses them: the tree dialog's lists (variables with codes, copied first
// selected first), a run recorded as a macro step that replays and a
// history entry that reruns; the tree window's outline with its pictures,
// its text page and its tree as text, the node window's labels; the chart
// dialog refusing a study of one numeric variable, its checks and its run,
// and the chart window's legends and drawing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "../SegmentacionPrueba.h"
#include "LibreOfficePrueba.h"
#include "VentanasPrueba.h"
#include "charts/ui/ChartWidget.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "multivariate/ArbolRespuestas.h"
#include "multivariate/GraficoMediasCodigos.h"
#include "multivariate/ui/FRAnacoDlgGra.h"
#include "multivariate/ui/FRArbolResp.h"
#include "multivariate/ui/FRArbolRespDlg.h"
#include "multivariate/ui/FRGraAnaco.h"
#include "multivariate/ui/FRInfoNodoResp.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/Tabulacion.h"

namespace {

// The small study's answer tree (A, B, C) made in the current study.
TResultadoArbolResp* ResultadoArbol(bool estadisticos) {
    const ArbolPequeno s = ArbolPequeno::Crear();
    // Only the selected records enter the tree. The names are listed in the order of the
    // variables, and the same statistics flag goes to the calculation and to the result so that
    // both agree.
    std::vector<int> todos;
    for (int r = 0; r < NumRegistros(); ++r)
        if (RegistroSeleccionado(r)) todos.push_back(r);
    return new TResultadoArbolResp(CalcularArbolResp({s.a, s.b, s.c}, estadisticos, todos), {"A", "B", "C"},
                                   estadisticos);
}

// The chart of A and B's codes on VALOR and a second numeric variable.
TResultadoGraficoMedias* ResultadoGrafico() {
    const ArbolPequeno s = ArbolPequeno::Crear();
    TEstudi& e = EstudioActual();
    // The small study has a single numeric variable, VALOR, and the chart needs two axes. OTRA
    // takes the values 0 to 6 in turn from the record number.
    const int otra = e.CrearVariable("OTRA", 3);
    for (int r = 0; r < e.NumRegistros(); ++r) e.EscribirValorNumerico(r, otra, r % 7);
    TGraficoMedias g{.Columnas = {s.a, s.b}, .EjeX = s.y, .EjeY = otra};
    // The axes are passed again as X, then Y, in the order they have in g.
    return new TResultadoGraficoMedias(g.Tabular(), s.y, otra);
}

const TNodoResp& NodoDemo() {
    // The static owner keeps the tree alive after the return, because the node window only
    // receives a reference to one of its nodes. A second call replaces the tree, and references
    // from the first stop being valid.
    static std::unique_ptr<TResultadoArbolResp> r;
    r.reset(ResultadoArbol(true));
    // The first child of the first child of the root is the node of A's and B's first codes, the
    // second level of the tree.
    return *r->arbol.raiz->hijos.front()->hijos.front();
}

const RegistroVentanaPrueba kArbolRespDlg("TformArbolRespDlg", [](ContextoVentana& c) { return std::make_unique<TformArbolRespDlg>(&c.Principal()); });
const RegistroVentanaPrueba kArbolResp("TFormArbolResp", [](ContextoVentana&) { return std::make_unique<TFormArbolResp>(*ResultadoArbol(true)); });
const RegistroVentanaPrueba kInfoNodoResp("TFormInfoNodoResp", [](ContextoVentana&) { return std::make_unique<TFormInfoNodoResp>(nullptr, NodoDemo(), true); });
const RegistroVentanaPrueba kAnacoDlgGra("TFormAnacoDlgGra", [](ContextoVentana& c) {
    // Two numeric variables are created before the dialog, since it closes itself on a study with
    // fewer.
    for (const char* n : {"NUMA", "NUMB"}) EstudioActual().CrearVariable(n, 3);
    return std::make_unique<TFormAnacoDlgGra>(&c.Principal()); });
const RegistroVentanaPrueba kGraAnaco("TformGraAnaco", [](ContextoVentana&) { return std::make_unique<TformGraAnaco>(*ResultadoGrafico()); });

// Fixture for the answer tree and the chart. Each test creates its own study content, so there is
// no set-up beyond the base class.
class ArbolRespUi : public TransformPrueba {
protected:
    void TearDown() override {
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    int Arboles() const {
        int n = 0;
        // Adds 1 for each window of the tree's class and 0 for the others, so windows of other
        // kinds do not disturb the count.
        for (const VentanaGrabada& v : shell_.Ventanas()) n += v.clase == kClaseVentanaArbolResp;
        return n;
    }
};

TEST_F(ArbolRespUi, TheDialogCopiesVariablesFirstSelectedFirstAndARunIsRecordedAndReplayed) {
    ArbolPequeno::Crear();
    // A variable of a type without codes. It must not show up in the dialog's list, just as the
    // numeric VALOR does not.
    Variable("NOMBRE", 5);
    const std::string libreria = Grabar();
    {
        TformArbolRespDlg d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Arbol de respuestas");
        EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"A", "B", "C"})) << "the variables with codes";
        // Accepting with nothing copied gives a notice and keeps the dialog usable, so the same
        // dialog goes on to the next steps.
        d.btnAceptarClick();
        EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir más de una variable para desarrollar los nodos");
        // B is selected before A, against the order of the list. The same order has to reach the
        // copied list and, further down, the recorded step.
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"B", "A"}));
        // With these variables the dialog refuses the statistics, again without closing. Unticking
        // the box is enough for the same selection to run.
        d.CheckEst()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_NE(shell_.Avisos().back().texto.find("no permite el cálculo de estadísticos"), std::string::npos);
        d.CheckEst()->setChecked(false);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Arboles(), 1);
    EXPECT_NE(Leer(libreria).find("<MACRO normal>\nArbol de respuestas\n\nVariables\nB\nA\n\nCalcular estadísticos=0\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Arboles(), 2) << "the recorded step replays";
    // Neither recording nor replaying the macro adds a second entry: after the dialog's run and
    // the replay the history holds one action, which then makes the third tree.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 75);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Arboles(), 3);
}

TEST_F(ArbolRespUi, TheTreeWindowShowsTheOutlineTheTextAndEachNode) {
    // Sets two decimals for percentages, as in "50,00%". It is set before the window is built
    // because the outline texts are read straight after.
    E().Opciones.DecPer = 2;
    TFormArbolResp v(*ResultadoArbol(true));
    v.show();
    EXPECT_EQ(v.TituloVentana().toStdString(), "Arbol de respuestas A-C");
    QTreeWidget& arbol = *v.Arbol();
    // The root itself is not shown. The top level holds the two codes of A, each with 20 of the 40
    // records.
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    QTreeWidgetItem* a1 = arbol.topLevelItem(0);
    EXPECT_EQ(a1->text(0).toStdString(), "A(C1) [20], [50,00%]");
    ASSERT_EQ(a1->childCount(), 2);
    // Follows the first child down to the third level, A(C1), B(C1), C(C1), where the tree ends.
    QTreeWidgetItem* hoja = a1->child(0)->child(0);
    EXPECT_EQ(hoja->childCount(), 0);
    // Icons have no comparison of their own, so both are drawn at 16 by 16 and compared as images.
    const auto imagen = [](const QIcon& i) { return i.pixmap(16, 16).toImage(); };
    EXPECT_EQ(imagen(hoja->icon(0)), imagen(v.style()->standardIcon(QStyle::SP_FileIcon))) << "a leaf's picture";
    EXPECT_EQ(imagen(a1->icon(0)), imagen(v.style()->standardIcon(QStyle::SP_DirIcon)));
    EXPECT_TRUE(a1->isExpanded());
    const std::vector<std::string> texto = v.TextoArbol();
    EXPECT_EQ(texto[0], "A(C1) [20], [50,00%]");
    // One tab per level below the first. The percentage is relative to the node above: 5 of the 10
    // records of B(C1) give 50,00%.
    EXPECT_EQ(texto[2], "\t\tC(C1) [5], [50,00%]");
    const QString pagina = v.Texto()->toPlainText();
    EXPECT_TRUE(pagina.contains(QStringLiteral("A(C1) y B(C1) y C(C1)\nFrecuencia 5\n")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Media aritmética")));
    // NodoDe leads from an outline item back to the node of the tree. The pointer is checked
    // before it is read.
    ASSERT_NE(v.NodoDe(hoja), nullptr);
    EXPECT_EQ(v.NodoDe(hoja)->total, 5.0);

    // The second child is A(C1) with B(C2): 10 records of the 20 in its parent, hence 50,00 and
    // not the 25,00 of the whole study.
    TFormInfoNodoResp info(nullptr, *v.NodoDe(a1->child(1)), true);
    info.show();
    EXPECT_EQ(info.windowTitle().toStdString(), "Información del nodo");
    EXPECT_EQ(info.Etiqueta(1)->text().toStdString(), "A(C1) y B(C2)");
    EXPECT_EQ(info.Etiqueta(2)->text().toStdString(), "Frecuencia :10");
    EXPECT_EQ(info.Etiqueta(4)->text().toStdString(), "% Total : 50,00");
    EXPECT_TRUE(info.Etiqueta(5)->isVisible());
    TFormInfoNodoResp sin(nullptr, *v.NodoDe(a1), false);
    sin.show();
    EXPECT_FALSE(sin.Etiqueta(5)->isVisible()) << "no statistics";
    // Without statistics the window hides their label and takes this fixed lower height.
    EXPECT_EQ(sin.height(), 170);
}

TEST_F(ArbolRespUi, TheTreeWindowPrintsItsTextPageAndItsTreeUnderItsCaption) {
    const std::string pdf = Ruta("arbol.pdf");
    // Sends printing to a file instead of a printer. The setting outlives the window, so the test
    // clears it at its end.
    FijarArchivoImpresion(QString::fromStdString(pdf));
    E().Opciones.DecPer = 2;
    TFormArbolResp v(*ResultadoArbol(false));
    v.show();
    v.ImprimirPagina(0);
    const std::string texto = libreoffice_prueba::Texto(pdf);
    for (const char* linea : {"A(C1) y B(C1) y C(C1)", "Frecuencia 5", "Total de casos:10"})
        EXPECT_NE(texto.find(linea), std::string::npos) << linea << "\n" << texto;
    // The caption is looked up in the document's properties through pdfinfo, not in the text of
    // the page.
    EXPECT_NE(libreoffice_prueba::Salida("pdfinfo '" + pdf + "'").find("Arbol de respuestas A-C"), std::string::npos);

    // Removes the first PDF so that the next read cannot succeed on the old file.
    std::filesystem::remove(pdf);
    bool preguntar = true;
    v.Imprimir(preguntar);
    EXPECT_EQ(v.Paginas()->currentIndex(), 0) << "the active page comes back";
    const std::string arbol = libreoffice_prueba::Texto(pdf);
    EXPECT_NE(arbol.find("C(C1) [5], [50,00%]"), std::string::npos) << "the tree page is printed last\n" << arbol;
    // The text page is absent because each printed page writes the same file anew, and the tree
    // was the last one.
    EXPECT_EQ(arbol.find("Frecuencia 5"), std::string::npos) << arbol;
    FijarArchivoImpresion({});
}

TEST_F(ArbolRespUi, TheChartDialogChecksAndRuns) {
    const ArbolPequeno s = ArbolPequeno::Crear();
    {
        // Only VALOR is numeric at this point. The dialog already knows it has no axes after
        // construction, but it gives the notice and closes after being shown, so events must run
        // before the checks.
        TFormAnacoDlgGra d(nullptr);
        EXPECT_TRUE(d.SinEjes());
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(shell_.Avisos().back().texto, "No hay suficientes variables numéricas");
        EXPECT_FALSE(d.isVisible()) << "it closes";
    }
    const int otra = Variable("OTRA", 3);
    // One value for each of the study's 40 records. The values do not matter here, just that a
    // second numeric variable exists.
    Valores(otra, std::vector<std::string>(40, "2"));
    TFormAnacoDlgGra d(nullptr);
    d.show();
    // The combos list the numeric variables in study order and start on the first for X and the
    // second for Y, so the defaults differ.
    ASSERT_EQ(d.ComboEjeX()->count(), 2);
    EXPECT_EQ(d.ComboEjeX()->currentText().toStdString(), "VALOR");
    EXPECT_EQ(d.ComboEjeY()->currentText().toStdString(), "OTRA");
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir variables en columnas");
    EXPECT_TRUE(d.isVisible());
    d.listboxVar()->item(s.a)->setSelected(true);
    d.btnVarCol2Click();
    EXPECT_TRUE(d.listboxCol()->item(0)->isSelected()) << "the added entries stay selected";
    // Both axes now point to VALOR, which is refused. Restoring the second entry makes the same
    // dialog valid again.
    d.ComboEjeY()->setCurrentIndex(0);
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "No puede utilizarse la misma variable como eje");
    d.ComboEjeY()->setCurrentIndex(1);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // One window in total: the refused attempts opened nothing.
    ASSERT_EQ(shell_.Ventanas().size(), 1u);
    EXPECT_EQ(shell_.Ventanas()[0].clase, "TformGraAnaco");
}

TEST_F(ArbolRespUi, TheChartWindowDrawsOnePointPerCode) {
    // The lowest byte is the red one, as the pixel check below reads it, so these are red and
    // green. They are set before the window takes its colours.
    E().Opciones.ColorSer[0] = 0x0000FF;
    E().Opciones.ColorSer[1] = 0x00FF00;
    TformGraAnaco v(*ResultadoGrafico());
    v.show();
    const TChartFXCS& g = v.grafico()->Control();
    // Two variables with two codes each give four series, ordered by variable and then by code: 0
    // and 1 belong to A, 2 and 3 to B.
    ASSERT_EQ(g.NSeries(), 4);
    EXPECT_EQ(g.LeyendaSerie(0), "A (C1)");
    EXPECT_EQ(g.LeyendaSerie(3), "B (C2)");
    EXPECT_DOUBLE_EQ(g.ValorX(1, 0), 20.04) << "the mean of VALOR over A = 2";
    EXPECT_NE(g.ColorSerie(0), g.ColorSerie(2)) << "a colour per column variable";
    EXPECT_EQ(g.ColorSerie(0), g.ColorSerie(1));
    // The chart is drawn into an image of a fixed size, so the check does not depend on the
    // window's size on screen.
    const QImage imagen = v.grafico()->Imagen(400, 300);
    int color = 0;
    // Counts pixels that match the colour of series 2 exactly, taking red from the low byte, then
    // green and blue. Blended edge pixels do not match, so the test asks for more than zero and
    // not for a fixed area.
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) color += imagen.pixelColor(x, y) == QColor(g.ColorSerie(2) & 0xFF, (g.ColorSerie(2) >> 8) & 0xFF, (g.ColorSerie(2) >> 16) & 0xFF);
    EXPECT_GT(color, 0) << "the second variable's points are drawn in its colour";
    EXPECT_EQ(v.TituloVentana().toStdString(), "Gráfico análisis de correspondencias ");
}

}  // namespace
