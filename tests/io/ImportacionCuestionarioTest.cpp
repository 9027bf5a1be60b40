// Studies built from questionnaire files: the keyword text (.QUE) and the XML
// study (.QTX) with its interviews, read through the questionnaire reader
// into a study built aside that takes the place of the open one.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "CuestionarioPrueba.h"
#include "IoTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/ImpExpQue.h"
#include "model/CodigoVir.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "study/ImportacionCuestionario.h"

namespace {

// The nested VISCOMP block comes first, then the variable's own keywords, then its CODE, JUMP,
// FILTER and CONTROL blocks, which are passed in already built.
std::string VarQue(const std::vector<std::string>& claves, const std::string& hijos = "") {
    return Bloque("VAR", Bloque("VISCOMP", Claves({})) + Claves(claves) + hijos);
}
// The variables go inside DEFINE, and the data of the study itself follows in QUESTIONS. CODIG and
// CLAVE together make the study's code: OM and 05 give OM05.
std::string Que(const std::string& variables) {
    return Bloque("STUDI", Bloque("DEFINE", Claves({}) + variables) +
                               Bloque("QUESTIONS", Claves({"NOMEST=Ómnibus de mayo", "CODIG=OM", "CLAVE=05"})));
}

// Here the type is a number, where the keyword text has a name. The extra text goes in as it is,
// so translations, codes, jumps, filters and controls must come as finished elements.
std::string VarXml(int id, const std::string& nombre, int tipo, const std::string& extra = "") {
    return "<v id=\"" + std::to_string(id) + "\">" + E("nomvar", nombre) + E("tipovar", std::to_string(tipo)) +
           E("tamcampgra", "2") + E("valintro", "") + E("valoresperm", "") + E("long1", "4") + E("long2", "0") +
           E("maxim", "") + E("minim", "") + extra + "</v>";
}
// The id is what ties a language to its texts: the pairs handed to Traducciones, such as 4 and 9,
// use the same numbers.
std::string Idioma(int id, const std::string& descripcion) {
    return "<i id=\"" + std::to_string(id) + "\">" + E("descripcion", descripcion) + E("pagcodigos", "1252") +
           E("defecto", "0") + E("activo", "1") + "</i>";
}
// The interviews stand beside the questionnaire, not inside it. An empty string for them leaves
// the element out altogether, which is a different case from passing an empty entrevistas element.
std::string Xml(const std::string& variables, const std::string& entrevistas, const std::string& idiomas = "") {
    return "<?xml version=\"1.0\"?>\n<estudioxml>" +
           E("cuestionario", E("estudio", E("nombre", "Panel")) + idiomas + E("variables", variables)) + entrevistas +
           "</estudioxml>";
}

// The fixture installs what an import needs, the condition compiler and the questionnaire reader,
// and takes both away afterwards.
class ImportacionCuestionarioTest : public IoTest {
protected:
    ImportacionCuestionarioTest() {
        InstalarCompiladorCompartido();
        // Installing a reader hands back the one it replaces; it is kept so that the destructor
        // can restore it.
        lectorAnterior_ = InstalarLectorCuestionario(LeerCuestionarioParaEstudio);
    }
    ~ImportacionCuestionarioTest() override {
        InstalarLectorCuestionario(lectorAnterior_);
        // An empty function uninstalls the compiler, so tests that run later in the same program
        // do not depend on this fixture having run.
        InstalarCompiladorCondiciones({});
    }

    TEstudi& Est() { return EstudioActual(); }
    // The pointer is used without a check, so the index must belong to a variable that exists;
    // tests assert the number of variables or their names first where a miss is likely.
    const TVariable& V(int i) { return *Est().Variable(i); }
    // Gives the first information message with the standard title, or an empty text when there is
    // none. Tests compare with the empty text to show that nothing was left out or refused, so the
    // shell's messages must be cleared between cases.
    std::string Informacion() const {
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Informacion && a.titulo == kTituloInformacion) return a.texto;
        return {};
    }

    // Every column of the imported study as the reference holds it: texts,
    // numbers and widths.
    void ExpectColumnasComo(const TEstudi& referencia) {
        for (int c = 0; c < referencia.NumVariables(); ++c) {
            SCOPED_TRACE(referencia.NombreVariable(c));
            // The whole column is compared at once, so a different number of records shows up
            // here, before the cell by cell check.
            EXPECT_EQ(Columna(Est(), c), Columna(referencia, c));
            for (int r = 0; r < referencia.NumRegistros(); ++r)
                EXPECT_EQ(Est().ValorNumerico(r, c), referencia.ValorNumerico(r, c)) << r;
            EXPECT_EQ(Est().Variable(c)->AnchoColumna, referencia.Variable(c)->AnchoColumna);
        }
    }

