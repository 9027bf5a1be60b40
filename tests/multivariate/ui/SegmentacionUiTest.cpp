// The segmentation dialog and the segment information window as a person
// uses them: what each kind shows, variables moved in the order they were
// selected and by the lists' rules, the options that set one another, a
// refused accept that stays open, runs of both kinds reported, recorded as
// macro steps and history entries and replayed, the segment window's
// labels, grid, chosen row and buttons, and an interactive run answered at
// every segment.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "../../stats/ui/ReproducirPaso.h"
#include "../../transform/TransformPrueba.h"
#include "../SegmentacionPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "multivariate/ui/FRSegInfo.h"
#include "multivariate/ui/FRSegmen.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ShellServices.h"

namespace {

// A tree of the small study made in the current study, kept for the window.
const Nodo& SegmentoDemo(bool izquierdo) {
    // The caller gets a reference into this tree, so it lives in a static that outlasts the call.
    // Each call assigns a fresh object and builds again, so a node from an earlier call must not
    // be used after the next one.
    static DatosSegmentacion datos;
    datos = DatosSegmentacion{};
    const ArbolPequeno s = ArbolPequeno::Crear();
    datos.ajustes = s.Ajustes({s.a, s.b, s.c});
    PrepararDatos(datos);
    TConstructorArbol(datos, nullptr).Construir();
    // Dereferencing the left child assumes that the root was split, which holds for this study
    // with A, B and C as candidates.
    return izquierdo ? *datos.raiz->izquierdo : *datos.raiz;
}

// These objects are built during static initialisation, before a QApplication can exist, and a Qt
// widget needs one. That is why each entry holds a lambda that makes the window later and not the
// window itself.
const RegistroVentanaPrueba kSegmenAid("TformSegmen", [](ContextoVentana& c) { return std::make_unique<TformSegmen>(&c.Principal(), TipoSegmentacion::Aid); });
const RegistroVentanaPrueba kSegmenJhi("TformSegmen_Jhi", [](ContextoVentana& c) { return std::make_unique<TformSegmen>(&c.Principal(), TipoSegmentacion::Jhi); });
// The second argument tells the two uses of the window apart: false lets the user decide on the
// segment, true only views it. The last one, 40, is the total of selected cases that the tests
// below take from totalSeleccionados.
const RegistroVentanaPrueba kSegInfo("TFormSegInfo", [](ContextoVentana&) { return std::make_unique<TFormSegInfo>(nullptr, false, TipoSegmentacion::Aid, SegmentoDemo(true), 40); });
const RegistroVentanaPrueba kSegInfoRaiz("TFormSegInfo_Raiz", [](ContextoVentana&) { return std::make_unique<TFormSegInfo>(nullptr, true, TipoSegmentacion::Jhi, SegmentoDemo(false), 40); });

// Each test starts with the small study made again in the current study. The helpers address list
// rows by number, so they depend on the order in which SetUp creates the variables.
class SegmentacionUi : public TransformPrueba {
protected:
    // The base SetUp goes first because the variables are added to the study it prepares. NOMBRE,
    // of type 5, is there to be left out: the first test expects only VALOR, A, B and C in the
    // list.
    void SetUp() override {
        TransformPrueba::SetUp();
        s_ = ArbolPequeno::Crear();
        nombre_ = Variable("NOMBRE", 5);
    }
    void TearDown() override {
        // Building a chi-square dialog sets this program-wide flag, and a test that ends with the
        // dialog still open does not pass through reject(). Clearing it here keeps one test from
        // leaving the next one with a busy program.
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    // Rows are selected one by one in the order given, and the dialog keeps that order: {1, 0} and
    // {0, 1} can give different results.
    static void Seleccionar(QListWidget* lista, const std::vector<int>& filas) {
        for (int f : filas) lista->item(f)->setSelected(true);
    }
    // Counts how often a text stands in the results. One run may write its title more than once,
    // so the tests compare the count after a replay with a multiple of the count after the first
    // run.
    int Veces(const std::string& texto) {
        int n = 0;
        const std::string& t = Resultados().Texto();
        for (std::size_t p = t.find(texto); p != std::string::npos; p = t.find(texto, p + 1)) ++n;
        return n;
    }
    // Fills an AID dialog with A, B, C against VALOR and a minimum of 5.
    void LlenarAid(TformSegmen& d) {
        // Rows 1 to 3 are A, B and C, and row 0 is VALOR. Moving variables does not take them out
        // of this list, so the row numbers stay valid for the second selection.
        Seleccionar(d.listboxVar(), {1, 2, 3});
        d.btnVarColClick();
        Seleccionar(d.listboxVar(), {0});
        d.BotonColDepClick();
        // The dialog starts with a minimum of 30 cases, more than the 20 of the left segment. With
        // 5 the tree can grow below its first level.
        d.EditCasos()->setText(QStringLiteral("5"));
    }

    ArbolPequeno s_;
    int nombre_ = -1;
};

TEST_F(SegmentacionUi, EachKindShowsItsOwnControls) {
    for (TipoSegmentacion tipo : {TipoSegmentacion::Aid, TipoSegmentacion::Jhi}) {
        const bool aid = tipo == TipoSegmentacion::Aid;
        TformSegmen d(nullptr, tipo);
        // Read before show(), so it is the constructor that sets the flag for the chi-square kind;
        // reject() at the end of the loop must clear it for both kinds.
        EXPECT_EQ(ProgramaOcupado(), !aid) << "the chi-square dialog is shown without waiting";
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Segmentación");
        EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"VALOR", "A", "B", "C"})) << "types 1, 3 and 4";
        // isVisible() is false for any child of a window that is not shown, so these checks mean
        // something only after show().
        EXPECT_EQ(d.GrupoFiltro()->isVisible(), !aid);
        EXPECT_EQ(d.Boton("BotonColDep")->isVisible(), aid);
        EXPECT_EQ(d.Boton("BotonDepCol")->isVisible(), aid);
        EXPECT_TRUE(d.CasosCheck()->isChecked());
        EXPECT_EQ(d.EditCasos()->text().toStdString(), "30");
        EXPECT_EQ(d.EditSig()->text().toStdString(), "0,05");
        EXPECT_TRUE(d.Mostrar()->isChecked());
        EXPECT_TRUE(d.DivCheck()->isChecked());
        EXPECT_EQ(d.NodDiv()->value(), 4);
        EXPECT_FALSE(d.CreaVar()->isChecked());
        EXPECT_TRUE(d.CheckAut()->isChecked());
        d.reject();
        EXPECT_FALSE(ProgramaOcupado());
    }
}

