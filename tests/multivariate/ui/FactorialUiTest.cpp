// The factor analysis dialog and its result window as a person uses them:
// the variables copied first selected first and each once, each criterion's
// text shown only for it, a refused accept that stays open, a run recorded
// as a macro step and a history entry and replayed by both; the window's two
// pages with each variable's largest loading painted red, the copy with the
// headers and the text export of both tables; its eigenvalue chart and
// loading charts of components chosen in the factors' axes window, painted
// where the layout puts them and printed to PDF.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "PruebaListas.h"
#include "MapasPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "multivariate/DisposicionFactorial.h"
#include "multivariate/PintadoFactorial.h"
#include "multivariate/ui/FRFactorDlg.h"
#include "multivariate/ui/FRFactorFac.h"
#include "multivariate/ui/FRFactores.h"
#include "multivariate/ui/MapasVentana.h"
#include "multivariate/ui/PaginaMapa.h"
#include "output/ui/ImpresoraQt.h"
#include "output/DocumentoResultados.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "tables/ExportarTexto.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// Three numeric variables over the current study's records, the first two
// going together, and the window over their analysis.
std::unique_ptr<TFormFactorialPag> VentanaSobreEstudio(const char* componentes = "2") {
    // Works on whatever study is current and adds to it: over the fixture's ten records the loop
    // creates two more, and three new variables follow.
    TEstudi& e = EstudioActual();
    while (e.NumRegistros() < 12) e.AnadirRegistro(true);
    std::vector<std::string> nombres;
    for (const char* n : {"FA1", "FA2", "FB1"}) {
        const int v = e.CrearVariable(n, 3);
        // The name is read back from the study, so the request uses what was really stored and not
        // what was asked for.
        nombres.push_back(e.NombreVariable(v));
        for (int r = 0; r < e.NumRegistros(); ++r) {
            const double base = r % 7;
            // nombres already includes the current variable, so its size tells which one is being
            // filled. For r = 5, FA1 gets 5, FA2 gets 5 + 2 * 0.5 = 6 and FB1 gets 25 % 11 = 3:
            // the first two move together and the third does not.
            const double x = nombres.size() == 3 ? (r * 5) % 11 : base + (nombres.size() == 2 ? (r % 3) * 0.5 : 0.0);
            e.EscribirValorNumerico(r, v, x);
        }
    }
    // Done after the records are added and before the analysis is built over them.
    e.RecontarSeleccionados();
    PeticionFactorialPag p;
    p.nombres = nombres;
    // With this criterion the text is the number of components to keep, so the default "2" gives
    // two columns of loadings.
    p.criterio = CriterioFactorial::Numero;
    p.textoCriterio = componentes;
    SalidaGrabada salida;
    // The result is counted by holders, not owned by a smart pointer. It is held while the window
    // is built and released afterwards; from then on it lives through the window's own hold.
    auto* r = new TResultadoFactorial(std::make_unique<TAnalisisFactorial>(p, PasadaGrupo(), salida));
    r->Retener();
    auto ventana = std::make_unique<TFormFactorialPag>(*r);
    r->Soltar();
    return ventana;
}

const RegistroVentanaPrueba kFactorDlg("TformFactorDlg", [](ContextoVentana& c) { return std::make_unique<TformFactorDlg>(&c.Principal()); });
// The factory ignores the context's main window, because this window needs an analysis and not
// just a parent.
const RegistroVentanaPrueba kFactorialPag("TFormFactorialPag", [](ContextoVentana&) { return VentanaSobreEstudio(); });
const RegistroVentanaPrueba kListaFacFac("TFormListaFacFac", [](ContextoVentana&) {
    // A static that the constructor reads to fill its list, so it has to be set before the window
    // is created.
    TFormListaFacFac::NumeroComponentes = 5;
    return std::make_unique<TFormListaFacFac>(nullptr);
});

class FactorialUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // A2 is A1 with each pair of neighbours swapped, so the two are strongly correlated, while
        // B1 goes its own way. ZONA is categorical and is offered; NOTA, of type 4, is not.
        Valores(Variable("A1", 3), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        Valores(Variable("A2", 3), {"2", "1", "4", "3", "6", "5", "8", "7", "10", "9"});
        Valores(Variable("B1", 3), {"5", "3", "6", "2", "4", "1", "5", "3", "6", "2"});
        Valores(Variable("ZONA", 1), {"1", "2", "1", "2", "1", "2", "1", "2", "1", "2"});
        Valores(Variable("NOTA", 4), {"1", "2", "1", "2", "1", "2", "1", "2", "1", "2"});
    }
    static std::vector<std::string> Textos(const QListWidget* lista) { return TextosLista(lista); }
    static void Elegir(TformFactorDlg& d, const std::vector<int>& filas) {
        // Rows are selected in the order given, which becomes the order of the analysis list. They
        // stay valid between calls because the candidates are copied and not removed.
        for (int f : filas) d.listboxVar()->item(f)->setSelected(true);
        d.btnVarColClick();
    }
    static int Veces(const std::string& texto) { return VecesEnResultados(texto); }
};

TEST_F(FactorialUi, VariablesAreCopiedInClickOrderAndEachCriterionShowsItsOwnText) {
    TformFactorDlg d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Factorial de componentes");
    EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"A1", "A2", "B1", "ZONA"})) << "categorical and numeric";
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    // A1 is already in the analysis list, so this second copy must change nothing.
    Elegir(d, {0});
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"B1", "A1"})) << "click order, each once";
    // The first criterion is the default and needs no text, so both edits stay hidden.
    EXPECT_TRUE(d.Criterio(0)->isChecked());
    EXPECT_FALSE(d.Edit1()->isVisible());
    EXPECT_FALSE(d.Edit2()->isVisible());
    d.Criterio(1)->click();
    EXPECT_TRUE(d.Edit1()->isVisible());
    EXPECT_FALSE(d.Edit2()->isVisible());
    d.Criterio(2)->click();
    EXPECT_FALSE(d.Edit1()->isVisible());
    EXPECT_TRUE(d.Edit2()->isVisible());
    // Two variables are in the list and the factors must be fewer than that, so 2 is the smallest
    // number that is refused.
    d.Edit2()->setText(QStringLiteral("2"));
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible()) << "2 factors of 2 variables";
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "El número de factores ha de ser menor que el de variables");
    // Clears the criterion's text as well as the list.
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
    EXPECT_EQ(d.Edit2()->text().toStdString(), "");
}

