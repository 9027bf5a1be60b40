// The windows of the general tables of statistics and of the tabulation with
// statistics in cells: each shows its engine grid, switches its views with
// the red caption of the active button, prints every view, refuses views a
// statistic does not admit, and opens from the show routine of its table.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "../../support/ItemTabula.h"
#include "PruebaTablas.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "platform/Files.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "tables/MedidorTexto.h"
#include "tables/RejillaEstCeldas.h"
#include "tables/RejillaGeneral.h"
#include "tables/ui/FRDesTab.h"
#include "tables/ui/FRTablaEstCel.h"
#include "tables/ui/FRTablaGen.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

// The current study's first coded variable and first numeric one without codes.
struct VariablesDemo {
    // An index of -1 means no such variable was found. The builders below pass both indices on
    // unchecked, so the current study needs at least one variable of each sort.
    int codificada = -1;
    int numerica = -1;
    // The first match wins, because once an index is set its test for a negative value fails for
    // later variables. A variable with codes can never become the numeric one, so the two indices
    // differ whenever both are found.
    VariablesDemo() {
        for (int i = 0; i < EstudioActual().NumVariables(); ++i) {
            const TVariable* v = EstudioActual().Variable(i);
            if (codificada < 0 && v->NumCodigos() > 0) codificada = i;
            // Having no codes is not enough: the variable must also hold numeric values, since the
            // tables ask it for means and maxima.
            if (numerica < 0 && v->NumCodigos() == 0 && EstudioActual().TieneValoresNumericos(i)) numerica = i;
        }
    }
};

// The builders return a bare pointer. The tests hand it to a window or to the show routine and do
// not delete it themselves.
TTabGenFil* GenFil(const VariablesDemo& d) {
    auto* t = new TTabGenFil;
    // Item takes the variable, its bases and its statistics. Base -1 counts the records without a
    // base condition.
    t->Calcular({Item(d.numerica, {-1}, {0, 2, 5})}, -1, 0);
    return t;
}
TTabGenEstFil* GenEstFil(const VariablesDemo& d) {
    auto* t = new TTabGenEstFil;
    // Statistics 2 and 3 appear in the tests as the mean and the maximum. The closing true asks
    // for percentages as well; with false the percentage button of the window is disabled.
    t->Calcular({d.codificada}, {Item(d.numerica, {-1}, {2, 3})}, -1, 0, true);
    return t;
}
TTabGenEstCol* GenEstCol(const VariablesDemo& d) {
    auto* t = new TTabGenEstCol;
    t->Calcular({Item(d.numerica, {}, {2, 3})}, {Item(d.codificada, {-1})}, -1, 0, true);
    return t;
}
TTabGenEstCel* GenEstCel(const VariablesDemo& d) {
    auto* t = new TTabGenEstCel;
    t->Calcular({d.codificada}, {Item(d.codificada, {-1})}, {Item(d.numerica, {}, {2, 3})}, -1, 0, true);
    return t;
}
TTabulaEstCel* EstCel(const VariablesDemo& d) {
    TListaTabula columnas(1), filas(1);
    columnas[0].Item = Item(d.codificada, {-1});
    filas[0].Item = Item(d.codificada, {-1});
    TListaCeldasTabula celdas(1);
    // The cell list holds the variable first and then its statistics, all as plain integers, so
    // the order of these three entries carries their meaning.
    for (int x : {d.numerica, 2, 3}) celdas[0].Anadir(x);
    auto* t = new TTabulaEstCel;
    // This is set before Calcular, so that the count runs without showing progress.
    t->MostrarProgreso = false;
    t->Calcular(columnas, filas, celdas, -1, 0, true);
    return t;
}

// The object registers at program start, but the lambda builds its table only when called.
// VariablesDemo therefore searches the study that is current when the window is asked for, and
// there must be one by then.
const RegistroVentanaPrueba kGenFil("TformTablaGenFil", [](ContextoVentana&) {
    return std::make_unique<TformTablaGenFil>(GenFil(VariablesDemo())); });
