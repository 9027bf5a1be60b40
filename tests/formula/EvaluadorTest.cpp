/*
 * Runs formulas and conditions over a small study and compares both what the call returns and what
 * it leaves in its output argument. The two are separate: a call can succeed and still give the
 * missing value, as when no record is run. Fixture tests add records, choose the current one or a
 * selection, and then hand a text or compiled code to an evaluator or to the shared compiler. The
 * later tests need no study: they drive the scanners and validators for ranges, dates, times,
 * numbers and lists, whose separators come from the workspace's regional profile.
 */
#include "formula/Evaluador.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "formula/AnaLex.h"
#include "formula/CompiladorCompartido.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// The current study of a workspace of its own: P1 categorical (0), P2 numeric
// (1), NUM numeric (2), RES numeric (3), ACT logical (4); record r holds
// P1 = r % 2 + 1, P2 = r, NUM = 10 * r, ACT = r even.
class EvaluadorTest : public ::testing::Test {
protected:
    // CrearEstudio has to come first because E() works on whichever study is current. The
    // variables take their indices from the order of creation, and the tests use those indices as
    // literals.
    void SetUp() override {
        CrearEstudio();
        E().CrearVariable("P1", 1);
        E().CrearVariable("P2", 3);
        E().CrearVariable("NUM", 3);
        E().CrearVariable("RES", 3);
        E().CrearVariable("ACT", 16);
    }
    // Looks the study up on each call, so after CrearEstudio or SeleccionarEstudio it gives a
    // different one. Keep a pointer to refer to the earlier study.
    TEstudi& E() { return EstudioActual(); }
    // Writes start at record 0 whatever the study already holds, so call it once per test. RES (3)
    // is left unwritten, which lets a test see whether a formula assigned to it.
    void Registros(int n) {
        for (int r = 0; r < n; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, 0, std::to_string(r % 2 + 1));
            E().EscribirValor(r, 1, std::to_string(r));
            E().EscribirValor(r, 2, std::to_string(10 * r));
            E().EscribirValor(r, 4, r % 2 == 0 ? "1" : "0");
        }
    }

    // Declaration order matters: members are destroyed in reverse, so scopedShell_ goes before the
    // shell_ it was given, and ws_ goes last.
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(EvaluadorTest, ExpressionsAtTheCurrentRecord) {
    Registros(4);
    E().FijarRegistroActual(3);
    struct Caso {
        const char* programa;
        double valor;
    };
    // At record 3, P1 = 3 % 2 + 1 = 2, P2 = 3, NUM = 30 and ACT = 0, so (3 + 30) * 2 = 66.
    // Division by zero is not a failure: the call returns true and the value is the missing one.
    const Caso casos[] = {
        {"RESULT:=1+1;", 2.0},
        {"RESULT:=(P2+NUM)*2;", 66.0},
        {"RESULT:=P1;", 2.0},
        {"RESULT:=P2/0;", kValorAusente},
        {"RESULT:=ACT;", 0.0},
    };
    for (const Caso& c : casos) {
        TEvaluador ev;
        double v = 0.0;
        EXPECT_TRUE(ev.EvaluarExpresion(c.programa, v, TEvaluador::kActual)) << c.programa;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.programa;
    }
}

TEST_F(EvaluadorTest, TheLastTextStaysCompiled) {
    Registros(2);
    E().FijarRegistroActual(1);
    TEvaluador ev;
    double v = 0.0;
    ASSERT_TRUE(ev.EvaluarExpresion("RESULT:=P2+1;", v, TEvaluador::kActual));
    EXPECT_EQ(v, 2.0);
    // A recompile would no longer find P2: the cached code runs instead.
    E().FijarNombreVariable(1, "OTRA");
    ASSERT_TRUE(ev.EvaluarExpresion("RESULT:=P2+1;", v, TEvaluador::kActual));
    EXPECT_EQ(v, 2.0);
    // A new text must be compiled, and P2 is no longer a name in the study, so the call fails. It
    // also replaces the 2 left in v by the missing value.
    EXPECT_FALSE(ev.EvaluarExpresion("RESULT:=P2+2;", v, TEvaluador::kActual));
    EXPECT_EQ(v, kValorAusente);
}

