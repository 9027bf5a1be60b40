// The simple correspondence analysis as a person uses it: the dialog's
// controls by kind, the lists filled first selected first, the state window
// edited through its drop-down, a run recorded and replayed without asking,
// the result window's painted pages, copies and text export, and the small
// windows of the axes, the point lists and the title.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/RejillaVirtual.h"
#include "multivariate/EstadosAnaco.h"
#include "multivariate/ui/FRAnaCoDlg.h"
#include "multivariate/ui/FRAnaco.h"
#include "multivariate/ui/FRAnacoAct.h"
#include "multivariate/ui/FRAnacoFac.h"
#include "multivariate/ui/FRInputTexto.h"
#include "multivariate/ui/FRListaPuntos.h"
#include "multivariate/ui/RejillaEstados.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "stats/SalidaEstadisticos.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/TablaBasica.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// The first two categorical variables with codes of the current study.
std::vector<int> Categoricas() {
    // Stops at the second hit, so the indexes come in study order and there may be fewer than two.
    // The demo windows below read v[0] and v[1] directly, so they need a study with two such
    // variables.
    std::vector<int> v;
    for (int i = 0; i < NumVariables() && v.size() < 2; ++i)
        if (EstudioActual().Variable(i)->TipoDato() == 1 && EstudioActual().Variable(i)->NumCodigos() > 1) v.push_back(i);
    return v;
}

// A finished analysis of the current study's first two categorical variables.
TAnalisisAnaco* AnalisisDe(const std::vector<int>& columnas, const std::vector<int>& filas) {
    // The table is held from its creation until the analysis has been made from it, then given
    // back with Soltar. Nothing here touches t after that.
    auto* t = new TTabBas();
    t->Retener();
    std::vector<TFilaBasica> f;
    for (int v : filas) f.push_back({v, {-1}});
    t->Calcular(columnas, f, -1, 0, kCeldaFre);
    // The analysis takes one state per line, and a line is one code of a column or row variable.
    // MARCA with 3 codes by IMAGEN with 4 gives lineas = 7, so seven zeros are passed.
    int lineas = 0;
    for (int v : columnas) lineas += EstudioActual().Variable(v)->NumCodigos();
    for (int v : filas) lineas += EstudioActual().Variable(v)->NumCodigos();
    std::unique_ptr<TAnalisisAnaco> a = TAnalisisAnaco::CrearTablaBasica(*t, 0, {.mostrarTabulacion = true, .representacion = false, .datos = {}}, std::vector<int>(static_cast<std::size_t>(lineas), 0));
    t->Soltar();
    // The figures are calculated first and presented afterwards. The recording output is local and
    // goes away on return, so callers get just the analysis object.
    SalidaGrabada salida;
    a->Calcular(salida);
    a->Presentar(salida);
    // Ownership leaves the unique_ptr here. The callers hand the object on by reference to a
    // result window.
    return a.release();
}

std::unique_ptr<TFormAnacoPag> VentanaDemo() {
    const std::vector<int> v = Categoricas();
    return std::make_unique<TFormAnacoPag>(*AnalisisDe({v[0]}, {v[1]}));
}

// This constructor takes the row variables before the column variables, the reverse of AnalisisDe.
// Passing v[1] first therefore keeps the first categorical variable in the columns, as in
// VentanaDemo.
std::unique_ptr<TFormAnacoAct> EstadosDemo() {
    const std::vector<int> v = Categoricas();
    return std::make_unique<TFormAnacoAct>(nullptr, 0, std::vector<int>{v[1]}, std::vector<int>{v[0]});
}

std::unique_ptr<TFormListaFactores> EjesDemo() {
    // The window fills its list from this static, so it has to be set before the constructor runs.
    // The value stays set afterwards, which is why the axes test assigns its own.
    TFormListaFactores::NumeroDimensiones = 4;
    return std::make_unique<TFormListaFactores>(nullptr);
}

