/*
 * Builds a small study and checks the functions that serve the formula calculators: the lists of
 * variables and codes they offer, the texts they insert, their keypads, the checks made on a
 * finished expression, token colouring and the compiled listing. The cases on the fixture need a
 * current study with the shared compiler installed, while the CalculadorasInsercion cases work on
 * plain texts and need neither. Rejections come back as an optional value, so an empty result
 * means that the expression was accepted.
 */
#include "formula/Calculadoras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/Variable.h"
#include "platform/ByteStream.h"
#include "formula/AnaLex.h"
#include "shell/RecordingShell.h"
#include "shell/TextosIdioma.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// P categorical (0) with codes 1 to 3, EDAD numeric (1), EDADES numeric (2),
// V virtual (3) with two codes; one record with P = 2 and EDAD = 40.
class CalculadorasTest : public ::testing::Test {
protected:
    // The study is created first because E() returns the current one, and the steps after it go
    // through E(). Variables get their indices in order of creation, and the tests rely on those
    // numbers: P is 0, EDAD 1, EDADES 2 and V 3.
    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("P", 1);
        E().CrearVariable("EDAD", 3);
        E().CrearVariable("EDADES", 3);
        E().CrearVariable("V", 14);
        for (const char* c : {"1", "2", "3"}) AnadirCodigo(E(), 0, std::string("Código ") + c, c);
        E().Variable(1)->SetTexto("Edad del entrevistado");
        // For the virtual variable the last argument is a condition, not a code number.
        AnadirCodigo(E(), 3, "Jóvenes", "EDAD<30");
        AnadirCodigo(E(), 3, "Mayores", "EDAD>=30");
        E().AnadirRegistro(true);
        E().EscribirValor(0, 0, "2");
        E().EscribirValor(0, 1, "40");
        E().FijarRegistroActual(0);
    }
    TEstudi& E() { return EstudioActual(); }

    // scopedShell_ takes shell_, so shell_ has to be declared before it; members are built in this
    // order and destroyed in the reverse one.
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

// Reduces the elements to their names so that a whole list, order included, can be compared in one
// step.
std::vector<std::string> Nombres(const std::vector<TElementoVariable>& v) {
    std::vector<std::string> n;
    for (const auto& e : v) n.push_back(e.nombre);
    return n;
}

TEST_F(CalculadorasTest, VariableListLeavesOutTheOwnAndTheExcludedVariables) {
    TIntegerList excluidas;
    const auto todas = VariablesCalculadora(E(), excluidas);
    EXPECT_EQ(Nombres(todas), (std::vector<std::string>{"P", "EDAD", "EDADES", "V"}));
    EXPECT_EQ(todas[1].indice, 1);
    EXPECT_EQ(todas[1].texto, "Edad del entrevistado");
    excluidas.Anadir(2);
    // Own variable 0 and excluded index 2 drop out, which leaves EDAD and V. V is second in this
    // list but its indice is still 3, the index in the study, so callers must not use the list
    // position in its place.
    const auto parte = VariablesCalculadora(E(), excluidas, 0);
    EXPECT_EQ(Nombres(parte), (std::vector<std::string>{"EDAD", "V"}));
    EXPECT_EQ(parte[1].indice, 3);
}

TEST_F(CalculadorasTest, CodeLinesShowDefinitionsOrVirtualCodeNumbers) {
    EXPECT_EQ(LineasCodigos(E(), 0),
              (std::vector<std::string>{"Código 1\t1", "Código 2\t2", "Código 3\t3"}));
    // The virtual variable's definitions are conditions such as EDAD<30, so the part after the tab
    // is the code's number counted from 1.
    EXPECT_EQ(LineasCodigos(E(), 3), (std::vector<std::string>{"Jóvenes\t1", "Mayores\t2"}));
    // A variable without codes and an index outside the study, above or below, both give an empty
    // list.
    EXPECT_TRUE(LineasCodigos(E(), 1).empty());
    EXPECT_TRUE(LineasCodigos(E(), 99).empty());
    EXPECT_TRUE(LineasCodigos(E(), -1).empty());
    EXPECT_EQ(ParteCodigo("Código 1\t1_3"), "1_3");
    EXPECT_EQ(ParteCodigo("sin tabulador"), "");
}

