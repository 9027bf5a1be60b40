// The manual chart and the analyses' chart windows as a person meets them:
// every kind of the chart menu opens its example chart, values edited in the
// value editor are saved to a chart file and come back through File > Open,
// the dimension and add or remove buttons reshape it with their messages; the
// regression chart paints a generated study's points and curve, the counts
// chart its counts, and the window numbers follow the closing of others.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "PruebaGraficosUi.h"
#include "VentanasPrueba.h"
#include "charts/AbrirGraficosAnalisis.h"
#include "charts/GraficoManual.h"
#include "charts/ui/EditorValoresGrafico.h"
#include "charts/ui/FRGraAnaUni.h"
#include "charts/ui/FRGraEscalas.h"
#include "charts/ui/FRGraMan.h"
#include "charts/ui/FRGraRegSim.h"
#include "output/DocumentoResultados.h"
#include "output/office/ColaOffice.h"
#include "platform/TempFolder.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "tables/ui/FRTablaEscalas.h"
#include "tabulation/TablaMarginal.h"

namespace {

namespace fs = std::filesystem;

// The last count is deliberately no number: the counts chart takes it as 0, so the highest value
// stays 30.
const std::vector<FilaRecuento> kRecuentos{{"Hombre", "12"}, {"Mujer", "30"}, {"Ns/Nc", "x"}};

// Finds the first variable without codes that holds numeric values. Returns an empty name when the
// study has none.
std::string PrimeraNumerica() {
    for (int i = 0; i < EstudioActual().NumVariables(); ++i)
        if (EstudioActual().Variable(i)->NumCodigos() == 0 && EstudioActual().TieneValoresNumericos(i))
            return EstudioActual().Variable(i)->Nombre();
    return {};
}

// Uses the same variable for X and Y, which is enough to build the window. It reads the current
// study, so a study must be open when it is called.
ResultadoRegresion RegresionDemo() {
    ResultadoRegresion r;
    r.nombreX = r.nombreY = PrimeraNumerica();
    r.numPuntos = NumRegistrosSeleccionados();
    return r;
}

const RegistroVentanaPrueba kGraMan("TformGraMan", [](ContextoVentana&) {
    // The kind is assigned before the window is handed over, so it is shown with its example chart
    // already in place.
    auto v = std::make_unique<TformGraMan>(); v->AsignarTipo("BarVer"); return v; });
const RegistroVentanaPrueba kColSerGraMan("TformColSerGraMan", [](ContextoVentana&) {
    return std::make_unique<TformColSerGraMan>(2, 3, nullptr); });
const RegistroVentanaPrueba kGraAnaUni("TformGraAnaUni", [](ContextoVentana&) {
    auto v = std::make_unique<TformGraAnaUni>("Sexo"); v->Llenar(kRecuentos, false); return v; });
const RegistroVentanaPrueba kGraEscDlg("TFormGraEscDlg", [](ContextoVentana&) {
    // Runs inside the lambda because PrimeraNumerica needs the open study, which is not there yet
    // when the constants are initialised.
    return std::make_unique<TFormGraEscDlg>(nullptr, std::vector<std::string>{PrimeraNumerica()}); });
const RegistroVentanaPrueba kGraEscalas("TformGraEscalas", [](ContextoVentana&) {
    // Two lines named Uno and Dos over the single entry Total, with the values 2.5 and 3.5.
    return std::make_unique<TformGraEscalas>(PerfilEscalas{{"Uno", "Dos"}, {"Total"}, {2.5, 3.5}, 1}, "Total (medias)"); });
const RegistroVentanaPrueba kGraRegSim("TformGraRegSim", [](ContextoVentana&) {
    return std::make_unique<TformGraRegSim>(RegresionDemo()); });

class GraficosManualesUi : public PruebaGraficosUi {
protected:
    // Finds the frame by comparing the widget each sub-window holds. Gives nullptr for a window
    // that is not in the document area.
    QMdiSubWindow* Marco(QWidget* w) const {
        for (QMdiSubWindow* s : principal_->AreaDocumentos()->subWindowList())
            if (s->widget() == w) return s;
        return nullptr;
    }
    // Opens a chart the way the menu does, by triggering the action whose name ends in the gallery
    // code, and takes the last window of that class as the new one. Gives nullptr if there is no
    // such action or no window.
    TformGraMan* Nuevo(int codigo) {
        QAction* fila = principal_->findChild<QAction*>(QStringLiteral("omGrafico") + QString::number(codigo));
        if (!fila) return nullptr;
        fila->trigger();
        const auto v = Ventanas<TformGraMan>();
        return v.empty() ? nullptr : v.back();
    }
};

// Edits the first value cell of the chart's value editor when it opens.
void EditarPrimerValor(const QString& texto) {
    // The editor is modal and blocks the call that opens it, so the edit is queued first and the
    // editor's own event loop runs it. Call this directly before opening the editor: if events are
    // handled earlier, the timer fires with no editor there and is spent.
    QTimer::singleShot(0, [texto] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<EditorValoresGrafico*>(w)) {
                editor->Rejilla()->item(1, 1)->setText(texto);
                editor->accept();
            }
    });
}