TEST_F(SegmentacionUi, VariablesMoveFirstSelectedFirstAndTheOptionsSetOneAnother) {
    const int numerica = Variable("NUM", 3);
    // Twelve codes put NUM over the limit of 10 that the move checks. The variable is made before
    // the dialog, where it becomes row 4, after VALOR, A, B and C.
    for (int c = 1; c <= 12; ++c) E().Variable(numerica)->AnadirCodigo("N" + std::to_string(c), std::to_string(c));
    TformSegmen d(nullptr, TipoSegmentacion::Aid);
    d.show();
    // Row 3 (C) is selected before row 1 (A). Reading the selection from top to bottom would give
    // A, C, so the expected C, A proves that the order of selection is kept.
    d.listboxVar()->item(3)->setSelected(true);
    d.listboxVar()->item(1)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"C", "A"})) << "first selected first";
    EXPECT_TRUE(d.listboxVar()->selectedItems().isEmpty());
    Seleccionar(d.listboxVar(), {4});
    d.btnVarColClick();
    EXPECT_EQ(Textos(d.ListBoxPar()), std::vector<std::string>{"NUM"}) << "more than 10 codes";
    EXPECT_EQ(Textos(d.ListBoxCon()), std::vector<std::string>{"NUM"}) << "numeric";
    // A (row 1) is selected first but is already independent, so the search passes over it and
    // takes VALOR (row 0).
    Seleccionar(d.listboxVar(), {1, 0});
    d.BotonColDepClick();
    EXPECT_EQ(d.VarDep()->text().toStdString(), "VALOR") << "the first selected that is no independent";
    // The independent list now holds C, A, NUM, so row 1 is A here and in the next selection.
    Seleccionar(d.listboxCol(), {1});
    d.BotonColParClick();
    EXPECT_EQ(Textos(d.ListBoxPar()), (std::vector<std::string>{"NUM", "A"}));
    Seleccionar(d.listboxCol(), {1});
    d.btnVarDepConClick();
    EXPECT_EQ(Textos(d.ListBoxCon()), std::vector<std::string>{"NUM"}) << "a single-code variable is refused";
    // Row 2 is NUM, which also stands in the other two lists. Taking it out of the independent
    // ones must remove it from those as well, leaving A alone in ListBoxPar and nothing in
    // ListBoxCon.
    Seleccionar(d.listboxCol(), {2});
    d.btnColVarClick();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(Textos(d.ListBoxPar()), std::vector<std::string>{"A"}) << "gone from every list";
    EXPECT_TRUE(d.ListBoxCon()->count() == 0);

    // click() is used because it emits clicked as a user's press does, while setChecked() would
    // emit only toggled. All three boxes start checked, so each first click here clears one:
    // clearing Mostrar also clears DivCheck, and checking DivCheck brings Mostrar back.
    d.Mostrar()->click();
    EXPECT_FALSE(d.DivCheck()->isChecked());
    EXPECT_FALSE(d.NodDiv()->isEnabled());
    d.DivCheck()->click();
    EXPECT_TRUE(d.Mostrar()->isChecked());
    EXPECT_TRUE(d.NodDiv()->isEnabled());
    d.CheckAut()->click();
    EXPECT_FALSE(d.DivCheck()->isChecked());
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
    EXPECT_TRUE(d.VarDep()->text().isEmpty());
}