    // The reader that was in place before the test; it must stay untouched until the destructor
    // puts it back.
    LectorCuestionario lectorAnterior_;
};

// The file holds SEXO and EDAD followed by a pair of variables for each of 13 types, which makes 2
// + 2 * 13 = 28. SEXO carries one rule of each kind, and its jump and filter name variables that
// are defined after it.
TEST_F(ImportacionCuestionarioTest, AKeywordTextBuildsEveryVariableWithItsRules) {
    EstudioAbierto();
    // Two variables of each type the keyword text names, the second with a name of 26 characters.
    const std::vector<std::string> tipos = {"Categoría", "Múltiple", "Numérica métrica", "Numérica ordinal",
                                            "Alfanumérica", "Fecha", "Hora", "Expresión aritmética", "Virtual",
                                            "Fecha/hora", "Aleatoria", "Imagen", "Sonido"};
    std::string variables;
    // The first of each pair has all its keywords, the second just a name and a type, so missing
    // keywords are covered too. The number stands at the front of the name, and the long names
    // therefore stay distinct after the cut.
    for (std::size_t t = 0; t < tipos.size(); ++t) {
        const std::string n = std::to_string(t + 1);
        variables += VarQue({"NOMVAR=T" + n + "A", "TYPE=" + tipos[t], "TEXEXT=Tipo " + n, "TAMCAM=3", "LON1=6",
                             "LON2=0", "VALINTRO=5"});
        variables += VarQue({"NOMVAR=T" + n + "_ABCDEFGHIJKLMNOPQRSTUVW", "TYPE=" + tipos[t]});
    }
    const std::string sexo =
        VarQue({"NOMVAR=SEXO", "TYPE=Categoría", "TEXEXT=Sexo", "TAMCAM=1", "LON1=1", "SENSON=True",
                "MARCAMPAG=True", "VALORES=1:2", "VALINTRO=2", "CUOTAS=3", "VARCOD=V=1"},
               Expresion("CODE", {"NOMCOD=Hombre", "DEFCOD=1"}, {}) + Expresion("CODE", {"NOMCOD=Mujer", "DEFCOD=2"}, {}) +
                   Expresion("JUMP", {"NOMVAR=EDAD"}, {"CONDICION=SEXO=1", "DESCRIPCION=salta"}) +
                   Expresion("FILTER", {"NOMVAR=T1A"}, {"CONDICION=SEXO=2", "DESCRIPCION=filtra"}) +
                   Expresion("CONTROL", {"ACCION=Advertir", "MENSAJE=Revise"}, {"CONDICION=SEXO>2"}));
    const std::string edad = VarQue({"NOMVAR=EDAD", "TYPE=Numérica métrica", "LON1=3", "LON2=1"});
    // The test's texts are converted to code page 1252 on writing, since the keyword file is read
    // in that encoding; accented type names such as Categoría would not match otherwise.
    const std::string fichero = Escribir("omnibus.que", cp1252::Encode(Que(sexo + edad + variables)));

    ASSERT_TRUE(ImportarCuestionarioTexto(Est(), kTipoFicheroCuestionario, fichero)) << ::testing::PrintToString(Errores());
    EXPECT_EQ(Est().Codigo, "OM05");
    EXPECT_EQ(Est().Descripcion, "Ómnibus de mayo");
    EXPECT_EQ(Est().Opciones.FormatoFichero, kTipoFicheroCuestionario);
    EXPECT_TRUE(Est().Modificado);
    // The keyword text describes questions and has no interviews, so the new study starts with no
    // records.
    EXPECT_EQ(Est().NumRegistros(), 0);
    ASSERT_EQ(Est().NumVariables(), 28);

    const TVariable& s = V(0);
    EXPECT_EQ(s.Texto(), "Sexo");
    EXPECT_EQ(s.TamCampo, 1);
    EXPECT_EQ(s.Longitud, 1);
    EXPECT_TRUE(s.SenalSonora);
    EXPECT_TRUE(s.CambioPagina);
    EXPECT_EQ(s.ValoresValidos(), "1:2");
    EXPECT_EQ(s.Cuotas, 3);
    EXPECT_EQ(s.VariableCodificada(), "V=1");
    // The initial value belongs to the physical variable class. The cast is made on a reference,
    // so a variable of another class would throw here and fail the test.
    EXPECT_EQ(dynamic_cast<const TVariableFisica&>(s).GetTextoActual(), "2");
    EXPECT_EQ(Codigos(Est(), 0), (std::vector<std::string>{"Hombre=1", "Mujer=2"}));
    ASSERT_EQ(Est().NumSaltos(0), 1);
    EXPECT_EQ(Est().VariableDestinoSalto(0, 0), "EDAD");
    EXPECT_EQ(Est().CondicionSalto(0, 0), "SEXO=1");
    // The keyword text gives the jump the description salta, yet the study holds no comment. The
    // same goes for the filter, and for the control's message and action; the XML import further
    // down does keep them.
    EXPECT_EQ(Est().ComentarioSalto(0, 0), "");
    ASSERT_EQ(Est().NumFiltros(0), 1);
    EXPECT_EQ(Est().VariableFiltro(0, 0), "T1A");
    EXPECT_EQ(Est().ComentarioFiltro(0, 0), "");
    ASSERT_EQ(Est().NumControles(0), 1);
    EXPECT_EQ(Est().CondicionControl(0, 0), "SEXO>2");
    EXPECT_EQ(Est().MensajeControl(0, 0), "");
    EXPECT_EQ(Est().TipoControl(0, 0), 0);
    // LON2 gives the number of decimals: 1 for EDAD.
    EXPECT_EQ(V(1).Decimales(), 1);

    // Per type: the study's type, the picture or sound mark, and the long name cut to 20.
    const std::vector<int> esperados = {1, 2, 3, 4, 5, 6, 7, 13, 14, 8, 3, 3, 3};
    for (std::size_t t = 0; t < tipos.size(); ++t) {
        SCOPED_TRACE(tipos[t]);
        // SEXO and EDAD take indexes 0 and 1, so the pair for type t starts at 2 + 2 * t. The
        // picture type, t = 11, is found at 24 and 25.
        const int a = 2 + 2 * static_cast<int>(t);
        EXPECT_EQ(V(a).TipoVisual(), esperados[t]);
        EXPECT_EQ(V(a + 1).TipoVisual(), esperados[t]);
        // Random, picture and sound variables all end up as type 3, so this mark is what tells a
        // picture (1) and a sound (2) apart from a plain number (0).
        EXPECT_EQ(V(a).Reservado2, t == 11 ? 1 : t == 12 ? 2 : 0);
        EXPECT_EQ(V(a).Texto(), "Tipo " + std::to_string(t + 1));
        EXPECT_EQ(V(a + 1).Nombre(), cp1252::Left("T" + std::to_string(t + 1) + "_ABCDEFGHIJKLMNOPQRSTUVW", 20));
        // The initial value goes only to the variables whose values are entered.
        if (const auto* f = dynamic_cast<const TVariableFisica*>(&V(a)); f && f->Indicador16() && t < 4) {
            EXPECT_EQ(f->GetTextoActual(), "5");
        }
    }
    EXPECT_EQ(Informacion(), "");
}

