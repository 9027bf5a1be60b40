// The hole count, the sample-size calculator and the probability dialogs as
// a person and a replay drive them: a macro step opens the count's window
// in the main window, which paints every cell and copies with the row
// labels; the calculator computes, colours, saves, reopens and closes
// without asking once saved; the probability dialog builds its lists and
// creates its variable.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "EnvioOffice.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/RegistroDialogos.h"
#include "model/Misc.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "platform/Files.h"
#include "stats/ui/FRCalcMuestras.h"
#include "stats/ui/FRHoleCount.h"
#include "stats/ui/FRHoleDlg.h"
#include "stats/ui/FRProbMed.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// The study is local and ends with this function. The grid is computed before that and returned by
// value, so a window built from it does not need the study to be open.
RejillaHoleCount Recuento() {
    EstudioPrueba e;
    const int n = e.Variable("IMPORTE", 3);
    const int c = e.Categorica("ZONA", 9);
    e.Registros({{"125", "1"}, {"7", "2"}, {"-", "2"}});
    return RejillaDeHoleCount(CalcularHoleCount({n, c}));
}

const RegistroVentanaPrueba kHoleDlg("TformHoleDlg", [](ContextoVentana& c) { return std::make_unique<TformHoleDlg>(&c.Principal()); });
const RegistroVentanaPrueba kHoleCount("TFormHoleCount", [](ContextoVentana&) { return std::make_unique<TFormHoleCount>(Recuento()); });
const RegistroVentanaPrueba kCalcMuestras("TformCalcMuestras", [](ContextoVentana& c) { return std::make_unique<TformCalcMuestras>(&c.Principal()); });
const RegistroVentanaPrueba kProb("TFormProb", [](ContextoVentana& c) { return std::make_unique<TFormProb>(&c.Principal()); });
const RegistroVentanaPrueba kProbMed("TFormProbMed", [](ContextoVentana& c) { return std::make_unique<TFormProbMed>(&c.Principal()); });

class ProbabilidadHoleCountUi : public ShellUiTest {
protected:
    // The study is set up on top of the base's shell, and TearDown releases it before that shell
    // goes.
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
};

TEST_F(ProbabilidadHoleCountUi, AMacroStepOpensTheCountThatPaintsEveryCell) {
    const int n = p_->Variable("IMPORTE", 3);
    p_->Categorica("ZONA", 9);
    p_->Registros({{"125", "1"}, {"7", "2"}, {"-", "2"}});
    // The main window has to exist before the result is opened, because the count's window is
    // looked for in its document area.
    TFormPrinc principal;
    const std::string fichero = dir_ + "/paso.txt";
    const std::string texto = "Holecount\n\nVariables de columnas\nIMPORTE\nZONA\n\n";
    std::ofstream(fichero) << texto;
    const DestinoDialogo destino = DialogoDePaso(LineasDeTexto(texto));
    ASSERT_EQ(destino.despacho, Despacho::Ejecutar);
    std::unique_ptr<DialogoReproducible> d = destino.dialogo->crear(destino.contexto);
    ASSERT_TRUE(d->AbrirInformacion(fichero));
    ASSERT_TRUE(d->Aceptar());
    // Accepting only records the result in the test shell; the window itself is opened by the
    // explicit call that follows.
    ASSERT_EQ(p_->Shell().Ventanas().size(), 1u);
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*p_->Shell().Ventanas()[0].resultado));
    TFormHoleCount* v = nullptr;
    for (QMdiSubWindow* w : principal.AreaDocumentos()->subWindowList())
        if (auto* h = qobject_cast<TFormHoleCount*>(w->widget())) v = h;
    ASSERT_TRUE(v);
    TRejillaVirtual& g = *v->Panel()->Grid();
    g.resize(1000, 300);
    EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
    // A number takes one row per decimal place: 125 counts 5 under units, 2 under tens and 1 under
    // hundreds. IMPORTE fills rows 1 to 3, and ZONA starts on row 4.
    EXPECT_EQ(g.TextoCelda(1, 0), "IMPORTE (1)");
    EXPECT_EQ(g.TextoCelda(3, 0), "(100)");
    EXPECT_EQ(g.TextoCelda(4, 0), "ZONA");
    EXPECT_EQ(g.TextoCelda(1, 14), "1") << "the dash of the third record";
    // Columns 7, 8 and 9 stand for the digits 5, 6 and 7, as the headings of the special copy
    // below confirm.
    EXPECT_GT(TramosDeTintaCelda(g, 1, 7), 0) << "the units digit 5 of 125";
    EXPECT_EQ(TramosDeTintaCelda(g, 1, 8), 0) << "no 6 anywhere";
    // Left, top, right, bottom: columns 7 to 9 of the units and tens rows. The units have one 5
    // (from 125) and one 7; the tens row is empty here because the 2 of 125 falls outside these
    // columns.
    g.SetSeleccion({7, 1, 9, 2});
    v->btnCopEspClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "Variables\tColumna\t5\t6\t7\r\nIMPORTE (1)\t1\t1\t\t1\r\n(10)\t2\t\t\t\r\n");
    // The same selection copied plainly leaves out the headings, the row labels and the column
    // numbers.
    v->CopiarSeleccion();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1\t\t1\r\n\t\t\r\n");
    (void)n;
}