TEST_F(GraficosManualesUi, EveryKindOfTheMenuOpensItsExampleEditsSavesAndReopens) {
    // Counts the windows opened. None is closed during the loop, so the count is also the number
    // the next caption must carry: the first kind uses 1 and 2, the second 3 and 4.
    int n = 0;
    for (const std::string& nombre : NombresTiposManual()) {
        const int codigo = CodigoTipoManual(nombre);
        SCOPED_TRACE(nombre);
        TformGraMan* v = Nuevo(codigo);
        ASSERT_NE(v, nullptr);
        ++n;
        EXPECT_EQ(v->Tipo(), codigo);
        EXPECT_EQ(v->grafico()->Control().Gallery, codigo);
        EXPECT_EQ(Marco(v)->windowTitle(), QStringLiteral("Gráfico %1 - [%2]").arg(NombreGaleria(codigo)).arg(n));
        const TablaGraficoManual& t = v->Tabla();
        // In a point map the painted legends are the table's rows, in the other kinds its columns.
        // Surface and contour are excused from painting them.
        for (const std::string& rotulo : codigo == kGalPuntos ? t.filas : t.columnas)
            EXPECT_TRUE(Pinta(*v, rotulo) || codigo == kGalSuperficie || codigo == kGalContorno) << rotulo;

        EditarPrimerValor(QStringLiteral("77"));
        v->grafico()->EditarValores();
        // The editor writes into the chart; this call brings the values from there into the
        // window's table. Without it the next check would not be about the edited value.
        v->LeerValoresGrafico();
        // A point map's first value cell is the Y of its first point, the table's second column.
        EXPECT_EQ(v->Tabla().valores[codigo == kGalPuntos ? 1 : 0], "77");
        // Set before saving, so the title travels in the file and can be recognised in the caption
        // of the reopened window.
        v->grafico()->Control().SetTitle(2, "Mi " + nombre);
        const std::string fichero = dir_ + "/manual" + std::to_string(codigo) + ".chd";
        ASSERT_TRUE(v->GuardarComo(fichero));
        // A copy, not a reference, so the comparison below is against the table as it stood when
        // it was saved.
        const TablaGraficoManual guardada = v->Tabla();

        principal_->AbrirEstudioFichero(QString::fromStdString(fichero));
        ++n;
        TformGraMan* abierta = Ventanas<TformGraMan>().back();
        ASSERT_NE(abierta, v);
        // The reopened window leaves the place of the kind's name empty, hence the two spaces, and
        // shows the chart's title after the number.
        EXPECT_EQ(Marco(abierta)->windowTitle(),
                  QStringLiteral("Gráfico  - [%1] Mi %2").arg(n).arg(QString::fromStdString(nombre)));
        EXPECT_EQ(abierta->grafico()->Control(), v->grafico()->Control());
        EXPECT_EQ(abierta->Tabla().valores, guardada.valores);
        EXPECT_EQ(abierta->Fichero(), fichero);
    }
    // Two windows for each kind, one new and one reopened, so 38 stands for 19 kinds. Adding a
    // kind to the menu changes this number by two.
    EXPECT_EQ(n, 38);
    // The chart files went through the call that also opens studies; the current study must still
    // have its variables.
    EXPECT_TRUE(EstudioActual().NumVariables() > 0);
}