const RegistroVentanaPrueba kGenEstFil("TformTablaGenEstFil", [](ContextoVentana&) {
    return std::make_unique<TformTablaGenEstFil>(GenEstFil(VariablesDemo())); });
const RegistroVentanaPrueba kGenEstCol("TformTablaGenEstCol", [](ContextoVentana&) {
    return std::make_unique<TformTablaGenEstCol>(GenEstCol(VariablesDemo())); });
const RegistroVentanaPrueba kGenEstCel("TformTablaGenEstCel", [](ContextoVentana&) {
    return std::make_unique<TformTablaGenEstCel>(GenEstCel(VariablesDemo())); });
const RegistroVentanaPrueba kEstCel("TformTablaEstCel", [](ContextoVentana&) {
    return std::make_unique<TformTablaEstCel>(EstCel(VariablesDemo())); });
// The view dialog needs no table, so it can be built without a study.
const RegistroVentanaPrueba kImpTabEstCel("TFormImpTabEstCel", [](ContextoVentana&) {
    return std::make_unique<TFormImpTabEstCel>(); });

class VentanasGenerales : public ShellUiTest {
protected:
    // The base fixture comes up before the study, and TearDown drops the study before the base
    // goes down, so the study lives wholly inside the shell fixture.
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        x_ = p_->Variable("X", 3);
        g_ = p_->Categorica("G", 2);
        // Each record gives X, then G. Group 1 holds X values 1 and 2, group 2 holds 3 and 5, so
        // the group means are 1.5 and 4 and the overall maximum is 5.
        p_->Registros({{"1", "1"}, {"2", "1"}, {"3", "2"}, {"5", "2"}});
        p_->E().Opciones.DecEst = 1;
        d_.codificada = g_;
        d_.numerica = x_;
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    static bool Rojo(const QPushButton* b) { return VentanaTablaGeneral::BotonActivo(b); }
    std::unique_ptr<EstudioPrueba> p_;
    int x_ = 0, g_ = 0;
    // This member is constructed with the fixture, before SetUp creates the study, so its own
    // search cannot see X and G. SetUp must overwrite both indices.
    VariablesDemo d_;
};

TEST_F(VentanasGenerales, StatisticsInRowsSwitchViewsAndPrintBoth) {
    TTabGenEstFil* t = GenEstFil(d_);
    TformTablaGenEstFil v(t);
    // The window counts itself as a user of the table. The test may go on reading through t while
    // v is alive.
    EXPECT_EQ(t->NumUsos, 1);
    // The window's grid is compared with one built directly by the engine. The fixed text measure
    // and the 11 must match those the window uses, or the two dumps would differ in layout.
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(RejillaTablaGenEstFil(*t, false, MedidorFijo(), 11).rejilla));
    EXPECT_EQ(v.gridTabla()->FilasFijas(), 3);
    EXPECT_EQ(v.gridTabla()->ColumnasFijas(), 2);
    EXPECT_TRUE(Rojo(v.btnEst()));
    EXPECT_FALSE(Rojo(v.btnPor()));
    v.btnPor()->click();
    EXPECT_TRUE(v.Porcentajes());
    EXPECT_TRUE(Rojo(v.btnPor()));
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(RejillaTablaGenEstFil(*t, true, MedidorFijo(), 11).rejilla));
    // The closing space belongs to the title. Numbering appends to it, which is why the captions
    // in the last test have two spaces before the dash.
    EXPECT_EQ(v.TituloVentana(), QStringLiteral("Tabla Tab. G x X "));
}

