/*
 * Compiles formula texts against a fixed set of fake variables and checks the resulting program,
 * result type, error numbers and positions. Names go through the fake resolver, whose variable
 * positions appear as operands in the expected listings. Most tests reuse one compiler for several
 * texts, so each compilation must give its own result whatever came before it. Program listings
 * are squeezed to a compact one-line form before comparison. Further tests cover saving and
 * loading, text normalisation, quoting, result marks and random input.
 */
#include "formula/CompExpAri.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "study/Workspace.h"

namespace {

// A variable as the resolver reports it. clase and tipoDato are separate answers and may differ,
// as in EXPR with 8 and 12.
struct VarFalsa {
    std::string nombre;
    int clase;
    int tipoDato;
    bool valoresNumericos = false;
    std::string valor;
};

class ResolutorFalso : public TResolutorNombres {
public:
    // The order matters: a variable's position is its index in the listings, so A is "2: 0", TXT
    // is "6: 0" and P-1 has key 11. Add new variables at the end or the expected texts change. P1
    // and P2 share class and type but differ in valoresNumericos, and @P1 compiles while @P2 is
    // refused.
    std::vector<VarFalsa> vars = {
        {"P1", 1, 1, true, "1"},  {"P2", 1, 1, false, "2"}, {"A", 3, 3, false, "-"},  {"B", 3, 3, false, "-"},
        {"C", 3, 3, false, "5"},  {"D", 3, 3, false, ""},   {"TXT", 5, 5, false, "x"}, {"MARCAS", 2, 2, false, ""},
        {"F", 6, 6, false, ""},   {"FLAG", 14, 14, false, ""}, {"EXPR", 8, 12, false, ""}, {"P-1", 1, 1, false, ""},
        {"P_1", 1, 1, false, ""},
    };

    bool ResolverNombre(const std::string& nombre, int& indice, int& clase) const override {
        // The two built-in names get negative indices, which cannot collide with positions in
        // vars. They show up in listings as "-1: 0" and "-2: 0".
        if (nombre == "REG_ACT") return indice = -1, clase = 14, true;
        if (nombre == "RESULT") return indice = -2, clase = 3, true;
        indice = IndiceVariable(nombre);
        // An unknown name leaves indice at -1, the same value REG_ACT uses, so callers have to
        // look at the returned bool.
        if (indice < 0) return false;
        clase = vars[static_cast<std::size_t>(indice)].clase;
        return true;
    }
    int NumVariables() const override { return static_cast<int>(vars.size()); }
    std::string NombreVariable(int i) const override { return Valida(i) ? vars[Pos(i)].nombre : ""; }
    int TipoDato(int i) const override { return Valida(i) ? vars[Pos(i)].tipoDato : -1; }
    bool TieneValoresNumericos(int i) const override { return Valida(i) && vars[Pos(i)].valoresNumericos; }
    int IndiceVariable(const std::string& nombre) const override {
        for (std::size_t i = 0; i < vars.size(); ++i) {
            if (vars[i].nombre == nombre) return static_cast<int>(i);
        }
        return -1;
    }
    std::string LeerValorActual(int i) const override { return Valida(i) ? vars[Pos(i)].valor : ""; }

private:
    // Has to be checked before Pos, since a negative index cast to size_t becomes a huge position.
    // The accessors answer out-of-range indices, including -1 and -2, with an empty text, -1 or
    // false.
    bool Valida(int i) const { return i >= 0 && i < NumVariables(); }
    static std::size_t Pos(int i) { return static_cast<std::size_t>(i); }
};

// The listing with runs of blanks cut to one and lines joined by "|".
std::string Compacto(const std::string& listado) {
    std::string out;
    bool blanco = false;
    for (char c : listado) {
        // Listing lines end in a carriage return. Blanks before it are dropped, so column padding
        // does not reach the comparison.
        if (c == '\r') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += '|';
            blanco = false;
        } else if (c == ' ') {
            // A blank is only remembered here and written when the next visible character arrives,
            // which cuts a run to one: "1  RASIG   1" becomes "1 RASIG 1".
            blanco = true;
        } else {
            if (blanco && !out.empty() && out.back() != '|') out += ' ';
            blanco = false;
            out += c;
        }
    }
    // Drops everything up to the first line end, the heading of the listing. A text without a line
    // end comes back whole.
    const std::size_t cabecera = out.find('|');
    return cabecera == std::string::npos ? out : out.substr(cabecera + 1);
}