TEST_F(EvaluadorTest, ConditionsHoldOnlyOnExactlyOne) {
    Registros(1);
    struct Caso {
        const char* condicion;
        bool exito;
        bool cumple;
    };
    // The only record has P2 = 0. "2" evaluates without error but is not 1, so the call succeeds
    // and the condition does not hold; "1+" does not compile, and its output is set to false as
    // well.
    const Caso casos[] = {{"1=1", true, true}, {"2", true, false}, {"1+", false, false}, {"P2=0", true, true}};
    for (const Caso& c : casos) {
        TEvaluador ev;
        // Starts at the opposite of the expected answer, so a call that leaves the output
        // untouched is caught.
        bool cumple = !c.cumple;
        EXPECT_EQ(ev.EvaluarCondicion(c.condicion, cumple, TEvaluador::kActual), c.exito) << c.condicion;
        EXPECT_EQ(cumple, c.cumple) << c.condicion;
    }
}

TEST_F(EvaluadorTest, RunModesPickTheirRecords) {
    Registros(5);
    E().FijarRegistroActual(2);
    // The records start out selected, so 0, 1 and 2 remain. The last selected record then gives P2
    // = 2, while a run over all of them ends at record 4 with P2 = 4.
    for (int r : {3, 4}) E().MarcarSeleccionado(r, false);
    struct Caso {
        int modo;
        double valor;
    };
    // Modes 0 and 1 give the value after the last record run.
    const Caso casos[] = {{TEvaluador::kTodos, 4.0},
                          {TEvaluador::kSeleccionados, 2.0},
                          {TEvaluador::kActual, 2.0},
                          {TEvaluador::kRegistroCero, 0.0},
                          {TEvaluador::kSoloCompilar, kValorAusente}};
    // Each mode reports success, including kSoloCompilar, which runs no record and so turns the
    // initial 0 into the missing value.
    for (const Caso& c : casos) {
        TEvaluador ev;
        double v = 0.0;
        EXPECT_TRUE(ev.EvaluarExpresion("RESULT:=P2;", v, c.modo)) << c.modo;
        EXPECT_EQ(v, c.valor) << c.modo;
    }
}

TEST_F(EvaluadorTest, NoRecordToRunLeavesTheResultMissing) {
    // With no records the text compiles but never runs, so the result is the missing value and not
    // 7.
    TEvaluador sinRegistros;
    double v = 0.0;
    EXPECT_TRUE(sinRegistros.EvaluarExpresion("RESULT:=7;", v, TEvaluador::kTodos));
    EXPECT_EQ(v, kValorAusente);

    Registros(3);
    // Now there are records but none is selected. RES staying empty in all three shows that the
    // assignment was not carried out.
    E().DeseleccionarTodos();
    TEvaluador ninguno;
    EXPECT_TRUE(ninguno.EvaluarExpresion("RES:=7;", v, TEvaluador::kSeleccionados));
    EXPECT_EQ(v, kValorAusente);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(E().LeerValor(r, 3), "") << r;
}

TEST_F(EvaluadorTest, AComputedVariableIsWrittenBackPerRecord) {
    Registros(4);
    TEvaluador ev;
    double v = 0.0;
    ASSERT_TRUE(ev.EvaluarExpresion("RES:=(P2+NUM)*2;", v, TEvaluador::kTodos));
    // Here the text assigns to a study variable instead of RESULT. Record r gets (r + 10 * r) * 2
    // = 22 * r, and v keeps the value of the last record, 22 * 3 = 66.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(E().ValorNumerico(r, 3), 22.0 * r) << r;
    EXPECT_EQ(v, 66.0);
}

