/*
 * Runs the logical and arithmetic formula calculators, the compiled-code window and the condition
 * window as real widgets over a small study, and checks the texts, lists, messages and dialog
 * results they leave. The fixture builds that study in the current-study global and then puts a
 * recording shell in place, so a refusal becomes an entry the test can compare. Tests press
 * buttons by name and emit list signals through the fixture's helpers. A modal window blocks its
 * caller, so the callback that operates it is registered with AlAbrirModal before the call that
 * opens it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "formula/AnaLex.h"
#include "formula/CompiladorCompartido.h"
#include "formula/ui/FRCalAri.h"
#include "formula/ui/FRCalLog.h"
#include "formula/ui/FRCondiciones.h"
#include "formula/ui/FRInfoComp.h"
#include "model/Variable.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Objects like this one have namespace scope, so name and factory are handed over during static
// initialisation, with no call from a test. The lambda builds the window later, from the context
// it is given.
const RegistroVentanaPrueba kCalLog("TformCalLog", [](ContextoVentana& c) {
    return std::make_unique<TformCalLog>(&c.Principal(), "SEXO=1 AND EDAD<>4");
});
// The -1 sits where tests below pass the index of the variable being defined. Indices start at 0,
// so -1 names none of them.
const RegistroVentanaPrueba kCalAri("TformCalAri", [](ContextoVentana& c) {
    return std::make_unique<TformCalAri>(&c.Principal(), -1, "INGRESOS/12");
});
const RegistroVentanaPrueba kInfoComp("TFormInfoComp", [](ContextoVentana& c) {
    TFormPrinc& principal = c.Principal();  // binds the shared compiler to the demo study
    // Has to follow the call to Principal(): INGRESOS and PESO are resolved against the study
    // bound there. The window receives the compiled code, not the text of the condition.
    const std::string compilado = CompiladorCompartido().CompilarCondicion("INGRESOS/12+PESO*3>1000").codigo;
    return std::make_unique<TFormInfoComp>(&principal, compilado);
});
const RegistroVentanaPrueba kCondiciones("TFormCondiciones", [](ContextoVentana& c) {
    return std::make_unique<TFormCondiciones>(&c.Principal());
});

// P categorical (0) with codes 1 to 3, EDAD numeric (1), EDADES numeric (2);
// one record, P = 2, EDAD = 40. Messages are recorded, not shown.
class Calculadoras : public ShellUiTest {
protected:
    // The order of the three CrearVariable calls fixes the indices the tests use as bare numbers:
    // P is 0, EDAD 1, EDADES 2. EDAD is also a prefix of EDADES, so a name has to be matched
    // whole.
    void SetUp() override {
        ShellUiTest::SetUp();
        CrearEstudio();
        E().CrearVariable("P", 1);
        E().CrearVariable("EDAD", 3);
        E().CrearVariable("EDADES", 3);
        for (const char* c : {"1", "2", "3"}) AnadirCodigo(E(), 0, std::string("Código ") + c, c);
        E().AnadirRegistro(true);
        // Arguments are record, variable and value, so this stores code 2 in P for the first
        // record.
        E().EscribirValor(0, 0, "2");
        E().EscribirValor(0, 1, "40");
        E().FijarRegistroActual(0);
        // Put in place last, so the recorder takes over once the study stands.
        scoped_ = std::make_unique<ScopedShell>(shell_);
    }
    // The exclusion list is reached through a free function and outlives a test.
    // ArithmeticCalculatorLeavesOutAndRefusesTheOwnVariable leaves index 2 in it, which without
    // this Clear would hide EDADES from later tests. The scoped shell goes before the base class
    // tears down, the reverse of SetUp.
    void TearDown() override {
        ListaExclusion().Clear();
        scoped_.reset();
        ShellUiTest::TearDown();
    }
    static TEstudi& E() { return EstudioActual(); }
    static QStringList Textos(const QListWidget* lista) {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
        return t;
    }
    // ASSERT_NE returns from this helper alone: an unknown button name is reported and not
    // clicked, but the calling test goes on. Its later expectations may then fail as a
    // consequence.
    static void Pulsar(TCalculadora& d, const char* boton) {
        QAbstractButton* b = d.Boton(QString::fromUtf8(boton));
        ASSERT_NE(b, nullptr) << boton;
        b->click();
    }
    // Emits the signal directly, with no mouse event, so the list's current row and selection stay
    // as they were.
    static void DobleClic(QListWidget* lista, int fila) { emit lista->itemDoubleClicked(lista->item(fila)); }
    // Joins title and text, so one string comparison covers both and comparing the vector also
    // proves how many messages were raised.
    std::vector<std::string> Errores() const {
        std::vector<std::string> e;
        for (const AvisoGrabado& a : shell_.Avisos()) e.push_back(a.titulo + ": " + a.texto);
        return e;
    }

    // Declared before scoped_, which is built from a reference to it, so the recorder is still
    // alive whenever the scoped shell ends.
    RecordingShell shell_;
    std::unique_ptr<ScopedShell> scoped_;
};

TEST_F(Calculadoras, LogicalCalculatorShowsTheStudy) {
    TformCalLog d(nullptr, "P=1");
    EXPECT_EQ(d.windowTitle(), "Calculadora lógica");
    EXPECT_EQ(d.Editor()->Texto(), "P=1");
    // The initial text starts out selected; typing or pressing a key therefore replaces it.
    EXPECT_EQ(d.Editor()->textCursor().selectedText(), "P=1");
    EXPECT_EQ(Textos(d.ListaVariables()), (QStringList{"P", "EDAD", "EDADES"}));
    EXPECT_EQ(d.ListaVariables()->currentRow(), 0);
    EXPECT_EQ(Textos(d.ListaCodigos()), (QStringList{"Código 1\t1", "Código 2\t2", "Código 3\t3"}));
    EXPECT_EQ(d.ListaFunciones()->count(), static_cast<int>(FirmasFunciones().size()));
    EXPECT_EQ(ContextoAyuda(), kAyudaCalculadoras);
    // The code list follows the current variable. EDAD has no codes, so moving from row 0 to row 1
    // empties it.
    d.ListaVariables()->setCurrentRow(1);
    EXPECT_EQ(d.ListaCodigos()->count(), 0);
    Pulsar(d, "btnAyuda");
    EXPECT_EQ(shell_.Ayudas(), (std::vector<int>{kAyudaCalculadoras}));
}

TEST_F(Calculadoras, KeypadAndListsInsertAtTheCaret) {
    TformCalLog d(nullptr, "EDAD");
    // The whole text is selected, so the first insertion replaces it.
    DobleClic(d.ListaVariables(), 0);
    // Starting from P, the keys give P=, P=1, then " Y " with its own blanks, then the two
    // brackets: "P=1 Y ()".
    for (const char* b : {"btnIgual", "btn1", "btnY", "btnAbrPar", "btnCerPar"}) Pulsar(d, b);
    // textCursor() returns a copy, so the move takes effect with setTextCursor. One step left puts
    // the caret between the brackets, where the function has to land.
    QTextCursor c = d.Editor()->textCursor();
    c.movePosition(QTextCursor::Left);
    d.Editor()->setTextCursor(c);
    DobleClic(d.ListaFunciones(), 0);
    const std::string funcion = FuncionInsertada(FirmasFunciones().front());
    EXPECT_EQ(d.Editor()->Texto(), "P=1 Y (" + funcion + ")");
    // The caret is now just after the inserted function, so delete removes the function's last
    // character and the closing bracket stays.
    Pulsar(d, "btnBorrar");
    EXPECT_EQ(d.Editor()->Texto(), "P=1 Y (" + funcion.substr(0, funcion.size() - 1) + ")");
}

TEST_F(Calculadoras, DeleteAtTheStartChangesNothing) {
    TformCalLog d(nullptr, "P=1");
    QTextCursor c = d.Editor()->textCursor();
    // Setting a position also drops the initial selection. Otherwise delete would remove the whole
    // text instead of finding nothing to the left of the caret.
    c.setPosition(0);
    d.Editor()->setTextCursor(c);
    Pulsar(d, "btnBorrar");
    EXPECT_EQ(d.Editor()->Texto(), "P=1");
    d.Editor()->selectAll();
    Pulsar(d, "btnBorrar");
    EXPECT_EQ(d.Editor()->Texto(), "");
}

TEST_F(Calculadoras, SelectedCodesInsertedWithTheListSeparator) {
    TformCalLog d(nullptr, "");
    // With no code selected the button inserts nothing, not even the variable's name.
    Pulsar(d, "btnSubCod");
    EXPECT_EQ(d.Editor()->Texto(), "");
    d.ListaCodigos()->item(0)->setSelected(true);
    // Selecting rows 0 and 2 skips code 2. The result names the current variable and joins the
    // codes: "P=(1;3)".
    d.ListaCodigos()->item(2)->setSelected(true);
    Pulsar(d, "btnSubCod");
    EXPECT_EQ(d.Editor()->Texto(), "P=(1;3)");
}

TEST_F(Calculadoras, ByVariableModeOnlyInTheCalculationCentre) {
    {
        TformCalLog d(nullptr, "");
        // isHidden() is asked because the dialog is not shown: isVisible() would be false for a
        // button that is available too.
        EXPECT_TRUE(d.Boton("btnVarCod")->isHidden());
    }
    // Set before the second dialog is built, since the button's presence is checked straight after
    // construction.
    CurrentWorkspace().ModoCentroCalculo = true;
    TformCalLog d(nullptr, "");
    EXPECT_FALSE(d.Boton("btnVarCod")->isHidden());
    EXPECT_EQ(d.Boton("btnVarCod")->text(), "C");
    Pulsar(d, "btnVarCod");
    EXPECT_TRUE(d.PorVariable());
    EXPECT_EQ(d.Boton("btnVarCod")->text(), "V");
    EXPECT_FALSE(d.ListaCodigos()->isEnabled());
    d.ListaVariables()->item(0)->setSelected(true);
    d.ListaVariables()->item(2)->setSelected(true);
    // In this mode the same button takes the selected variables instead of codes and joins bare
    // names with ";", without "=" or brackets.
    Pulsar(d, "btnSubCod");
    EXPECT_EQ(d.Editor()->Texto(), "P;EDADES");
    Pulsar(d, "btnVarCod");
    EXPECT_FALSE(d.PorVariable());
    EXPECT_EQ(d.Boton("btnVarCod")->text(), "C");
    EXPECT_TRUE(d.ListaCodigos()->isEnabled());
}

TEST_F(Calculadoras, LogicalAcceptanceChecksUnlessToldNotTo) {
    TformCalLog d(nullptr, "P=");
    // "P=" is two characters long and the compiler misses a value after them, so the position
    // reported is 3, counted from 1. The refused text stays in the editor for correction.
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The compiler's first error follows the refusal, with its position in the text.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Expresión lógica: La expresión lógica no es correcta\r"
                                                   "Posición 3: Error en expresion simple."}));
    EXPECT_EQ(d.Editor()->Texto(), "P=");
    EXPECT_EQ(d.Expresion(), "P=");

    TformCalLog sinValidar(nullptr, "P=");
    // Without validation the same incomplete text is accepted, so the refusal above comes from the
    // check alone.
    sinValidar.SetValidar(false);
    sinValidar.btnAceptarClick();
    EXPECT_EQ(sinValidar.result(), QDialog::Accepted);

    d.Editor()->FijarTexto("P=(1;3)");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Expresion(), "P=(1;3)");
    // Still the one message from the first refusal: accepting the corrected text in the same
    // dialog adds none.
    EXPECT_EQ(shell_.Avisos().size(), 1U);

    shell_.Limpiar();
    // "EDAD+" takes five characters, so the unknown name starts at position 6. This error carries
    // its position in brackets at the end, unlike the syntax error above.
    TformCalLog desconocida(nullptr, "EDAD+EDADX>3");
    desconocida.btnAceptarClick();
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Expresión lógica: La expresión lógica no es correcta\r"
                                                   "Variable desconocida: EDADX (posición 6)"}));
}

TEST_F(Calculadoras, EditingThroughTheModalDialog) {
    // Has to be registered first, because Editar does not return until the dialog is closed. The
    // ASSERT inside leaves just the lambda.
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformCalLog*>(w);
        ASSERT_NE(d, nullptr);
        d->Editor()->FijarTexto("EDAD>30");
        d->Boton("btnAceptar")->click();
    });
    std::string condicion = "P=1";
    EXPECT_TRUE(TformCalLog::Editar(nullptr, condicion));
    EXPECT_EQ(condicion, "EDAD>30");

    // Cancelling returns false and leaves the caller's string as it was, here with the value
    // accepted before.
    AlAbrirModal([](QWidget* w) { qobject_cast<TformCalLog*>(w)->Boton("btnCancelar")->click(); });
    EXPECT_FALSE(TformCalLog::Editar(nullptr, condicion));
    EXPECT_EQ(condicion, "EDAD>30");
}

TEST_F(Calculadoras, ArithmeticCalculatorLeavesOutAndRefusesTheOwnVariable) {
    ListaExclusion().Anadir(2);
    // Variable 1, EDAD, is left out as the formula's own and variable 2, EDADES, through the
    // exclusion list, so P alone remains.
    TformCalAri d(nullptr, 1, "");
    EXPECT_EQ(d.windowTitle(), "Calculadora aritmética");
    EXPECT_EQ(Textos(d.ListaVariables()), (QStringList{"P"}));
    // This calculator has no comparison or code-substitution keys, and Boton() gives null for a
    // name it does not have.
    EXPECT_EQ(d.Boton("btnMenor"), nullptr);
    EXPECT_EQ(d.Boton("btnSubCod"), nullptr);
    // Double-clicking a code inserts its value, 3 for row 2, and not its label.
    DobleClic(d.ListaCodigos(), 2);
    Pulsar(d, "btnPor");
    Pulsar(d, "btn2");
    EXPECT_EQ(d.Editor()->Texto(), "3 * 2");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Expresion(), "3 * 2");

    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    // EDADES is the excluded index 2 and still gets the own-variable message; "edad*2" shows that
    // case does not matter. Positions count from 1: "P*" fails at 3, just past its end.
    const Caso casos[] = {{"EDADES+1", "La expresión aritmética no puede contener a la propia variable"},
                          {"edad*2", "La expresión aritmética no puede contener a la propia variable"},
                          // Compiles, but as a condition: nothing to add.
                          {"P>1", "La expresión aritmética no es correcta"},
                          {"P*", "La expresión aritmética no es correcta\rPosición 3: Factor esperado."},
                          {"2*NOEXISTE", "La expresión aritmética no es correcta\rVariable desconocida: NOEXISTE (posición 3)"}};
    for (const Caso& c : casos) {
        // Clearing per case, with a new dialog, makes the comparison below prove exactly one
        // message for each text.
        shell_.Limpiar();
        TformCalAri r(nullptr, 1, c.texto);
        r.btnAceptarClick();
        EXPECT_NE(r.result(), QDialog::Accepted) << c.texto;
        EXPECT_EQ(Errores(), (std::vector<std::string>{std::string("Expresión aritmética: ") + c.mensaje}));
    }
}

TEST_F(Calculadoras, ArithmeticEditingFillsAndClearsTheExclusionList) {
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformCalAri*>(w);
        ASSERT_NE(d, nullptr);
        // Editar has put the variable being edited into the exclusion list before the dialog
        // opens, which leaves two of the three variables listed.
        EXPECT_EQ(ListaExclusion().Posicion(1), 0);
        EXPECT_EQ(d->ListaVariables()->count(), 2);
        d->Editor()->FijarTexto("10*2");
        d->Boton("btnAceptar")->click();
        // Accepting closes the dialog. Had it been refused, Editar would go on waiting, so
        // rejecting turns a hang into a failed expectation.
        if (d->isVisible()) d->reject();
    });
    std::string expresion;
    EXPECT_TRUE(TformCalAri::Editar(nullptr, 1, expresion));
    EXPECT_EQ(expresion, "10*2");
    EXPECT_TRUE(shell_.Avisos().empty());
    EXPECT_EQ(ListaExclusion().Count(), 0);
}

TEST_F(Calculadoras, EditorColoursTokens) {
    TformCalAri d(nullptr, -1, "EDAD*2+\"P\"");
    // Lets work queued in the event loop finish before colours are read.
    QApplication::processEvents();
    const EditorFormula* e = d.Editor();
    // Positions count from 0: 0 is in EDAD, 4 is "*", 5 is the number 2 and 8 is the P between
    // quotes. The quoted P gets the colour of a variable name, while "xy", which names no
    // variable, gets a different one further down.
    EXPECT_EQ(e->ColorEn(0), QColor(0, 0, 255));
    EXPECT_EQ(e->ColorEn(4), QColor(0, 0, 0));
    EXPECT_EQ(e->ColorEn(5), QColor(255, 0, 0));
    EXPECT_EQ(e->ColorEn(8), QColor(0, 0, 255));
    d.Editor()->FijarTexto("\"xy\"");
    QApplication::processEvents();
    EXPECT_EQ(e->ColorEn(1), QColor(0, 128, 0));
}

TEST_F(Calculadoras, EditorKeepsTo1024Characters) {
    TformCalLog d(nullptr, std::string(1030, 'A'));
    EXPECT_EQ(d.Editor()->Texto().size(), 1024U);
    d.Editor()->FijarTexto(std::string(1023, 'A'));
    QTextCursor c = d.Editor()->textCursor();
    c.movePosition(QTextCursor::End);
    d.Editor()->setTextCursor(c);
    // The key inserts more than one character, so it no longer fits after 1023 and is refused
    // whole, not cut. The single "1" then fills the last place, and "ñop" is refused whole as
    // well.
    Pulsar(d, "btnMas");
    EXPECT_EQ(d.Editor()->Texto().size(), 1023U);
    Pulsar(d, "btn1");
    EXPECT_EQ(d.Editor()->Texto(), std::string(1023, 'A') + "1");
    d.Editor()->insertPlainText("ñop");
    EXPECT_EQ(d.Editor()->Texto(), std::string(1023, 'A') + "1");
}

TEST_F(Calculadoras, GeometryIsKept) {
    {
        TformCalLog d(nullptr, "");
        // The size has to survive the first dialog, which is destroyed at the end of the block,
        // and reach a dialog built afterwards.
        d.resize(640, 480);
        d.reject();
    }
    TformCalLog d(nullptr, "");
    EXPECT_EQ(d.size(), QSize(640, 480));
}

TEST_F(Calculadoras, CompiledCodeWindowUsesItsOwnCompiler) {
    TCompiladorCompartidoEstudio& compartido = CompiladorCompartido();
    const std::string compilado = compartido.CompilarCondicion("EDAD>30").codigo;
    // Compiling P=1 replaces what the shared compiler holds. If the window used that compiler to
    // load its own code, the listing saved next would no longer match at the end.
    compartido.CompilarCondicion("P=1");
    const std::string antes = compartido.Compilador().ListadoCodigo();
    TFormInfoComp d(nullptr, compilado);
    EXPECT_EQ(d.windowTitle(), "Código compilado");
    // The window got compiled code alone, so this text is rebuilt from it.
    EXPECT_EQ(d.EditExpr()->text(), "RESULT:=EDAD>30;");
    EXPECT_TRUE(d.EditExpr()->isReadOnly());
    ASSERT_EQ(d.ComboVar()->count(), 3);
    EXPECT_EQ(d.ComboVar()->itemText(1), "1.- EDAD");
    EXPECT_EQ(d.ComboVar()->currentIndex(), 0);
    EXPECT_GE(d.MemoCod()->document()->blockCount(), 2);
    EXPECT_TRUE(d.MemoCod()->toPlainText().startsWith(" NUM"));
    EXPECT_EQ(compartido.Compilador().ListadoCodigo(), antes);
}

TEST_F(Calculadoras, CompiledCodeWindowShownModallyFreesItself) {
    // QPointer turns null when its object is destroyed, which makes the window's deletion
    // observable.
    QPointer<QWidget> abierta;
    AlAbrirModal([&abierta](QWidget* w) {
        abierta = w;
        EXPECT_NE(qobject_cast<TFormInfoComp*>(w), nullptr);
        w->findChild<QAbstractButton*>("btnAceptar")->click();
    });
    TFormInfoComp::Mostrar(nullptr, std::string("\x03", 1));
    // Deferred deletion is a posted event, and no event loop runs here to deliver it, so it is
    // sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(abierta.isNull());
}

TEST_F(Calculadoras, ConditionWindowUsesTheLogicalCalculator) {
    TFormCondiciones d;
    EXPECT_EQ(d.windowTitle(), "Form Condiciones");
    d.edCondicion()->setText("P=1");
    AlAbrirModal([](QWidget* w) {
        auto* c = qobject_cast<TformCalLog*>(w);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Editor()->Texto(), "P=1");
        c->Editor()->FijarTexto("P=2");
        c->Boton("btnAceptar")->click();
    });
    // The click blocks until the calculator closes. The accepted text is then written back to the
    // condition field, so it can be compared at once.
    d.findChild<QAbstractButton*>("btnCalc")->click();
    EXPECT_EQ(d.edCondicion()->text(), "P=2");
    d.findChild<QAbstractButton*>("btnChapar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