TEST_F(GraficosManualesUi, AFileThatIsNoChartOpensNothing) {
    const std::string fichero = dir_ + "/otro.chd";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is opened below.
    std::ofstream(fichero) << "nada";
    const auto antes = principal_->AreaDocumentos()->subWindowList().size();
    principal_->AbrirEstudioFichero(QString::fromStdString(fichero));
    EXPECT_EQ(principal_->AreaDocumentos()->subWindowList().size(), antes);
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_NE(shell_.Avisos().back().texto.find("no es un gráfico"), std::string::npos);
}

TEST_F(GraficosManualesUi, ButtonsReshapeTheTableWithTheirMessagesAndQuestions) {
    TformGraMan* tarta = Nuevo(kGalTarta);
    ASSERT_NE(tarta, nullptr);
    // The pie refuses a second series: the click gives a notice and the chart stays with one.
    tarta->findChild<QPushButton*>(QStringLiteral("btnAnaSer"))->click();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Aviso");
    EXPECT_EQ(shell_.Avisos().back().texto,
              "No se pueden crear más series en este tipo de gráfico\rya que sólo será representada la primera.");
    EXPECT_EQ(tarta->grafico()->Control().NSeries(), 1);

    TformGraMan* v = Nuevo(kGalLineas);
    // Kept because the question about deleting a column uses the window's caption as its title.
    const std::string caption = Marco(v)->windowTitle().toStdString();
    v->findChild<QPushButton*>(QStringLiteral("btnAnaVal"))->click();
    EXPECT_EQ(v->grafico()->Control().NValues(), 3);
    EXPECT_TRUE(Pinta(*v, "Columna 3"));
    // Queues a single No, so the first attempt to delete asks and changes nothing. The Yes set
    // further down is the default for every later question.
    shell_.AgregarRespuesta(kRespuestaNo);
    v->findChild<QPushButton*>(QStringLiteral("btnEliVal"))->click();
    EXPECT_EQ(shell_.Avisos().back().texto, "Se van a borrar los valores Columna 3\r¿ Desea continuar ?");
    EXPECT_EQ(shell_.Avisos().back().titulo, caption);
    EXPECT_EQ(v->grafico()->Control().NValues(), 3);
    shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    // Three columns and three clicks: the first two delete, down to one, and the third is refused
    // with the message checked below.
    for (int i = 0; i < 3; ++i) v->findChild<QPushButton*>(QStringLiteral("btnEliVal"))->click();
    EXPECT_EQ(v->grafico()->Control().NValues(), 1);
    EXPECT_EQ(shell_.Avisos().back().texto, "No se puede borrar la única columna");
    // As with the columns, one series has to remain, and the last click ends in a refusal.
    for (int i = 0; i < 2; ++i) v->findChild<QPushButton*>(QStringLiteral("btnEliSer"))->click();
    EXPECT_EQ(v->grafico()->Control().NSeries(), 1);
    EXPECT_EQ(shell_.Avisos().back().texto, "No se pueden borrar la última serie");
    v->findChild<QPushButton*>(QStringLiteral("btnAnaSer"))->click();
    EXPECT_TRUE(Pinta(*v, "Serie 2"));

    // A value typed into the chart survives the dimension change.
    EditarPrimerValor(QStringLiteral("41"));
    v->grafico()->EditarValores();
    // Queued before the click for the same reason as the value editor: the dialog blocks the click
    // until it is accepted. If it never opened, these checks would not run, but the count of 3
    // columns below would then fail.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TformColSerGraMan*>(w)) {
                EXPECT_EQ(d->editNumCol()->value(), 1);
                EXPECT_EQ(d->editNumSer()->value(), 2);
                EXPECT_EQ(d->editNumCol()->maximum(), kMaxDimensionManual);
                EXPECT_EQ(d->editNumCol()->minimum(), 1);
                d->editNumCol()->setValue(3);
                d->accept();
            }
    });
    v->btnDim()->click();
    EXPECT_EQ(v->grafico()->Control().NValues(), 3);
    // The first value is still the 41 typed before the table grew from one column to three.
    EXPECT_EQ(v->grafico()->Control().Valor(0, 0), 41);
    // Zero lies outside the range, so the call returns false and gives the message with the
    // limits.
    EXPECT_FALSE(v->FijarDimensiones(0, 1));
    EXPECT_EQ(shell_.Avisos().back().texto, "El número de columnas y de series va de 1 a 9999");

    TformGraMan* mapa = Nuevo(kGalPuntos);
    EXPECT_TRUE(mapa->FijarDimensiones(3, 2));
    // In a point map each series takes a pair of table columns, X and Y, so 2 series make 4
    // columns.
    EXPECT_EQ(mapa->Tabla().P(), 4);
    EXPECT_EQ(mapa->grafico()->Control().NSeries(), 2);
}

