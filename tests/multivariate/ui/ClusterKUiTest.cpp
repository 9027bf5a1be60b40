// The k-means dialogs as a person uses them: the dialog's lists and
// defaults, a refused accept that stays open, a run that writes its report
// and the membership variable, recorded as a macro step and a history entry
// and replayed by both; the starting centres' window: its fixed cells
// painted, the editor's Enter and refusal, copy and paste through the
// clipboard, and its centres reaching the report.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PruebaListas.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "multivariate/ui/FRClustKIni.h"
#include "multivariate/ui/FRClusterK.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Drives the k-means dialog and its starting centres' window through their own widgets and
// handlers, then checks what they leave in the results, the study, the recorded macro and the
// history. The fixture builds five records that fall into two clear groups, and Llenar puts both
// numeric variables in the analysis list before a run. Accepting runs the analysis before the
// handler returns, so the checks follow the click directly. Both windows are also registered by
// name with a factory; the centres' window gets two variables and three centres there, so it needs
// no dialog behind it.
const RegistroVentanaPrueba kClusterK("TFormClusterK", [](ContextoVentana& c) { return std::make_unique<TFormClusterK>(&c.Principal()); });
const RegistroVentanaPrueba kClustKIni("TFormClustKIni", [](ContextoVentana& c) {
    return std::make_unique<TFormClustKIni>(&c.Principal(), std::vector<std::string>{"EDAD", "INGRESOS"}, 3); });

// sendEvent hands the key straight to the widget and returns once it has been handled, so the next
// line can already check the effect, without focus or an event loop. It does not take ownership of
// the event, which can therefore live on the stack.
void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, tecla, modificadores);
    QApplication::sendEvent(w, &e);
}

class ClusterKUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // Both numeric columns split the records the same way, 0 and 1 against 9 to 12, so two
        // clusters must hold the first two and the last three cases. TEXTO, of type 5, is there to
        // be left out of the dialog's list.
        Valores(Variable("POSICION", 3), {"0", "1", "10", "11", "12"});
        Valores(Variable("ALTURA", 4), {"0", "1", "9", "10", "11"});
        Valores(Variable("TEXTO", 5), {"a", "b", "c", "d", "e"});
    }
    static void Llenar(TFormClusterK& d) {
        // Rows 0 and 1 are POSICION and ALTURA, the order the list offers them in, and the
        // recorded macro shows the same order.
        d.listboxVar()->item(0)->setSelected(true);
        d.listboxVar()->item(1)->setSelected(true);
        d.btnVarColClick();
    }
};

TEST_F(ClusterKUi, TheDialogOffersTheNumericVariablesAndRefusesTooFew) {
    TFormClusterK d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Cluster K-Means");
    EXPECT_EQ(TextosLista(d.listboxVar()), (std::vector<std::string>{"POSICION", "ALTURA"}));
    EXPECT_TRUE(d.Metodo(0)->isChecked());
    EXPECT_TRUE(d.Distancia(0)->isChecked());
    EXPECT_EQ(d.SpinCluster()->value(), 2);
    EXPECT_EQ(d.SpinCluster()->maximum(), 5) << "the selected records";
    EXPECT_EQ(d.SpinIter()->value(), 90);
    EXPECT_EQ(d.SpinIter()->minimum(), 5);
    EXPECT_EQ(d.SpinIter()->maximum(), 200);
    EXPECT_TRUE(d.CheckVar()->isChecked());
    EXPECT_FALSE(d.CheckDens()->isChecked() || d.CheckMosEle()->isChecked() || d.CheckMen()->isChecked());
    // One variable is one short of the minimum, so the accept below must warn and leave the dialog
    // on screen.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(TextosLista(d.listboxCol()), (std::vector<std::string>{"POSICION"}));
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir al menos 2 variables a analizar");
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
}