TEST_F(ImportacionCuestionarioTest, AnXmlStudyBringsItsInterviewsInTheChosenLanguage) {
    EstudioAbierto();
    // The selector answers with a position in the list, counted from 0, and not with a language
    // id. Position 1 is the second language, id 9, so the English texts are expected.
    InstalarSelectorIdioma([](const std::vector<std::string>&) { return 1; });
    const std::string fecha = VarXml(0, "FECHA", 6, Traducciones("textoextra", {{4, "Fecha"}, {9, "Date"}}));
    // Each text comes in both languages, to show that codes and control messages follow the choice
    // as well as the question. The jump goes to @FINALIZAR@, which is no variable.
    const std::string p1 =
        VarXml(1, "P1", 1,
               Traducciones("textoextra", {{4, "Pregunta"}, {9, "Question"}}) +
                   E("codigos", E("c", E("defcod", "1") + Traducciones("nomcod", {{4, "Sí"}, {9, "Yes"}}))) +
                   E("saltos", E("s", E("nomvarsal", "@FINALIZAR@") + E("condicion", "P1=1") +
                                          E("descripcion", "fin"))) +
                   E("filtros", E("f", E("nomvarsal", "FECHA") + E("condicion", "P1=2") + E("descripcion", "ver"))) +
                   E("controles", E("k", E("accion", "advertir") + E("condicion", "P1>1") +
                                             Traducciones("mensaje", {{4, "Mire"}, {9, "Look"}}))));
    // The first record has the element p1 in small letters, an element OTRA that matches no
    // variable, CDATA marks written as escaped text with quotes inside, and a real CDATA section
    // joined to plain text. The second has a date already in day order and a line end inside a
    // text.
    const std::string entrevistas = E(
        "entrevistas", E("r", E("FECHA", "2003-05-12") + E("p1", "&lt;![CDATA['1']]&gt;") + E("OTRA", "x") +
                                   E("T", "<![CDATA[uno <dos>]]> y tres")) +
                           E("r", E("FECHA", "12/05/2003") + E("P1", "2") + E("T", "una\r\notra")));
    const std::string fichero = Escribir(
        "panel.qtx", Xml(fecha + p1 + VarXml(2, "T", 5), entrevistas, E("idiomas", Idioma(4, "Español") + Idioma(9, "English"))));

    ASSERT_TRUE(ImportarCuestionarioXML(Est(), fichero)) << ::testing::PrintToString(Errores());
    // The XML gives a name but no code for the study, so the code is taken from the file name:
    // panel.qtx gives panel.
    EXPECT_EQ(Est().Codigo, "panel");
    EXPECT_EQ(Est().Descripcion, "Panel");
    EXPECT_EQ(Est().Opciones.FormatoFichero, kTipoFicheroCuestionario);
    ASSERT_EQ(Nombres(Est()), (std::vector<std::string>{"FECHA", "P1", "T"}));
    EXPECT_EQ(V(1).Texto(), "Question");
    EXPECT_EQ(Codigos(Est(), 1), std::vector<std::string>{"Yes=1"});
    ASSERT_EQ(Est().NumSaltos(1), 1);
    // A jump to the end of the interview is stored with an empty destination, so code that reads
    // jumps must not take an empty name for a missing jump. Its comment is kept.
    EXPECT_EQ(Est().VariableDestinoSalto(1, 0), "");
    EXPECT_EQ(Est().ComentarioSalto(1, 0), "fin");
    ASSERT_EQ(Est().NumFiltros(1), 1);
    EXPECT_EQ(Est().ComentarioFiltro(1, 0), "ver");
    ASSERT_EQ(Est().NumControles(1), 1);
    EXPECT_EQ(Est().MensajeControl(1, 0), "Look");
    // The action advertir gives type 1 here.
    EXPECT_EQ(Est().TipoControl(1, 0), 1);
    EXPECT_EQ(Columna(Est(), 0), (std::vector<std::string>{"12/05/2003", "12/05/2003"}));
    // The CDATA marks go; a line end becomes a blank.
    EXPECT_EQ(Columna(Est(), 1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Columna(Est(), 2), (std::vector<std::string>{"uno <dos> y tres", "una otra"}));
    EXPECT_EQ(Est().NumRegistrosSeleccionados(), 2);

    // Only the start of each progress step is collected. The order shows the structure being read
    // before any variable is built, and the records coming last.
    std::vector<std::string> titulos;
    for (const ProgresoGrabado& p : shell_.Progreso())
        if (p.tipo == TipoProgreso::Iniciar) titulos.push_back(p.texto);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Importar estructura", "Importar estructura",
                                                 "Importando variables...", "Importando registros de datos"}));
    // The selector is shared by the whole program; left in place, it would go on choosing the
    // second language in later imports.
    InstalarSelectorIdioma({});
}