TEST_F(GraficosManualesUi, TheValueEditorRefusesATextThatIsNoNumber) {
    TformGraMan* v = Nuevo(kGalBarras);
    const double antes = v->grafico()->Control().Valor(0, 0);
    // The dialog is accepted with this text in the cell, yet the chart must keep the number it
    // had.
    EditarPrimerValor(QStringLiteral("mucho"));
    v->grafico()->EditarValores();
    EXPECT_EQ(v->grafico()->Control().Valor(0, 0), antes);
}

// A study of 1,000 records whose X runs negative, drawn with a logarithmic model.
TEST_F(GraficosManualesUi, TheRegressionChartPaintsTheRecordsAndItsCurve) {
    CrearEstudio();
    TEstudi& e = EstudioActual();
    const int x = e.CrearVariable("Gasto", 3);
    const int y = e.CrearVariable("Renta", 3);
    e.AnadirRegistros(1000);
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < 1000; ++i) {
        // Every tenth X is zero or negative, from 0 down to -99 at record 990; the rest run from
        // 1.1 to 100.9.
        xs.push_back(i % 10 == 0 ? -(i / 10.0) : i / 10.0 + 1);
        // The absolute value and the added 1 keep the logarithm defined for every X. Record 0 has
        // X = 0 and so Y = 3 * ln(1) + 2 = 2.
        ys.push_back(3 * std::log(std::fabs(xs.back()) + 1) + 2);
    }
    e.EscribirNumeros(x, 0, xs);
    e.EscribirNumeros(y, 0, ys);
    // Gives one record a Y that is no number. That record yields no point, so 999 of the 1,000 are
    // drawn.
    e.EscribirValor(5, y, "&");
    ResultadoRegresion r;
    r.modelo = kRegLogaritmica;
    r.a = 2;
    r.b = 3;
    r.nombreX = "Gasto";
    r.nombreY = "Renta";
    r.numPuntos = NumRegistrosSeleccionados();
    ASSERT_TRUE(AbrirGraficoRegresion(r));
    const auto ventanas = Ventanas<TformGraRegSim>();
    ASSERT_EQ(ventanas.size(), 1u);
    TformGraRegSim* v = ventanas[0];
    EXPECT_EQ(v->Puntos().x.size(), 999u);
    EXPECT_EQ(Marco(v)->windowTitle(), QStringLiteral("Gráfico - [1] Reg. logarítmica Gasto x Renta "));
    const TChartFXCS& g = v->grafico()->Control();
    EXPECT_EQ(g.GetTitle(2), "Regresión logarítmica");
    // Series 1 is the curve. It starts just above zero because a logarithm has no value at zero or
    // below, although the X axis itself reaches down to the lowest record, -99.
    EXPECT_DOUBLE_EQ(g.ValorX(1, 0), 0.0001);
    EXPECT_EQ(g.Ejes[2].minimo, -99);
    EXPECT_TRUE(Pinta(*v, "Regresión logarítmica"));
    // Draws on a test canvas that keeps the calls, so the curve can be looked for as a polyline
    // instead of as pixels.
    LienzoGraficoPrueba lienzo;
    DibujarGrafico(g, lienzo, {0, 0, 800, 600});
    EXPECT_FALSE(lienzo.polilineas.empty());

    EXPECT_EQ(r.numPuntos, 1000);
    e.DeseleccionarTodos();
    // With no record selected the window must still build, with an empty chart and no points.
    r.numPuntos = NumRegistrosSeleccionados();
    TformGraRegSim vacio(r);
    EXPECT_EQ(vacio.grafico()->Control().NValues(), 0);
    EXPECT_TRUE(vacio.Puntos().x.empty());
}