TEST_F(ClusterKUi, ARunIsReportedRecordedAndReplayedByTheMacroAndTheHistory) {
    const std::string caso = "Distribución de casos por cluster";
    // Runs are counted against this baseline, so text that the results already hold does not
    // disturb the checks: the dialog, the macro and the history must each add exactly one report.
    const int antes = VecesEnResultados(caso);
    const std::string libreria = Grabar();
    {
        TFormClusterK d(nullptr);
        d.show();
        Llenar(d);
        d.btnAceptarClick();
        EXPECT_FALSE(d.isVisible());
    }
    TMacro::DetenerGrabacion();
    const int grupos = IndiceVariable("GRUPOS_2");
    ASSERT_GE(grupos, 0);
    // The name ends in the default cluster count, 2. Values 0 and 1 go to cluster 1, and 10, 11
    // and 12 to cluster 2.
    EXPECT_EQ(Columna(grupos), (std::vector<std::string>{"1", "1", "2", "2", "2"}));
    EXPECT_GT(VecesEnResultados("Análisis cluster K-Means"), 0);
    EXPECT_EQ(VecesEnResultados(caso) - antes, 1);
    // The step holds the title, the variables in list order and then the settings one per line;
    // the 2 and the 90 are the defaults of the cluster and iteration boxes.
    EXPECT_NE(Leer(libreria).find("<MACRO clustk>\nCluster K-Means\n\nVariables de columnas\nPOSICION\nALTURA\n\n0\n0\n0\n2\n90\n0\n0\n1\n0\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(VecesEnResultados(caso), antes + 2);
    // GRUPOS_2 already exists when the macro runs, so the replay's membership variable gets a
    // suffix instead of overwriting it.
    EXPECT_GE(IndiceVariable("GRUPOS_2_1"), 0);
    // The macro has been replayed by now and there is still one entry, so a replay adds nothing to
    // the history.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 55);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(VecesEnResultados(caso), antes + 3);
}

TEST_F(ClusterKUi, TheCentresWindowPaintsItsHeadingsAndEditsCellByCell) {
    TFormClustKIni w(nullptr, {"EDAD", "INGRESOS"}, 3);
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Valores iniciales del cluster");
    TStringGrid* g = w.gridVal();
    // Cells takes the column first and the row second, while setCurrentCell and the model's index
    // take the row first. Row 0 holds the variable names and column 0 the centre numbers, so the
    // editable cells start at 1, 1.
    EXPECT_EQ(g->Cells(1, 0), "EDAD");
    EXPECT_EQ(g->Cells(0, 3), "3");
    EXPECT_EQ(g->Cells(2, 2), "0");
    const QImage imagen = g->viewport()->grab().toImage();
    const QRect cabecera = g->visualRect(g->model()->index(0, 1));
    // Two pixels in from the corner is clear of the text, so this reads the heading's background.
    EXPECT_EQ(imagen.pixelColor(cabecera.left() + 2, cabecera.top() + 2), QColor(108, 144, 189));
    int blancos = 0;
    for (int x = cabecera.left(); x < cabecera.right(); ++x)
        for (int y = cabecera.top(); y < cabecera.bottom(); ++y) blancos += imagen.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(blancos, 0) << "the heading's white text";
    // Enter opens the editor; a number goes in and the editor moves right.
    g->setCurrentCell(1, 1);
    Tecla(g, Qt::Key_Return);
    ASSERT_NE(w.Editor(), nullptr);
    // The decimal comma is kept as typed: the cell stores the text, not a converted number.
    w.Editor()->setText("1,5");
    Tecla(w.Editor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(1, 1), "1,5");
    EXPECT_EQ(g->currentColumn(), 2);
    // Letters are refused, the cell keeps its text and the move goes on to the next row.
    ASSERT_NE(w.Editor(), nullptr);
    // The editor is now on column 2, the last one, so Enter has to wrap to column 1 of row 2 even
    // though the text is refused.
    w.Editor()->setText("abc");
    Tecla(w.Editor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, 1), "0");
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Valor incorrecto");
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(g->currentColumn(), 1);
    // Escape closes the editor, which the earlier Enter left open on the next cell; the copy and
    // paste keys that follow are sent to the grid itself.
    Tecla(w.Editor(), Qt::Key_Escape);
    EXPECT_EQ(w.Editor(), nullptr);
    // Ctrl+C copies row 1; pasting it at row 3 replaces the last centre.
    g->setCurrentCell(1, 1);
    Tecla(g, Qt::Key_C, Qt::ControlModifier);
    // The whole row of values is copied although one cell is current: tabs between columns, CR LF
    // at the end and no centre number from column 0.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1,5\t0\r\n");
    g->setCurrentCell(3, 1);
    Tecla(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Centros(), (std::vector<std::vector<std::string>>{{"1,5", "0"}, {"0", "0"}, {"1,5", "0"}}));
    // Three columns are pasted into a grid with two. Row 3 is still current, so after the warning
    // the last centre takes 1 and 2 and the 3 is dropped.
    QApplication::clipboard()->setText("1\t2\t3\r\n");
    w.btnPegarClick();
    EXPECT_EQ(shell_.Avisos().back().texto,
              "El número de columnas en el portapapeles excede el número de columnas de la \rrejilla, por lo que será recortado.");
    EXPECT_EQ(w.Centros()[2], (std::vector<std::string>{"1", "2"}));
}

TEST_F(ClusterKUi, TheUsersCentresComeFromTheCentresWindow) {
    TFormClusterK d(nullptr);
    d.show();
    Llenar(d);
    // This method makes the accept open the centres' window before the analysis runs.
    d.Metodo(4)->setChecked(true);
    d.CheckVar()->setChecked(false);
    bool abierta = false;
    // The timer has to be set before the accept, because that call does not return while the
    // centres' window is open. The window's own event loop fires the timer, which fills the cells
    // and accepts; abierta proves that this happened.
    QTimer::singleShot(0, [&] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<TFormClustKIni*>(v); w && w->isVisible()) {
                abierta = true;
                // Column 1, row 1 and column 2, row 1 make the first centre 11, 10. The other
                // centre is not touched.
                w->gridVal()->SetCells(1, 1, "11");
                w->gridVal()->SetCells(2, 1, "10");
                w->accept();
            }
    });
    d.btnAceptarClick();
    EXPECT_TRUE(abierta);
    EXPECT_GT(VecesEnResultados("definidos por el usuario"), 0);
    // The typed 11 comes back in the report with five decimals, which shows that the window's text
    // reached the analysis as a number.
    EXPECT_GT(VecesEnResultados("11,00000"), 0);
}

}  // namespace