TEST_F(SegmentacionUi, ARefusedAcceptStaysOpen) {
    // The chi-square kind needs no dependent variable, so the two refusals are the missing
    // independent variable and then the filter.
    TformSegmen d(nullptr, TipoSegmentacion::Jhi);
    d.show();
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir al menos 1 variable independiente");
    EXPECT_EQ(shell_.Avisos().back().titulo, "Segmentación");
    Seleccionar(d.listboxVar(), {1});
    d.btnVarColClick();
    // A comparison without its right side cannot be read as a condition. The variable moved just
    // before is needed to get past the first refusal and reach this one.
    d.EditFiltro()->setText(QStringLiteral("VALOR >"));
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "La condición de filtro no es correcta");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(SegmentacionUi, RunsAreReportedRecordedAndReplayed) {
    const std::string libreria = Grabar();
    {
        // The inner scope destroys the dialog before the replays, which run without it.
        TformSegmen d(nullptr, TipoSegmentacion::Aid);
        d.show();
        LlenarAid(d);
        d.CreaVar()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
    }
    // Recording ends before the macro is read and replayed, so the replayed run cannot be added to
    // the macro it comes from.
    TMacro::DetenerGrabacion();
    const std::string titulo = "Segmentación AID de VALOR";
    // The number of titles in one run is measured, not fixed. The macro replay must bring it to
    // twice this value and the history replay to three times.
    const int una = Veces(titulo);
    EXPECT_GE(una, 1);
    // The new variable goes to the end of the study. The replay creates its own, $SEGMEN_2,
    // because the first name is taken.
    EXPECT_EQ(IndiceVariable("$SEGMEN_1"), NumVariables() - 1);
    // The step is read by position. Each list of variables ends with an empty line; then come the
    // dependent variable, the filter (empty here), the minimum 5 and the significance 0,05. The
    // last three lines are True, the 4 of the node box, and True.
    EXPECT_NE(Leer(libreria).find("<MACRO segmen>\nSegmentación AID\n\nVariables independientes\nA\nB\nC\n\n"
                                  "Variables con un código\n\nVariables códigos consecutivos\n\nVALOR\n\n5\n0,05\n"
                                  "True\n4\nTrue\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Veces(titulo), 2 * una) << "the replay writes its pages";
    EXPECT_GE(IndiceVariable("$SEGMEN_2"), 0);
    // The study has been segmented twice by now, but only the run from the dialog counts as an
    // action: the macro replay adds none.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 72);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Veces(titulo), 3 * una);

    // Same layout as the recorded step, with the empty line on the dependent variable and the
    // condition on the filter. Where the AID step has its 4, this one has False.
    const std::string jhi =
        "Segmentación JHI\n\nVariables independientes\nA\nB\n\nVariables con un código\n\n"
        "Variables códigos consecutivos\n\n\nVALOR > 15\n5\n0,05\nTrue\nFalse\nFalse\n";
    std::vector<int> veces;
    // The same text is replayed under two codes, so its first line has to be enough to give the
    // chi-square kind. The vector keeps running totals, which is why the second must be exactly
    // double the first.
    for (int codigo : {-1, 73}) {
        std::unique_ptr<DialogoReproducible> paso = ReproducirPaso(carpeta_, jhi, codigo);
        ASSERT_NE(paso, nullptr);
        EXPECT_TRUE(paso->Aceptar());
        veces.push_back(Veces("Segmentación Jhi²"));
    }
    EXPECT_GE(veces[0], 1);
    EXPECT_EQ(veces[1], 2 * veces[0]) << "both replays run the chi-square kind";
    // The chi-square dialog sets the busy flag when it is built, so a replay has to release it
    // too.
    EXPECT_FALSE(ProgramaOcupado());
}

TEST_F(SegmentacionUi, TheSegmentWindowShowsItsDataItsCandidatesAndItsButtons) {
    // The windows below are given nodes of this tree by reference, so the data are declared first
    // and outlive them.
    DatosSegmentacion d;
    d.ajustes = s_.Ajustes({s_.a, s_.b, s_.c});
    PrepararDatos(d);
    TConstructorArbol(d, nullptr).Construir();
    const Nodo& izquierdo = *d.raiz->izquierdo;
    TFormSegInfo v(nullptr, false, TipoSegmentacion::Aid, izquierdo, d.totalSeleccionados);
    v.show();
    EXPECT_EQ(v.windowTitle().toStdString(), "Información sobre la segmentación");
    EXPECT_EQ(v.Etiqueta(1)->text().toStdString(), "Media=11,54");
    EXPECT_EQ(v.Etiqueta(2)->text().toStdString(), "Nivel de segmentación=1.1");
    EXPECT_EQ(v.Etiqueta(3)->text().toStdString(), "Número de casos     20");
    EXPECT_EQ(v.Etiqueta(4)->text().toStdString(), "Variables independientes=2");
    EXPECT_EQ(v.Etiqueta(5)->text().toStdString(), "Significación=0,00000");
    EXPECT_EQ(v.Sel()->toPlainText().toStdString(), "A=(C1)\n");
    const TStringGrid& g = *v.Resultados();
    // Row 0 is the header, so three rows mean two candidates, B and C. Cells() takes the column
    // first and then the row.
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cells(1, 0), "Variables y particiones");
    EXPECT_EQ(g.Cells(3, 0), "Medias");
    EXPECT_EQ(g.Cells(0, 1), "** 1") << "the rule's choice";
    EXPECT_EQ(g.Cells(1, 1), "B (C1)/(C2)");
    // Both sides of the partition share a cell: 10 cases with B in C1 and 10 in C2, and below them
    // their means, 10,0 and 13,0.
    EXPECT_EQ(g.Cells(2, 1), "  10/  10");
    EXPECT_EQ(g.Cells(3, 1), "10,0/13,0");
    EXPECT_EQ(g.Cells(0, 2), "2");
    EXPECT_EQ(g.Cells(5, 2), "1,00000");
    EXPECT_EQ(v.FilaElegida(), 1);
    EXPECT_TRUE(v.Boton("btnCancelar")->isVisible());
    EXPECT_TRUE(v.Boton("btnAtras")->isVisible()) << "a left child offers going back";
    // What is painted: the chosen row on green, the header on the fixed colour.
    const QImage imagen = g.viewport()->grab().toImage();
    // Qt's index() takes the row first, the reverse of Cells(). The colour is read one pixel
    // inside the cell's corner, to catch the background and not the text.
    const QRect elegida = g.visualRect(g.model()->index(1, 2));
    const QRect cabecera = g.visualRect(g.model()->index(0, 2));
    EXPECT_EQ(imagen.pixelColor(elegida.left() + 1, elegida.top() + 1), QColor(192, 220, 192));
    EXPECT_EQ(imagen.pixelColor(cabecera.left() + 1, cabecera.top() + 1), QColor(108, 146, 189));
    v.ResultadosDblClick(2);
    EXPECT_EQ(v.FilaElegida(), 2) << "a valid candidate chosen";

    // The answer is queued before the click because the question is asked and answered inside the
    // call. It names C, the candidate of the double-clicked row 2, not the one proposed by the
    // rule.
    shell_.AgregarRespuesta(kRespuestaNo);
    v.btnAceptarClick();
    EXPECT_TRUE(v.isVisible()) << "No keeps the window";
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto,
              "Ha elegido la partición C (C1)/(C2)\rpara seguir segmentando.\r¿ Desea continuar ?");
    EXPECT_EQ(shell_.Avisos().back().titulo, "Continuar");
    shell_.AgregarRespuesta(kRespuestaSi);
    v.btnAtrasClick();
    EXPECT_EQ(v.result(), kVolverSegmento);

    // The root was reached by no split, so it has no path of categories to list, no significance
    // to show and nothing to go back to.
    TFormSegInfo raiz(nullptr, false, TipoSegmentacion::Aid, *d.raiz, d.totalSeleccionados);
    raiz.show();
    EXPECT_FALSE(raiz.Boton("btnAtras")->isVisible()) << "never at the root";
    EXPECT_FALSE(raiz.Sel()->isVisible());
    EXPECT_TRUE(raiz.Etiqueta(5)->text().isEmpty());

    const Nodo& sinMejor = *d.raiz->derecho;
    TFormSegInfo derecho(nullptr, false, TipoSegmentacion::Aid, sinMejor, d.totalSeleccionados);
    derecho.show();
    EXPECT_FALSE(derecho.Boton("btnAtras")->isVisible()) << "nor at a right child";
    EXPECT_EQ(derecho.FilaElegida(), -1);
    // The notices of the earlier windows are still in the list, so the absence of a question is
    // checked by comparing sizes and not by an empty list.
    const int antes = static_cast<int>(shell_.Avisos().size());
    derecho.btnAceptarClick();
    EXPECT_EQ(derecho.result(), kContinuarSegmento) << "no chosen row: no question";
    EXPECT_EQ(static_cast<int>(shell_.Avisos().size()), antes);
}

