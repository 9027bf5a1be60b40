// The scales and reliability dialog as a person uses it: what each mode
// shows, rows copied first selected first and each once, a refused accept
// that stays open, the busy flag held while it is on screen, the
// reliability report in the results, the alignment buttons, and runs of
// both modes recorded as macro steps and history entries and replayed.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FREscalas.h"
#include "study/Propietats.h"

namespace {

// Both registrations build the same class with the context's main window as parent. Only the
// ModoEscalas argument differs, so each mode has a name of its own.
const RegistroVentanaPrueba kEscalas("TformEscalas", [](ContextoVentana& c) { return std::make_unique<TformEscalas>(&c.Principal(), ModoEscalas::Escalas); });
const RegistroVentanaPrueba kFiabilidad("TformEscalas_Fiabilidad", [](ContextoVentana& c) { return std::make_unique<TformEscalas>(&c.Principal(), ModoEscalas::Fiabilidad); });

class EscalasUi : public TransformPrueba {
protected:
    // The order of creation matters: the tests pick variables by list row, so I1, I2, I3 and
    // NOMBRE must stay rows 0 to 3, and a variable that a test adds comes after them. NOMBRE holds
    // letters and has type 5, which makes it the row the numeric check refuses.
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("I1", 3), {"1", "2", "3", "4", "5", "2"});
        Valores(Variable("I2", 3), {"2", "2", "4", "5", "4", "1"});
        Valores(Variable("I3", 4), {"1", "3", "3", "5", "5", "2"});
        Valores(Variable("NOMBRE", 5), {"a", "b", "c", "d", "e", "f"});
        E().Opciones.DesTaules = 0;
    }
    // The busy flag is reached through free functions and not through the fixture, so a value left
    // by one test would be seen by the next. It is lowered here even when an ASSERT ended the test
    // early.
    void TearDown() override {
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    // The rows chosen in this order.
    static void Elegir(TformEscalas& d, const std::vector<int>& filas) {
        // Selecting row by row gives the dialog an order to follow: {3, 0} would copy NOMBRE
        // before I1. Nothing is deselected first, so rows selected earlier would be copied too.
        for (int f : filas) d.listboxVar()->item(f)->setSelected(true);
        d.btnVarFilClick();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    // Counts over everything written to the results so far, so a test that runs the same report
    // three times sees 1, 2 and 3. The search resumes one character after each match, so
    // overlapping matches count as well.
    int Veces(const std::string& texto) {
        int n = 0;
        const std::string& t = Resultados().Texto();
        for (std::size_t p = t.find(texto); p != std::string::npos; p = t.find(texto, p + 1)) ++n;
        return n;
    }
};

TEST_F(EscalasUi, EachModeShowsItsOwnControls) {
    struct Caso {
        ModoEscalas modo;
        bool metodo, salida, textos;
    };
    // Both options are set before the dialogs are built, because the dialogs are expected to show
    // them from the start: the header text in the memo, and footer alignment 2 as the checked
    // button.
    E().Opciones.CabTab = "Encuesta";
    E().Opciones.AliPieTab = 2;
    for (const Caso& c : {Caso{ModoEscalas::Escalas, false, true, true}, Caso{ModoEscalas::Fiabilidad, true, false, false}}) {
        TformEscalas d(nullptr, c.modo);
        // isVisible() is false for every child of a window that has not been shown, so the
        // visibility checks need this call.
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Análisis de Escalas");
        EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"I1", "I2", "I3", "NOMBRE"})) << "every variable";
        EXPECT_EQ(d.EstudioGrp()->isVisible(), c.metodo);
        EXPECT_EQ(d.EstudioGrp()->title().toStdString(), "Estudios");
        EXPECT_TRUE(d.Metodo(0)->isChecked());
        EXPECT_EQ(d.TablaCheck()->isVisible(), c.salida);
        EXPECT_EQ(d.CheckGraf()->isVisible(), c.salida);
        EXPECT_EQ(d.MemoCabTab()->isVisible(), c.textos);
        // Checked in both modes, although reliability hides the box: the checked state does not
        // depend on visibility.
        EXPECT_TRUE(d.TablaCheck()->isChecked());
        EXPECT_TRUE(d.AlineacionCab(0)->isChecked()) << "the study's alignments";
        EXPECT_TRUE(d.AlineacionPie(2)->isChecked());
        if (c.textos) {
            EXPECT_EQ(d.MemoCabTab()->toPlainText().toStdString(), "Encuesta");
        }
    }
}

