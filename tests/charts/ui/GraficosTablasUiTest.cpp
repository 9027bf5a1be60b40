// The chart windows of the basic, marginal and general tables and the XY
// chart as a person meets them: "Gráficos" on a table window opens its chart
// in the main window, the list walks the entries and the view buttons change
// what the chart paints; the table lives while a chart holds it; the column
// selection of a tabulation opens the XY chart, which paints its points.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PruebaGraficosUi.h"
#include "VentanasPrueba.h"
#include "charts/ui/FRGraTabBas.h"
#include "charts/ui/FRGraTabGen.h"
#include "charts/ui/FRGrafXY.h"
#include "charts/ui/FRSelGrafTabCol.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "tables/ui/FRTablaBas.h"
#include "tables/ui/FRTablaBasMar.h"
#include "tables/ui/FRTablaGen.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TablaMarginal.h"
#include "tabulation/Tabulacion.h"
#include "ItemTabula.h"

namespace {

namespace fs = std::filesystem;

// The current study's first two coded variables and first numeric one.
struct VariablesDemo {
    // Holds indexes, not names, and stops at two. The helpers read them with at(), so a study with
    // fewer coded variables fails with an exception instead of reading past the end.
    std::vector<int> codificadas;
    int numerica = -1;
    // Reads the current study when it is constructed, so it has to be created inside a test or
    // lambda, after the study is open. The numeric index stays at -1 if no variable qualifies.
    VariablesDemo() {
        for (int i = 0; i < EstudioActual().NumVariables(); ++i) {
            const TVariable* v = EstudioActual().Variable(i);
            if (codificadas.size() < 2 && v->NumCodigos() > 0) codificadas.push_back(i);
            if (numerica < 0 && v->NumCodigos() == 0 && EstudioActual().TieneValoresNumericos(i)) numerica = i;
        }
    }
};

// Crosses the first coded variable with the second. The flags decide which cell figures the table
// holds, and with them the views its chart can offer; by default these are frequencies and
// vertical percentages.
TTabBas* Basica(std::uint8_t flags = kCeldaFre | kCeldaPorVer) {
    const VariablesDemo d;
    auto* t = new TTabBas;
    t->Calcular({d.codificadas.at(0)}, {{d.codificadas.at(1), {-1}}}, -1, 0, flags);
    return t;
}
// Puts both coded variables in as rows, so the chart's list has two entries.
TTabBasMar* Marginal() {
    const VariablesDemo d;
    auto* t = new TTabBasMar;
    t->Calcular({{d.codificadas.at(0), {-1}}, {d.codificadas.at(1), {-1}}}, -1, 0);
    return t;
}
TTabGenFil* GenFil() {
    auto* t = new TTabGenFil;
    // Asks for three statistics of one numeric variable, and the chart's list has one entry for
    // each.
    t->Calcular({Item(VariablesDemo().numerica, {-1}, {0, 2, 5})}, -1, 0);
    return t;
}
TTabGenEstFil* GenEstFil() {
    const VariablesDemo d;
    auto* t = new TTabGenEstFil;
    // The order of the statistics matters to the tests: the second one is the maximum, which
    // admits no percentages.
    t->Calcular({d.codificadas.at(0)}, {Item(d.numerica, {-1}, {2, 3})}, -1, 0, true);
    return t;
}
TTabGenEstCol* GenEstCol() {
    const VariablesDemo d;
    auto* t = new TTabGenEstCol;
    t->Calcular({Item(d.numerica, {}, {2, 3})}, {Item(d.codificadas.at(0), {-1})}, -1, 0, true);
    return t;
}
TTabGenEstCel* GenEstCel() {
    const VariablesDemo d;
    auto* t = new TTabGenEstCel;
    // Rows and columns are the two coded variables and each cell holds the statistics of the
    // numeric one. Choosing the second statistic in the chart must store its code, 3.
    t->Calcular({d.codificadas.at(0)}, {Item(d.codificadas.at(1), {-1})}, {Item(d.numerica, {}, {2, 3})}, -1, 0,
                true);
    return t;
}

TEntradaTabula Entrada(const char* nombre, std::initializer_list<int> estadisticos = {}) {
    TEntradaTabula e;
    e.Texto = nombre;
    // Looks the variable up by name in the current study, which therefore has to contain it.
    e.Item.Variable = IndiceVariable(nombre);
    e.Item.Bases.Anadir(-1);
    for (int s : estadisticos) e.Item.Estadisticos.Anadir(s);
    return e;
}

TTabulacion* Tabulacion() {
    auto* t = new TTabulacion();
    // Neither entry has statistics, so the dialog that picks the columns cannot offer them.
    t->Definir({Entrada("SEXO")}, {Entrada("REGION")}, -1, 0, false);
    t->Titulo = "SEXO x REGION";
    return t;
}

PuntosGraficoXY PuntosDemo() {
    // Parallel lists: position i of each describes the same point. The third point is (2, 9), with
    // the long label Tres, the short label 3 and the group 2.
    PuntosGraficoXY p;
    p.x = {1, 4, 2};
    p.y = {2, 3, 9};
    p.largas = {"Uno", "Dos", "Tres"};
    p.cortas = {"1", "2", "3"};
    p.grupos = {"1", "1", "2"};
    return p;
}

const RegistroVentanaPrueba kGraTabBas("TformGraTabBas", [](ContextoVentana&) {
    // The lambda keeps no pointer to the table it creates. The chart counts as a user of the
    // table, as the NumUsos checks further down show.
    return std::make_unique<TformGraTabBas>(*Basica()); });
const RegistroVentanaPrueba kGraTabBasMar("TformGraTabBasMar", [](ContextoVentana&) {
    return std::make_unique<TformGraTabBasMar>(*Marginal()); });
const RegistroVentanaPrueba kGraTabGenFil("TformGraTabGenFil", [](ContextoVentana&) {
    return std::make_unique<TformGraTabGenFil>(*GenFil()); });
const RegistroVentanaPrueba kGraTabGenEstFil("TformGraTabGenEstFil", [](ContextoVentana&) {
    return std::make_unique<TformGraTabGenEstFil>(*GenEstFil()); });
const RegistroVentanaPrueba kGraTabGenEstCol("TformGraTabGenEstCol", [](ContextoVentana&) {
    return std::make_unique<TformGraTabGenEstCol>(*GenEstCol()); });
const RegistroVentanaPrueba kGraTabGenEstCel("TformGraTabGenEstCel", [](ContextoVentana&) {
    return std::make_unique<TformGraTabGenEstCel>(*GenEstCel()); });
const RegistroVentanaPrueba kGrafXY("TFormGrafXY", [](ContextoVentana&) {
    return std::make_unique<TFormGrafXY>("Demo", "Eje X", "Eje Y", PuntosDemo()); });
const RegistroVentanaPrueba kSetEsc("TFormSetEsc", [](ContextoVentana&) {
    return std::make_unique<TFormSetEsc>(25, 50, nullptr); });
const RegistroVentanaPrueba kSetDesp("TFormSetDesp", [](ContextoVentana&) {
    return std::make_unique<TFormSetDesp>(BarraDesplazamientoXY{-2, 20, 2, 0}, BarraDesplazamientoXY{-1, 9, 1, 3},
                                          nullptr); });
const RegistroVentanaPrueba kSelGrafTabCol("TFormSelGrafTabCol", [](ContextoVentana& c) {
    // Static, so the tabulation outlives the lambda and is there while the dialog is in use. A
    // further call replaces it and frees the one before.
    static std::unique_ptr<TTabulacion> tabla;
    tabla.reset(Tabulacion());
    // No main window takes the chart over here, so the callback has to delete it.
    return std::make_unique<TFormSelGrafTabCol>(&c.Principal(), *tabla, [](TFormGrafXY* v) { delete v; }); });

class GraficosTablasUi : public PruebaGraficosUi {
protected:
    template <class T>
    QMdiSubWindow* Marco(T* w) const {
        // Goes from the widget to its parent, since the document area places each window inside a
        // frame. The cast gives nullptr for a window that has no such frame.
        return qobject_cast<QMdiSubWindow*>(w->parentWidget());
    }
    void Cerrar(QWidget* w) {
        principal_->CerrarVentanaResultado(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        // Lets Qt handle the events the closing has posted before the test looks at windows or use
        // counts.
        QApplication::processEvents();
    }
};

TEST_F(GraficosTablasUi, BasicTableButtonOpensTheChartThatKeepsTheTableAlive) {
    // Built without frequencies or horizontal percentages, so that two of the views are missing
    // and the chart has to choose another one to open with.
    TTabBas* t = Basica(kCeldaPorVer | kCeldaPorTot);
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    ASSERT_EQ(Ventanas<TformTablaBas>().size(), 1u);
    Ventanas<TformTablaBas>()[0]->findChild<QPushButton*>(QStringLiteral("btnGraficos"))->click();
    ASSERT_EQ(Ventanas<TformGraTabBas>().size(), 1u);
    TformGraTabBas& v = *Ventanas<TformGraTabBas>()[0];
    // One use for the table window and one for the chart.
    EXPECT_EQ(t->NumUsos, 2);
    // No absolutes: the vertical view opens, the views not held stay disabled.
    EXPECT_EQ(v.Vista(), VistaTablaGrafico::Verticales);
    EXPECT_TRUE(GraficoDeTabla::BotonActivo(v.btnVer()));
    EXPECT_FALSE(v.btnAbs()->isEnabled());
    EXPECT_FALSE(v.btnHor()->isEnabled());
    EXPECT_TRUE(v.btnTot()->isEnabled());
    EXPECT_TRUE(Pinta(v, "% Verticales"));
    EXPECT_TRUE(Pinta(v, v.comboVar()->itemText(0).toStdString()));
    v.btnTot()->click();
    EXPECT_TRUE(Pinta(v, "% Totales"));
    EXPECT_TRUE(GraficoDeTabla::BotonActivo(v.btnTot()));
    // Choosing a view releases the button of the previous one.
    EXPECT_FALSE(GraficoDeTabla::BotonActivo(v.btnVer()));
    // The table window closed, the chart still draws its table.
    Cerrar(Ventanas<TformTablaBas>()[0]);
    // Closing the table window gives back one use and the chart keeps the other. Changing the view
    // afterwards makes the chart draw from the table again, which would fail if the table had gone
    // with its window.
    EXPECT_EQ(t->NumUsos, 1);
    v.btnVer()->click();
    EXPECT_TRUE(Pinta(v, "% Verticales"));
    // This ends the last counted use, so t must not be read from here on.
    Cerrar(&v);
    EXPECT_TRUE(Ventanas<TformGraTabBas>().empty());
}

TEST_F(GraficosTablasUi, MarginalChartWalksItsVariablesInBothViews) {
    TTabBasMar* t = Marginal();
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    Ventanas<TformTablaBasMar>()[0]->findChild<QPushButton*>(QStringLiteral("btnGraficos"))->click();
    ASSERT_EQ(Ventanas<TformGraTabBasMar>().size(), 1u);
    TformGraTabBasMar& v = *Ventanas<TformGraTabBasMar>()[0];
    ASSERT_EQ(v.comboVar()->count(), 2);
    EXPECT_TRUE(Pinta(v, "Absolutos"));
    v.btnPor()->click();
    EXPECT_FALSE(v.Absolutos());
    EXPECT_TRUE(Pinta(v, "Porcentajes"));
    // Changes the entry while percentages are showing; the view must carry over to the new entry.
    v.comboVar()->setCurrentIndex(1);
    EXPECT_TRUE(Pinta(v, v.comboVar()->itemText(1).toStdString()));
    EXPECT_TRUE(Pinta(v, "Porcentajes"));
    // Printing every entry comes back to the one selected.
    EXPECT_EQ(v.comboVar()->currentIndex(), 1);
}

TEST_F(GraficosTablasUi, GeneralTableChartsOpenFromTheirWindowsAndGuardTheirViews) {
    TTabGenEstFil* t = GenEstFil();
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    Ventanas<TformTablaGenEstFil>()[0]->findChild<QPushButton*>(QStringLiteral("btnGraficos"))->click();
    ASSERT_EQ(Ventanas<TformGraTabGenEstFil>().size(), 1u);
    TformGraTabGenEstFil& v = *Ventanas<TformGraTabGenEstFil>()[0];
    ASSERT_EQ(v.comboVar()->count(), 2);
    EXPECT_TRUE(v.btnPor()->isEnabled());
    // The first statistic does admit percentages, so this view opens. It is the starting point for
    // the fall back to absolutes below.
    v.btnPor()->click();
    EXPECT_FALSE(v.Absolutos());
    EXPECT_TRUE(Pinta(v, "Porcentajes"));
    // The maximum admits no percentages: another entry returns to absolutes
    // and "Porcentajes" keeps them.
    v.comboVar()->setCurrentIndex(1);
    EXPECT_TRUE(v.Absolutos());
    v.btnPor()->click();
    EXPECT_TRUE(v.Absolutos());
    EXPECT_TRUE(Pinta(v, v.comboVar()->itemText(1).toStdString()));

    TTabGenEstCel* c = GenEstCel();
    ASSERT_TRUE(MostrarVentanaResultado(*c));
    Ventanas<TformTablaGenEstCel>()[0]->findChild<QPushButton*>(QStringLiteral("btnGraficos"))->click();
    ASSERT_EQ(Ventanas<TformGraTabGenEstCel>().size(), 1u);
    TformGraTabGenEstCel& w = *Ventanas<TformGraTabGenEstCel>()[0];
    ASSERT_EQ(w.comboEst()->count(), 2);
    w.btnVer()->click();
    EXPECT_EQ(w.Vista(), VistaTablaGrafico::Verticales);
    // The cell statistic chosen here is the table's, the table window's too.
    w.comboEst()->setCurrentIndex(1);
    // The table stores the code of the statistic, 3, and not its position in the list, which is 1.
    EXPECT_EQ(c->EstadisticoActual, 3);
    EXPECT_EQ(w.Vista(), VistaTablaGrafico::Absolutos);
    w.btnHor()->click();
    // The chosen statistic has no percentages, so the button leaves the view on absolutes, just as
    // changing to it did.
    EXPECT_EQ(w.Vista(), VistaTablaGrafico::Absolutos);
}

TEST_F(GraficosTablasUi, DescriptivesAndColumnsChartsCarryTheirSaveButton) {
    // Built directly, outside the main window, since painting and saving need no frame.
    TformGraTabGenFil f(*GenFil());
    EXPECT_EQ(f.comboVar()->count(), 3);
    EXPECT_NE(f.btnGuardar(), nullptr);
    EXPECT_TRUE(Pinta(f, f.comboVar()->itemText(0).toStdString()));
    const std::string fichero = dir_ + "/graficos.grf";
    EXPECT_TRUE(f.Guardar(fichero, "Primero"));
    const auto tamano = fs::file_size(fichero);
    // Saving a second chart under the same file name adds to the file: it must grow, where
    // overwriting would leave it about the same size.
    EXPECT_TRUE(f.Guardar(fichero, "Segundo"));
    EXPECT_GT(fs::file_size(fichero), tamano);
    TformGraTabGenEstCol c(*GenEstCol());
    EXPECT_EQ(c.comboVar()->count(), 2);
    EXPECT_TRUE(c.Guardar(dir_ + "/columnas.grf", "Columnas"));
}

TEST_F(GraficosTablasUi, ColumnSelectionOpensTheXYChartOfTheTabulation) {
    TTabulacion* t = Tabulacion();
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    ASSERT_EQ(Ventanas<TformTablaTab>().size(), 1u);
    std::vector<TFormGrafXY*> abiertas;
    // The dialog does not show the chart itself but passes it to this callback, which notes it and
    // gives it to the main window with its caption.
    TFormSelGrafTabCol d(principal_.get(), *t, [&](TFormGrafXY* v) {
        abiertas.push_back(v);
        principal_->AgregarVentanaResultado(v, v->TituloVentana());
    });
    EXPECT_EQ(d.EditTit()->text(), QStringLiteral("SEXO x REGION"));
    EXPECT_TRUE(d.RadioAbs()->isChecked());
    // The tabulation was defined without statistics, so that choice is closed.
    EXPECT_FALSE(d.RadioEst()->isEnabled());
    ASSERT_GT(d.ComboItemVarCol()->count(), 2);
    // An incomplete choice leaves the dialog open.
    d.ComboItemVarFil()->setCurrentIndex(-1);
    d.btnAceptarClick();
    EXPECT_TRUE(abiertas.empty());
    d.ComboItemVarCol()->setCurrentIndex(1);
    d.ComboItemVarFil()->setCurrentIndex(2);
    d.btnAceptarClick();
    // Exactly one chart: the refused attempt above opened none, and the dialog is accepted only
    // now.
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    TFormGrafXY& v = *abiertas[0];
    EXPECT_EQ(v.GroupImagen()->title(), QStringLiteral("SEXO x REGION"));
    // The title of the X axis is the text of the column variable, a space and the text of its
    // item.
    EXPECT_EQ(v.Grafico().TituloX(), d.ComboVarCol()->currentText().toStdString() + " " +
                                         d.ComboItemVarCol()->currentText().toStdString());
    EXPECT_GT(v.Grafico().Puntos().Num(), 0u);
    EXPECT_NE(Marco(&v)->windowTitle().indexOf(QStringLiteral("Gráfico X / Y SEXO x REGION")), -1);
    // The paint box shows the points in the study's series colours.
    EstudioActual().Opciones.ColorSer[0] = 0x00C000;
    // A fixed size makes sure there is an area to paint, whatever the layout of the window gave
    // it.
    v.PaintBox()->resize(480, 280);
    const QImage imagen = v.Imagen().toImage();
    ASSERT_FALSE(imagen.isNull());
    int coloreados = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // A loose test for green, since the edges of the markers may be blended with the
            // background; the series colour itself has a green of 192.
            if (c.green() > 150 && c.red() < 80 && c.blue() < 80) ++coloreados;
        }
    EXPECT_GT(coloreados, 0);
    v.btnTextosClick();
    EXPECT_EQ(v.Grafico().ModoEtiquetas(), kEtiquetasCortasXY);
}

TEST_F(GraficosTablasUi, ScaleAndShiftDialogsShowTheirPositions) {
    TFormSetEsc e(25, 100, nullptr);
    EXPECT_EQ(e.TrackBarX()->minimum(), 1);
    EXPECT_EQ(e.TrackBarX()->maximum(), 100);
    // The slider position 25 reads as 1 and 100 as 4, so the label is the position divided by 25.
    // At position 1 that is 0.04, hence a text that starts with 0.
    EXPECT_EQ(e.LabelX()->text(), QStringLiteral("1"));
    EXPECT_EQ(e.LabelY()->text(), QStringLiteral("4"));
    e.TrackBarX()->setValue(1);
    EXPECT_TRUE(e.LabelX()->text().startsWith(QStringLiteral("0")));
    // In each group the first two numbers are the limits and the last is the position. The X
    // position -5 lies below its minimum, so the slider stops at -2; the Y position 3 is within -1
    // to 9 and is shown as it is.
    TFormSetDesp d({-2, 20, 2, -5}, {-1, 9, 1, 3}, nullptr);
    EXPECT_EQ(d.TrackBarX()->value(), -2);
    EXPECT_EQ(d.LabelY()->text(), QStringLiteral("3"));
}

}  // namespace