TEST_F(GraficosManualesUi, CountsChartsAreNumberedQueuedApartAndRenumbered) {
    ASSERT_TRUE(AbrirGraficoRecuentos("Sexo", kRecuentos, false));
    // The last argument changes the title: with true the chart speaks of aggregated counts and
    // does not name the variable, while the window's caption still does.
    ASSERT_TRUE(AbrirGraficoRecuentos("Edad", kRecuentos, true));
    ASSERT_TRUE(AbrirGraficoRecuentos("Zona", kRecuentos, false));
    auto v = Ventanas<TformGraAnaUni>();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(Marco(v[1])->windowTitle(), QStringLiteral("Gráfico de análisis de Edad - [2]"));
    EXPECT_EQ(v[0]->grafico()->Control().GetTitle(2), "Análisis recuentos de Sexo");
    EXPECT_EQ(v[1]->grafico()->Control().GetTitle(2), "Análisis de recuentos agregados");
    const TChartFXCS& g = v[0]->grafico()->Control();
    EXPECT_EQ(g.LeyendaSerie(0), "Recuentos");
    EXPECT_FALSE(g.SerLegBox);
    // The text "x" has become 0, and the axis below ends at the highest count, 30.
    EXPECT_EQ(g.Valor(0, 2), 0);
    EXPECT_EQ(g.Ejes[0].maximo, 30);
    for (const char* t : {"Hombre", "Mujer", "Análisis recuentos de Sexo"}) EXPECT_TRUE(Pinta(*v[0], t)) << t;

    // Starts from an empty queue so that the count of 3 comes from these exports alone; it is
    // emptied again afterwards for the tests that follow.
    IniciarColaOffice();
    for (TformGraAnaUni* w : v) EjecutarComandoVentana(w, ComandoVentana::ExportarWord);
    EXPECT_EQ(NumeroElementosColaOffice(), 3);
    std::vector<std::string> temporales;
    for (const auto& f : fs::directory_iterator(CarpetaTemporal()))
        if (f.path().filename().string().rfind("~temp", 0) == 0) temporales.push_back(f.path().string());
    EXPECT_EQ(temporales.size(), 3u);
    IniciarColaOffice();

    principal_->CerrarVentanaResultado(Marco(v[0]));
    // Closing the first window moves the third from number 3 to 2. The pointer v[0] must not be
    // used from here on.
    EXPECT_EQ(Marco(v[2])->windowTitle(), QStringLiteral("Gráfico de análisis de Zona - [2]"));
    const std::size_t antes = Resultados().Imagenes().size();
    v[2]->btnInsGraClick();
    EXPECT_EQ(Resultados().Imagenes().size(), antes + 1);
    EXPECT_NE(Resultados().Texto().find("Gráfico de análisis de Zona"), std::string::npos);
}

TEST_F(GraficosManualesUi, TheProfileDialogMovesEntriesWithoutRepeatingThemAndCancelChoosesNothing) {
    std::vector<std::string> escalas;
    std::vector<std::string> codificadas;
    for (int i = 0; i < EstudioActual().NumVariables(); ++i) {
        const TVariable* v = EstudioActual().Variable(i);
        // The first two coded variables act as the scales and the rest are the ones the dialog
        // should offer, which is why at least two must be left over.
        if (v->NumCodigos() > 0) (escalas.size() < 2 ? escalas : codificadas).push_back(v->Nombre());
    }
    ASSERT_GE(codificadas.size(), 2u);
    TFormGraEscDlg d(nullptr, escalas);
    EXPECT_EQ(d.ListBoxVar()->count(), static_cast<int>(codificadas.size()));
    EXPECT_EQ(d.ListBoxVar()->item(0)->text().toStdString(), codificadas[0]);
    // The dialog is never shown, so isVisible would be false for everything. isVisibleTo tells
    // whether the box would appear along with it.
    EXPECT_FALSE(d.TotalCheck()->isVisibleTo(&d));
    d.ListBoxVar()->item(0)->setSelected(true);
    d.btnVarFilClick();
    // The same entry is still selected, so the second click tries to add it again; the list must
    // stay at one.
    d.btnVarFilClick();
    ASSERT_EQ(d.ListBoxCon()->count(), 1);
    d.ListBoxVar()->item(1)->setSelected(true);
    d.btnVarFilClick();
    EXPECT_EQ(d.ListBoxCon()->count(), 2);
    d.ListBoxCon()->item(0)->setSelected(true);
    d.btnFilVarClick();
    EXPECT_EQ(d.ListBoxCon()->count(), 1);
    // Adding an entry leaves it in the list of variables, and taking it back puts it there again,
    // so that list ends one longer than it began.
    EXPECT_EQ(d.ListBoxVar()->count(), static_cast<int>(codificadas.size()) + 1);
    d.OKBtnClick();
    EXPECT_EQ(d.Elegidas(), (std::vector<std::string>{codificadas[1]}));
    d.CancelBtnClick();
    // Cancel empties even a choice that OK had already taken, so the caller finds nothing to open.
    EXPECT_TRUE(d.Elegidas().empty());

    EstudioActual().CrearVariable("Nota", 3);
    TFormGraEscDlg numerica(nullptr, {"Nota"});
    // With a numeric scale the dialog offers the total, which the coded scales above do not get.
    // Once ticked it is returned as an entry with its own fixed text.
    EXPECT_TRUE(numerica.TotalCheck()->isVisibleTo(&numerica));
    numerica.TotalCheck()->setChecked(true);
    numerica.OKBtnClick();
    EXPECT_EQ(numerica.Elegidas(), (std::vector<std::string>{"Total (medias)"}));
}