TEST_F(EvaluadorTest, StoredCompiledConditionsRunWithoutCompiling) {
    Registros(6);
    // The text is compiled once here; the evaluators below receive only the resulting code, never
    // the text.
    const TCondicionCompilada compilada = CompiladorCompartido().CompilarCondicion("P2>3");
    ASSERT_TRUE(compilada.EsLogica());
    TEvaluador ev;
    for (int r = 0; r < 6; ++r) {
        E().FijarRegistroActual(r);
        bool cumple = false;
        ASSERT_TRUE(ev.EvaluarCondicionCompilada(compilada.codigo, cumple, TEvaluador::kActual));
        EXPECT_EQ(cumple, r > 3) << r;
    }
    // The loop left record 5 as the current one, and its P2 = 5 is above 3.
    bool cumple = true;
    EXPECT_TRUE(EvaluarCondicionCompiladaActual(compilada.codigo, cumple));
    EXPECT_TRUE(cumple);

    // Empty code and code cut in half are both refused, and each refusal sets the value to the
    // missing one.
    double v = 0.0;
    EXPECT_FALSE(ev.EvaluarCompilado("", v, TEvaluador::kActual));
    EXPECT_EQ(v, kValorAusente);
    TEvaluador otro;
    EXPECT_FALSE(otro.EvaluarCompilado(compilada.codigo.substr(0, compilada.codigo.size() / 2), v,
                                       TEvaluador::kActual));
    EXPECT_EQ(v, kValorAusente);
}

TEST_F(EvaluadorTest, TypeTestsAndOneShotHelpers) {
    Registros(1);
    TEvaluador ev;
    EXPECT_TRUE(ev.EsExpresionNumerica("RESULT:=P2*2;"));
    EXPECT_FALSE(ev.EsExpresionLogica("RESULT:=P2*2;"));
    EXPECT_TRUE(ev.EsExpresionLogica("RESULT:=P2>2;"));
    // The type belongs to the text tested last, P2>2, so 2 is what a logical result reports.
    EXPECT_EQ(ev.TipoResultado(), 2);
    EXPECT_FALSE(ev.EsExpresionNumerica("RESULT:=P2+;"));
    // A failed evaluation of a text does not leave its type test answering from the cache.
    double v = 0.0;
    EXPECT_FALSE(ev.EvaluarExpresion("RESULT:=P2>;", v, TEvaluador::kActual));
    EXPECT_TRUE(ev.EsExpresionLogica("RESULT:=P2>2;"));

    EXPECT_TRUE(EsCondicionValida("1=1"));
    // 1+1 compiles, but a valid condition must have a logical result.
    EXPECT_FALSE(EsCondicionValida("1+1"));
    bool cumple = false;
    EXPECT_TRUE(EvaluarCondicionActual("P2=0", cumple));
    EXPECT_TRUE(cumple);
    // P2 is 0, so P2+1 is exactly 1, yet the helper refuses it: the type of the expression
    // decides, not its value. The refusal also resets cumple, which was true.
    EXPECT_FALSE(EvaluarCondicionActual("P2+1", cumple));
    EXPECT_FALSE(cumple);
    EXPECT_TRUE(EvaluarExpresionActual("RESULT:=NUM+5;", v));
    EXPECT_EQ(v, 5.0);
    // The numeric helper refuses a logical expression in the same way.
    EXPECT_FALSE(EvaluarExpresionActual("RESULT:=NUM>5;", v));
}