// These namespace-scope objects are built before main and hold just a name and a factory. The
// factory body, which needs a current study or a main window, runs when it is called with a
// context.
const RegistroVentanaPrueba kAnaCoDlg("TformAnaCoDlg", [](ContextoVentana& c) { return std::make_unique<TformAnaCoDlg>(&c.Principal()); });
const RegistroVentanaPrueba kAnacoPag("TFormAnacoPag", [](ContextoVentana&) { return VentanaDemo(); });
const RegistroVentanaPrueba kAnacoAct("TFormAnacoAct", [](ContextoVentana&) { return EstadosDemo(); });
const RegistroVentanaPrueba kListaFactores("TFormListaFactores", [](ContextoVentana&) { return EjesDemo(); });
std::unique_ptr<TListaPuntos> PuntosDemo() {
    auto w = std::make_unique<TListaPuntos>(nullptr, std::vector<std::string>{"1-2 (A-B)", "3-4 (C-D)"});
    // The constructor receives only the texts of the list, so the caller gives the window its
    // title.
    w->setWindowTitle(Tr(QStringLiteral("Puntos superpuestos en el mapa")));
    return w;
}

const RegistroVentanaPrueba kListaPuntos("TListaPuntos", [](ContextoVentana&) { return PuntosDemo(); });
const RegistroVentanaPrueba kInputTexto("TFormInputTexto", [](ContextoVentana&) { return std::make_unique<TFormInputTexto>(nullptr); });

// Rows I1..I4 by brands A, B, C.
const std::vector<std::vector<int>> kConteos = {{5, 1, 2}, {1, 4, 1}, {2, 2, 5}, {0, 1, 1}};

// The fixture fills the study with two coded variables and one numeric variable. kConteos adds up
// to 25, so there are 25 records, and the variable indexes double as positions in the dialog's
// variable list.
class AnacoUi : public TransformPrueba {
protected:
    void SetUp() override {
        // The base set-up comes first because the variables are created in the study it provides.
        TransformPrueba::SetUp();
        marca_ = Variable("MARCA", 1);
        imagen_ = Variable("IMAGEN", 1);
        // The value of a code is its position from 1, read before the code is added: A gets "1", B
        // "2" and C "3". The records below are written with these same numbers.
        for (const char* c : {"A", "B", "C"}) E().Variable(marca_)->AnadirCodigo(c, std::to_string(E().Variable(marca_)->NumCodigos() + 1));
        for (const char* c : {"I1", "I2", "I3", "I4"}) E().Variable(imagen_)->AnadirCodigo(c, std::to_string(E().Variable(imagen_)->NumCodigos() + 1));
        edad_ = Variable("EDAD", 3);
        std::vector<std::string> marcas, imagenes, edades;
        // Turns the table of counts back into records. The first cell, 5, yields five records with
        // MARCA 1 and IMAGEN 1, while the 0 of I4 by A yields none. The three lists grow together,
        // so equal positions describe the same record.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                for (int n = 0; n < kConteos[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; ++n) {
                    marcas.push_back(std::to_string(j + 1));
                    imagenes.push_back(std::to_string(i + 1));
                    // Ages vary by row and by repetition: the five records of I1 by A get 20 to
                    // 24, and the last of I3 by C gets 20 + 6 + 4 = 30.
                    edades.push_back(std::to_string(20 + 3 * i + n));
                }
        Valores(marca_, marcas);
        Valores(imagen_, imagenes);
        Valores(edad_, edades);
    }
    void TearDown() override {
        // The busy flag belongs to the program and not to the fixture, so it is cleared here to
        // keep it from reaching the next test.
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    // Selects by position, which works because the list holds the study's variables in study
    // order. The order of the arguments is the order of selection, and that order decides how they
    // are added.
    static void Elegir(TformAnaCoDlg& d, std::initializer_list<int> variables, bool columnas) {
        for (int v : variables) d.listboxVar()->item(v)->setSelected(true);
        if (columnas)
            d.btnVarColClick();
        else
            d.btnVarFilClick();
    }
    std::vector<TAnalisisAnaco*> Analisis() {
        std::vector<TAnalisisAnaco*> a;
        // A window whose result is of another class gives a null entry instead of being skipped,
        // so the size equals the number of windows opened.
        for (const VentanaGrabada& v : shell_.Ventanas()) a.push_back(dynamic_cast<TAnalisisAnaco*>(v.resultado));
        return a;
    }

    int marca_ = 0, imagen_ = 0, edad_ = 0;
};