// Keeps the reported order and any repeats, so comparisons against it are exact sequences, not
// sets.
std::vector<int> Numeros(const TAnaLex& lex) {
    std::vector<int> v;
    for (const TErrorLex& e : lex.Errores()) v.push_back(e.numero);
    return v;
}

// In the cases below tipo is 0 for whole numbers, 1 for other numbers, 2 for conditions and 3 for
// texts.
struct CasoListado {
    const char* texto;
    int tipo;
    const char* listado;
};

class CompExpAriTest : public ::testing::Test {
protected:
    // Expected listings print numbers such as 2.00 with a decimal point, so the regional profile
    // is fixed before each test.
    void SetUp() override { ws_.Get().Regional = RegionalProfile::ForLanguage("en"); }

    TCompExpAri& Compilar(const std::string& texto) {
        comp_.AsignarTexto(texto);
        comp_.Compilar();
        return comp_;
    }
    // Compiles without errors to the result type and the listing.
    void ComprobarListado(const CasoListado& c);

    // Declaration order matters: comp_ keeps a pointer to nombres_, so it is built after the
    // resolver and destroyed before it.
    ScopedWorkspace ws_;
    ResolutorFalso nombres_;
    TCompExpAri comp_{nullptr, &nombres_, true};
};

void CompExpAriTest::ComprobarListado(const CasoListado& c) {
    SCOPED_TRACE(c.texto);
    Compilar(c.texto);
    // On failure the error numbers are printed, since the bool alone would not say which message
    // appeared.
    EXPECT_FALSE(comp_.TieneErrores()) << ::testing::PrintToString(Numeros(comp_));
    EXPECT_EQ(comp_.TipoResultado(), c.tipo);
    EXPECT_EQ(Compacto(comp_.TextoListado()), c.listado);
}