TEST_F(SegmentacionUi, TerminalAndChiSquareSegmentsShowOnlyWhatTheyHave) {
    DatosSegmentacion d;
    // The condition splits the study in two halves: 20 of the 40 cases meet it, hence the 50,00 %
    // at the root. In the root's first candidate they all fall on the right side, shown as 0/20.
    d.ajustes = s_.Ajustes({s_.a, s_.b});
    d.ajustes.tipo = TipoSegmentacion::Jhi;
    d.ajustes.condicion = "VALOR > 15";
    PrepararDatos(d);
    TConstructorArbol(d, nullptr).Construir();
    TFormSegInfo raiz(nullptr, false, TipoSegmentacion::Jhi, *d.raiz, d.totalSeleccionados);
    raiz.show();
    EXPECT_EQ(raiz.Etiqueta(1)->text().toStdString(), "% casos / total=100,00 %");
    EXPECT_EQ(raiz.Etiqueta(6)->text().toStdString(), "% casos cumplen la condición=50,00 %");
    EXPECT_EQ(raiz.Resultados()->Cells(3, 0), "Casos característicos");
    EXPECT_EQ(raiz.Resultados()->Cells(3, 1), "   0/  20");

    // The left child (no case meets) has only invalid candidates.
    const Nodo& hoja = *d.raiz->izquierdo;
    TFormSegInfo ver(nullptr, true, TipoSegmentacion::Jhi, hoja, d.totalSeleccionados);
    ver.show();
    EXPECT_FALSE(ver.GrupoResultados()->isVisible()) << "view-only leaves invalid candidates out";
    EXPECT_FALSE(ver.Boton("btnCancelar")->isVisible());
    EXPECT_FALSE(ver.Boton("btnAtras")->isVisible());
    // The same node opened for a decision lists what the view-only window hides: two rows are the
    // header and one candidate, whose statistic is empty because it is not valid.
    TFormSegInfo decidir(nullptr, false, TipoSegmentacion::Jhi, hoja, d.totalSeleccionados);
    decidir.show();
    EXPECT_EQ(decidir.Resultados()->RowCount(), 2);
    EXPECT_TRUE(decidir.Resultados()->Cells(4, 1).empty()) << "no statistic";
    decidir.ResultadosDblClick(1);
    EXPECT_EQ(decidir.FilaElegida(), -1) << "an invalid candidate cannot be chosen";

    // The study has 40 cases, so a minimum of 41 cannot be met even at the root, which stays
    // terminal. The data are prepared again so that the new tree is built with the changed
    // setting.
    d.ajustes.casosMinimos = 41;
    PrepararDatos(d);
    TConstructorArbol(d, nullptr).Construir();
    ASSERT_TRUE(d.raiz->terminal);
    TFormSegInfo terminal(nullptr, false, TipoSegmentacion::Jhi, *d.raiz, d.totalSeleccionados);
    terminal.show();
    EXPECT_FALSE(terminal.GrupoResultados()->isVisible());
    EXPECT_FALSE(terminal.Boton("btnCancelar")->isVisible()) << "only Continue";
    EXPECT_TRUE(terminal.Boton("btnAceptar")->isVisible());
}