// One row of the table: the variables and interviews as XML, and then what the study must look
// like afterwards. The vectors for names, types and marks run in step, one entry for each variable
// that is kept.
struct CasoXml {
    const char* nombre;
    std::string variables;
    std::string entrevistas;
    std::vector<std::string> nombres;
    std::vector<int> tipos;
    std::vector<int> marcas;  // of pictures and sounds
    int registros;
    std::string informacion;
};

TEST_F(ImportacionCuestionarioTest, XmlEdgeCasesImportAsTheRowsSay) {
    // Type numbers in the file are not those of the study: 10 becomes 8, 12 becomes 3 with the
    // picture mark, and 14 becomes 16. A variable that is refused does not stop the import; those
    // after it move up and still receive their values, as B does. Each r element makes one record,
    // however many elements inside it repeat a variable or match none.
    const std::vector<CasoXml> casos = {
        {"a long name is cut to 20", VarXml(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3), "", {"ABCDEFGHIJKLMNOPQRST"}, {3}, {0}, 0, ""},
        {"date and time, picture and type 14", VarXml(0, "DT", 10) + VarXml(1, "FOTO", 12) + VarXml(2, "GEN", 14), "",
         {"DT", "FOTO", "GEN"}, {8, 3, 16}, {0, 1, 0}, 0, ""},
        {"no interviews element: structure only", VarXml(0, "A", 1), "", {"A"}, {1}, {0}, 0, ""},
        {"an empty interviews element", VarXml(0, "A", 1), E("entrevistas", ""), {"A"}, {1}, {0}, 0, ""},
        {"a type outside 1 to 14 is left out", VarXml(0, "MAL", 15) + VarXml(1, "B", 1), E("entrevistas", E("r", E("B", "1"))),
         {"B"}, {1}, {0}, 1, "Tipo de variable incorrecto:\tMAL (15)"},
        {"a name the study refuses is left out", VarXml(0, "1X", 1) + VarXml(1, "B", 1), "", {"B"}, {1}, {0}, 0,
         "Nombre de variable incorrecto:\t1X"},
        {"more elements than variables and values that do not fit", VarXml(0, "N", 3),
         E("entrevistas", E("r", E("N", "12345678") + E("N", "12") + E("Z", "1") + E("Y", "2")) + E("r", E("N", "abc"))),
         {"N"}, {3}, {0}, 2, "Valores que no caben en la variable N:\t1"},
    };
    for (const CasoXml& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Informacion takes the first message it finds, so one left over from an earlier row would
        // hide the message of this row.
        shell_.Limpiar();
        const std::string fichero = Escribir("caso.qtx", Xml(c.variables, c.entrevistas));
        ASSERT_TRUE(ImportarCuestionarioXML(Est(), fichero)) << ::testing::PrintToString(Errores());
        EXPECT_EQ(Nombres(Est()), c.nombres);
        EXPECT_EQ(Tipos(Est()), c.tipos);
        EXPECT_EQ(Est().NumRegistros(), c.registros);
        std::vector<int> marcas;
        for (int v = 0; v < Est().NumVariables(); ++v) marcas.push_back(V(v).Reservado2);
        EXPECT_EQ(marcas, c.marcas);
        EXPECT_EQ(Informacion(), c.informacion);
    }
}