TEST_F(EvaluadorTest, VariablesNamedInAText) {
    TEvaluador ev;
    // Indices come in order of appearance with repeats kept: P1, P2, P1 gives 0, 1, 0. OTRA is not
    // in the study and adds nothing.
    EXPECT_EQ(ev.VariablesDeExpresion("P1=1 Y P2>P1 Y OTRA=2").Items(), (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(ev.VariablesDeExpresion("").Count(), 0);
    // Empty pieces are kept, so three separators give four pieces, the last one empty.
    EXPECT_EQ(TEvaluador::SepararPuntoYComa("a;;b;"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST_F(EvaluadorTest, TheSharedCompilerFollowsTheCurrentStudy) {
    TCompiladorCompartidoEstudio& compartido = CompiladorCompartido();
    EXPECT_EQ(compartido.Estudio(), &E());
    TEstudi* primero = &E();
    CrearEstudio();
    E().CrearVariable("SOLO", 3);
    EXPECT_EQ(compartido.Estudio(), &E());
    EXPECT_TRUE(compartido.CompilarCondicion("SOLO>1").EsLogica());
    // Names are looked up in the study that is current at the time: P2 exists only in the first
    // one, so it fails here and compiles again once that study is reselected.
    EXPECT_FALSE(compartido.CompilarCondicion("P2>1").sinErrores);
    SeleccionarEstudio(0);
    EXPECT_EQ(compartido.Estudio(), primero);
    EXPECT_TRUE(compartido.CompilarCondicion("P2>1").EsLogica());
}

TEST_F(EvaluadorTest, InternalNamesAreUsedOnlyWhileAskedFor) {
    TCompiladorCompartidoEstudio& compartido = CompiladorCompartido();
    EXPECT_TRUE(compartido.CompilarCondicionAlmacenada("P2>1").EsLogica());
    EXPECT_EQ(compartido.Compilador().TablaPalabras(), kTablaIdioma);
    // Starts as the language table, so finding the internal one afterwards proves that the
    // callback ran under it.
    std::uint8_t dentro = kTablaIdioma;
    // The exception must reach the caller, and the language table must be back in place even so.
    EXPECT_THROW(compartido.ConNombresInternos([&] {
        dentro = compartido.Compilador().TablaPalabras();
        throw std::runtime_error("escritura fallida");
    }),
                 std::runtime_error);
    EXPECT_EQ(dentro, kTablaInterna);
    EXPECT_EQ(compartido.Compilador().TablaPalabras(), kTablaIdioma);
}

TEST_F(EvaluadorTest, RulesCompileThroughTheInstalledSharedCompiler) {
    InstalarCompiladorCompartido();
    EXPECT_TRUE(E().AnadirSalto(1, "?", "P2>18", true, ""));
    // P2+1 gives a number, not a truth value, so the rule is refused and the count stays at 1.
    EXPECT_FALSE(E().AnadirSalto(1, "?", "P2+1", true, ""));
    EXPECT_EQ(E().NumSaltos(1), 1);
    EXPECT_TRUE(E().AnadirControl(1, "NUM<100", true, "fuera", 0));
    EXPECT_TRUE(E().AnadirBase("MAYORES", "P2>=18"));
    EXPECT_TRUE(E().BasePorIndice(0).Compilado());
    // EXPECT checks do not end the test, so this is reached after a failed one and the compiler
    // does not stay installed for later tests.
    InstalarCompiladorCondiciones({});
}

// ---- scanners and validators (regional list ";", decimal ",", date "/", day-month-year)

TEST(EvaluadorLectura, IntegerRangeLists) {
    ScopedWorkspace ws;
    struct Caso {
        const char* texto;
        bool valido;
    };
    // Either end of a range may be open but not both, and the low end may not exceed the high one.
    // Blanks around the whole list pass, but "1 ;2" has one before the separator and is refused.
    // So is a number of sixteen digits.
    const Caso casos[] = {{"1_5;7", true},  {"_3", true},    {"10_", true},  {"-5_-1", true}, {" 2;4 ", true},
                          {"5_1", false},   {"1_5;x", false}, {"", false},    {"_", false},    {"1 ;2", false},
                          {"1,5", false},   {"1234567890123456", false}};
    for (const Caso& c : casos) EXPECT_EQ(EsListaRangosEnteros(c.texto), c.valido) << c.texto;
}

TEST(EvaluadorLectura, RangesOfOtherTypes) {
    ScopedWorkspace ws;
    EXPECT_TRUE(EsListaRangosReales("-1,25;0,5_2"));
    EXPECT_FALSE(EsListaRangosReales("2,5_1"));
    EXPECT_TRUE(EsListaRangosCadenas("\"a\"_\"c\""));
    EXPECT_FALSE(EsListaRangosCadenas("\"c\"_\"a\""));
    EXPECT_FALSE(EsListaRangosCadenas("\"\""));
    EXPECT_TRUE(EsListaRangosFechas("1/2/2003_31/12/2003;_5/5/05"));
    // Unlike the other ranges, a range of hours may start later than it ends, as in one that
    // crosses midnight.
    EXPECT_TRUE(EsListaRangosHoras("22:00_02:00"));

    // Positions count from 1, and a successful read leaves the position just after what it took:
    // "10_" has three characters, so it ends at 4.
    int pos = 1;
    double bajo = 0.0;
    double alto = 0.0;
    ASSERT_TRUE(TEvaluador::LeerRangoHoras("22:00_02:00", pos, bajo, alto));
    EXPECT_NEAR(bajo, 22.0 / 24.0, 1e-9);
    EXPECT_NEAR(alto, 2.0 / 24.0, 1e-9);
    pos = 1;
    ASSERT_TRUE(TEvaluador::LeerRangoEnteros("10_", pos, bajo, alto));
    EXPECT_EQ(bajo, 10.0);
    EXPECT_EQ(alto, kAbiertoAlto);
    EXPECT_EQ(pos, 4);
}

// The evaluator's open date ends are 1/1/1 and 31/12/3000; the code
// compilers close an open date range at 1/1/3000 instead.
TEST(EvaluadorLectura, OpenEndsOfDateAndTimeRanges) {
    ScopedWorkspace ws;
    struct Caso {
        const char* texto;
        bool (*leer)(std::string_view, int&, double&, double&);
        double bajo;
        double alto;
    };
    // The text is day/month/year while CodificarFecha takes year, month, day, so 1/2/2003 is
    // (2003, 2, 1). Times are fractions of a day: "_6" ends at 6 / 24 = 0.25.
    const Caso casos[] = {
        {"1/2/2003_", TEvaluador::LeerRangoFechas, CodificarFecha(2003, 2, 1), CodificarFecha(3000, 12, 31)},
        {"_5/5/05", TEvaluador::LeerRangoFechas, CodificarFecha(1, 1, 1), CodificarFecha(2005, 5, 5)},
        {"12:00_", TEvaluador::LeerRangoHoras, 0.5, kHoraAbiertaAlta},
        {"_6", TEvaluador::LeerRangoHoras, kHoraAbiertaBaja, 0.25},
    };
    for (const Caso& c : casos) {
        int pos = 1;
        double bajo = 0.0;
        double alto = 0.0;
        ASSERT_TRUE(c.leer(c.texto, pos, bajo, alto)) << c.texto;
        EXPECT_NEAR(bajo, c.bajo, 1e-9) << c.texto;
        EXPECT_NEAR(alto, c.alto, 1e-9) << c.texto;
    }
}

TEST(EvaluadorLectura, DatesAndTimes) {
    ScopedWorkspace ws;
    struct Caso {
        const char* texto;
        bool valida;
    };
    // Leap years follow the century rule, so 2000 has a 29 February and 1900 has not. The whole
    // text must be a date: a missing year or a trailing blank refuses it.
    const Caso fechas[] = {{"29/2/2000", true},  {"29/2/04", true},   {"1/2/75", true}, {"29/2/1900", false},
                           {"31/4/2001", false}, {"1/13/2001", false}, {"1/2", false},  {"1/2/2003 ", false}};
    double f = 0.0;
    for (const Caso& c : fechas) EXPECT_EQ(EsFechaValida(c.texto, f), c.valida) << c.texto;
    ASSERT_TRUE(EsFechaValida("29/2/04", f));
    EXPECT_EQ(f, CodificarFecha(2004, 2, 29));
    const Caso horas[] = {{"23:59:59", true}, {"7", true}, {"24:00", false}, {"12:60", false}, {"10:30:", false}};
    double h = 0.0;
    for (const Caso& c : horas) EXPECT_EQ(EsHoraValida(c.texto, h), c.valida) << c.texto;
    ASSERT_TRUE(EsHoraValida("12:30", h));
    EXPECT_NEAR(h, 12.5 / 24.0, 1e-12);
}

TEST(EvaluadorLectura, NumbersKeepThePositionWhenRefused) {
    ScopedWorkspace ws;
    struct Caso {
        const char* texto;
        bool leido;
        double valor;
        int fin;
    };
    // fin is where the position ends, and a refused number leaves it at 1. The limit is fifteen
    // digits, counting those after the comma but not leading zeros. In "7," the comma is left
    // unread because no digit follows.
    const Caso casos[] = {
        {"12,5x", true, 12.5, 5},  {"-0,25", true, -0.25, 6}, {"--3,5", true, 3.5, 6}, {"7,", true, 7.0, 2},
        {"x1", false, 0.0, 1},     {"1234567890123456", false, 0.0, 1}, {"123456789012345", true, 123456789012345.0, 16},
        {"1,234567890123456", false, 0.0, 1}, {"000000000000000001", true, 1.0, 19},
    };
    for (const Caso& c : casos) {
        int pos = 1;
        double v = 0.0;
        EXPECT_EQ(TEvaluador::LeerReal(c.texto, pos, v), c.leido) << c.texto;
        EXPECT_EQ(pos, c.fin) << c.texto;
        if (c.leido) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
    int pos = 1;
    double v = 0.0;
    EXPECT_TRUE(TEvaluador::LeerRealSep("3.25", pos, v, '.'));
    EXPECT_EQ(v, 3.25);
}

TEST(EvaluadorLectura, QuotedTextsAndLists) {
    ScopedWorkspace ws;
    int pos = 1;
    std::string texto;
    EXPECT_TRUE(TEvaluador::LeerCadena("\"año\"_", pos, texto));
    EXPECT_EQ(texto, "año");
    // Positions here count bytes: the quoted word has five characters, but ñ takes two bytes in
    // UTF-8, so the next position is 7.
    EXPECT_EQ(pos, 7);
    pos = 1;
    EXPECT_FALSE(TEvaluador::LeerCadena("\"abierto", pos, texto));
    EXPECT_EQ(pos, 1);

    std::vector<double> valores;
    // Going in, cuenta limits how many values are read. After 4 and 5 the separator is consumed
    // too, which leaves the position on the 6.
    int cuenta = 2;
    pos = 1;
    EXPECT_TRUE(TEvaluador::LeerListaEnteros("4;5;6", pos, valores, cuenta));
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(valores, (std::vector<double>{4.0, 5.0}));
    EXPECT_EQ(pos, 5);

    TIntegerList codigos;
    // The marks become negative codes, & as -4 and + as -3, and the repeated 1 is dropped.
    EXPECT_TRUE(TEvaluador::LeerListaCodigos("1;&;1;+", codigos));
    EXPECT_EQ(codigos.Items(), (std::vector<std::int32_t>{1, -4, -3}));
    // The earlier content is discarded, and what was read before the bad entry stays in the list.
    EXPECT_FALSE(TEvaluador::LeerListaCodigos("2;x;3", codigos));
    EXPECT_EQ(codigos.Items(), (std::vector<std::int32_t>{2}));

    TIntegerList enteros;
    // One trailing separator is accepted, while an empty entry in the middle stops the reading.
    EXPECT_TRUE(LeerListaEnterosPuntoYComa("3;-1;", enteros));
    EXPECT_EQ(enteros.Items(), (std::vector<std::int32_t>{3, -1}));
    EXPECT_FALSE(LeerListaEnterosPuntoYComa("3;;4", enteros));
    EXPECT_EQ(enteros.Items(), (std::vector<std::int32_t>{3}));
}

TEST(EvaluadorLectura, ExpandingRangesRefusesOpenEnds) {
    ScopedWorkspace ws;
    TIntegerList lista;
    // The initial 9 shows that the expansion appends to the list. Repeats are kept, so 2 appears
    // twice.
    lista.Anadir(9);
    EXPECT_TRUE(ExpandirListaRangosEnteros("1_3;2", lista));
    EXPECT_EQ(lista.Items(), (std::vector<std::int32_t>{9, 1, 2, 3, 2}));
    // A refusal adds nothing, even when a good range comes first as in "1_3;5_". 3000000000 does
    // not fit the list's 32-bit integers.
    for (const char* texto : {"_3", "4_", "1_3;5_", "3000000000", "x"}) {
        TIntegerList vacia;
        EXPECT_FALSE(ExpandirListaRangosEnteros(texto, vacia)) << texto;
        EXPECT_EQ(vacia.Count(), 0) << texto;
    }
}

TEST(EvaluadorLectura, SeparatorsComeFromTheProfile) {
    ScopedWorkspace ws;
    ws.Get().Regional = RegionalProfile::ForLanguage("en");
    // Must follow the line above, which replaces the whole profile and would undo it.
    ws.Get().Regional.list = ',';
    EXPECT_TRUE(EsListaRangosReales("1.5_2,7"));
    EXPECT_FALSE(EsListaRangosReales("1,5_2;7"));
}

}  // namespace