TEST_F(CompExpAriTest, ListadosDeProgramas) {
    // Each instruction is its number, a mnemonic and its operands; "2: 0" is variable 2 and "1: 1"
    // an intermediate result. In (A+B)-C the sum goes to "1: 1", which RDIF then reads. Conditions
    // become jumps: for P1=3, RIGUAL goes to 5 on a match and stores 1; otherwise 3 stores 0 and
    // GOTOS 6 skips the other store. Functions with several arguments spread them two at a time
    // over the NADA lines that follow, so MAX(A;B;C) needs two.
    const CasoListado casos[] = {
        {"RESULT:=1;", 0, "1 RASIG 1 -2: 0N|2 FIN|"},
        {"RESULT:=A+B;", 1, "1 RSUM 2: 0 3: 0 -2: 0N|2 NADA N|3 FIN|"},
        {"RESULT:=(A+B)-C;", 1, "1 RSUM 2: 0 3: 0 1: 1N|2 RDIF 1: 1 4: 0 -2: 0N|3 NADA N|4 FIN|"},
        {"RESULT:=A/2;", 1, "1 RDIVI 2: 0 2 -2: 0N|2 NADA N|3 FIN|"},
        {"REG_ACT:=P1=3;", 2, "1 RIGUAL 0: 0 3 5N|2 NADA|3 RASIG 0 -1: 0N|4 GOTOS 6|5 RASIG 1 -1: 0N|6 FIN|"},
        {"RESULT:=A>B;", 2, "1 RMAY 2: 0 3: 0 5N|2 NADA|3 RASIG 0 -2: 0N|4 GOTOS 6|5 RASIG 1 -2: 0N|6 FIN|"},
        {"REG_ACT:=P1=(1;2;3);", 2,
         "1 RIGUAL 0: 0 1 7N|2 RIGUAL 0: 0 2 7N|3 RIGUAL 0: 0 3 7N|4 NADA|5 RASIG 0 -1: 0N|6 GOTOS 8|"
         "7 RASIG 1 -1: 0N|8 FIN|"},
        // None of the listed values: each match jumps to false.
        {"REG_ACT:=P1<>(1;3);", 2,
         "1 RIGUAL 0: 0 1 4N|2 RIGUAL 0: 0 3 4N|3 GOTOS 6|4 RASIG 0 -1: 0N|5 GOTOS 7|6 RASIG 1 -1: 0N|7 FIN|"},
        {"REG_ACT:=P1<>(1;2_4);", 2,
         "1 RIGUAL 0: 0 1 4N|2 RIGUAL 0: 0 2.00 - 4.00 4I|3 GOTOS 6|4 RASIG 0 -1: 0N|5 GOTOS 7|"
         "6 RASIG 1 -1: 0N|7 FIN|"},
        // A code not among the record's codes.
        {"REG_ACT:=MARCAS!=3;", 2, "1 RIGUAL 7: 0 3 3M|2 GOTOS 5|3 RASIG 0 -1: 0N|4 GOTOS 6|5 RASIG 1 -1: 0N|6 FIN|"},
        {"REG_ACT:=MARCAS==(1;2);", 2,
         "1 RIGUAL 7: 0 1 3M|2 GOTOS 8|3 RIGUAL 7: 0 2 5M|4 GOTOS 8|5 ELON 7: 0 2.00000 10|6 GOTOS 8|7 NADA|"
         "8 RASIG 0 -1: 0N|9 GOTOS 11|10 RASIG 1 -1: 0N|11 FIN|"},
        {"REG_ACT:=P1=1 Y A>3 O FLAG;", 2,
         "1 RIGUAL 0: 0 1 3N|2 GOTOS 5|3 RMAY 2: 0 3 9N|4 NADA|5 RIGUAL 9: 0 0 7N|6 GOTOS 9|7 RASIG 0 -1: 0N|"
         "8 GOTOS 10|9 RASIG 1 -1: 0N|10 FIN|"},
        {"REG_ACT:=NO P1=1;", 2, "1 RIGUAL 0: 0 1 3N|2 GOTOS 5|3 RASIG 0 -1: 0N|4 GOTOS 6|5 RASIG 1 -1: 0N|6 FIN|"},
        {"REG_ACT:=TXT=\"a\"_\"c\";", 2,
         "1 RIGUAL 6: 0 a - c 5A|2 NADA|3 RASIG 0 -1: 0N|4 GOTOS 6|5 RASIG 1 -1: 0N|6 FIN|"},
        {"RESULT:=MAX(A;B;C);", 1, "1 MAXIMO 3.00000 1: 1N|2 NADA 2: 0 3: 0 N|3 NADA 4: 0 N|4 RASIG 1: 1 -2: 0N|5 FIN|"},
        {"RESULT:=MEDIA(A..D);", 1,
         "1 MEDIA 4.00000 1: 1N|2 NADA 2: 0 3: 0 N|3 NADA 4: 0 5: 0 N|4 RASIG 1: 1 -2: 0N|5 FIN|"},
        {"RESULT:=MAXINDEX(P1;P2);", 1, "1 MAXIDX 2.00000 1: 1N|2 NADA 0: 0 1: 0 N|3 RASIG 1: 1 -2: 0N|4 FIN|"},
        {"RESULT:=SUMAFECHA(A;B;C;\"Mes\");", 1,
         "1 RMULT 2: 0 365 1: 1N|2 RMULT 3: 0 30 2: 1N|3 RSUM 1: 1 2: 1 2: 1N|4 RSUM 2: 1 4: 0 2: 1N|"
         "5 SUMFEC 2: 1 1 -2: 0N|6 NADA N|7 FIN|"},
        {"RESULT:=EXTRAEFECHA(F;\"Mes\");", 1, "1 EXTFEC 8: 0 1 -2: 0N|2 NADA N|3 FIN|"},
        {"RESULT:=EXTRAEHORA(F;\"S\");", 1, "1 EXTHOR 8: 0 2 -2: 0N|2 NADA N|3 FIN|"},
        {"REG_ACT:=SUBCADENA(TXT,\"ab\");", 2,
         "1 SUBCAD 6: 0 ab 5A|2 NADA|3 RASIG 0 -1: 0N|4 GOTOS 6|5 RASIG 1 -1: 0N|6 FIN|"},
        {"TXT:=SUBSTR(TXT,1_3);", 3, "1 SUBSTR 6: 0 1.00 - 3.00 6: 0A|2 NADA A|3 FIN|"},
        {"TXT:=CADENA(A);", 3, "1 TIPCAD 2: 0 6: 0A|2 NADA A|3 FIN|"},
        {"RESULT:=@P1;", 1, "1 MARCA 0: 0 -2: 0N|2 NADA N|3 FIN|"},
        {"RESULT:=COND.MEDIA(A;\"P1=1\");", 1, "1 CMEDIA 2: 0 P1=1 -2: 0N|2 NADA N|3 FIN|"},
        {"RESULT:=ROUND(A);", 0, "1 CONV 2: 0 -2: 0N|2 NADA N|3 FIN|"},
        {"RESULT:=MENCIONES(MARCAS);", 1, "1 MENCIO 7: 0 -2: 0N|2 NADA N|3 FIN|"},
        {"RESULT:=A;  texto ignorado", 1, "1 RASIG 2: 0 -2: 0N|2 FIN|"},
        {"RESULT:=0-A;", 1, "1 RDIF 0 2: 0 -2: 0N|2 NADA N|3 FIN|"},
    };
    // Some cases expand in ways the formula does not show. A..D covers the variables at indices 2
    // to 5, and SUMAFECHA first computes A*365 + B*30 + C in instructions 1 to 4. In P1=1 Y A>3 O
    // FLAG, a true A>3 jumps straight to the true store at 9, and only a failed left side reaches
    // the FLAG test at 5.
    for (const CasoListado& c : casos) ComprobarListado(c);
}

