// The special counts dialog and window as a person and a replay drive them:
// the lists and arrows, "Agregadas", the windows opened in the main window
// under their numbers, the painted rows after each option, "No hay valores"
// under the window's caption, the copies, and macro steps and history
// entries replayed.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "EnvioOffice.h"
#include "PintadoRejilla.h"
#include "ReproducirPaso.h"
#include "VentanasPrueba.h"
#include "macros/RegistroDialogos.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/AnalisisRecuentosEspecial.h"
#include "stats/ui/FRAnaRec.h"
#include "stats/ui/FRAnaRecDlg.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// The count of the study's first variable over the plain pass.
TRecuentoEspecial* RecuentoDe(int variable) {
    // The pointer stays null until the walk calls back, and a further pass would replace it with a
    // newer count, so the helper suits a walk with a single pass.
    TRecuentoEspecial* r = nullptr;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& p) {
        r = new TRecuentoEspecial({variable}, p, false, false);
        // Counting happens inside the callback because it needs the pass handed to it; the walk's
        // reference is not kept afterwards.
        r->Contar(p);
        return true;
    });
    return r;
}

const RegistroVentanaPrueba kAnaRecDlg("TformAnaRecDlg", [](ContextoVentana& c) { return std::make_unique<TformAnaRecDlg>(&c.Principal()); });
const RegistroVentanaPrueba kAnaRec("TFormAnaRec", [](ContextoVentana&) { return std::make_unique<TFormAnaRec>(*RecuentoDe(0)); });

class RecuentoEspecialUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        // One decimal in percentages is what makes the grids below read 25,0% and 75,0%.
        p_->E().Opciones.DecPer = 1;
        sexo_ = p_->Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        resp_ = p_->Variable("RESP", 5);
        n_ = p_->Variable("N", 3);
        // Three of the RESP answers differ only in case, accent or surrounding spaces and are
        // expected to fall into one row, leaving Si with 3 and no with 1. N repeats the value 9.
        p_->Registros({{"1", "Sí", "10"}, {"2", "si", "9"}, {"1", " SI ", "100"}, {"2", "no", "9"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    // Picks the special counts out of everything the recorded shell was asked to open, in the
    // order of opening, so a test can index the latest one. The pointers are borrowed from the
    // records.
    std::vector<TResultadoVentana*> Ventanas() {
        std::vector<TResultadoVentana*> r;
        for (const VentanaGrabada& v : p_->Shell().Ventanas())
            if (v.clase == kClaseRecuentoEspecial) r.push_back(v.resultado);
        return r;
    }
    std::unique_ptr<DialogoReproducible> Reproducir(const std::string& texto, int codigo = -1) {
        return ReproducirPaso(dir_, texto, codigo);
    }
    // Every painted row of the grid: its cells joined by "|".
    static std::vector<std::string> Filas(TRejillaVirtual& g) {
        std::vector<std::string> filas;
        for (int f = 0; f < g.Filas(); ++f) {
            std::string fila;
            // The separator goes before every cell but the first, so a row of four empty cells
            // reads as three bars and empty trailing cells remain visible in the comparison.
            for (int c = 0; c < g.Columnas(); ++c) fila += (c ? "|" : "") + g.TextoCelda(f, c);
            filas.push_back(fila);
        }
        return filas;
    }
    std::unique_ptr<EstudioPrueba> p_;
    int sexo_ = 0, resp_ = 0, n_ = 0;
};

std::vector<std::string> Textos(const QListWidget& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.count(); ++i) r.push_back(l.item(i)->text().toStdString());
    return r;
}

TEST_F(RecuentoEspecialUi, TheArrowsMoveVariablesAndAgregadasOpensOneNumberedWindow) {
    TFormPrinc principal;
    TformAnaRecDlg d(&principal);
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"SEXO", "RESP", "N"}));
    // RESP is selected before SEXO, and one click on the arrow has to move both, leaving N alone
    // in the source list.
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"N"}));
    EXPECT_EQ(Textos(*d.listboxAna()).size(), 2u);
    d.CheckAgr()->setChecked(true);
    d.btnAceptarClick();
    const auto ventanas = Ventanas();
    ASSERT_EQ(ventanas.size(), 1u);
    // Accepting the dialog only records the window in the test shell, so the test opens it itself
    // to get a real frame in the main window.
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*ventanas[0]));
    // The subwindow list is in creation order by default, so its last entry is the frame just
    // opened.
    QMdiSubWindow* marco = principal.AreaDocumentos()->subWindowList().back();
    auto* v = qobject_cast<TFormAnaRec*>(marco->widget());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(marco->windowTitle().startsWith(QStringLiteral("Recuentos de "))) << marco->windowTitle().toStdString();
    EXPECT_TRUE(marco->windowTitle().contains(QStringLiteral(" - ["))) << marco->windowTitle().toStdString();
    EXPECT_TRUE(v->Recuento().Agregado());
    // In an aggregated count the key joins one condition per variable with " Y ", so finding the
    // joiner shows that both variables share a single row.
    EXPECT_NE(v->Recuento().Rejilla().Celda(0, 1).find(" Y "), std::string::npos) << v->Recuento().Rejilla().Celda(0, 1);
}