TEST_F(GraficosManualesUi, ProfileChartsOpenNumberedWithTheirLinesAndTitle) {
    const PerfilEscalas perfil{{"Uno", "Dos"}, {"Total"}, {2.5, 3.5}, 1};
    ASSERT_TRUE(AbrirGraficoPerfil(perfil, "Total (medias)"));
    ASSERT_TRUE(AbrirGraficoPerfil(perfil, "Zona"));
    const auto v = Ventanas<TformGraEscalas>();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(Marco(v[1])->windowTitle(), QStringLiteral("Gráfico - [2] de perfil de Zona"));
    const TChartFXCS& g = v[1]->grafico()->Control();
    EXPECT_EQ(g.Gallery, kGalLineas);
    EXPECT_EQ(g.MarkerSize, 5);
    // The axis runs from 2 to 4, the whole numbers that enclose the values 2.5 and 3.5.
    EXPECT_EQ(g.Ejes[0].minimo, 2);
    EXPECT_EQ(g.Ejes[0].maximo, 4);
    for (const char* t : {"Uno", "Dos", "Tabla escalas contrastada con Zona"}) EXPECT_TRUE(Pinta(*v[1], t)) << t;
    IniciarColaOffice();
    for (TformGraEscalas* w : v) EjecutarComandoVentana(w, ComandoVentana::ExportarExcel);
    EXPECT_EQ(NumeroElementosColaOffice(), 2);
    IniciarColaOffice();
}

TEST_F(GraficosManualesUi, TheScalesWindowOpensAProfileChartPerChosenEntry) {
    std::vector<TFilaBasica> filas;
    std::string contraste;
    for (int i = 0; i < EstudioActual().NumVariables(); ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) {
            // The first two coded variables become the table's rows and the third the variable to
            // contrast them with.
            if (filas.size() < 2) filas.push_back({i, {-1}});
            else if (contraste.empty()) contraste = EstudioActual().Variable(i)->Nombre();
        }
    auto* tabla = new TTabBasMar;
    ASSERT_TRUE(tabla->Calcular(filas, -1, 0));
    tabla->Escalas = true;
    TformTablaEscalas ventana(tabla, false);
    // Cancels the dialog that the button opens. It is queued before the click, since the click
    // does not return while the dialog is open.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TFormGraEscDlg*>(w)) d->CancelBtnClick();
    });
    ventana.findChild<QPushButton*>(QStringLiteral("btnGraficos"))->click();
    EXPECT_TRUE(Ventanas<TformGraEscalas>().empty());
    // Skips the dialog and passes the entries directly; each one opens its own chart.
    ventana.AbrirPerfiles({"Total (medias)", contraste});
    const auto v = Ventanas<TformGraEscalas>();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->grafico()->Control().NSeries(), 1);
    // The total gives a single line, while a contrast variable gives one for each of its codes.
    EXPECT_EQ(v[1]->grafico()->Control().NSeries(), NumCodigos(EstudioActual(), IndiceVariable(contraste)));
}

}  // namespace