TEST_F(AnacoUi, EachKindShowsItsOwnButtonsAndPanels) {
    TformAnaCoDlg d(nullptr);
    // The dialog must be shown before visibility is checked, since Qt reports a child of a hidden
    // window as not visible.
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Análisis de correspondencias");
    EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"MARCA", "IMAGEN", "EDAD"}));
    for (QCheckBox* c : {d.MosDat(), d.CheckRej(), d.MosGra()}) EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    struct Caso {
        int eleccion;
        bool estadisticos, columnas, filas;
    };
    // Means swap in the pair of buttons for statistics. The panels follow the kind: percentages
    // show the one for columns, frequencies both, means and the current file neither.
    for (const Caso& c : {Caso{kEleccionPorcentajes, false, true, false}, Caso{kEleccionMedias, true, false, false},
                          Caso{kEleccionFrecuencias, false, true, true}, Caso{kEleccionFichero, false, false, false}}) {
        // A click sends the same signals as a user's mouse, while setting the checked state from
        // code would not emit clicked.
        d.eleccion()->button(c.eleccion)->click();
        EXPECT_EQ(d.Boton("btnVarCol2")->isVisible(), c.estadisticos) << c.eleccion;
        EXPECT_EQ(d.Boton("btnVarFil")->isVisible(), c.estadisticos) << c.eleccion;
        EXPECT_EQ(d.Boton("btnVarFil2")->isVisible(), !c.estadisticos) << c.eleccion;
        EXPECT_EQ(d.PanelEliCol()->isVisible(), c.columnas) << c.eleccion;
        EXPECT_EQ(d.PanelEliFil()->isVisible(), c.filas) << c.eleccion;
    }
}

TEST_F(AnacoUi, VariablesGoFirstSelectedFirstAndRowsOfMeansAreMarked) {
    TformAnaCoDlg d(nullptr);
    d.show();
    // IMAGEN stands below MARCA in the list but is selected first, so a copy in list order would
    // fail the next check.
    d.listboxVar()->item(imagen_)->setSelected(true);
    d.listboxVar()->item(marca_)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"IMAGEN", "MARCA"}));
    Elegir(d, {marca_}, true);
    EXPECT_EQ(d.listboxCol()->count(), 2) << "each once";
    d.eleccion()->button(kEleccionMedias)->click();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"MARCA", "IMAGEN"})) << "taken again in study order";
    // IMAGEN is refused with a notice because it is categorical, yet EDAD, selected after it,
    // still goes in. One refusal does not stop the rest of the selection.
    Elegir(d, {imagen_, edad_}, false);
    EXPECT_EQ(Textos(d.listboxFil()), (std::vector<std::string>{"EDAD  (E)"}));
    // An assertion that stops the test, because back() on an empty list would be undefined.
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto,
              "No se puede aplicar estadísticos sobre la Variable \"IMAGEN\" por no ser Numérica Métrica o Expresión aritmética");
    d.listboxFil()->item(0)->setSelected(true);
    d.btnFilVarClick();
    EXPECT_EQ(d.listboxFil()->count(), 0);
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
}