TEST_F(ProbabilidadHoleCountUi, TheOfficeButtonsAreHiddenWithoutOfficeButTheCommandsRemain) {
    TFormHoleCount v(Recuento());
    bool antigua = false;
    // The expected state depends on the machine running the test, so it is asked for instead of
    // assumed. The call needs antigua as an argument, but the test does not use its value.
    const bool office = HayOfficeInstalado(antigua);
    // isHidden() tells whether a widget was hidden explicitly, so it works here although the
    // window is never shown.
    for (const char* b : {"btnExcel", "btnWord", "btnPPT"}) EXPECT_EQ(v.Boton(b)->isHidden(), !office) << b;
    EXPECT_TRUE(v.ComandosResultado().test(static_cast<std::size_t>(ComandoVentana::ExportarExcel)));
    EXPECT_FALSE(v.Boton("btnCopEsp")->isHidden());
}

TEST_F(ProbabilidadHoleCountUi, TheCalculatorComputesSavesReopensAndClosesWithoutAsking) {
    TformCalcMuestras d(nullptr);
    d.Campo(CampoMuestra::Poblacion)->setText("1000");
    d.Campo(CampoMuestra::Error)->setText("5");
    d.PonerSegmentos({{"NORTE", "600", ""}, {"SUR", "400", ""}, {}});
    d.btnCalcularClick();
    // This agrees with the usual finite-population formula at 95 % and p = 50 %: 1000 × 0.9604 /
    // (0.0025 × 999 + 0.9604) = 277.7, rounded to 278.
    EXPECT_EQ(d.Campo(CampoMuestra::Muestra)->text().toStdString(), "278");
    EXPECT_FALSE(d.Campo(CampoMuestra::Muestra)->styleSheet().isEmpty()) << "the computed field is coloured";
    // The sample is shared out by segment size: 278 × 600 / 1000 = 166.8 gives 167 and 278 × 400 /
    // 1000 = 111.2 gives 111, which add up to 278 again.
    EXPECT_EQ(d.gridMuestra()->item(0, 2)->text().toStdString(), "167");
    EXPECT_EQ(d.gridMuestra()->item(1, 2)->text().toStdString(), "111");
    EXPECT_EQ(d.gridMuestra()->verticalHeaderItem(2)->text().toStdString(), "Segmento 3");
    const std::string fichero = dir_ + "/calculo.txt";
    ASSERT_TRUE(d.GuardarInformacion(fichero));
    EXPECT_FALSE(d.Modificado());
    TformCalcMuestras otro(nullptr);
    ASSERT_TRUE(otro.AbrirInformacion(fichero));
    EXPECT_EQ(otro.Campo(CampoMuestra::Muestra)->text().toStdString(), "278");
    // The blank third segment is saved and read back too, so the row count stays at 3.
    EXPECT_EQ(otro.gridMuestra()->rowCount(), 3);
    EXPECT_EQ(otro.gridMuestra()->item(1, 0)->text().toStdString(), "SUR");
    // The count is taken just before closing, so any question or notice raised by the close would
    // change it.
    const std::size_t avisos = p_->Shell().Avisos().size();
    d.btnCerrarClick();
    EXPECT_EQ(p_->Shell().Avisos().size(), avisos) << "closing right after saving asks nothing";
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(ProbabilidadHoleCountUi, ACutCalculationFileLeavesTheCalculatorAsItWas) {
    TformCalcMuestras d(nullptr);
    d.Campo(CampoMuestra::Poblacion)->setText("1000");
    d.Campo(CampoMuestra::Error)->setText("5");
    d.PonerSegmentos({{"NORTE", "600", ""}, {}});
    const std::string fichero = dir_ + "/cortado.txt";
    // The text ends at the sample field, with no segments. Its 500 and 3 differ from the dialog's
    // 1000 and 5, so a reader that filled fields before reaching the end would be caught by the
    // checks below.
    ASSERT_TRUE(files::WriteFileAtomically(
        fichero, "CALCULO MUESTRAS\n\nPoblacion:500\nConfianza:2\nProbabilidad p:50\nError:3\nMuestra:\n"));
    EXPECT_FALSE(d.AbrirInformacion(fichero));
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "Archivo incorrecto " + fichero);
    EXPECT_EQ(d.Campo(CampoMuestra::Poblacion)->text().toStdString(), "1000");
    EXPECT_EQ(d.Campo(CampoMuestra::Error)->text().toStdString(), "5");
    EXPECT_EQ(d.gridMuestra()->item(0, 0)->text().toStdString(), "NORTE");
}

