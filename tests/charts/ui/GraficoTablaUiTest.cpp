// The chart window of a cross table as a person meets it: "Gráficos" on the
// table window opens it in the main window, its list walks the table's
// entries and its view buttons change what the chart paints; the frame's
// deferred layout, its print of every entry and the table kept alive while
// the chart is open.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../../shell/ui/UiTestSupport.h"
#include "../LienzoGraficoPrueba.h"
#include "PruebaGraficosUi.h"
#include "VentanasPrueba.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGrafico.h"
#include "charts/FicheroGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/FRGraTabul.h"
#include "charts/ui/FRImprimirGraf.h"
#include "output/DocumentoResultados.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/EstudioActual.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/Tabulacion.h"

namespace {

namespace fs = std::filesystem;

// The variable is looked up by name in the current study, so the study must be loaded before this
// is called.
TEntradaTabula Entrada(const char* nombre, std::initializer_list<int> estadisticos = {}) {
    TEntradaTabula e;
    e.Texto = nombre;
    e.Item.Variable = IndiceVariable(nombre);
    e.Item.Bases.Anadir(-1);
    for (int s : estadisticos) e.Item.Estadisticos.Anadir(s);
    return e;
}

// SEXO by REGION of the current (demo) study; with filas empty, REGION alone.
TTabulacion* TablaDemo(bool marginal = false) {
    // The tests hand this raw pointer to a window and never delete it themselves; the table counts
    // its users in NumUsos.
    auto* t = new TTabulacion();
    TListaTabula columnas;
    // Without the SEXO entry the first list stays empty and REGION has nothing to be crossed with.
    // The title set below is the same in both cases.
    if (!marginal) columnas.push_back(Entrada("SEXO"));
    t->Definir(columnas, {Entrada("REGION")}, -1, 0, false);
    t->Titulo = "SEXO x REGION";
    return t;
}

// The table is built inside the lambda, not at registration: this object is initialised with the
// program's statics, before a test has set up its study.
const RegistroVentanaPrueba kGraTabul("TformGraTabul", [](ContextoVentana&) {
    return std::make_unique<TformGraTabul>(*TablaDemo());
});
const RegistroVentanaPrueba kGraTabulMarginal("TformGraTabul_Marginal", [](ContextoVentana&) {
    return std::make_unique<TformGraTabul>(*TablaDemo(true));
});

using GraficoTablaUi = PruebaGraficosUi;

// Follows one table from its own window to its chart, through every frequency view and back, then
// closes the table window first and the chart last.
TEST_F(GraficoTablaUi, GraficosOnTheTableWindowOpensTheChartThatWalksEntriesAndViews) {
    TTabulacion* t = TablaDemo();
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    ASSERT_EQ(Ventanas<TformTablaTab>().size(), 1u);
    Ventanas<TformTablaTab>()[0]->btnGraficos()->click();
    ASSERT_EQ(Ventanas<TformGraTabul>().size(), 1u);
    TformGraTabul& v = *Ventanas<TformGraTabul>()[0];
    EXPECT_EQ(principal_->UltimaVentanaGrafico()->widget(), &v);
    EXPECT_TRUE(principal_->UltimaVentanaGrafico()->windowTitle().startsWith(QStringLiteral("Gráfico SEXO x REGION - [")))
        << principal_->UltimaVentanaGrafico()->windowTitle().toStdString();
    QApplication::processEvents();

    ASSERT_EQ(v.comboVar()->count(), 1);
    EXPECT_EQ(v.comboVar()->itemText(0).toStdString(), v.Entradas()[0].texto);
    EXPECT_FALSE(v.PanelFrec()->isHidden());
    EXPECT_TRUE(v.btnAbsEst()->isHidden());
    EXPECT_TRUE(TformGraTabul::BotonActivo(v.btnAbs()));
    // A reference to the live chart, not a copy, so the checks after each click read what that
    // click produced.
    const TChartFXCS& g = v.grafico()->Control();
    const std::string arriba = v.Entradas()[0].texto;
    EXPECT_NE(arriba.find(" - "), std::string::npos) << arriba;
    EXPECT_EQ(g.GetTitle(2), arriba);
    EXPECT_EQ(g.CylSides, 20);
    EXPECT_FALSE(g.Border);
    EXPECT_TRUE(Pinta(v, arriba));
    EXPECT_TRUE(Pinta(v, "Absolutos"));
    EXPECT_TRUE(Pinta(v, g.GetTitle(1)));
    for (int p = 0; p < g.NValues(); ++p) EXPECT_TRUE(Pinta(v, g.LeyendaPunto(p))) << g.LeyendaPunto(p);
    // Kept to compare with the same cell once the views have been walked.
    const double absoluto = g.Valor(0, 0);

    struct Caso {
        QPushButton* boton;
        const char* izquierdo;
    };
    // Absolutos comes last so that the walk ends in the view it started from, which the check of
    // the first cell after the loop needs.
    const Caso casos[] = {{v.btnVer(), "% Verticales"}, {v.btnHor(), "% Horizontales"},
                          {v.btnTot(), "% Totales"}, {v.btnFrecEsp(), "Frecuencias esperadas"},
                          {v.btnAbs(), "Absolutos"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.izquierdo);
        c.boton->click();
        EXPECT_TRUE(TformGraTabul::BotonActivo(c.boton));
        // Compares with one button that must now be off: btnAbs as a rule, or btnVer when btnAbs
        // itself was clicked.
        EXPECT_FALSE(TformGraTabul::BotonActivo(c.boton == v.btnAbs() ? v.btnVer() : v.btnAbs()));
        EXPECT_EQ(g.GetTitle(0), c.izquierdo);
        EXPECT_TRUE(Pinta(v, c.izquierdo));
        EXPECT_TRUE(Pinta(v, arriba));
    }
    EXPECT_EQ(g.Valor(0, 0), absoluto);

    // Every fourth pixel each way gives 160 x 120 = 19200 samples. The mask drops the alpha byte,
    // so any colour but pure white counts as painted.
    const QImage imagen = v.grafico()->Imagen(640, 480);
    int pintados = 0;
    for (int y = 0; y < imagen.height(); y += 4)
        for (int x = 0; x < imagen.width(); x += 4) pintados += (imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(pintados, 100);

    // The table window goes; the chart keeps its table and works on.
    principal_->CerrarVentanaResultado(principal_->UltimaVentanaTabla());
    EXPECT_TRUE(Ventanas<TformTablaTab>().empty());
    // One use is left, the chart's own, and the click that follows still redraws from the table.
    EXPECT_EQ(v.Tabla().NumUsos, 1);
    v.btnVer()->click();
    EXPECT_EQ(g.GetTitle(0), "% Verticales");
    // This closes the window that v and g refer to, so neither may be used from here on.
    principal_->CerrarVentanaResultado(principal_->UltimaVentanaGrafico());
    EXPECT_TRUE(Ventanas<TformGraTabul>().empty());
    EXPECT_EQ(principal_->UltimaVentanaGrafico(), nullptr);
}

TEST_F(GraficoTablaUi, TheMainWindowsSaveWritesTheActiveChartsFilesAndTheStudyElsewhere) {
    TTabulacion* t = TablaDemo();
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    Ventanas<TformTablaTab>()[0]->btnGraficos()->click();
    ASSERT_EQ(Ventanas<TformGraTabul>().size(), 1u);
    TformGraTabul& v = *Ventanas<TformGraTabul>()[0];
    principal_->AreaDocumentos()->setActiveSubWindow(principal_->UltimaVentanaGrafico());
    // The mark tells the two saves apart: saving the chart must leave it set, and saving the study
    // must clear it.
    MarcarModificado(true);

    const std::string elegido = dir_ + "/cruce.chd";
    // Set up before the save is called, because the modal dialog holds that call until it is
    // answered.
    AlAbrirModal([elegido](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        dialogo->selectFile(QString::fromStdString(elegido));
        // QFileDialog's own accept is protected, so the call goes through QDialog; being virtual,
        // it still runs the file dialog's version.
        static_cast<QDialog*>(dialogo)->accept();
    });
    principal_->omGuardarClick();
    TChartFXCS g;
    std::string error;
    // The entry's number is added to the chosen name: cruce.chd is written as cruce_0.chd for the
    // first entry.
    ASSERT_TRUE(AbrirFicheroGrafico(dir_ + "/cruce_0.chd", g, error)) << error;
    EXPECT_EQ(g.GetTitle(2), v.Entradas()[0].texto);
    EXPECT_TRUE(EstudioModificado());

    // With the table window active, Save saves the study and asks nothing.
    principal_->AreaDocumentos()->setActiveSubWindow(principal_->UltimaVentanaTabla());
    // No answer to a dialog is prepared here, since this save should open none.
    principal_->omGuardarClick();
    EXPECT_FALSE(EstudioModificado());
}

// The reverse of the cross table's window: the frequency panel is hidden, the statistic buttons
// show, and the only series needs no legend box.
TEST_F(GraficoTablaUi, AMarginalTableShowsTheStatisticButtonsAndNoFrequencyPanel) {
    TformGraTabul v(*TablaDemo(true));
    ASSERT_GE(v.comboVar()->count(), 1);
    EXPECT_TRUE(v.PanelFrec()->isHidden());
    EXPECT_FALSE(v.btnAbsEst()->isHidden());
    EXPECT_FALSE(v.grafico()->Control().SerLegBox);
    const TChartFXCS& g = v.grafico()->Control();
    ASSERT_EQ(g.NSeries(), 1);
    EXPECT_EQ(g.LeyendaSerie(0), "Marginal");
    EXPECT_TRUE(Pinta(v, v.Entradas()[0].texto));
    v.btnPorEst()->click();
    EXPECT_TRUE(TformGraTabul::BotonActivo(v.btnPorEst()));
    // Bit 27 of the mask is clear in the percentage view and set again in the absolute one.
    EXPECT_FALSE(g.TypeMask & (1u << 27));
    double suma = 0;
    // Cells without a finite value count as 0; a single NaN would otherwise spoil the sum and fail
    // both checks.
    for (int p = 0; p < g.NValues(); ++p) suma += std::isfinite(g.Valor(0, p)) ? g.Valor(0, p) : 0.0;
    EXPECT_GT(suma, 0.0);
    // The percentages may add up to less than 100, but not to more, apart from a rounding margin
    // of 1e-9.
    EXPECT_LE(suma, 100.0 + 1e-9);
    v.btnAbsEst()->click();
    EXPECT_TRUE(g.TypeMask & (1u << 27));
}

TEST_F(GraficoTablaUi, ATableWithoutEntriesLeavesTheWindowBlankAndSilent) {
    auto* t = new TTabulacion();
    // The second list is empty, so the table has no entries to chart.
    t->Definir({Entrada("SEXO")}, {}, -1, 0, false);
    TformGraTabul v(*t);
    EXPECT_EQ(v.comboVar()->count(), 0);
    EXPECT_EQ(v.grafico()->Control().NSeries(), 0);
    v.btnVer()->click();
    // Index 3 does not exist in an empty list. Neither this nor the click before it may raise a
    // notice or add a series.
    v.comboVar()->setCurrentIndex(3);
    EXPECT_TRUE(shell_.Avisos().empty());
    EXPECT_EQ(v.grafico()->Control().NSeries(), 0);
}

TEST_F(GraficoTablaUi, TheFrameLaysOutOnceAndPrintsEveryEntryBackToTheSelectedOne) {
    auto* t = new TTabulacion();
    t->Definir({Entrada("SEXO")}, {Entrada("REGION"), Entrada("SEXO")}, -1, 0, false);
    TformGraTabul v(*t);
    ASSERT_EQ(v.comboVar()->count(), 2);
    v.show();
    QApplication::processEvents();
    // Taken after the first showing has settled, so only layouts caused by the resizes below are
    // counted.
    const int antes = v.Disposiciones();
    // Five sizes, from 500 x 400 to 540 x 440, are set before events run; the deferred layout must
    // handle them in a single pass.
    for (int i = 0; i < 5; ++i) v.resize(500 + 10 * i, 400 + 10 * i);
    QApplication::processEvents();
    EXPECT_EQ(v.Disposiciones(), antes + 1);
    EXPECT_EQ(v.grafico()->width(), v.width());
    // Chart, frequency panel and button panel together fill the height of the frame exactly.
    EXPECT_EQ(v.grafico()->height() + v.PanelFrec()->height() + v.panelBotones()->height(), v.height());

    const std::string pdf = dir_ + "/entradas.pdf";
    FijarArchivoImpresion(QString::fromStdString(pdf));
    // The second entry is selected so that the checks after the print can tell that the window
    // came back to it.
    v.comboVar()->setCurrentIndex(1);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformImprimirGraf*>(w);
        ASSERT_NE(d, nullptr);
        d->btnAceptarClick();
    });
    bool preguntar = true;
    v.Imprimir(preguntar);
    // Clears the print file so that later prints do not go to this PDF.
    FijarArchivoImpresion({});
    EXPECT_EQ(v.comboVar()->currentIndex(), 1);
    EXPECT_EQ(v.grafico()->Control().GetTitle(2), v.Entradas()[1].texto);
    EXPECT_TRUE(fs::exists(pdf));

    const QList<QAction*> acciones = v.popupmenu()->actions();
    QStringList textos;
    for (QAction* a : acciones)
        if (!a->isSeparator()) textos << a->text();
    // Texts are compared in menu order with their & shortcut marks, so moving an entry or changing
    // its shortcut fails here.
    EXPECT_EQ(textos, (QStringList{"Título &izquierda", "Título &derecha", "Título &arriba", "Título a&bajo",
                                   "Leyenda &X", "Leyenda &Y", "Cuadro de &leyendas", "C&onstantes de leyendas",
                                   "&Valores", "&Cancelar"}));
    v.btnPalCol()->click();
    EXPECT_TRUE(v.grafico()->GetPaletteBar());

    v.EnviarAResultados();
    // The variable's name must appear in the results document after the chart is sent there.
    EXPECT_NE(Resultados().Texto().find("SEXO"), std::string::npos);
}

}  // namespace