// Every interview value is stored as the study's text writer stores it,
// plain numbers and codes included, and the columns widen alike.
TEST_F(ImportacionCuestionarioTest, InterviewValuesAreStoredAsTheTextWriterStoresThem) {
    const std::vector<std::pair<std::string, int>> variables = {{"CAT", 1}, {"MET", 3}, {"ORD", 4}, {"TXT", 5},
                                                                {"MUL", 2}, {"HORA", 7}};
    // The list mixes plain numbers, padded ones, decimals, code lists with gaps and repeats, and
    // texts that are no number. It also goes to the edges: 2147483647 is the largest 32-bit signed
    // integer, and 9007199254740993 is the first whole number that a double cannot hold exactly.
    const std::vector<std::string> valores = {"3",   "007", "",    "12,5", "-4",   "1.5", "abc",          "+",
                                              "&",   " 7",  "1;2", "0,25", "1234567890123", "99999999999999999",
                                              "10:30", ",5", "5,",  "-",   "2147483647", "12345678901",
                                              "0,1", "123456789012,345", "1234567890123456", "9007199254740993",
                                              "0,000001234567891", "00000000000012,5", "1,2,3", "999999999",
                                              "0,3", "12,35", "0,009", "0;10;123456789", "1;1234567890",
                                              "01;2", "3;;4", "3;", "0", "7;7"};
    std::string vars;
    for (std::size_t v = 0; v < variables.size(); ++v)
        vars += VarXml(static_cast<int>(v), variables[v].first, variables[v].second);
    std::string entrevistas;
    // There are as many records as values, and each variable starts one value further on, so every
    // variable meets every value. In record 0, CAT gets 3 and MET gets 007; the repeated CAT
    // element then replaces the 3 with the value at index 7, a plus sign.
    for (std::size_t r = 0; r < valores.size(); ++r) {
        std::string e;
        for (std::size_t v = 0; v < variables.size(); ++v)
            e += E(variables[v].first, valores[(r + v) % valores.size()]);
        // A later element of the same name takes the place of the first.
        if (r % 3 == 0) e += E("CAT", valores[(r + 7) % valores.size()]);
        entrevistas += E("r", e);
    }
    ASSERT_TRUE(ImportarCuestionarioXML(Est(), Escribir("v.qtx", Xml(vars, E("entrevistas", entrevistas)))));
    // The same variables, and the values written one by one.
    TEstudi referencia;
    // The reference comes from the same variables without interviews, so the two studies can
    // differ only in how their values were written.
    ASSERT_TRUE(ImportarCuestionarioXML(referencia, Escribir("s.qtx", Xml(vars, ""))));
    {
        // The reference is the study on show just while it is being written. The block ends before
        // the comparison, because ExpectColumnasComo reads the imported study through Est().
        EstudioMostrado mostrado(referencia);
        referencia.AnadirRegistros(static_cast<int>(valores.size()));
        for (std::size_t r = 0; r < valores.size(); ++r) {
            for (std::size_t v = 0; v < variables.size(); ++v)
                referencia.EscribirValor(static_cast<int>(r), static_cast<int>(v), valores[(r + v) % valores.size()]);
            // The first value is written too and then replaced, not skipped, so whatever it does
            // to the width of the column also happens in the reference.
            if (r % 3 == 0) referencia.EscribirValor(static_cast<int>(r), 0, valores[(r + 7) % valores.size()]);
        }
    }
    ExpectColumnasComo(referencia);
}