TEST_F(FactorialUi, ARunIsRecordedAndReplayedByTheMacroAndTheHistory) {
    const std::string libreria = Grabar();
    {
        TformFactorDlg d(nullptr);
        d.show();
        Elegir(d, {0, 1, 2});
        d.MosGra()->setChecked(false);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
    }
    TMacro::DetenerGrabacion();
    const std::string titulo = "Análisis de componentes de A1 - B1";
    // No baseline is taken before the run. The last check therefore compares what each replay
    // added and not multiples of this count.
    const int una = Veces(titulo);
    EXPECT_GT(una, 0);
    EXPECT_NE(Leer(libreria).find("<MACRO factorial>\nFactorial\nVariables de columnas\nA1\nA2\nB1\n\n0\n0\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    const int dos = Veces(titulo);
    EXPECT_GT(dos, una) << "the replay writes its report";
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 69);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // dos - una is what the macro replay added; the history must add the same amount.
    EXPECT_EQ(Veces(titulo) - dos, dos - una) << "the history writes the same report";
}

TEST_F(FactorialUi, TheWindowPaintsBothPagesWithTheLargestLoadingsInRed) {
    const std::unique_ptr<TFormFactorialPag> v = VentanaSobreEstudio();
    v->show();
    QTabWidget* paginas = v->PageControl1();
    ASSERT_EQ(paginas->count(), 4) << "the tables, the eigenvalue chart and the first loading chart";
    EXPECT_EQ(paginas->tabText(0).toStdString(), "Valores Propios");
    EXPECT_EQ(paginas->tabText(1).toStdString(), "Solución Rotada");
    paginas->setCurrentIndex(1);
    TRejillaVirtual& rot = *v->GridSolRot()->Grid();
    // TextoCelda takes the row first and the column second. Rows 1 to 3 are the variables, so the
    // explained variance falls on row 4.
    EXPECT_EQ(rot.TextoCelda(0, 1), "Componente 1");
    EXPECT_EQ(rot.TextoCelda(4, 0), "Varianza explicada");
    EXPECT_TRUE(CeldasNoPintadasEnteras(rot).empty());
    for (int fila = 1; fila <= 3; ++fila) {
        int rojas = 0;
        for (int c = 1; c <= 2; ++c) {
            const QColor color = rot.Modelo()->index(fila, c).data(Qt::ForegroundRole).value<QColor>();
            // A loading is painted red or blue. The count after the inner loop requires one red
            // per variable, its largest loading, so the other one must be blue.
            EXPECT_TRUE(color == QColor(255, 0, 0) || color == QColor(0, 0, 255)) << fila << " " << c;
            rojas += color == QColor(255, 0, 0);
            EXPECT_GT(TramosDeTintaCelda(rot, fila, c), 0);
        }
        EXPECT_EQ(rojas, 1) << "row " << fila;
    }
    paginas->setCurrentIndex(0);
    TRejillaVirtual& fac = *v->GridFactor()->Grid();
    EXPECT_EQ(fac.TextoCelda(0, 1), "Valores");
    // Two components were asked for, but the eigenvalue table lists one for each of the three
    // variables.
    EXPECT_EQ(fac.TextoCelda(3, 0), "Componente 3");
    EXPECT_TRUE(CeldasNoPintadasEnteras(fac).empty());
    // A single cell is selected, yet the copy must bring its column and row headings along; the
    // empty corner is why the text starts with a tab.
    fac.SetSeleccion({1, 1, 1, 1});
    v->btnCopEspClick();
    const std::string copia = QApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(copia.starts_with("\tValores\r\nComponente 1\t")) << copia;
    const std::string base = carpeta_ + "/factorial";
    ModoExportacionVentanas() = 0;
    // The base name has no extension; the export adds .txt, as the read below shows.
    EjecutarComandoVentana(v.get(), ComandoVentana::ExportarTexto, base);
    const std::string texto = Leer(base + ".txt");
    // The export writes the rotated solution first, the reverse of the order of the tabs.
    EXPECT_LT(texto.find("Solución rotada [Método VARIMAX]"), texto.find("Valores propios")) << texto;
}

TEST_F(FactorialUi, FactorChartsShowTheEigenvaluesAndTheLoadingsOfChosenComponents) {
    const std::unique_ptr<TFormFactorialPag> v = VentanaSobreEstudio("3");
    v->show();
    QApplication::processEvents();
    QTabWidget& t = *v->PageControl1();
    ASSERT_EQ(t.count(), 4);
    EXPECT_EQ(t.tabText(2).toStdString(), "Saturaciones");
    EXPECT_EQ(t.tabText(3).toStdString(), "C1-C2");
    // The chart pages are numbered from 0 on their own, after the two tables, so page 0 is tab 2
    // and page 2 is tab 4.
    TPaginaMapa& valores = *v->Mapas().Paginas()[0];
    EXPECT_EQ(valores.Titulo().toStdString(), "Gráfico de saturaciones");
    EXPECT_EQ(v->Mapas().Paginas()[1]->Titulo().toStdString(), "Gráfico de componentes C1 y C2");
    t.setCurrentIndex(2);
    EXPECT_FALSE(v->Boton("btnTexto")->isEnabled()) << "the eigenvalue chart has no labels to switch";
    const QImage& dibujo = valores.Dibujo();
    std::vector<double> propios;
    const RejillaTexto& g = v->GridFactor()->Rejilla();
    // Celda takes the column first, unlike TextoCelda, and row 0 is the heading. The eigenvalues
    // are parsed back from the text shown in the table.
    for (int f = 1; f < g.Filas(); ++f) propios.push_back(NumeroFactorial(g.Celda(1, f)));
    // The expected position comes from the same layout function, given the size of the painted
    // image, so the check holds for any window size instead of relying on fixed pixels.
    const DisposicionFactorial d =
        DisponerValoresPropios(propios, 1, 1, {0, 0, dibujo.width(), dibujo.height()}, EstiloFactorialEstudio(true));
    ASSERT_EQ(d.marcas.size(), 3u);
    EXPECT_EQ(Pixel(dibujo, d.marcas[0].x, d.marcas[0].y), 0xFF0000u) << "the first eigenvalue's red point";

    t.setCurrentIndex(3);
    EXPECT_TRUE(v->Boton("btnTexto")->isEnabled());
    // Registered before the click that opens the window, since a modal window keeps that click
    // from returning until it is accepted.
    AlAbrirModal([](QWidget* w) {
        auto* ejes = qobject_cast<TFormListaFacFac*>(w);
        ASSERT_NE(ejes, nullptr);
        EXPECT_EQ(ejes->windowTitle().toStdString(), "Elegir factores a representar");
        // Row 2 is F3. Taking it for X leaves F1 and F2 in the list, so row 0 is F1 for Y.
        ejes->SrcList()->setCurrentRow(2);
        ejes->BotonXClick();
        ejes->SrcList()->setCurrentRow(0);
        ejes->BotonYClick();
        ejes->InvY()->click();
        ejes->btnAceptar()->click();
    });
    v->Boton("btnGraficos")->click();
    ASSERT_EQ(t.count(), 5);
    // The inverted axis is marked in front in the tab, iF1, but behind in the page's title, F1i.
    EXPECT_EQ(t.tabText(4).toStdString(), "F3-iF1");
    EXPECT_EQ(v->Mapas().Paginas()[2]->Titulo().toStdString(), "Gráfico de componentes F3 y F1i");

    const QString pdf = QString::fromStdString(carpeta_ + "/cargas.pdf");
    // Printing goes to this file until the empty name below cancels it, which is done right after
    // reading so that later prints are not sent here.
    FijarArchivoImpresion(pdf);
    // The title given here is printed after the fixed "Componentes principales".
    Titular(QStringLiteral("Cargas"));
    v->btnImprimirClick();
    const QString impreso = TextoPdf(pdf);
    FijarArchivoImpresion({});
    EXPECT_TRUE(impreso.contains(QStringLiteral("Componentes principales - Cargas"))) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("Gráfico de componentes F3 y F1i")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("superpuestos en el mapa")));
}