// Where a function asks for a number, a whole-number constant is a number too.
TEST_F(CompExpAriTest, AWholeNumberConstantIsAcceptedWhereverANumberIsAsked) {
    // In the second case year and month go into CREAMES, the day 15 is added to its result, and
    // CREAF turns the sum into the value stored in RESULT.
    const CasoListado casos[] = {
        {"RESULT:=MAX(1;2);", 1, "1 MAXIMO 2.00000 1: 1N|2 NADA 1 2 N|3 RASIG 1: 1 -2: 0N|4 FIN|"},
        {"RESULT:=CREARFECHA(2024;3;15);", 1,
         "1 CREAMES 2024 3 2: 1N|2 RSUM 2: 1 15 2: 1N|3 CREAF 2: 1 -2: 0N|4 NADA N|5 FIN|"},
    };
    for (const CasoListado& c : casos) ComprobarListado(c);
}

// mensajes is the complete expected sequence. One mistake can give several numbers: "RESULT:=A+;"
// reports 39, 40, 17 and 112.
struct CasoError {
    const char* texto;
    std::vector<int> mensajes;
};

TEST_F(CompExpAriTest, ErroresPorNumero) {
    // Near neighbours separate the rules. A reversed range gives 104 for numbers and texts alike,
    // a range after > gives 106, and a list after > gives 102.
    const CasoError casos[] = {
        {"", {50}},
        {"RESULT 1;", {67, 73}},
        {"NADIE:=1;", {72}},
        {"RESULT:=NADIE;", {72}},
        {"MARCAS:=1;", {108}},
        {"P1:=2.5;", {73}},
        {"REG_ACT:=A;", {73}},
        {"RESULT:=P1+1;", {84}},
        {"RESULT:=TXT+1;", {110}},
        {"RESULT:=MARCAS*2;", {109}},
        {"RESULT:=F+1;", {84}},
        {"RESULT:=A*FLAG;", {85}},
        {"RESULT:=A+FLAG;", {84}},
        {"REG_ACT:=A=FLAG;", {83}},
        {"REG_ACT:=TXT=1;", {111}},
        {"REG_ACT:=A>1_3;", {106}},
        {"REG_ACT:=A=3_1;", {104}},
        {"REG_ACT:=TXT=\"c\"_\"a\";", {104}},
        {"REG_ACT:=1_2=1_3;", {105}},
        {"REG_ACT:=(1;2)=(1;2);", {103}},
        {"REG_ACT:=P1>(1;2);", {102}},
        {"REG_ACT:=P1=(1;(2;3));", {101}},
        {"REG_ACT:=P1=(1;A>2);", {107}},
        {"RESULT:=A+;", {39, 40, 17, 112}},
        {"RESULT:=(A+B", {41}},
        {"RESULT:=A B;", {66}},
        {"REG_ACT:=SUBCADENA(TXT;\"a\");", {40, 39, 40, 17, 41}},
        {"RESULT:=MAX A;", {54, 54, 39, 40, 17, 38}},
        {"RESULT:=MAX(A;B;", {38}},
        {"RESULT:=MAX(A;B", {55}},
        {"REG_ACT:=P1!=(1;2_4);", {106}},
        {"RESULT:=ACUMULADO(1);", {18}},
        {"RESULT:=ACUMULADO(A B);", {19}},
        {"RESULT:=?;", {3, 37, 37, 37, 38, 39, 40, 17, 73}},
    };
    for (const CasoError& c : casos) {
        SCOPED_TRACE(c.texto);
        // Errors in a formula are reported through the error list, not as exceptions.
        EXPECT_NO_THROW(Compilar(c.texto));
        EXPECT_TRUE(comp_.TieneErrores());
        EXPECT_EQ(Numeros(comp_), c.mensajes);
    }
}