// Dates are put in day, month, year order and stored as the text writer
// stores the ordered text; texts joined from text and CDATA alike. Each row:
// the element's content in the document and the text the writer is given.
TEST_F(ImportacionCuestionarioTest, DatesAndJoinedTextsAreStoredAsTheTextWriterStoresThem) {
    // Each content in the document stands next to the text it must amount to, first for the date
    // and then for the plain text.
    struct Fila {
        std::string fecha, textoFecha, texto, textoTexto;
    };
    // A date is split at dashes or slashes and reordered when it has three parts with the year
    // first: 2003-5-1 becomes 1/5/2003. In 1-2-03 the order stays and only the separators change.
    // Two or four parts are left alone. A time after the day travels with its part, so 2003-05-12
    // 10:30 becomes 12 10:30/05/2003. Ordering does not check the calendar: 31-02-2003 is
    // rearranged like any other.
    const std::vector<Fila> filas = {
        {"2003-05-12", "12/05/2003", "uno <![CDATA[<dos>]]> tres", "uno <dos> tres"},
        {"12/05/2003", "12/05/2003", "a&amp;b", "a&b"},
        {"2003-5-1", "1/5/2003", "", ""},
        {"1-2-03", "1/2/03", "x<![CDATA[y]]>", "xy"},
        {"2003/05/12", "12/05/2003", "<![CDATA[z]]>w", "zw"},
        {"31-02-2003", "31/02/2003", "fin\r\nde línea", "fin de línea"},
        {"2003-05-12-1", "2003-05-12-1", "&lt;![CDATA['v']]&gt;", "v"},
        {"12/05", "12/05", "t", "t"},
        {"2003-05-12 10:30", "12 10:30/05/2003", "t", "t"},
        {"&lt;![CDATA['2003-05-12']]&gt;", "12/05/2003", "t", "t"},
        {"", "", "t", "t"},
        {"-", "-", "t", "t"},
        {"&amp;", "&", "t", "t"},
        {"+", "+", "t", "t"},
        {"abc", "abc", "t", "t"},
        {"0-0-0", "0/0/0", "t", "t"},
        {"99999-1-1", "1/1/99999", "t", "t"},
    };
    const std::string vars = VarXml(0, "FEC", 6) + VarXml(1, "TXT", 5);
    std::string entrevistas;
    for (std::size_t r = 0; r < filas.size(); ++r) {
        // The contents go into the document unescaped, so the entities and CDATA sections of the
        // table reach the XML parser as written.
        std::string e = E("FEC", filas[r].fecha) + E("TXT", filas[r].texto);
        // A later element of the same name takes the place of the first.
        if (r % 4 == 0) e += E("FEC", filas[(r + 5) % filas.size()].fecha);
        entrevistas += E("r", e);
    }
    ASSERT_TRUE(ImportarCuestionarioXML(Est(), Escribir("f.qtx", Xml(vars, E("entrevistas", entrevistas)))));
    TEstudi referencia;
    ASSERT_TRUE(ImportarCuestionarioXML(referencia, Escribir("s.qtx", Xml(vars, ""))));
    // Counts the dates that the text writer could not store, to compare with the number the import
    // reports.
    int noCaben = 0;
    {
        EstudioMostrado mostrado(referencia);
        referencia.AnadirRegistros(static_cast<int>(filas.size()));
        for (std::size_t r = 0; r < filas.size(); ++r) {
            const int k = static_cast<int>(r);
            const std::string& fecha = filas[r].textoFecha;
            referencia.EscribirValor(k, 0, fecha);
            // A text that is not blank but leaves its cell empty did not fit. The check must come
            // before the next line, where a second date may fill the same cell.
            if (fecha.find_first_not_of(' ') != std::string::npos && referencia.Variable(0)->EsVacio(k)) ++noCaben;
            if (r % 4 == 0) referencia.EscribirValor(k, 0, filas[(r + 5) % filas.size()].textoFecha);
            referencia.EscribirValor(k, 1, filas[r].textoTexto);
        }
    }
    ExpectColumnasComo(referencia);
    // Makes sure that the table really holds dates that do not fit; with a count of 0 the message
    // check below would prove nothing.
    EXPECT_GT(noCaben, 0);
    // The message is searched for and not compared whole, since the information text may have
    // other lines around it.
    EXPECT_NE(Informacion().find("Valores que no caben en la variable FEC:\t" + std::to_string(noCaben)),
              std::string::npos) << Informacion();
}