TEST_F(AnacoUi, TheStateWindowTakesWhatItsCellsSay) {
    TFormAnacoAct w(nullptr, kEleccionFrecuencias, {imagen_}, {marca_});
    w.show();
    TStringGrid* g = w.Rejilla().Grid();
    // One heading row, then the 3 codes of MARCA in rows 1 to 3 and the 4 of IMAGEN in rows 4 to
    // 7. Cells takes the column before the row, so Cells(2, 7) is the code name on the last line.
    ASSERT_EQ(g->RowCount(), 1 + 3 + 4);
    EXPECT_EQ(g->Cells(1, 0), "Variable");
    EXPECT_EQ(g->Cells(0, 1), "Col 0");
    EXPECT_EQ(g->Cells(1, 1), "MARCA");
    EXPECT_EQ(g->Cells(0, 4), "Fil 0");
    EXPECT_EQ(g->Cells(2, 7), "I4");
    EXPECT_EQ(g->Cells(3, 7), "Activo");
    // Every column code typed "activo": removed, so no column is active.
    for (int f = 1; f <= 3; ++f) {
        // Here the row comes before the column, the opposite of Cells. The call opens the
        // drop-down over the state cell of line f.
        w.Rejilla().GridInfoClick(f, 3);
        QComboBox* combo = w.Rejilla().EditCombo();
        ASSERT_TRUE(combo->isVisible());
        combo->setCurrentText(QStringLiteral("activo"));
        // Return is sent to the combo's line edit, which is where the keyboard goes while a person
        // types. The grid then takes the text and hides the drop-down.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo->lineEdit(), &enter);
        EXPECT_FALSE(combo->isVisible());
    }
    EXPECT_EQ(g->Cells(3, 1), "activo");
    // The lower-case text stays in the cell but does not count as "Activo", so the columns have no
    // active code. The refusal keeps the window open and leaves the list of states empty.
    w.btnAceptarClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.ListaEstados().empty());
    EXPECT_EQ(Errores().back(), "Seleccionar columnas y filas|Deben haber al menos un código ACTIVO en columnas");
    // One active column code is enough to pass. Row 2 is B, and row 5 is I2, the second of the row
    // codes.
    g->SetCells(3, 2, "Activo");
    g->SetCells(3, 5, "Inactivo");
    w.btnAceptarClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Entry n comes from grid row n + 1. "Activo" gives 0, "Inactivo" gives 1 and the unrecognised
    // "activo" gives 2, so A and C stay at 2, B is 0 and I2 is 1.
    EXPECT_EQ(w.ListaEstados(), (std::vector<int>{2, 0, 2, 0, 1, 0, 0}));
}