// The library save asks the description in "Guardar tabla" (the title
// proposed), then the file; a cancelled description saves nothing.
TEST_F(VentanasGenerales, SavingToALibraryAsksTheDescriptionThenTheFile) {
    TformTablaGenEstFil v(GenEstFil(d_));
    auto* guardar = v.findChild<QPushButton*>(QStringLiteral("btnGuardar"));
    ASSERT_NE(guardar, nullptr);
    const std::string fichero = dir_ + "/tablas.tab";
    // The handler has to be installed before the click, since a modal dialog holds up the click
    // until it is closed.
    AlAbrirModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    guardar->click();
    EXPECT_FALSE(files::FileExists(fichero));
    AlAbrirModal([fichero](QWidget* w) {
        auto* d = qobject_cast<TformDesTab*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Descripcion(), "Tab. G x X");
        d->editDes()->setText(QStringLiteral("Medias por grupo"));
        // The file answer is prepared before accept, because the file dialog follows as soon as
        // the description is accepted.
        ElegirEnDialogoFichero(fichero);
        d->accept();
    });
    guardar->click();
    TBibliotecaTablas biblioteca;
    ASSERT_EQ(biblioteca.Abrir(fichero), TBibliotecaTablas::Estado::Correcta);
    ASSERT_EQ(biblioteca.NumTablas(), 1);
    EXPECT_EQ(biblioteca.Registro(0).Titulo, "Medias por grupo");
}

TEST_F(VentanasGenerales, StatisticsInRowsWithoutPercentagesHasOneView) {
    auto* t = new TTabGenEstFil;
    ASSERT_TRUE(t->Calcular({g_}, {Item(x_, {-1}, {2})}, -1, 0, false));
    TformTablaGenEstFil v(t);
    EXPECT_FALSE(v.btnPor()->isEnabled());
    // A disabled Qt button ignores click(), so the handler is called directly to show that it
    // refuses the view by itself too.
    v.btnPorClick();
    EXPECT_FALSE(v.Porcentajes());
    EXPECT_TRUE(Rojo(v.btnEst()));
}

TEST_F(VentanasGenerales, StatisticsInCellsChooseStatisticsAndViews) {
    TTabGenEstCel* t = GenEstCel(d_);
    TformTablaGenEstCel v(t);
    ASSERT_EQ(v.comboEst()->count(), 2);
    EXPECT_EQ(v.comboEst()->itemText(1), QStringLiteral("Máximo de X"));
    v.BotonVista(kVistaPorVer)->click();
    // The chosen view is kept in the table, not just in the buttons, so the test checks both.
    EXPECT_EQ(t->ModoPorcentaje, kVistaPorVer);
    EXPECT_TRUE(Rojo(v.BotonVista(kVistaPorVer)));
    EXPECT_FALSE(Rojo(v.BotonVista(kVistaEstadisticos)));
    // Choosing the maximum returns to the statistics view; its percentage buttons do nothing.
    v.comboEst()->setCurrentIndex(1);
    // The handler is called explicitly after the index changes, so the test does not depend on
    // which signal the window listens to.
    v.comboEstChange();
    EXPECT_EQ(t->ModoPorcentaje, kVistaEstadisticos);
    EXPECT_TRUE(Rojo(v.BotonVista(kVistaEstadisticos)));
    EXPECT_EQ(t->EstadisticoActual, kEstTablaMaximo);
    v.BotonVista(kVistaPorTot)->click();
    EXPECT_EQ(t->ModoPorcentaje, kVistaEstadisticos);
    EXPECT_FALSE(Rojo(v.BotonVista(kVistaPorTot)));
    // Every statistic in every view; the window keeps what it showed.
    v.comboEst()->setCurrentIndex(0);
    v.comboEstChange();
    v.BotonVista(kVistaPorHor)->click();
    // Two statistics in four views give eight versions, with the views running fastest: index =
    // statistic * 4 + view. Index 2 is the mean in its third view, 4 the maximum in its first and
    // 5 the maximum in its second.
    const std::vector<VersionTabla> todas = v.VersionesDe({true, true, true, true});
    ASSERT_EQ(todas.size(), 8u);
    EXPECT_EQ(todas[2].titulo, "Tabla general: estadísticos en celdas Media de X % Hor");
    EXPECT_EQ(todas[4].titulo, "Tabla general: estadísticos en celdas Máximo de X");
    EXPECT_EQ(VolcadoRejilla(todas[5].tabla.rejilla), VolcadoRejilla(todas[4].tabla.rejilla))
        << "the maximum shows its values in the percentage views";
    // VersionesDe goes through every statistic and view of the same table, so it has to put the
    // mode and the statistic back afterwards.
    EXPECT_EQ(t->ModoPorcentaje, kVistaPorHor);
    EXPECT_EQ(t->EstadisticoActual, kEstTablaMedia);
}