TEST_F(EscalasUi, RowsAreCopiedOnceAndARefusedAcceptStaysOpen) {
    TformEscalas d(nullptr, ModoEscalas::Fiabilidad);
    // Tested before show(): building the dialog is enough to raise the flag.
    EXPECT_TRUE(ProgramaOcupado());
    d.show();
    // Row 3 goes before row 0, against the list order, so a copy that followed the list would give
    // I1 first and fail.
    d.listboxVar()->item(3)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarFilClick();
    EXPECT_EQ(Textos(d.listboxFil()), (std::vector<std::string>{"NOMBRE", "I1"})) << "first selected first";
    Elegir(d, {0});
    EXPECT_EQ(Textos(d.listboxFil()), (std::vector<std::string>{"NOMBRE", "I1"})) << "a name stands once";
    // Two rows are listed, which meets the minimum of two, so the refusal can only come from
    // NOMBRE not being numeric.
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Las variables deben ser numéricas");
    d.btnRestClick();
    EXPECT_EQ(d.listboxFil()->count(), 0);
    // The earlier notice is still recorded, but its text is different, so finding this one last
    // proves that the second accept gave its own reason.
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir 2 o más variables en filas");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(EscalasUi, TheAlignmentButtonsAlignTheMemoAndTheAcceptStoresTheTexts) {
    TformEscalas d(nullptr, ModoEscalas::Escalas);
    d.show();
    d.MemoCabTab()->setPlainText(QStringLiteral("Cabecera"));
    d.AlineacionCab(1)->click();
    EXPECT_EQ(d.MemoCabTab()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    d.AlineacionPie(0)->click();
    // With the table unchecked the accept is refused for lack of an output, which also shows that
    // the chart box does not start checked.
    d.TablaCheck()->setChecked(false);
    Elegir(d, {0, 1});
    d.btnAceptarClick();
    EXPECT_EQ(shell_.Avisos().back().texto, "Tiene que seleccionar, al menos, un tipo de salida");
    d.TablaCheck()->setChecked(true);
    // Clears the earlier refusal, so the ASSERT below proves that this accept gave a notice of its
    // own.
    shell_.Limpiar();
    d.btnAceptarClick();
    // I1 (1..5) and I2 (1, 2, 4, 5) coded by value differ in their number of codes.
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "No tienen el mismo número de códigos");
    // The memo has held "Cabecera" since before both refusals, so an accept that stored its texts
    // ahead of its checks would show up here.
    EXPECT_EQ(E().Opciones.CabTab, "") << "nothing stored by a refused accept";
}

TEST_F(EscalasUi, AReliabilityRunIsReportedRecordedAndReplayed) {
    const std::string libreria = Grabar();
    {
        TformEscalas d(nullptr, ModoEscalas::Fiabilidad);
        d.show();
        Elegir(d, {0, 1, 2});
        // Metodo(0) starts checked, so this run uses a method that had to be chosen.
        d.Metodo(1)->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
    }
    // The block above has destroyed the dialog, so the flag must be down by now.
    EXPECT_FALSE(ProgramaOcupado());
    // Recording ends before the library is read and run, so the replay works from a finished file.
    TMacro::DetenerGrabacion();
    const std::string alfa = "Coeficiente alpha de Cronbach estandarizado";
    const int una = Veces(alfa);
    EXPECT_EQ(una, 1);
    EXPECT_NE(Leer(libreria).find("<MACRO tabesc>\nFiabilidad\n\nVariables de columnas\nI1\nI2\nI3\n\n1\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Veces(alfa), 2) << "the replay writes its report";
    // There is still one entry after the macro replay: the dialog's own run entered the history
    // and the replay added nothing. Index 0 below is therefore the dialog's run.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 68);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Veces(alfa), 3) << "the history writes it again";
    EXPECT_FALSE(ProgramaOcupado());
}

TEST_F(EscalasUi, AScalesRunIsRecordedUnderItsOwnHeaderAndCode) {
    // S1 and S2 follow the four variables of SetUp, so they are rows 4 and 5 in the dialog. Both
    // get the same two codes, which passes the equal-number-of-codes check that refuses I1 with
    // I2.
    const int s1 = Variable("S1", 1);
    const int s2 = Variable("S2", 1);
    for (int v : {s1, s2}) {
        E().Variable(v)->AnadirCodigo("Bajo", "1");
        E().Variable(v)->AnadirCodigo("Alto", "2");
        Valores(v, {"1", "2", "2", "1", "1", "2"});
    }
    // The chained assignment sets the option and stores true in antes, so the later comparison
    // checks that the run leaves the option switched on.
    const bool antes = E().Opciones.BCNsForaBas = true;
    const std::string libreria = Grabar();
    {
        TformEscalas d(nullptr, ModoEscalas::Escalas);
        d.show();
        Elegir(d, {4, 5});
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(E().Opciones.BCNsForaBas, antes);
    EXPECT_NE(Leer(libreria).find("<MACRO tabesc>\nEscalas\n\nVariables de columnas\nS1\nS2\n\n0\n"), std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // As with reliability, the macro replay adds no entry. The scales run is told apart by code
    // 67, where reliability has 68.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 67);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
}

}  // namespace