TEST_F(ProbabilidadHoleCountUi, TheProbabilityDialogChoosesItsListsAndCreatesTheVariable) {
    const int b = p_->Categorica("B", 2);
    const int f = p_->Categorica("F", 2);
    p_->Registros({{"1", "1"}, {"2", "1"}, {"2", "1"}, {"1", "2"}});
    TFormProb d(nullptr);
    d.listboxVar()->setCurrentRow(b);
    d.botodreta1Click();
    // Row 0 is now F: the first button moved B out of the list, and this one empties it. These
    // lists move their variables and do not copy them.
    d.listboxVar()->setCurrentRow(0);
    d.botodreta2Click();
    ASSERT_EQ(d.listboxCom()->count(), 1);
    ASSERT_EQ(d.ListBoxFrec()->count(), 1);
    EXPECT_EQ(d.listboxVar()->count(), 0);
    d.EditMedio()->setText("RADIO");
    d.Editcod()->setText("2");
    // Called by hand, because setting the text from code does not move the focus out of the field.
    d.EditcodExit();
    d.CheckTab()->setChecked(false);
    d.BtnAccClick();
    const int r = IndiceVariable("PROBAB1");
    ASSERT_GE(r, 0);
    EXPECT_TRUE(p_->V(r).Texto().ends_with("RADIO TOTAL")) << p_->V(r).Texto();
    // Among the three records with F = 1, two have B = 2, so record 0 gets 2/3, kept as 0.667.
    // Record 3 is the only one with F = 2 and its B is 1, so it gets 0.
    EXPECT_DOUBLE_EQ(p_->E().ValorNumerico(0, r), 0.667);
    EXPECT_DOUBLE_EQ(p_->E().ValorNumerico(3, r), 0.0);
    (void)f;
}

TEST_F(ProbabilidadHoleCountUi, TheByCodeDialogRefusesSeveralCodes) {
    const int b = p_->Categorica("B", 2);
    p_->Registros({{"1"}});
    TFormProbMed d(nullptr);
    EXPECT_TRUE(d.EditMedio()->isHidden());
    d.listboxVar()->setCurrentRow(b);
    d.botodreta1Click();
    d.Editcod()->setText("1;2");
    // The semicolon makes two codes, and the refusal comes when the field is left, before any
    // accept.
    d.EditcodExit();
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "Solo se permite un código");
}

TEST_F(ProbabilidadHoleCountUi, TheExcelButtonWritesTheWholeCountAtOnce) {
    TFormHoleCount v(Recuento());
    TRejillaVirtual& g = *v.Panel()->Grid();
    const LibroEnviado libro = PulsarExcel(v, g, dir_);
    ASSERT_EQ(libro.abiertos.size(), 1u);
    // The skip comes after the check that one workbook was handed over, so that part is still
    // tested where python3 or openpyxl is missing.
    if (libro.sinLector) GTEST_SKIP() << libro.celdas;
    // Sheet rows count from 1 and grid rows from 0, so grid cell (1, 0) is read back as A2.
    EXPECT_NE(libro.celdas.find("A2=IMPORTE (1)\n"), std::string::npos) << libro.celdas;
    // The reader prints only cells that have a value, so the filled grid cells must match its
    // count exactly: a lost cell gives fewer, an extra one gives more.
    int llenas = 0;
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c) llenas += !g.TextoCelda(f, c).empty();
    EXPECT_EQ(CeldasLeidas(libro.celdas), llenas) << libro.celdas;
}

}  // namespace