TEST(CalculadorasInsercion, TextsInserted) {
    EXPECT_EQ(NombreInsertado("EDAD"), "EDAD");
    EXPECT_EQ(NombreInsertado("MI VAR"), "\"MI VAR\"");
    EXPECT_EQ(FuncionInsertada("MEDIA(lista de valores)"), "MEDIA(");
    // The cut comes right after the first parenthesis, so nested ones are dropped with the rest; a
    // name without parentheses, such as PI, stays whole.
    EXPECT_EQ(FuncionInsertada("F(A(B))"), "F(");
    EXPECT_EQ(FuncionInsertada("PI"), "PI");
    EXPECT_EQ(VariablesInsertadas({"A", "MI VAR", "B"}), "A;\"MI VAR\";B");
    EXPECT_EQ(VariablesInsertadas({}), "");
}

TEST(CalculadorasInsercion, CodesInsertedByType) {
    struct Caso {
        const char* nombre;
        int tipoDato;
        std::vector<std::string> definiciones;
        char separador;
        const char* esperado;
    };
    // Types 6 and 7 have their definitions quoted, while types 1 and 3 leave them bare, ranges
    // such as 1_3 included. The name is quoted on its own account when it holds a space. With no
    // codes chosen nothing is inserted, not even an empty pair of parentheses.
    const Caso casos[] = {
        {"P", 1, {"1", "3"}, ';', "P=(1;3)"},
        {"P", 1, {"1_3"}, ',', "P=(1_3)"},
        {"MI VAR", 3, {"1", "2"}, ';', "\"MI VAR\"=(1;2)"},
        {"F", 6, {"01/02/2020", "03/04/2021"}, ';', "F=(\"01/02/2020\";\"03/04/2021\")"},
        {"H", 7, {"10:00"}, ';', "H=(\"10:00\")"},
        {"P", 1, {}, ';', ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodigosInsertados(c.nombre, c.tipoDato, c.definiciones, c.separador), c.esperado) << c.esperado;
}

TEST(CalculadorasInsercion, LengthLimitCountsWindows1252Characters) {
    // One character short of the limit: adding one makes 1024 and fits, adding two makes 1025 and
    // does not.
    const std::string casi(1023, 'A');
    EXPECT_TRUE(CabeEnCalculadora(casi, "B"));
    EXPECT_FALSE(CabeEnCalculadora(casi, "BC"));
    // "ñ" is two UTF-8 bytes but one character.
    const std::string enes = [] {
        std::string s;
        for (int i = 0; i < 1023; ++i) s += "ñ";
        return s;
    }();
    // These 1024 characters take 2048 bytes, so a limit counted in bytes would refuse them.
    EXPECT_TRUE(CabeEnCalculadora(enes, "ñ"));
    EXPECT_FALSE(CabeEnCalculadora(enes + "ñ", "A"));
    // 1025 characters are cut to 1024, and the cut falls between characters, never inside the two
    // bytes of one.
    EXPECT_EQ(RecortarACalculadora(enes + "ññ"), enes + "ñ");
}

TEST(CalculadorasInsercion, KeypadOfEachCalculator) {
    const auto logico = TeclasCalculadora(true);
    const auto aritmetico = TeclasCalculadora(false);
    // The logical keypad has five keys more; btnMenor is one that the arithmetic keypad lacks.
    EXPECT_EQ(logico.size(), aritmetico.size() + 5);
    // Looks a key up by name and answers a marker text when it is absent, so a missing key can be
    // told from one with another text.
    const auto texto = [](const std::vector<TTeclaCalculadora>& teclas, const std::string& nombre) {
        for (const auto& t : teclas)
            if (nombre == t.nombre) return t.texto;
        return std::string("(ninguna)");
    };
    EXPECT_EQ(texto(aritmetico, "btnMas"), " + ");
    EXPECT_EQ(texto(aritmetico, "btnEle"), " ^ ");
    EXPECT_EQ(texto(aritmetico, "btnY"), " Y ");
    EXPECT_EQ(texto(aritmetico, "btnNO"), " NO ");
    EXPECT_EQ(texto(aritmetico, "btnMenor"), "(ninguna)");
    EXPECT_EQ(texto(logico, "btnCom"), "\"");
    EXPECT_EQ(texto(logico, "btnSub"), "_");
}

TEST(CalculadorasInsercion, KeypadKeywordsInTheInterfaceLanguage) {
    const auto cargar = [](const char* idioma) {
        CargarTextosIdioma(idioma);
        CargarPalabrasClave();
    };
    cargar("en");
    std::vector<std::string> textos;
    for (const auto& t : TeclasCalculadora(false))
        if (std::string(t.nombre) == "btnY" || std::string(t.nombre) == "btnO" || std::string(t.nombre) == "btnNO")
            textos.push_back(t.texto);
    // The language outlives this test, and others expect the Spanish words, such as " Y " on the
    // keypad, so it is put back before the comparison.
    cargar("es");
    EXPECT_EQ(textos, (std::vector<std::string>{" AND ", " OR ", " NOT "}));
}

TEST_F(CalculadorasTest, LogicalCheck) {
    struct Caso {
        const char* texto;
        bool validar;
        const char* detalle;  // null when accepted; the line under the message
    };
    // P=2 holds for the record and P=1 does not, yet both are accepted: the check is on the form
    // of the condition, not on its answer. Positions count characters from 1, so the unknown name
    // after "EDAD>30 Y " is at 11, and an error at the end of "P=" is at 3. With validar false
    // even "P=" passes.
    const Caso casos[] = {
        {"P=2", true, nullptr},
        {"P=1", true, nullptr},
        {"EDAD>30 Y P=(1;3)", true, nullptr},
        {"EDAD+1", true, ""},  // compiles, but is no condition
        {"P=", true, "Posición 3: Error en expresion simple."},
        {"NOEXISTE=1", true, "Variable desconocida: NOEXISTE (posición 1)"},
        {"EDAD>30 Y ÑANDÚ=1", true, "Variable desconocida: ÑANDÚ (posición 11)"},
        {"P=", false, nullptr},
        {"", false, nullptr},
    };
    for (const Caso& c : casos) {
        const auto rechazo = ComprobarExpresionLogica(c.texto, c.validar);
        ASSERT_EQ(!rechazo, c.detalle == nullptr) << c.texto;
        if (rechazo) {
            // Reading *c.detalle is allowed here because the ASSERT above has made sure that a
            // rejected case has a non-null detalle.
            const std::string detalle = *c.detalle ? std::string("\r") + c.detalle : std::string();
            EXPECT_EQ(rechazo->texto, "La expresión lógica no es correcta" + detalle) << c.texto;
            EXPECT_EQ(rechazo->titulo, "Expresión lógica");
        }
    }
}

TEST_F(CalculadorasTest, ChecksWorkOnAStudyWithoutRecords) {
    E().BorrarRegistro(0);
    ASSERT_EQ(E().NumRegistros(), 0);
    // A false result is an acceptance, so this pair shows that good and bad texts are still told
    // apart with no record to evaluate on.
    EXPECT_FALSE(ComprobarExpresionLogica("P=2", true));
    EXPECT_TRUE(ComprobarExpresionLogica("P=", true));
    EXPECT_FALSE(ComprobarExpresionAritmetica("EDAD*2", {}));
    EXPECT_TRUE(ComprobarExpresionAritmetica("EDAD*", {}));
}

TEST_F(CalculadorasTest, ArithmeticCheck) {
    struct Caso {
        const char* texto;
        std::vector<std::string> prohibidas;
        const char* mensaje;  // null when accepted
    };
    const char* incorrecta = "La expresión aritmética no es correcta";
    const char* propia = "La expresión aritmética no puede contener a la propia variable";
    const char* sinFactor = "La expresión aritmética no es correcta\rPosición 6: Factor esperado.";
    // EDADES+1 is refused when EDAD is forbidden, because the name is looked for inside the text,
    // whatever its case. A compilation error goes before that: "EDAD*" reports the missing factor
    // although it also holds the forbidden name. EDAD>2 compiles but is not arithmetic, so its
    // message has no second line.
    const Caso casos[] = {
        {"EDAD*2", {}, nullptr},
        {"EDAD*2", {"P"}, nullptr},
        {"EDAD>2", {}, incorrecta},
        {"EDAD*", {}, sinFactor},
        {"EDADES+1", {"EDAD"}, propia},
        {"edades+1", {"EDAD"}, propia},
        {"EDAD*", {"EDAD"}, sinFactor},
        {"2*PESOS", {}, "La expresión aritmética no es correcta\rVariable desconocida: PESOS (posición 3)"},
    };
    for (const Caso& c : casos) {
        const auto rechazo = ComprobarExpresionAritmetica(c.texto, c.prohibidas);
        ASSERT_EQ(rechazo.has_value(), c.mensaje != nullptr) << c.texto;
        if (rechazo) {
            EXPECT_EQ(rechazo->texto, c.mensaje) << c.texto;
            EXPECT_EQ(rechazo->titulo, "Expresión aritmética");
        }
    }
}

TEST_F(CalculadorasTest, ForbiddenNamesAreTheOwnVariableAndTheExclusionList) {
    TIntegerList excluidas;
    excluidas.Anadir(2);
    excluidas.Anadir(1);
    excluidas.Anadir(77);
    // Index 1 is both the own variable and in the list, yet EDAD comes once; 77 is no variable of
    // the study and is passed over.
    EXPECT_EQ(NombresProhibidos(E(), excluidas, 1), (std::vector<std::string>{"EDAD", "EDADES"}));
    EXPECT_TRUE(NombresProhibidos(E(), TIntegerList(), -1).empty());
    EXPECT_TRUE(ContieneVariablePropia("1+Edad", {"EDAD"}));
    EXPECT_FALSE(ContieneVariablePropia("1+P", {"EDAD", ""}));
}

TEST_F(CalculadorasTest, TokensColoured) {
    const std::string texto = "EDAD>1 Y \"P\"=\"x\" O P=(1_3) O \"a\"_\"c\" 01/02/2020 MEDIA(EDAD)";
    // Gives the colour at the first character of the piece's first occurrence. Stretches are half
    // open, with fin outside, and a place that none of them covers counts as black. Some pieces
    // carry extra characters just to pick the right spot: "1 Y" finds the 1 of EDAD>1.
    const auto color = [&](const std::string& trozo) {
        const int inicio = static_cast<int>(texto.find(trozo));
        for (const TTramoColor& t : ColorearFormula(texto, &E()))
            if (t.inicio <= inicio && inicio < t.fin) return t.color;
        return ColorFormula::Negro;
    };
    EXPECT_EQ(color("EDAD"), ColorFormula::Azul);
    EXPECT_EQ(color(">"), ColorFormula::Negro);
    EXPECT_EQ(color("1 Y"), ColorFormula::Rojo);
    EXPECT_EQ(color("Y \""), ColorFormula::Negro);
    // Quoted text is blue when it names a variable of the study and green when it does not, as
    // with "x" below.
    EXPECT_EQ(color("\"P\""), ColorFormula::Azul);
    EXPECT_EQ(color("\"x\""), ColorFormula::Verde);
    EXPECT_EQ(color("1_3"), ColorFormula::Granate);
    EXPECT_EQ(color("\"a\"_"), ColorFormula::Granate);
    EXPECT_EQ(color("01/02"), ColorFormula::Rojo);
    EXPECT_EQ(color("MEDIA"), ColorFormula::Negro);
    // Without a study no quoted text names a variable.
    for (const TTramoColor& t : ColorearFormula("\"P\"", nullptr)) EXPECT_EQ(t.color, ColorFormula::Verde);
}

TEST_F(CalculadorasTest, CompiledListingComesFromAPrivateCompiler) {
    TCompiladorCompartidoEstudio& compartido = CompiladorCompartido();
    const TCondicionCompilada guardada = compartido.CompilarCondicion("EDAD>30");
    ASSERT_TRUE(guardada.EsLogica());
    // The shared compiler's own code must survive the window.
    const TCondicionCompilada otra = compartido.CompilarCondicion("P=1");
    // Taken after the last compilation, when the shared compiler holds P=1. Listing the earlier
    // EDAD>30 through that same compiler would replace its code and change this text.
    const std::string antes = compartido.Compilador().ListadoCodigo();

    const TListadoCompilado listado = ListadoCompilado(guardada.codigo, &E());
    EXPECT_EQ(listado.fuente, "RESULT:=EDAD>30;");
    ASSERT_GE(listado.lineas.size(), 2U);
    EXPECT_NE(listado.lineas[0].find("INST"), std::string::npos);
    EXPECT_EQ(compartido.Compilador().ListadoCodigo(), antes);
    EXPECT_TRUE(otra.EsLogica());
}

TEST_F(CalculadorasTest, DamagedCompiledStreamGivesWhatCouldBeRead) {
    ByteWriter w;
    w.WriteText("RESULT:=1;");
    // The stream ends after this integer, so the source text can be read but the program cannot;
    // the text is kept and the listing stays empty.
    w.WriteI32(1000);
    const TListadoCompilado corto = ListadoCompilado(w.Take(), &E());
    EXPECT_EQ(corto.fuente, "RESULT:=1;");
    EXPECT_TRUE(corto.lineas.empty());
    const TListadoCompilado vacio = ListadoCompilado(std::string("\xff\xff", 2), &E());
    EXPECT_EQ(vacio.fuente, "");
    EXPECT_TRUE(vacio.lineas.empty());
}

TEST_F(CalculadorasTest, VariablesNumberedFromZero) {
    EXPECT_EQ(VariablesNumeradas(E()), (std::vector<std::string>{"0.- P", "1.- EDAD", "2.- EDADES", "3.- V"}));
}

}  // namespace