// One row for an import that must fail. Only the beginning of the error is given, because the rest
// depends on the path or on the parser.
struct CasoFallo {
    const char* nombre;
    const char* fichero;
    // No value and an empty string are different cases: the first leaves the file missing, the
    // second writes a file of no bytes, and the errors expected for them differ.
    std::optional<std::string> contenido;  // none: the file is not written
    bool xml;
    std::string titulo;
    std::string comienzo;  // of the error shown
};

TEST_F(ImportacionCuestionarioTest, AFailedImportKeepsTheOpenStudyAndSaysWhy) {
    const std::string bien = VarXml(0, "A", 1);
    const std::vector<CasoFallo> casos = {
        {"missing keyword text", "no.que", std::nullopt, false, kTituloImportacionEstudios, "No es posible encontrar el fichero: \r"},
        {"missing XML study", "no.qtx", std::nullopt, true, kTituloImportacionEstudios, "No es posible encontrar el fichero: \r"},
        {"empty keyword text", "vacio.que", "", false, kTituloImportacionEstudios,
         "No se puede leer el cuestionario \r"},
        {"truncated keyword text", "corto.que", Que(VarQue({"NOMVAR=A", "TYPE=Categoría"})).substr(0, 60), false,
         kTituloImportacionEstudios, "No se puede leer el cuestionario \r"},
        {"a first word that is no block", "otro.que", "HOLA\r\n", false, kTituloImportacionEstudios,
         "No se puede leer el cuestionario \r"},
        {"malformed XML", "roto.qtx", "<a>\n<b></a>", true, "Abrir archivo", "Error al cargar el fichero XML:\r"},
        {"empty XML", "vacio.qtx", "", true, "Abrir archivo", "Error al cargar el fichero XML:\r"},
        {"XML without its questionnaire", "sin.qtx", "<e><entrevistas/></e>", true, "Abrir archivo",
         "Error al cargar el fichero XML:\r"},
    };
    // The open study is set up once, outside the loop. Each refused import must leave it as it
    // was, so damage done by one row would also show in the rows after it.
    EstudioAbierto();
    for (const CasoFallo& c : casos) {
        SCOPED_TRACE(c.nombre);
        shell_.Limpiar();
        const std::string ruta = c.contenido ? Escribir(c.fichero, *c.contenido) : Ruta(c.fichero);
        const bool hecho =
            c.xml ? ImportarCuestionarioXML(Est(), ruta) : ImportarCuestionarioTexto(Est(), kTipoFicheroCuestionario, ruta);
        EXPECT_FALSE(hecho);
        ExpectEstudioAbierto();
        // Exactly one message is expected: a failure must not be reported once by the reader and
        // again by the import.
        ASSERT_EQ(Errores().size(), 1u);
        EXPECT_EQ(shell_.Avisos().back().titulo, c.titulo);
        EXPECT_EQ(Errores()[0].substr(0, c.comienzo.size()), c.comienzo);
        if (!c.xml && c.contenido) {
            EXPECT_NE(Errores()[0].find(ruta + "\r"), std::string::npos) << "the file is named";
        }
    }
    // A parse error says where.
    shell_.Limpiar();
    EXPECT_FALSE(ImportarCuestionarioXML(Est(), Escribir("linea.qtx", "<a>\n  <b></a>")));
    EXPECT_NE(Errores().at(0).find("Línea 2, columna"), std::string::npos) << Errores()[0];
    // The progress bar must be closed on the failure paths as well.
    EXPECT_FALSE(TformBarPro::Activa());
}