// Answers every segment window as it opens: the buttons in order, then Continue.
class Respondedor {
public:
    // Accepting the dialog blocks in modal windows until the run ends, so the test cannot press
    // their buttons in sequence. A timer still fires inside the event loop of a modal window, and
    // looks every 5 ms for one to answer.
    explicit Respondedor(std::vector<const char*> botones) : botones_(std::move(botones)) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Responder(); });
        reloj_.start(5);
    }
    std::vector<std::string> niveles{};

private:
    void Responder() {
        // The cast gives null when no modal window is open or when it is of another class, and
        // that tick does nothing.
        auto* ventana = qobject_cast<TFormSegInfo*>(QApplication::activeModalWidget());
        // Each window is answered once (the next may take the same address).
        if (!ventana || ventana->property("respondida").toBool()) return;
        // Marked before the click, since the click may run another event loop in which the timer
        // fires again while this window is still the active one.
        ventana->setProperty("respondida", true);
        niveles.push_back(ventana->Etiqueta(2)->text().toStdString());
        // The list is used up one button per window; after its end each window gets btnAceptar, so
        // a run of any length finishes.
        const char* boton = siguiente_ < botones_.size() ? botones_[siguiente_++] : "btnAceptar";
        ventana->Boton(boton)->click();
    }
    // Only the pointers are kept, so the names must outlive the object; the string literals given
    // by the test do.
    std::vector<const char*> botones_;
    std::size_t siguiente_ = 0;
    // The timer's lambda captures this object. As a member, the timer stops and drops its
    // connection when the object is destroyed.
    QTimer reloj_;
};