TEST_F(FactorialUi, TheFactorAxesWindowGivesBackAComponentToTheEndOfItsList) {
    const auto textos = [](const QListWidget* l) {
        std::vector<std::string> t;
        for (int i = 0; i < l->count(); ++i) t.push_back(l->item(i)->text().toStdString());
        return t;
    };
    TFormListaFacFac::NumeroComponentes = 5;
    TFormListaFacFac w(nullptr);
    // Taking row 1 gives F2 and leaves F1, F3, F4, F5, so row 3 is now F5. Choosing F5 for the
    // same axis sends F2 back to the end of the list and not to its old place.
    w.SrcList()->setCurrentRow(1);
    w.BotonXClick();
    EXPECT_EQ(w.Edit1()->text().toStdString(), "F2");
    w.SrcList()->setCurrentRow(3);
    w.BotonXClick();
    EXPECT_EQ(w.Edit1()->text().toStdString(), "F5");
    EXPECT_EQ(textos(w.SrcList()), (std::vector<std::string>{"F1", "F3", "F4", "F2"}));

    TFormListaFacFac::NumeroComponentes = 2;
    TFormListaFacFac dos(nullptr);
    // No row is set here: each button takes the first component left, F1 for X and then F2 for Y,
    // which empties the list.
    dos.BotonXClick();
    dos.BotonYClick();
    EXPECT_TRUE(dos.btnAceptar()->isEnabled());
    // With the list empty there is nothing to take, so the window only informs and X keeps F1, as
    // the axes read after the accept confirm.
    dos.BotonXClick();
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Elegir factores a representar|No hay factores seleccionados")
        << "a plain message";
    dos.AceptarClick();
    // The choice is handed over through a static member, so it can still be read once the window
    // has gone.
    EXPECT_EQ(TFormListaFacFac::Ejes.x.toStdString(), "F1");
    EXPECT_EQ(TFormListaFacFac::Ejes.y.toStdString(), "F2");

    TFormListaFacFac::NumeroComponentes = 120;
    TFormListaFacFac muchos(nullptr);
    // The list stops at 100 components even when 120 exist; row 99, counting from 0, is the last
    // one, F100.
    ASSERT_EQ(muchos.SrcList()->count(), 100);
    EXPECT_EQ(muchos.SrcList()->item(99)->text().toStdString(), "F100");
}

}  // namespace