TEST_F(CompExpAriTest, ErrorLlevaSuPosicion) {
    Compilar("RESULT:=A+NADIE;");
    // The unknown name is reported first, then the sum that lacks a usable operand.
    ASSERT_EQ(Numeros(comp_), (std::vector<int>{72, 84}));
    // Positions start at 1. NADIE fills 11 to 15, so 16 is the place just after the name.
    EXPECT_EQ(comp_.Errores()[0].posicion, 16);
    Compilar("RESULT:=1+\n  ?;");
    ASSERT_FALSE(comp_.Errores().empty());
    EXPECT_EQ(comp_.Errores()[0].numero, 3);
    // Here the position is that of the "?" itself, with the line break and the two blanks counted:
    // 10 characters, then 3, then 14.
    EXPECT_EQ(comp_.Errores()[0].posicion, 14);
}

// Forms that fail set the error type without a message of their own.
TEST_F(CompExpAriTest, FormasQueFallanSinMensaje) {
    for (const char* t : {"RESULT:=MAX(P1;P2);", "RESULT:=ABS(TXT);", "RESULT:=STRTOINT(A);", "RESULT:=EXTRAEFECHA(F;\"X\");",
                          "RESULT:=SUMAFECHA(P1;A;B;\"A\");", "RESULT:=MENCIONES(A);", "RESULT:=VALOR.MEDIA(P1);",
                          "RESULT:=COND.MEDIA(A;\"NADIE=1\");", "RESULT:=COND.MEDIA(3;\"P1=1\");", "RESULT:=@P2;",
                          "RESULT:=@A;", "RESULT:=MEDIA(A..3);", "REG_ACT:=P1=1 O MAX(P1;P2)=1;",
                          "RESULT:=MAX(A;MAX(P1;P2));"}) {
        SCOPED_TRACE(t);
        Compilar(t);
        EXPECT_TRUE(comp_.TieneErrores());
        // The nested cases matter here: a failing MAX inside a condition or inside another MAX
        // must carry its error type up to the whole formula.
        EXPECT_EQ(comp_.TipoResultado(), kTipoError);
        EXPECT_EQ(comp_.TextoResumen().find("Errores semánticos") != std::string::npos, true);
    }
}