// The file is a good one and only the kind differs. The import then reports success and leaves a
// study without variables, so a caller cannot take a true result to mean that something was read.
TEST_F(ImportacionCuestionarioTest, AnotherKindEmptiesTheStudy) {
    EstudioAbierto();
    const std::string fichero = Escribir("q.que", Que(VarQue({"NOMVAR=A", "TYPE=Categoría"})));
    ASSERT_TRUE(ImportarCuestionarioTexto(Est(), 3, fichero));
    EXPECT_EQ(Est().NumVariables(), 0);
    EXPECT_TRUE(Errores().empty());
}

// Damaged files never crash, and a refused one leaves the open study as it was.
TEST_F(ImportacionCuestionarioTest, DamagedFilesAreRefusedOrImportedWhole) {
    // The keyword text has a code and a jump to a later variable, so damage can hit names that
    // refer to each other as well as block structure.
    const std::string que = cp1252::Encode(
        Que(VarQue({"NOMVAR=SEXO", "TYPE=Categoría", "VALORES=1:2"},
                   Expresion("CODE", {"NOMCOD=Hombre", "DEFCOD=1"}, {}) +
                       Expresion("JUMP", {"NOMVAR=EDAD"}, {"CONDICION=SEXO=1"})) +
            VarQue({"NOMVAR=EDAD", "TYPE=Numérica métrica"})));
    const std::string xml = Xml(VarXml(0, "A", 1, E("codigos", E("c", E("defcod", "1")))) + VarXml(1, "B", 6),
                                E("entrevistas", E("r", E("A", "1") + E("B", "2003-05-12")) + E("r", E("B", "x/y"))));
    // The seed is fixed and this generator gives the same sequence everywhere, so a round that
    // fails can be repeated.
    std::mt19937 azar(108109);
    EstudioAbierto();
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        const bool esXml = vuelta % 2 == 1;
        std::string bytes = esXml ? xml : que;
        const int cambios = 1 + static_cast<int>(azar() % 4);
        // Each file gets one to four changes. A cut at position 0 leaves no bytes, and the loop
        // must stop there, since the next line would divide by a size of zero.
        for (int k = 0; k < cambios && !bytes.empty(); ++k) {
            const std::size_t at = azar() % bytes.size();
            switch (azar() % 3) {
                case 0: bytes[at] = static_cast<char>(azar()); break;
                // Removes one to eight bytes; near the end of the text erase takes just what is
                // left.
                case 1: bytes.erase(at, 1 + azar() % 8); break;
                // The position is below the size, so this always shortens the text, as if the file
                // had been cut off while being written.
                default: bytes.resize(at); break;
            }
        }
        shell_.Limpiar();
        const std::string ruta = Escribir(esXml ? "f.qtx" : "f.que", bytes);
        const bool hecho =
            esXml ? ImportarCuestionarioXML(Est(), ruta) : ImportarCuestionarioTexto(Est(), kTipoFicheroCuestionario, ruta);
        // Whether the damaged file is accepted or refused, no progress bar may stay open.
        EXPECT_FALSE(TformBarPro::Activa());
        if (hecho) {
            // Put the open study back for the next round.
            TEstudi vacio;
            // The imported study is swapped into the local one and destroyed with it, so the open
            // study is built again from an empty one and nothing of this round reaches the next.
            Est().Intercambiar(vacio);
            EstudioAbierto();
        } else {
            // Either outcome is allowed for a damaged file. What a refusal may not do is leave the
            // open study half replaced.
            ExpectEstudioAbierto();
        }
    }
}

}  // namespace