TEST_F(RecuentoEspecialUi, TheWindowPaintsEachOrderAndOption) {
    TFormAnaRec v(*RecuentoDe(resp_));
    v.show();
    QApplication::processEvents();
    TRejillaVirtual& g = *v.Panel()->Grid();
    // The base is the four records: no is 1 / 4 = 25,0% and Si is 3 / 4 = 75,0%, and the last
    // column adds them up to 100,0%.
    EXPECT_EQ(Filas(g), (std::vector<std::string>{"Valor|Frecuencia|Porcentaje|Porc. acum.", "no|1|25,0%|25,0%",
                                                  "Si|3|75,0%|100,0%"}));
    EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
    EXPECT_GT(TramosDeTintaCelda(g, 2, 0), 0) << "the Si row is painted";
    // The first list ran from no to Si; the order button turns it round, so Si comes to the top.
    v.btnOrdenClick();
    EXPECT_EQ(g.TextoCelda(1, 0), "Si");
    v.CheckOrd()->click();
    EXPECT_EQ(g.TextoCelda(1, 0), "Si") << "largest first";
    // This option drops the values counted once, so no disappears. The base is still all four
    // records, which is why Si keeps 75,0%, and the accumulated column now starts from that row.
    v.CheckRep()->click();
    EXPECT_EQ(Filas(g), (std::vector<std::string>{"Valor|Frecuencia|Porcentaje|Porc. acum.", "Si|3|75,0%|75,0%"}));
    EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
    EXPECT_TRUE(p_->Shell().Avisos().empty());
    v.CheckEsp()->click();
    EXPECT_EQ(Filas(g), (std::vector<std::string>{"Valor|Frecuencia|Porcentaje|Porc. acum.", "Si|3||"}))
        << "no key reads as a number: no base";
    // The selection is the single cell in row 1, column 1, the frequency 3. The two copies that
    // follow differ only in what they put around it.
    g.SetSeleccion({1, 1, 1, 1});
    // This copy adds the heading row and the value column to the selected cell, with tabs between
    // cells and a line break after each row.
    v.btnCopEspClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Valor\tFrecuencia\r\nSi\t3\r\n");
    // The plain copy replaces the clipboard with the selected cell alone.
    v.CopiarSeleccion();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "3\r\n");
}