TEST_F(VentanasGenerales, CellStatisticsTabulationEditsFixedCellsAndAsksViews) {
    TTabulaEstCel* t = EstCel(d_);
    t->Cabecera = "Encuesta";
    TformTablaEstCel v(t);
    EXPECT_EQ(v.MemoCabTab()->toPlainText(), QStringLiteral("Encuesta"));
    // No foot text was set, so its memo is hidden. isHidden reports an explicit hide even when the
    // window itself is not on screen.
    EXPECT_TRUE(v.MemoPieTab()->isHidden());
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(RejillaTablaEstCel(*t, MedidorFijo(), 11).rejilla));
    // AplicarEdicion takes the column first and Celda the row first, so (0, 2) here and (2, 0)
    // below are the same cell.
    EXPECT_TRUE(v.AplicarEdicion(0, 2, "NFGrupo"));
    EXPECT_EQ(v.Construida().rejilla.Celda(2, 0), "NFGrupo");
    EXPECT_FALSE(v.AplicarEdicion(3, 3, "DF9")) << "a value cell";
    // Only the second and fourth views are ticked: 2 statistics * 2 views = 4 versions, with both
    // views of the mean first.
    const std::vector<VersionTabla> dos = v.VersionesDe({false, true, false, true});
    ASSERT_EQ(dos.size(), 4u);
    EXPECT_EQ(dos[0].titulo, "Tabla general: estadísticos en celdas Media de X % Ver");
    EXPECT_EQ(dos[1].titulo, "Tabla general: estadísticos en celdas Media de X % Total");
    TFormImpTabEstCel d;
    EXPECT_EQ(d.Vistas(), (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(VentanasGenerales, EachKindOpensNumberedFromItsShowRoutine) {
    // The main window must exist before any table opens, as its document area receives the
    // windows.
    TFormPrinc principal;
    struct Caso {
        TResultadoVentana* tabla;
        std::string clase;
        const char* titulo;
    };
    // The five kinds share one numbering, so the expected numbers follow the order of this list.
    // Moving an entry means renumbering the titles.
    const std::vector<Caso> casos = {{GenFil(d_), "TformTablaGenFil", "Tabla Tab. X  - [1]"},
                                     {GenEstFil(d_), "TformTablaGenEstFil", "Tabla Tab. G x X  - [2]"},
                                     {GenEstCol(d_), "TformTablaGenEstCol", "Tabla Tab. X x G  - [3]"},
                                     {GenEstCel(d_), "TformTablaGenEstCel", "Tabla Tab. G x G  - [4]"},
                                     {EstCel(d_), "TformTablaEstCel", "Tabla Tab. G x G  - [5]"}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*c.tabla)) << c.clase;
        const QList<QMdiSubWindow*> ventanas = principal.AreaDocumentos()->subWindowList();
        ASSERT_FALSE(ventanas.isEmpty());
        // subWindowList gives creation order by default, so the last entry is the window just
        // opened.
        QWidget* contenido = ventanas.back()->widget();
        EXPECT_EQ(contenido->objectName().toStdString(), c.clase);
        EXPECT_TRUE(EsVentanaTabla(contenido)) << c.clase;
        EXPECT_EQ(ventanas.back()->windowTitle().toStdString(), c.titulo);
    }
}

}  // namespace