TEST_F(CompExpAriTest, ErrorDeTiposConservaElProgramaAnterior) {
    Compilar("RESULT:=A+B;");
    const std::string antes = comp_.ListadoCodigo();
    Compilar("RESULT:=TXT+1;");
    EXPECT_TRUE(comp_.TieneErrores());
    // A type error leaves the last good program readable, so callers must check TieneErrores
    // before using the listing.
    EXPECT_EQ(comp_.ListadoCodigo(), antes);
}

TEST_F(CompExpAriTest, VariableNombradaDosVecesSeDeclaraUnaVez) {
    Compilar("RESULT:=A+A*B;");
    const auto& tabla = comp_.Codigo().TablaVariables();
    // Three entries for four mentions: RESULT, A and B, in order of first appearance. Each clave
    // is the index given by the resolver.
    ASSERT_EQ(tabla.size(), 3u);
    EXPECT_EQ(tabla[0].clave, -2);
    EXPECT_EQ(tabla[1].clave, 2);
    EXPECT_EQ(tabla[2].clave, 3);
    EXPECT_EQ(tabla[2].tipo, 3);
}

TEST_F(CompExpAriTest, TextoEntreComillasQueNoEsVariableEsCadena) {
    Compilar("REG_ACT:=TXT=\"hola\";");
    EXPECT_FALSE(comp_.TieneErrores());
    // The quoted text is not a known name, so it becomes the first entry of the string table.
    EXPECT_EQ(comp_.Codigo().Cadena(0), "hola");
    Compilar("REG_ACT:=\"P-1\"=2;");
    EXPECT_FALSE(comp_.TieneErrores());
    // Here the quoted text does name a variable, index 11. It is entry 1 because REG_ACT takes
    // entry 0.
    EXPECT_EQ(comp_.Codigo().TablaVariables()[1].clave, 11);
}

TEST_F(CompExpAriTest, GuardarYCargarDeStream) {
    // The formula contains a list and a text, so both the instructions and the string table have
    // content to compare.
    Compilar("REG_ACT:=P1=(1;3) Y TXT=\"x\";");
    ASSERT_FALSE(comp_.TieneErrores());
    ByteWriter w;
    comp_.GuardarEnStream(w);
    TCompExpAri otro(nullptr, &nombres_);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(otro.CargarDeStream(r));
    EXPECT_EQ(otro.TextoFuente(), comp_.TextoFuente());
    EXPECT_EQ(otro.Codigo().Instrucciones(), comp_.Codigo().Instrucciones());
    EXPECT_EQ(otro.Codigo().Cadenas(), comp_.Codigo().Cadenas());
    EXPECT_EQ(otro.ListadoCodigo(), comp_.ListadoCodigo());
    // One byte short is enough to refuse the load.
    ByteReader corto(std::string_view(w.Bytes()).substr(0, w.Size() - 1));
    EXPECT_FALSE(otro.CargarDeStream(corto));
    // Unlike a failed compilation, a failed load also discards the program that otro held.
    EXPECT_EQ(otro.Codigo().NumInstrucciones(), 0);
}

