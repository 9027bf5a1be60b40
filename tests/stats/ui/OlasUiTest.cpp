// The wave comparison as a person uses it: the dialog's lists in the order
// the variables were selected, the marginal kind without columns, a refused
// accept that stays open; the difference table painted cell by cell with its
// special copy; the chart window living on after the table window closed;
// and both kinds recorded as a macro step and replayed by the macro
// interpreter and by the history.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../support/PintadoRejilla.h"
#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "charts/ui/ChartWidget.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "stats/Olas.h"
#include "stats/ui/FRGraOlas.h"
#include "stats/ui/FROlas.h"
#include "stats/ui/FRTablaOla.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/Tabulacion.h"

namespace {

// A comparison over the current study: the first two coded categorical
// variables, the first in columns, the second in rows, both waves all records.
TResultadoOlas* ComparacionDemo() {
    // Needs a study with at least two variables of type 1 that have codes, because coded[0] and
    // coded[1] are both read below. The loop stops as soon as it has two.
    std::vector<int> coded;
    for (int v = 0; v < NumVariables() && coded.size() < 2; ++v)
        if (EstudioActual().Variable(v)->TipoDato() == 1 && EstudioActual().Variable(v)->NumCodigos() > 0)
            coded.push_back(v);
    // Builds a list with a single entry: the variable's name as text, its index as the item, and
    // -1 as its only base.
    const auto entrada = [](int v) {
        TEntradaTabula e;
        e.Texto = EstudioActual().Variable(v)->Nombre();
        e.Item.Variable = v;
        e.Item.Bases.Anadir(-1);
        return TListaTabula{e};
    };
    // Each call makes a new tabulation, so the two waves are separate objects even though they are
    // defined alike. Both are handed over to the result through unique_ptr.
    auto tabla = [&] {
        auto t = std::make_unique<TTabulacion>();
        t->ModoTabulacion = 2;
        t->Definir(entrada(coded[0]), entrada(coded[1]), -1, 0, true);
        return t;
    };
    auto* r = new TResultadoOlas(tabla(), tabla(), "1=1", "2=2");
    // The result is returned with one hold on it, and the caller must let it go with Soltar once a
    // window has been built from its tabulations.
    r->Retener();
    return r;
}

std::unique_ptr<TFormTablaOla> TablaDemo() {
    TResultadoOlas* r = ComparacionDemo();
    auto v = std::make_unique<TFormTablaOla>(r->Primera(), r->Segunda(), r->Condicion1(), r->Condicion2());
    // The window is built from references into the result, so this hold may only be let go after
    // the window exists. Swapping the two steps would hand the constructor tabulations that might
    // already be gone.
    r->Soltar();
    return v;
}

std::unique_ptr<TformGraOlas> GraficoDemo() {
    TResultadoOlas* r = ComparacionDemo();
    auto v = std::make_unique<TformGraOlas>(r->Primera(), r->Segunda());
    // The order is the same as in TablaDemo: window first, then Soltar. The chart takes the two
    // tabulations but not the conditions.
    r->Soltar();
    return v;
}

const RegistroVentanaPrueba kVentanaOlas("TformOlas", [](ContextoVentana& c) {
    return std::make_unique<TformOlas>(&c.Principal(), 1); });
const RegistroVentanaPrueba kVentanaOlasMarginales("TformOlas_Marginales", [](ContextoVentana& c) {
    return std::make_unique<TformOlas>(&c.Principal(), 0); });
// The context goes unused because the demo reads EstudioActual(). A study with suitable variables
// must therefore be open when the lambda runs, not when it is registered.
const RegistroVentanaPrueba kTablaOla("TFormTablaOla", [](ContextoVentana&) { return TablaDemo(); });
const RegistroVentanaPrueba kGraOlas("TformGraOlas", [](ContextoVentana&) { return GraficoDemo(); });

class OlasUi : public TransformPrueba {
protected:
    // OLA, A, B and C get indices 0 to 3, which the Valores calls and the tests' row numbers rely
    // on. Each has the codes C1, C2 and C3 with values 1, 2 and 3.
    void SetUp() override {
        TransformPrueba::SetUp();
        for (const char* nombre : {"OLA", "A", "B", "C"}) {
            const int v = Variable(nombre, 1);
            for (int k = 1; k <= 3; ++k) E().Variable(v)->AnadirCodigo("C" + std::to_string(k), std::to_string(k));
        }
        // Wave 1: A 30 / 30 / 40 %; wave 2: A 45 / 25 / 30 %; B and C all 1.
        std::vector<std::string> ola, a, uno;
        // The three vectors grow together, so position k is the same record in each of them and
        // all end with the same length.
        const auto anadir = [&](const char* o, const char* codigo, int n) {
            for (int k = 0; k < n; ++k) {
                ola.push_back(o);
                a.push_back(codigo);
                uno.push_back("1");
            }
        };
        // The waves differ in size, 10 records against 20, so percentages and raw counts give
        // different results. For code 1 the counts are 3 and 9, but the shares are 3/10 = 30 % and
        // 9/20 = 45 %, a difference of -15.
        anadir("1", "1", 3);
        anadir("1", "2", 3);
        anadir("1", "3", 4);
        anadir("2", "1", 9);
        anadir("2", "2", 5);
        anadir("2", "3", 6);
        Valores(0, ola);
        Valores(1, a);
        Valores(2, uno);
        Valores(3, uno);
    }
    void TearDown() override {
        // The windows and notices recorded by the shell are dropped before the base fixture tears
        // down what they were made with.
        shell_.Limpiar();
        TransformPrueba::TearDown();
    }
    static void Elegir(TformOlas& d, std::initializer_list<int> filas) {
        for (int f : filas) d.listboxVar()->item(f)->setSelected(true);
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // k counts the recorded windows in opening order, from 0. The recorded pointer has to be cast,
    // so the window asked for must hold a wave comparison.
    TResultadoOlas& Resultado(std::size_t k) {
        EXPECT_GT(shell_.Ventanas().size(), k);
        return *dynamic_cast<TResultadoOlas*>(shell_.Ventanas()[k].resultado);
    }
    // The cross comparison of A by B accepted in the dialog.
    void AceptarCruzada(TformOlas& d) {
        // Elegir only adds to the selection, so the copy to the columns must leave the list
        // unselected; otherwise B would go to the rows together with A.
        Elegir(d, {2});
        d.btnVarColClick();
        Elegir(d, {1});
        d.btnVarFilClick();
        d.EditCond1()->setText(QStringLiteral("OLA=1"));
        d.EditCond2()->setText(QStringLiteral("OLA=2"));
        d.btnAceptarClick();
    }
};

TEST_F(OlasUi, ListsTakeTheVariablesInTheOrderTheyWereSelectedEachOnce) {
    TformOlas d(nullptr, kOlasCruzadas);
    d.show();
    // The order 3, 1, 2 is neither ascending nor descending, so a list sorted either way would
    // fail the check.
    d.listboxVar()->item(3)->setSelected(true);
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(2)->setSelected(true);
    d.btnVarFilClick();
    EXPECT_EQ(Textos(*d.listboxFil()), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_TRUE(d.listboxVar()->selectedItems().isEmpty());
    // A is selected again together with OLA. Only OLA may be added, and it goes at the end.
    Elegir(d, {1, 0});
    d.btnVarFilClick();
    EXPECT_EQ(Textos(*d.listboxFil()), (std::vector<std::string>{"C", "A", "B", "OLA"})) << "A is listed already";
    EXPECT_EQ(d.listboxFil()->selectedItems().size(), 1) << "the new entry is selected";
    // OLA is still selected from the copy, and the next button takes out what is selected. Without
    // clearing, OLA would leave along with C.
    d.listboxFil()->clearSelection();
    d.listboxFil()->item(0)->setSelected(true);
    d.btnFilVarClick();
    EXPECT_EQ(Textos(*d.listboxFil()), (std::vector<std::string>{"A", "B", "OLA"}));
    Elegir(d, {2});
    d.btnVarColClick();
    d.EditCond1()->setText(QStringLiteral("OLA=1"));
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
    EXPECT_TRUE(d.EditCond1()->text().isEmpty());
    EXPECT_EQ(d.listboxFil()->count(), 3) << "Restablecer keeps the rows";
    EXPECT_TRUE(d.grupoCol()->isVisible());
    TformOlas m(nullptr, kOlasMarginales);
    // Without show() the column group would be invisible in any case, and the check below would
    // prove nothing.
    m.show();
    EXPECT_FALSE(m.grupoCol()->isVisible()) << "the marginal kind has no columns";
}

TEST_F(OlasUi, ARefusedAcceptStaysOpenWithItsInput) {
    TformOlas d(nullptr, kOlasCruzadas);
    d.show();
    // Rows and both conditions are filled in, so the missing columns are the only thing left to
    // refuse.
    Elegir(d, {1});
    d.btnVarFilClick();
    d.EditCond1()->setText(QStringLiteral("OLA=1"));
    d.EditCond2()->setText(QStringLiteral("OLA=2"));
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir variables en columnas");
    EXPECT_EQ(d.EditCond1()->text(), QStringLiteral("OLA=1"));
    // A refused accept must not open a result window either.
    EXPECT_TRUE(shell_.Ventanas().empty());
}

TEST_F(OlasUi, TheTableWindowPaintsEveryDifferenceAndCopiesWithoutPrefixes) {
    TformOlas d(nullptr, kOlasCruzadas);
    d.show();
    AceptarCruzada(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    TResultadoOlas& r = Resultado(0);
    TFormPrinc principal;
    // The frame takes the window in as a child, which is why deleting v->parentWidget() further
    // down destroys the table window.
    auto* v = new TFormTablaOla(r.Primera(), r.Segunda(), r.Condicion1(), r.Condicion2());
    principal.AgregarVentanaResultado(v, v->TituloVentana());
    principal.show();
    v->show();
    // Lets the pending show and paint events run before the grid is examined.
    QApplication::processEvents();
    TRejillaVirtual& g = *v->Panel()->Grid();
    // TextoCelda takes row, then column. Rows 0 and 1 carry the column variable and its code, and
    // column 0 carries the row labels with A on row 2, so the first figure is at (3, 1).
    EXPECT_EQ(g.TextoCelda(0, 1), "B");
    EXPECT_EQ(g.TextoCelda(1, 1), "C1");
    EXPECT_EQ(g.TextoCelda(2, 0), "A");
    EXPECT_EQ(g.TextoCelda(3, 0), "C1");
    // Each figure is wave 1 less wave 2: 30 - 45 = -15, 30 - 25 = 5 and 40 - 30 = 10.
    EXPECT_EQ(g.TextoCelda(3, 1), "-15,00");
    EXPECT_EQ(g.TextoCelda(4, 1), "5,00");
    EXPECT_EQ(g.TextoCelda(5, 1), "10,00");
    EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
    EXPECT_GT(TramosDeTintaCelda(g, 3, 1), 0) << "the difference is painted";
    // The order is left, top, right, bottom: column 1, rows 3 to 4. The plain copy gives just
    // those two figures, while the special copy adds the column headings and the labels C1 and C2.
    g.SetSeleccion({1, 3, 1, 4});
    v->CopiarSeleccion();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "-15,00\r\n5,00\r\n");
    EXPECT_EQ(v->TextoCopiaEspecial(), "\tB\r\n\tC1\r\nC1\t-15,00\r\nC2\t5,00\r\n");
    EXPECT_TRUE(RespondeComando(v, ComandoVentana::Imprimir));
    EXPECT_TRUE(RespondeComando(v, ComandoVentana::SeleccionarTodo));
    v->btnInformeClick();
    EXPECT_NE(Resultados().Texto().find("-15,00"), std::string::npos) << "the table goes to the results";
    EXPECT_NE(Resultados().Texto().find("Tabla de olas {OLA=1} - {OLA=2} - ["), std::string::npos)
        << "under the numbered caption";

    // The chart window shares the tabulations and outlives the table window.
    v->btnGraficoClick();
    QWidget* marco = principal.UltimaVentanaGrafico();
    ASSERT_NE(marco, nullptr);
    auto* grafico = marco->findChild<TformGraOlas*>();
    ASSERT_NE(grafico, nullptr);
    EXPECT_TRUE(TituloNumerado(marco).endsWith(QString::fromStdString(" " + r.Primera().Titulo + " " + r.Segunda().Titulo)));
    // Copied by value while r is still valid: the next two statements drop the shell's results and
    // the table window, and r must not be used after them.
    const std::string tituloPrimera = r.Primera().Titulo;
    // Together with the deletion below, this removes the other users of the tabulations, so the
    // chart can only go on if it keeps them alive itself.
    shell_.Limpiar();
    delete v->parentWidget();
    ASSERT_EQ(grafico->NumEntradas(), 1);
    grafico->SeleccionarEntrada(0);
    const TChartFXCS& c = grafico->grafico()->Control();
    EXPECT_NEAR(c.Valor(0, 0), -15.0, 1e-9) << "a code falling from 30 to 45 % is drawn at -15";
    // The axis begins at the lowest of the three differences, -15, 5 and 10.
    EXPECT_NEAR(c.Ejes[0].minimo, -15.0, 1e-9);
    EXPECT_EQ(grafico->comboVar()->currentText().toStdString(), "* - * (base total)");

    // Pictures go straight to the results and the clipboard.
    const std::size_t imagenes = Resultados().Imagenes().size();
    grafico->btnInsGraClick();
    EXPECT_EQ(Resultados().Imagenes().size(), imagenes + 1);
    const std::string titulo = "Gráfico " + tituloPrimera + " * - *";
    EXPECT_NE(Resultados().Texto().find(titulo), std::string::npos) << titulo;
    // Emptied first, so an image found afterwards can only come from CopiarGrafico.
    QApplication::clipboard()->clear();
    grafico->CopiarGrafico();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(OlasUi, BothKindsAreRecordedAndReplayedByTheMacroAndTheHistory) {
    struct Caso {
        int tipo;
        int codigo;
        bool sinColumnas;
    };
    // Each case opens three windows, from the dialog, the macro and the history, so ventanas goes
    // up by three per case and ventanas - 1 is the newest window. The history must hold one more
    // entry per case, because at its check only the dialog's run has been added.
    std::size_t ventanas = 0;
    std::size_t entrada = 0;
    for (const Caso& c : {Caso{kOlasCruzadas, 76, false}, Caso{kOlasMarginales, 77, true}}) {
        const std::string libreria = Ruta("olas" + std::to_string(c.tipo) + ".mac");
        ASSERT_TRUE(TMacro::IniciarGrabacion(libreria));
        {
            TformOlas d(nullptr, c.tipo);
            d.show();
            // The marginal kind is handed B as a column too, through the hidden group's button,
            // and its result must still come out with SinColumnas set.
            AceptarCruzada(d);
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.tipo;
        }
        TMacro::DetenerGrabacion();
        ASSERT_EQ(shell_.Ventanas().size(), ++ventanas);
        EXPECT_NE(Leer(libreria).find("<MACRO normal>\nOlas\nVariables de columnas\n"), std::string::npos)
            << Leer(libreria);
        const ResultadoMacro m = EjecutarMacro(libreria);
        EXPECT_TRUE(m.completa) << MensajeParada(m);
        ASSERT_EQ(shell_.Ventanas().size(), ++ventanas) << "the interpreter runs the step";
        // The macro run gets the kind only from the recorded step, so a step that lost it would
        // give the wrong SinColumnas here.
        EXPECT_EQ(Resultado(ventanas - 1).Primera().SinColumnas, c.sinColumnas) << "the kind read from the step";
        ASSERT_EQ(historico_->Acciones().size(), entrada + 1);
        EXPECT_EQ(historico_->Acciones().back().codigo, c.codigo);
        // entrada is the index of the entry this case has just added, so the second case replays
        // its own run and not the first one's.
        const ResultadoHistorico h = EjecutarAcciones(*historico_, {static_cast<int>(entrada)});
        EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
        ASSERT_EQ(shell_.Ventanas().size(), ++ventanas);
        EXPECT_EQ(Resultado(ventanas - 1).Primera().SinColumnas, c.sinColumnas);
        // Ten is the number of records with OLA=1, 3 + 3 + 4, so the replay has applied the first
        // condition and not counted all 30 records.
        EXPECT_NEAR(Resultado(ventanas - 1).Primera().Valor(0, 0), 10.0, 1e-9);
        ++entrada;
    }
}

TEST_F(OlasUi, TheAnalysisMenuHasBothRows) {
    std::vector<std::string> nombres;
    // Names are collected in menu order, so the comparison also fixes that the marginal row comes
    // before the crossed one.
    for (const ComandoMenu& c : ComandosMenu())
        if (c.submenu == QStringLiteral("&Diferencia de tablas")) nombres.push_back(c.nombre.toStdString());
    EXPECT_EQ(nombres, (std::vector<std::string>{"omDifTabMar", "omDifTabCru"}));
}

}  // namespace