TEST_F(RecuentoEspecialUi, NoRowToShowSaysSoUnderTheWindowsCaption) {
    TFormPrinc principal;
    // No record has SEXO 7, so the filter leaves nothing to count and the result has no rows.
    p_->Seleccionar("SEXO=7");
    TRecuentoEspecial* r = RecuentoDe(n_);
    // The test keeps its own hold on the count while the window is being opened and gives it back
    // straight afterwards; r is not used after that, only the window is.
    r->Retener();
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*r));
    r->Soltar();
    QMdiSubWindow* marco = principal.AreaDocumentos()->subWindowList().back();
    principal.show();
    // The notice is looked for only after the main window has been shown and its events handled.
    QApplication::processEvents();
    ASSERT_FALSE(p_->Shell().Avisos().empty());
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "No hay valores");
    EXPECT_EQ(p_->Shell().Avisos().back().titulo, marco->windowTitle().toStdString());
    auto* v = qobject_cast<TFormAnaRec*>(marco->widget());
    ASSERT_NE(v, nullptr);
    // An empty count still shows its heading and one blank row of four cells.
    EXPECT_EQ(Filas(*v->Panel()->Grid()), (std::vector<std::string>{"Valor|Frecuencia|Porcentaje|Porc. acum.", "|||"}));
}

TEST_F(RecuentoEspecialUi, MacroStepsAndHistoryEntriesReplay) {
    // The header constant becomes a std::string first so that the rest can be joined to it. With
    // AGR=FALSE each VAR line asks for its own count.
    const std::string texto = std::string(kCabeceraRecuentosEspecial) + "\n\nAGR=FALSE\nVAR=SEXO\nVAR=N\n\nFIN\n";
    auto paso = Reproducir(texto);
    ASSERT_TRUE(paso);
    EXPECT_TRUE(paso->Aceptar());
    EXPECT_EQ(Ventanas().size(), 2u) << "one window per variable";
    // With a code of 80 the dialog is found by that action code instead of by the first line of
    // the text, as the history does it.
    auto historico = Reproducir(std::string(kCabeceraRecuentosEspecial) + "\n\nAGR=TRUE\nVAR=SEXO\nVAR=N\n\nFIN\n", 80);
    ASSERT_TRUE(historico);
    EXPECT_TRUE(historico->Aceptar());
    // The two windows of the macro step are still recorded, so the single aggregated count is the
    // third, at index 2.
    ASSERT_EQ(Ventanas().size(), 3u);
    const auto* r = dynamic_cast<const TRecuentoEspecial*>(Ventanas()[2]);
    ASSERT_NE(r, nullptr);
    // Celda takes the column before the row, the reverse of TextoCelda, so this is the key of the
    // first row under the heading. It matches the first record, with SEXO 1 and N 10.
    EXPECT_EQ(r->Rejilla().Celda(0, 1), "SEXO=1 Y N=10");
}

TEST_F(RecuentoEspecialUi, TheExcelButtonWritesTheWholeGridAtOnceWithoutStylePrefixes) {
    TFormAnaRec v(*RecuentoDe(resp_));
    TRejillaVirtual& g = *v.Panel()->Grid();
    const LibroEnviado libro = PulsarExcel(v, g, dir_);
    // Exactly one workbook must be opened for the whole grid, not one for each part of it.
    ASSERT_EQ(libro.abiertos.size(), 1u);
    // Without a reader for the workbook its cells cannot be checked, so the test is skipped and
    // shows the explanation carried in celdas.
    if (libro.sinLector) GTEST_SKIP() << libro.celdas;
    // Sheet rows count from 1, so A2 is grid row 1, column 0. The closing line break makes the
    // whole cell match and not just its beginning.
    EXPECT_NE(libro.celdas.find("A2=" + g.TextoCelda(1, 0) + "\n"), std::string::npos) << libro.celdas;
    int llenas = 0;
    // Each comparison adds 0 or 1, giving the number of cells with text. Here the heading, no and
    // Si rows are full, so 3 x 4 = 12 cells must be read back.
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c) llenas += !g.TextoCelda(f, c).empty();
    EXPECT_EQ(CeldasLeidas(libro.celdas), llenas) << libro.celdas;
    EXPECT_EQ(libro.celdas.find("NDF"), std::string::npos) << libro.celdas;
}

}  // namespace