TEST_F(CompExpAriTest, NormalizarTexto) {
    // Brackets become parentheses, each quote around a known name becomes a blank, and the hyphen
    // in the name becomes an underscore.
    EXPECT_EQ(comp_.NormalizarTexto("[\"P-1\"=1]"), "( P_1 =1)");
    EXPECT_EQ(comp_.NormalizarTexto("{ \"A\"=\"-\" }"), "(  A = -  )");
    // Beside a text variable the quoted "-" keeps its quotes, whereas beside the numeric A above
    // it loses them.
    EXPECT_EQ(comp_.NormalizarTexto("\"TXT\"=\"-\""), "TXT =\"-\"");
    // Unknown names and an unclosed quote leave the text unchanged.
    EXPECT_EQ(comp_.NormalizarTexto("\"NO ES\"=1 \"abierta"), "\"NO ES\"=1 \"abierta");
}

TEST_F(CompExpAriTest, TextoConComillas) {
    // Every token is followed by one blank, the last included; names get quotes while numbers and
    // operators do not.
    EXPECT_EQ(comp_.TextoConComillas("RESULT:=A+1;"), "\"RESULT\" := \"A\" + 1 ; ");
    EXPECT_EQ(comp_.TextoConComillas("P1=&"), "\"P1\" = \"&\" ");
}

TEST_F(CompExpAriTest, MarcaResultado) {
    // A and B both hold "-". Mixing "-" with the 5 in C gives "&" instead, and the empty D gives
    // an empty mark.
    EXPECT_EQ(comp_.MarcaResultado("A+B"), "-");
    EXPECT_EQ(comp_.MarcaResultado("A+C"), "&");
    EXPECT_EQ(comp_.MarcaResultado("D"), "");
    EXPECT_EQ(comp_.MarcaResultado("1"), "-");
    Compilar("RESULT:=A+C;");
    EXPECT_EQ(comp_.MarcaResultado("A+C"), "&");
}

// No text may crash the compiler: random texts and mutations of valid formulas.
TEST_F(CompExpAriTest, FuzzNoRompe) {
    const std::vector<std::string> validas = {
        "RESULT:=(A+B)*2;", "REG_ACT:=P1=(1;3) Y NO TXT=\"a\"_\"b\";", "RESULT:=MEDIA(A..D;3);",
        "RESULT:=SUMAFECHA(A;B;C;\"D\");", "REG_ACT:=MARCAS==(1;2) O SUBCADENA(TXT,\"x\");",
        "RESULT:=COND.SUMA(A;\"P1=2\");", "RESULT:=@P1+MAX(A;2.5);"};
    const std::string alfabeto = "()[]{};:=<>!+-*/.,\"_&|@$#ABPXY0123456789 ";
    // The fixed seed repeats the same engine output on each run, although the distribution may map
    // it differently in another standard library.
    std::mt19937 gen(12345);
    // Returns 0 to n-1. n must be at least 1, because n - 1 would wrap around on zero.
    const auto azar = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    for (int i = 0; i < 3000; ++i) {
        std::string t;
        if (i % 2 == 0) {
            for (std::size_t k = azar(40); k > 0; --k) t += alfabeto[azar(alfabeto.size())];
        } else {
            t = validas[azar(validas.size())];
            for (std::size_t k = 1 + azar(4); k > 0; --k) {
                // The text cannot become empty here: the shortest valid formula has 16 characters
                // and at most four are erased.
                const std::size_t p = azar(t.size());
                if (azar(2) == 0) t.erase(p, 1);
                else t.insert(p, 1, alfabeto[azar(alfabeto.size())]);
            }
        }
        EXPECT_NO_THROW(Compilar(t)) << t;
    }
    // Nesting this deep must end in an ordinary error instead of exhausting the stack.
    EXPECT_NO_THROW(Compilar("RESULT:=" + std::string(100000, '(') + "1;"));
    EXPECT_TRUE(comp_.TieneErrores());
}

}  // namespace