TEST_F(SegmentacionUi, AnInteractiveRunAsksTheSegmentWindowAtEverySegment) {
    // Any question asked along the way gets Yes, as the test does not know how many there will be.
    shell_.FijarRespuestaPorDefecto(kRespuestaSi);
    TformSegmen d(nullptr, TipoSegmentacion::Aid);
    d.show();
    LlenarAid(d);
    d.CheckAut()->setChecked(false);
    // It must exist before the click below, which does not return until the last segment window is
    // closed.
    Respondedor persona({"btnAceptar", "btnAtras"});
    d.btnAceptarClick();
    // The root is accepted and 1.1 opens; going back from it shows 1 again. The two given buttons
    // are then spent and the rest is accepted, so the tree is walked in depth, left before right:
    // 1.1, 1.1.1, 1.1.2 and 1.2.
    const std::vector<std::string> esperados = {"1", "1.1", "1", "1.1", "1.1.1", "1.1.2", "1.2"};
    std::vector<std::string> vistos;
    // Keeps what follows the equals sign, so "Nivel de segmentación=1.1" becomes "1.1". Without
    // the sign, npos + 1 wraps to 0 and the whole text stays, which would show in the failure.
    for (const std::string& n : persona.niveles) vistos.push_back(n.substr(n.find('=') + 1));
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_GE(Veces("Nivel de segmentación 1.1.2"), 1) << "the pages of the tree as built";
}

}  // namespace