TEST_F(AnacoUi, ARunAsksForTheStatesIsRecordedAndReplaysWithoutAsking) {
    const std::string libreria = Grabar();
    {
        TformAnaCoDlg d(nullptr);
        d.show();
        Elegir(d, {marca_}, true);
        Elegir(d, {imagen_}, false);
        d.MosGra()->setChecked(false);
        // The handler is set before accepting because btnAceptarClick opens the state window
        // modally and does not return until it closes. The ASSERT inside leaves the lambda and not
        // the test.
        AlAbrirModal([](QWidget* w) {
            auto* estados = qobject_cast<TFormAnacoAct*>(w);
            ASSERT_NE(estados, nullptr);
            // Row 7 is the last line, I4, which is why the states of the finished analysis are
            // checked at back().
            estados->Rejilla().Grid()->SetCells(3, 7, "Inactivo");
            estados->btnAceptarClick();
        });
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // Recording ends before the library is read and replayed, so the replay does not run while its
    // own file is being recorded.
    TMacro::DetenerGrabacion();
    ASSERT_EQ(Analisis().size(), 1u);
    EXPECT_EQ(Analisis()[0]->Estados().back(), kLineaInactiva);
    EXPECT_NE(Leer(libreria).find("<MACRO anaco>\nAnaco\n\nVariables de columnas\nMARCA\n\nVariables de filas\nIMAGEN\n\n0\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    ASSERT_EQ(Analisis().size(), 2u);
    EXPECT_EQ(Analisis()[1]->Estados().back(), kLineaActiva) << "a replay takes every line active";
    // The dialog's run and the macro's replay leave a single history entry between them. Rerunning
    // entry 0 then opens the third window.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 48);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Analisis().size(), 3u);
}

TEST_F(AnacoUi, TheCurrentDataRunsAtOnceAndRecordsNothing) {
    const std::string libreria = Grabar();
    const int pesos = Variable("PESO", 3);
    std::vector<std::string> p;
    // Spreads the weights between 50 and 62 so that PESO is not constant: records 0, 1 and 2 get
    // 50, 57 and 51.
    for (int r = 0; r < E().NumRegistros(); ++r) p.push_back(std::to_string(50 + (r * 7) % 13));
    Valores(pesos, p);
    TformAnaCoDlg d(nullptr);
    d.show();
    d.eleccion()->button(kEleccionFichero)->click();
    d.MosGra()->setChecked(false);
    // No variables are chosen and no modal handler is set, so the run has to finish without
    // opening the state window.
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    TMacro::DetenerGrabacion();
    ASSERT_EQ(Analisis().size(), 1u);
    EXPECT_EQ(Analisis()[0]->TextoFuente(), "matriz del fichero actual");
    EXPECT_EQ(Leer(libreria).find("anaco"), std::string::npos);
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(AnacoUi, TheResultWindowPaintsItsPagesAndCopiesAndExportsThem) {
    TFormAnacoPag v(*AnalisisDe({marca_}, {imagen_}));
    v.show();
    // rfind with position 0 equals 0 just when the text begins with the given string. The rest of
    // the title is left free.
    EXPECT_EQ(v.windowTitle().toStdString().rfind("Análisis de correspondencia simple  ", 0), 0u);
    ASSERT_EQ(v.PageControl1()->count(), 3);
    EXPECT_EQ(v.PageControl1()->tabText(2).toStdString(), "Coordenadas");
    for (PaginaAnaco p : {PaginaAnaco::Dimensiones, PaginaAnaco::Contribuciones, PaginaAnaco::Coordenadas}) {
        // The values of PaginaAnaco start at 1 and the tabs at 0: Coordenadas is 3 and sits on tab
        // 2. Events are processed next so that the page is laid out before its cells are measured.
        v.PageControl1()->setCurrentIndex(static_cast<int>(p) - 1);
        QApplication::processEvents();
        EXPECT_TRUE(CeldasNoPintadasEnteras(*v.Panel(p)->Grid()).empty()) << static_cast<int>(p);
    }
    // TextoCelda takes the row first. The two fixed rows are the headings, MARCA starts at row 2
    // and its three codes fill rows 2 to 4, so IMAGEN starts at row 5.
    TRejillaVirtual& coor = *v.Panel(PaginaAnaco::Coordenadas)->Grid();
    EXPECT_EQ(coor.FilasFijas(), 2);
    EXPECT_EQ(coor.ColumnasFijas(), 3);
    EXPECT_EQ(coor.TextoCelda(1, 4), "Distancia baricentro");
    EXPECT_EQ(coor.TextoCelda(2, 0), "MARCA");
    EXPECT_EQ(coor.TextoCelda(5, 0), "IMAGEN");
    EXPECT_EQ(v.Panel(PaginaAnaco::Dimensiones)->Grid()->TextoCelda(1, 0), "Dimensión 1");
    EXPECT_FALSE(v.Boton("btnExcel")->isVisible()) << "no Office export queue";
    // The activation events are sent by hand, so the result does not depend on the desktop giving
    // the window the focus.
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activa);
    EXPECT_EQ(ContextoAyuda(), 1006);
    QEvent inactiva(QEvent::WindowDeactivate);
    QApplication::sendEvent(&v, &inactiva);
    EXPECT_EQ(ContextoAyuda(), 0);

    v.PageControl1()->setCurrentIndex(2);
    // A single cell, column 5 of row 2. The special copy adds the two heading rows and the three
    // fixed columns to it, which is why the text carries the variable, the code and its index
    // before D1.
    coor.SetSeleccion({5, 2, 5, 2});
    v.btnCopEspClick();
    const std::string especial = TextoCopiado();
    EXPECT_EQ(especial.rfind("\t\t\tCoordenadas\r\nVariable\tCódigo\tIndice código\tD1\r\nMARCA\tA\t1\t", 0), 0u)
        << especial;

    const std::string base = Ruta("tablas");
    // The base name has no extension, since the export adds ".txt". The second call writes to the
    // same file, and the search from position 1 finds its heading after the first one.
    v.GuardarTexto(base, 0);
    v.GuardarTexto(base, 0);
    const std::string texto = Leer(base + ".txt");
    EXPECT_EQ(texto.rfind("Análisis de correspondencias:Dimensiones\n", 0), 0u);
    EXPECT_NE(texto.find("Análisis de correspondencias:Dimensiones\n", 1), std::string::npos) << "appended";
    // With this option the text goes to files named after the base with a suffix, so the
    // coordinates are looked for in "_otros.txt" and not in the file above.
    v.GuardarTexto(base, kExportarPorFiguras);
    EXPECT_NE(Leer(base + "_otros.txt").find("Análisis de correspondencias:Coordenadas"), std::string::npos);
}

TEST_F(AnacoUi, TheAxesWindowTakesTwoDimensionsAndItsInversions) {
    TFormListaFactores::NumeroDimensiones = 3;
    TFormListaFactores w(nullptr);
    w.show();
    EXPECT_EQ(Textos(w.SrcList()), (std::vector<std::string>{"D1", "D2", "D3"}));
    EXPECT_FALSE(w.btnAceptar()->isEnabled());
    // Nothing has been selected by the test, so D1 comes from the selection the window makes when
    // it opens.
    w.BotonXClick();
    EXPECT_EQ(w.Edit1()->text().toStdString(), "D1");
    EXPECT_EQ(Textos(w.SrcList()), (std::vector<std::string>{"D2", "D3"})) << "a chosen dimension leaves the list";
    // Position 1 counts in the shortened list D2, D3, so this selects D3.
    w.SrcList()->item(1)->setSelected(true);
    w.BotonXClick();
    EXPECT_EQ(w.Edit1()->text().toStdString(), "D3");
    EXPECT_EQ(Textos(w.SrcList()), (std::vector<std::string>{"D1", "D2"})) << "the dimension it held comes back";
    // An empty selection is reported as an error and leaves the Y axis unset, so the next click
    // starts from the same lists.
    w.SrcList()->clearSelection();
    w.BotonYClick();
    EXPECT_EQ(Errores().back(), "Elegir dimensiones a representar|No hay dimensiones seleccionadas");
    w.SrcList()->item(1)->setSelected(true);
    w.BotonYClick();
    EXPECT_TRUE(w.btnAceptar()->isEnabled());
    w.InvY()->click();
    w.btnAceptar()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The choice is read from a static after accepting. X is D3 and, as the list was D1, D2 when Y
    // was taken, Y is D2.
    EXPECT_EQ(TFormListaFactores::Ejes.x.toStdString(), "D3");
    EXPECT_EQ(TFormListaFactores::Ejes.y.toStdString(), "D2");
    EXPECT_FALSE(TFormListaFactores::Ejes.invertirX);
    EXPECT_TRUE(TFormListaFactores::Ejes.invertirY);

    TFormListaFactores::NumeroDimensiones = 1;
    TFormListaFactores una(nullptr);
    una.BotonXClick();
    una.BotonYClick();
    EXPECT_FALSE(una.btnAceptar()->isEnabled()) << "one dimension never completes the axes";
}

TEST_F(AnacoUi, ThePointListAndTheTitleWindowShowAndGiveTheirTexts) {
    TListaPuntos lista(nullptr, {"1(A)", "2-3 (B-C)"});
    EXPECT_EQ(Textos(lista.Lista()), (std::vector<std::string>{"1(A)", "2-3 (B-C)"}));
    TFormInputTexto::TituloGrafico = QStringLiteral("viejo");
    // The constructor empties the static title, so an old one cannot be mistaken for this window's
    // answer. Accepting writes the typed text into it.
    TFormInputTexto titulo(nullptr);
    EXPECT_TRUE(TFormInputTexto::TituloGrafico.isEmpty());
    titulo.EditTexto()->setText(QStringLiteral("Marcas 2024"));
    titulo.btnAceptarClick();
    EXPECT_EQ(titulo.result(), QDialog::Accepted);
    EXPECT_EQ(TFormInputTexto::TituloGrafico.toStdString(), "Marcas 2024");
}

TEST_F(AnacoUi, TheAnalysisMenuOpensTheDialog) {
    // The submenu text is compared with its "&" mnemonic, so it has to match the menu's spelling
    // exactly.
    std::vector<std::string> nombres;
    for (const ComandoMenu& c : ComandosMenu())
        if (c.submenu == QStringLiteral("&Reducción de datos")) nombres.push_back(c.nombre.toStdString());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "omanaco"), nombres.end());
}

}  // namespace
