/*
 * Checks how a multiple-answer variable turns record texts into integer lists and back, which
 * texts it treats as marks, and how it stores, moves and saves its records. Each test starts from
 * a new, empty variable built by the fixture, inside a workspace whose regional list separator
 * decides how texts are split. Record indices follow insertion order, so the positions in the
 * expected lists matter. The stream tests build the expected bytes by hand, compare them with what
 * the variable writes, then load them into a second variable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "model/SpecialValues.h"
#include "model/VariableMultiple.h"
#include "platform/ByteStream.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

using Numeros = std::vector<std::int32_t>;

std::string I32(std::int32_t v) {
    // Goes through ByteWriter so that the hand-built records use the same integer encoding as the
    // stream code.
    ByteWriter w;
    w.WriteI32(v);
    return w.Bytes();
}

// The prefix counts bytes, not characters, so a UTF-8 letter of two bytes adds two to it.
std::string Texto(const std::string& bytes) { return I32(static_cast<std::int32_t>(bytes.size())) + bytes; }

TIntegerList Lista(const Numeros& numeros) {
    TIntegerList l;
    for (std::int32_t n : numeros) l.Anadir(n);
    return l;
}

// Members are built in declaration order, so the workspace exists before the variable is
// constructed and is still there when the variable is destroyed. Keep ws above v: tests change the
// list separator through ws while v is in use.
class VariableMultipleTest : public ::testing::Test {
protected:
    VariableMultipleTest() : v(Nueva()) {}

    // MulBasMen is the only one of the three flags set to false, so the creation test would notice
    // if its value came from one of the other two.
    static TPropietats Opciones() {
        TPropietats o;
        o.IntGra = "&";
        o.MulMitMen = true;
        o.MulBasMen = false;
        o.MulPerBR = true;
        return o;
    }
    // Static, so the constructor can use it to initialise v, and tests can create further
    // variables with the same options to compare against or to load into.
    static TVariableMultiple Nueva() { return TVariableMultiple("P1", 2, Opciones()); }

    Numeros Valores(int registro) const { return v.ValoresRegistro(registro).Items(); }
    std::vector<std::string> Almacenados() const {
        std::vector<std::string> t;
        for (int i = 0; i < v.NumRegistros(); ++i) t.push_back(v.TextoValorAlmacenado(i));
        return t;
    }
    // Appends to what is already there; a text's index in the list is its record index only when
    // the variable was empty before the call.
    void Poner(const std::vector<std::string>& textos) {
        for (const std::string& t : textos) v.AnadirValorTexto(t);
    }

    ScopedWorkspace ws;
    TVariableMultiple v;
};

TEST_F(VariableMultipleTest, CreacionDesdeLasOpciones) {
    EXPECT_EQ(v.TipoDato(), 2);
    EXPECT_EQ(v.ClaseCodigos(), 2);
    EXPECT_TRUE(v.Indicador16());
    EXPECT_TRUE(v.Indicador17());
    EXPECT_EQ(v.GetTextoActual(), "&");
    EXPECT_TRUE(v.MediaSobreMenciones);
    EXPECT_FALSE(v.BaseSobreMenciones);
    EXPECT_TRUE(v.PorcentajeSobreRespuestas);
    EXPECT_TRUE(v.MarcasEstandar());
    EXPECT_EQ(v.GetValorMas(), "+");
    EXPECT_EQ(v.GetValorAmp(), "&");
    EXPECT_EQ(v.GetValorGuion(), "-");
    EXPECT_EQ(v.GetValorVacio(), "");
    EXPECT_EQ(v.NumRegistros(), 0);
    EXPECT_EQ(v.CodigosNoMencion().Count(), 0);
}

struct CasoValor {
    const char* nombre;
    std::string texto;
    Numeros numeros;
};

// Pieces that are no whole number give no number and never raise.
TEST_F(VariableMultipleTest, NumerosDeCadaTexto) {
    // Reading a record is lenient: a piece that is not a whole int32 is dropped and the rest is
    // kept, so "3;x;5" gives 3 and 5. A blank text gives one kEnteroVacio, while a text with no
    // usable piece, such as "abc", gives an empty list. Repeats are kept, and blanks around pieces
    // are ignored.
    const std::vector<CasoValor> casos = {
        {"dos codigos", "3;7", {3, 7}},
        {"blancos alrededor", "  3;7  ", {3, 7}},
        {"vacio", "", {kEnteroVacio}},
        {"solo blancos", "   ", {kEnteroVacio}},
        {"mas", "+", {kEnteroNS}},
        {"ampersand", "&", {kEnteroNC}},
        {"guion", "-", {kEnteroGuion}},
        {"mas con blancos", " + ", {kEnteroNS}},
        {"repetidos", "2;2;5", {2, 2, 5}},
        {"pieza no numerica", "3;x;5", {3, 5}},
        {"pieza vacia", "3;;5", {3, 5}},
        {"separador final", "3;", {3}},
        {"nada numerico", "abc", {}},
        {"decimal", "1.5;2", {2}},
        {"fuera de int32", "99999999999;4", {4}},
        {"negativo", "-3;4", {-3, 4}},
        {"blancos en piezas", " 4 ; 5 ", {4, 5}},
        {"signo mas", "+6", {6}},
    };
    // All texts are stored before the first check, so record i belongs to case i and later
    // additions are shown not to disturb earlier records.
    for (const auto& c : casos) v.AnadirValorTexto(c.texto);
    for (int i = 0; i < static_cast<int>(casos.size()); ++i) {
        const auto& c = casos[static_cast<std::size_t>(i)];
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Valores(i), c.numeros);
        const auto span = v.Numeros(i);
        EXPECT_EQ(Numeros(span.begin(), span.end()), c.numeros);
        EXPECT_EQ(v.TextoValorAlmacenado(i), c.texto);
        // PrimerCodigo returns kEnteroVacio both for a blank record and for one without numbers;
        // only the full list tells them apart.
        EXPECT_EQ(v.PrimerCodigo(i), c.numeros.empty() ? kEnteroVacio : c.numeros.front());
    }
    // The reading methods accept indices outside the records and return an empty result or
    // kEnteroVacio, unlike the mark tests EsMas, EsAmp, EsGuion and EsVacio, which throw.
    EXPECT_TRUE(Valores(static_cast<int>(casos.size())).empty());
    EXPECT_TRUE(Valores(-1).empty());
    EXPECT_TRUE(v.Numeros(-1).empty());
    EXPECT_EQ(v.PrimerCodigo(99), kEnteroVacio);
    EXPECT_EQ(v.TextoValorAlmacenado(99), "");
}

TEST_F(VariableMultipleTest, MaximoDeRespuestasSinContarMarcas) {
    EXPECT_EQ(v.MaximoRespuestas(), 0);
    // Neither the marks nor the lone negative number count as an answer, although "-3" does read
    // as the number -3.
    for (const char* t : {"-", "&", "+", "", "-3"}) v.AnadirValorTexto(t);
    EXPECT_EQ(v.MaximoRespuestas(), 0);
    // The maximum of 3 comes from "2;2;5", so a repeated code counts once per appearance.
    for (const char* t : {"4", "-3;4", "2;2;5", "7"}) v.AnadirValorTexto(t);
    EXPECT_EQ(v.MaximoRespuestas(), 3);
}

TEST_F(VariableMultipleTest, TextosLargosSinCorte) {
    std::string texto;
    Numeros esperados;
    // 400 numbers of four digits plus 399 separators make a text of 1999 characters, which must be
    // stored and read whole.
    for (int n = 1000; n < 1400; ++n) {
        if (!texto.empty()) texto += ";";
        texto += std::to_string(n);
        esperados.push_back(n);
    }
    ASSERT_GT(texto.size(), 1000u);
    v.SetValorTexto(0, texto);
    EXPECT_EQ(Valores(0), esperados);
    EXPECT_EQ(v.TextoValorAlmacenado(0), texto);
}

TEST_F(VariableMultipleTest, SeparadorDelPerfil) {
    // The separator is taken from the workspace, not fixed at ';'. With ',' active, "1;2" is a
    // single piece that is no whole number, so the record has no numbers at all.
    ws.Get().Regional.list = ',';
    v.SetValorTexto(0, "1,2");
    v.SetValorTexto(1, "1;2");
    EXPECT_EQ(Valores(0), (Numeros{1, 2}));
    EXPECT_EQ(Valores(1), Numeros{});
    EXPECT_EQ(v.TextoValorAlmacenado(0), "1,2");
}

TEST_F(VariableMultipleTest, SetValorTextoAmpliaYConvierteLaComa) {
    Poner({"1", "2"});
    // Writing at index 5 with two records present grows the variable to six, fills records 2 to 4
    // with empty texts, and stores the lone comma as "&".
    v.SetValorTexto(5, ",");
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"1", "2", "", "", "", "&"}));
    EXPECT_TRUE(v.EsAmp(5));
    // A negative index is ignored without an error and adds no record.
    v.SetValorTexto(-1, "4");
    EXPECT_EQ(v.NumRegistros(), 6);
}

TEST_F(VariableMultipleTest, SetValorTextoEnsanchaLaColumna) {
    // The text has 11 digits and 9 separators, 20 characters in all, and the expected width is 7
    // units for each. The shorter text written next must not narrow the column.
    v.SetValorTexto(0, "1;2;3;4;5;6;7;8;9;10");
    EXPECT_EQ(v.AnchoColumna, 20 * 7);
    v.SetValorTexto(0, "1");
    EXPECT_EQ(v.AnchoColumna, 20 * 7);
}

struct CasoCodigos {
    const char* nombre;
    Numeros numeros;
    std::string texto;
};

TEST_F(VariableMultipleTest, TextoDesdeNumeros) {
    // The text is built from left to right. A mark replaces what was built before it, kEnteroVacio
    // clears it, and a number that follows a mark is added without a separator: {4, kEnteroGuion}
    // gives "-", but {kEnteroGuion, 3} gives "-3".
    const std::vector<CasoCodigos> casos = {
        {"dos", {4, 9}, "4;9"},
        {"mas", {kEnteroNS}, "+"},
        {"ninguno", {}, ""},
        {"uno", {7}, "7"},
        {"guion al final", {4, kEnteroGuion}, "-"},
        {"vacio borra lo anterior", {3, kEnteroVacio, 8}, "8"},
        {"numeros tras una marca se le pegan", {kEnteroGuion, 3}, "-3"},
    };
    for (int i = 0; i < static_cast<int>(casos.size()); ++i) {
        const auto& c = casos[static_cast<std::size_t>(i)];
        SCOPED_TRACE(c.nombre);
        // Index i equals the current record count on each pass, so each call also adds the record
        // it fills.
        v.SetValorCodigos(i, Lista(c.numeros));
        EXPECT_EQ(v.TextoValorAlmacenado(i), c.texto);
    }
    v.SetValorCodigos(-1, Lista({1}));
    EXPECT_EQ(v.NumRegistros(), static_cast<int>(casos.size()));
    // Seven records exist here, so writing index 9 makes ten and leaves records 7 and 8 empty.
    v.SetValorCodigos(9, Lista({1, 2}));
    EXPECT_EQ(v.NumRegistros(), 10);
    EXPECT_EQ(v.TextoValorAlmacenado(8), "");
}

TEST_F(VariableMultipleTest, MarcasPropias) {
    // Record 5, " + ", reads as the number kEnteroNS and record 6 begins with "-", yet neither
    // counts as a mark, because the whole text has to match exactly.
    Poner({"", "+", "&", "-", "3", " + ", "-2"});
    EXPECT_TRUE(v.EsVacio(0));
    EXPECT_TRUE(v.EsMas(1));
    EXPECT_TRUE(v.EsAmp(2));
    EXPECT_TRUE(v.EsGuion(3));
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(v.EsEspecial(r)) << r;
    // Only the exact texts are marks, whatever the numbers they read as.
    for (int r = 4; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(v.EsEspecial(r));
        EXPECT_FALSE(v.EsVacio(r));
        EXPECT_FALSE(v.EsMas(r));
    }
}

TEST_F(VariableMultipleTest, Equivalentes) {
    Poner({"99", "+", "99;1", "", "0", " 5 ", "5"});
    // An equivalent adds a second spelling for the mark: from here both "99" and "+" are the "+"
    // mark. TextoValor shows the mark, while the stored text stays "99". The comparison is with
    // the whole text, so "99;1" does not match.
    v.SetValorMas("99");
    EXPECT_FALSE(v.MarcasEstandar());
    EXPECT_TRUE(v.EsMas(0));
    EXPECT_EQ(v.TextoValor(0), "+");
    EXPECT_EQ(v.TextoValorAlmacenado(0), "99");
    EXPECT_TRUE(v.EsMas(1));
    EXPECT_FALSE(v.EsMas(2));
    EXPECT_EQ(v.TextoValor(2), "99;1");

    v.SetValorVacio("0");
    EXPECT_TRUE(v.EsVacio(4));
    EXPECT_TRUE(v.EsEspecial(4));
    EXPECT_EQ(v.TextoValor(4), "");

    // The equivalent is a text: " 5 " is not "5".
    v.SetValorAmp(" 5 ");
    EXPECT_TRUE(v.EsAmp(5));
    EXPECT_FALSE(v.EsAmp(6));
    EXPECT_EQ(v.TextoValor(5), "&");
    EXPECT_EQ(v.TextoValor(6), "5");

    // An empty "-" equivalent: the empty record is both blank and "-";
    // "+", "&" and "-" are tested before the blank.
    v.SetValorGuion("");
    EXPECT_TRUE(v.EsGuion(3));
    EXPECT_TRUE(v.EsVacio(3));
    EXPECT_EQ(v.TextoValor(3), "-");

    // Three marks are standard again, but the blank still has "0" as its equivalent.
    // MarcasEstandar becomes true only when all four are back to their standard texts.
    v.SetValorMas("+");
    v.SetValorAmp("&");
    v.SetValorGuion("-");
    EXPECT_FALSE(v.MarcasEstandar());
    v.SetValorVacio("");
    EXPECT_TRUE(v.MarcasEstandar());
    EXPECT_FALSE(v.EsMas(0));
    EXPECT_EQ(v.TextoValor(0), "99");
}

// The standard equivalents are shared until a variable sets its own: another
// variable's, and one made afterwards, stay standard, and its own ones are
// saved and read back as they were.
TEST_F(VariableMultipleTest, EquivalentesPropiosNoTocanLosDeOtras) {
    TVariableMultiple otra = Nueva();
    Poner({"99", "+", "-"});
    otra.AnadirValorTexto("99");
    otra.AnadirValorTexto("+");
    v.SetValorMas("99");
    v.SetValorVacio("-");
    EXPECT_TRUE(v.EsMas(0));
    EXPECT_TRUE(v.EsVacio(2));
    EXPECT_FALSE(otra.EsMas(0));
    EXPECT_TRUE(otra.EsMas(1));
    EXPECT_TRUE(otra.MarcasEstandar());
    EXPECT_EQ(otra.GetValorMas(), "+");
    EXPECT_EQ(otra.GetValorVacio(), "");
    // A variable created after v changed its equivalents must still start with the standard ones,
    // so the change cannot have reached the shared defaults.
    EXPECT_EQ(Nueva().GetValorMas(), "+");

    ByteWriter w;
    v.GuardarEnStream(w, true);
    // Starts with the standard equivalents, so "99" and "-" can only have come from the stream.
    TVariableMultiple leida = Nueva();
    ByteReader r(w.Bytes());
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_FALSE(leida.MarcasEstandar());
    EXPECT_EQ(leida.GetValorMas(), "99");
    EXPECT_EQ(leida.GetValorVacio(), "-");
    EXPECT_TRUE(leida.EsMas(0));
    EXPECT_TRUE(leida.EsVacio(2));
}

TEST_F(VariableMultipleTest, EquivalentesSiguenAlSeparador) {
    Poner({"1;2"});
    v.SetValorMas("1;2");
    EXPECT_TRUE(v.EsMas(0));
    ws.Get().Regional.list = ',';
    v.SetValorTexto(1, "1,2");
    // The equivalent still reads "1;2", and the match is by text, so "1,2" is not the mark even
    // though both stand for the numbers 1 and 2 under their own separators. It has to be set again
    // in the new form.
    EXPECT_FALSE(v.EsMas(1));
    v.SetValorMas("1,2");
    EXPECT_TRUE(v.EsMas(1));
}

TEST_F(VariableMultipleTest, IndicesDeMarcasFueraDeRango) {
    Poner({"1"});
    EXPECT_THROW(v.EsMas(1), EListError);
    EXPECT_THROW(v.EsAmp(-1), EListError);
    EXPECT_THROW(v.EsGuion(5), EListError);
    EXPECT_THROW(v.EsVacio(1), EListError);
    // EsEspecial differs from the four single tests: an index equal to the record count gives
    // false, and the negative one throws. TextoValor throws for neither and returns an empty text.
    EXPECT_FALSE(v.EsEspecial(1));
    EXPECT_THROW(v.EsEspecial(-1), EListError);
    EXPECT_EQ(v.TextoValor(1), "");
    EXPECT_EQ(v.TextoValor(-1), "");
}

// When bien is false, numeros is not compared; the test then expects the list to keep its earlier
// content.
struct CasoLista {
    const char* nombre;
    std::string texto;
    bool bien;
    Numeros numeros;
};

TEST_F(VariableMultipleTest, TextoACodigos) {
    std::string largo = "1_500;9999";
    Numeros largos;
    for (int n = 1; n <= 500; ++n) largos.push_back(n);
    largos.push_back(9999);
    // Unlike the reading of records, this conversion is strict: one bad piece rejects the whole
    // text. Ranges are written low_high and expanded, and repeats are dropped with the first
    // position kept, so "4;3_5" gives 4, 3, 5. Negative numbers are refused, and so is
    // "0_2000000000", although both of its ends fit in an int32.
    const std::vector<CasoLista> casos = {
        {"rango", "1;3_5;9", true, {1, 3, 4, 5, 9}},
        {"repetido", "2;2", true, {2}},
        {"rango con repetidos", "4;3_5", true, {4, 3, 5}},
        {"vacio", "", true, {kEnteroVacio}},
        {"marcas", "+;&;-; ;,", true, {kEnteroNS, kEnteroNC, kEnteroGuion, kEnteroVacio}},
        {"blancos", " 7 ", true, {7}},
        {"sin corte", largo, true, largos},
        {"rango invertido", "5_3", false, {}},
        {"letra", "1;a", false, {}},
        {"decimal", "1.5", false, {}},
        {"negativo", "-3", false, {}},
        {"rango con negativo", "-3_5", false, {}},
        {"sin bajo", "_5", false, {}},
        {"sin alto", "3_", false, {}},
        {"doble rango", "1_3_5", false, {}},
        {"fuera de int32", "99999999999", false, {}},
        {"rango enorme", "0_2000000000", false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The 42 shows both outcomes: success replaces the list instead of adding to it, and
        // failure leaves it untouched.
        TIntegerList lista = Lista({42});
        EXPECT_EQ(TVariableMultiple::TextoACodigos(c.texto, lista), c.bien);
        EXPECT_EQ(lista.Items(), c.bien ? c.numeros : Numeros{42});
    }
}

TEST_F(VariableMultipleTest, CodigosNoMencion) {
    // The range is expanded on input and is not folded again on output, so "8_10;0" comes back as
    // "8;9;10;0". A refused text such as "5_3" leaves the previous codes in place.
    EXPECT_TRUE(v.SetCodigosNoMencion("8_10;0"));
    EXPECT_EQ(v.CodigosNoMencion().Items(), (Numeros{8, 9, 10, 0}));
    EXPECT_EQ(v.TextoCodigosNoMencion(), "8;9;10;0");
    EXPECT_FALSE(v.SetCodigosNoMencion("5_3"));
    EXPECT_EQ(v.CodigosNoMencion().Items(), (Numeros{8, 9, 10, 0}));
    EXPECT_TRUE(v.SetCodigosNoMencion("+"));
    EXPECT_EQ(v.TextoCodigosNoMencion(), "+");
}

TEST_F(VariableMultipleTest, CodigosATexto) {
    // Here a mark ends the conversion: {3, kEnteroGuion, 7} gives just "-", and kEnteroVacio keeps
    // what came before it, so {3, kEnteroVacio, 7} gives "3". SetValorCodigos goes on past them,
    // so the two conversions are not interchangeable.
    const std::vector<CasoCodigos> casos = {
        {"tres", {3, 4, 5}, "3;4;5"},
        {"mas", {kEnteroNS}, "+"},
        {"ninguno", {}, ""},
        {"una marca corta", {3, kEnteroGuion, 7}, "-"},
        {"vacio corta", {3, kEnteroVacio, 7}, "3"},
        {"solo vacio", {kEnteroVacio}, ""},
        {"ampersand", {kEnteroNC}, "&"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(TVariableMultiple::CodigosATexto(Lista(c.numeros)), c.texto);
    }
}

TEST_F(VariableMultipleTest, CodigosDeRegistro) {
    // The three codes get indices 0, 1 and 2, and their ranges overlap: the number 2 belongs to
    // both "Pocos" and "Dos".
    ASSERT_EQ(v.AnadirCodigo("Pocos", "1_3"), 1);
    ASSERT_EQ(v.AnadirCodigo("Dos", "2"), 1);
    ASSERT_EQ(v.AnadirCodigo("Cinco", "5"), 1);
    Poner({"2;5;1", "9", "x", "5;5"});
    // The result holds code indices, not numbers. In "2;5;1", 2 matches codes 0 and 1, 5 matches
    // code 2, and 1 matches code 0 again, which is not repeated.
    EXPECT_EQ(v.CodigosDeRegistro(0)->Items(), (Numeros{0, 1, 2}));
    EXPECT_EQ(v.TextosCodigos(0), "Pocos;Dos;Cinco");
    EXPECT_EQ(v.CodigosDeRegistro(1)->Count(), 0);
    // When no code matches, TextosCodigos falls back to the record's stored text.
    EXPECT_EQ(v.TextosCodigos(1), "9");
    EXPECT_EQ(v.TextosCodigos(2), "x");
    EXPECT_EQ(v.CodigosDeRegistro(3)->Items(), (Numeros{2}));
    EXPECT_EQ(v.CodigosDeRegistro(7)->Count(), 0);
}

TEST_F(VariableMultipleTest, CodigosDefinidosDeValor) {
    ASSERT_EQ(v.AnadirCodigo("Uno", "1"), 1);
    ASSERT_EQ(v.AnadirCodigo("Tres", "3"), 1);
    // Keeps the numbers covered by a defined code, so 2 drops out here. If none is covered, as
    // with "7;8", the text is returned unchanged instead of becoming empty.
    EXPECT_EQ(CodigosDefinidosDeValor(v, "1;2;3"), "1;3");
    EXPECT_EQ(CodigosDefinidosDeValor(v, "x;3"), "3");
    EXPECT_EQ(CodigosDefinidosDeValor(v, "7;8"), "7;8");
    EXPECT_EQ(CodigosDefinidosDeValor(v, ""), "");
}

TEST_F(VariableMultipleTest, AmpliarRespuestas) {
    Poner({"1", "2"});
    // Returns true only when records were added; asking for the current count or fewer changes
    // nothing. The new records are blank and read as kEnteroVacio.
    EXPECT_TRUE(v.AmpliarRespuestas(5));
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"1", "2", "", "", ""}));
    EXPECT_TRUE(v.EsVacio(4));
    EXPECT_EQ(Valores(4), Numeros{kEnteroVacio});
    EXPECT_FALSE(v.AmpliarRespuestas(3));
    EXPECT_FALSE(v.AmpliarRespuestas(5));
    EXPECT_EQ(v.NumRegistros(), 5);
    EXPECT_EQ(v.NumeroValores(), 5);
}

TEST_F(VariableMultipleTest, OperacionesDeRegistros) {
    EXPECT_EQ(v.AnadirValorTexto("1"), 0);
    EXPECT_EQ(v.AnadirValorTexto("x;2"), 1);
    v.InsertarValorTexto(1, "3;4");
    // Inserting at the record count, 3 here, appends. A negative index is ignored, and index 5
    // with four records throws.
    v.InsertarValorTexto(3, "5");
    v.InsertarValorTexto(-1, "9");
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"1", "3;4", "x;2", "5"}));
    EXPECT_THROW(v.InsertarValorTexto(5, "9"), EListError);
    // Swapping with index 5 while only four records exist first grows the variable to six, so
    // record 0 receives an empty text and "1" ends up last.
    v.IntercambiarRegistros(0, 5);
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"", "3;4", "x;2", "5", "", "1"}));
    v.BorrarRegistro(2);
    v.BorrarRegistro(-1);
    // Five records remain, so index 5 is just past the end and throws, whereas -1 is ignored.
    EXPECT_THROW(v.BorrarRegistro(5), EListError);
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"", "3;4", "5", "", "1"}));
    // A reversed range, or one that ends past the last record, removes nothing; it is not trimmed
    // to fit. Both bounds are inclusive, so the later call with 0 and 1 removes two records.
    v.BorrarRegistros(3, 1);
    v.BorrarRegistros(2, 9);
    EXPECT_EQ(v.NumRegistros(), 5);
    v.BorrarRegistros(0, 1);
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"5", "", "1"}));
    // SetNumRegistros only shortens: asking for 10 leaves the three records as they are. Use
    // AmpliarRespuestas to grow.
    v.SetNumRegistros(10);
    EXPECT_EQ(v.NumRegistros(), 3);
    v.SetNumRegistros(1);
    EXPECT_EQ(Almacenados(), (std::vector<std::string>{"5"}));
    v.VaciarDatos();
    EXPECT_EQ(v.NumRegistros(), 0);
}

TEST_F(VariableMultipleTest, ReservarBloques) {
    v.AmpliarRespuestas(150);
    // These calls can drop records: 150 stay as they are, 250 are cut to 200, and ReservarBloque2
    // cuts 450 to 400.
    v.ReservarBloque1();
    EXPECT_EQ(v.NumRegistros(), 150);
    v.AmpliarRespuestas(250);
    v.ReservarBloque1();
    EXPECT_EQ(v.NumRegistros(), 200);
    v.AmpliarRespuestas(450);
    v.ReservarBloque2();
    EXPECT_EQ(v.NumRegistros(), 400);
}

// Overwrites and removals leave runs behind that are reclaimed; every record
// must keep its own numbers through that.
TEST_F(VariableMultipleTest, ValoresSobrevivenALaReutilizacion) {
    const int n = 3000;
    // Builds vuelta + 1 consecutive numbers starting at r * 10, so no two records share a number
    // and each pass writes one number more than the last. For r = 12 and vuelta = 2 it gives
    // "120;121;122".
    auto texto = [](int r, int vuelta) {
        std::string t;
        for (int k = 0; k <= vuelta; ++k) t += (k ? ";" : "") + std::to_string(r * 10 + k);
        return t;
    };
    for (int vuelta = 0; vuelta < 4; ++vuelta)
        for (int r = 0; r < n; ++r) v.SetValorTexto(r, r % 7 == 0 ? "x" + texto(r, vuelta) : texto(r, vuelta));
    // Removes 1000 records, as the end is inclusive, so what was record i + 1000 is now at i; the
    // swap then exchanges the first two.
    v.BorrarRegistros(0, 999);
    v.IntercambiarRegistros(0, 1);
    for (int i = 0; i < v.NumRegistros(); ++i) {
        // Maps the position back to the number the record was written with. Position 0 holds 1001,
        // a multiple of 7, so its text is "x10010;10011;10012;10013". The piece "x10010" is no
        // number, which makes 10011 the first code.
        const int r = i == 0 ? 1001 : i == 1 ? 1000 : i + 1000;
        const std::string esperado = r % 7 == 0 ? "x" + texto(r, 3) : texto(r, 3);
        ASSERT_EQ(v.TextoValorAlmacenado(i), esperado) << i;
        ASSERT_EQ(v.PrimerCodigo(i), r % 7 == 0 ? r * 10 + 1 : r * 10) << i;
    }
}

// After the stored-data part: the variable's fields in the order of its record.
std::string Cola(const std::string& intro, const std::string& ns, const std::string& nc, const std::string& guion,
                 const std::string& vacio, const Numeros& noMencion, const std::string& banderas,
                 std::int32_t registros, const std::string& bloque) {
    // The order of these pieces is the file layout: five length-prefixed texts, the counted code
    // list, the flag bytes, the record count and then the data block. The block and its length are
    // present only when the record count is above zero.
    std::string b = Texto(intro) + Texto(ns) + Texto(nc) + Texto(guion) + Texto(vacio);
    b += I32(static_cast<std::int32_t>(noMencion.size()));
    for (std::int32_t c : noMencion) b += I32(c);
    b += banderas + I32(registros);
    if (registros > 0) b += I32(static_cast<std::int32_t>(bloque.size())) + bloque;
    return b;
}

class RegistroMultipleTest : public VariableMultipleTest {
protected:
    std::string Prefijo() {
        ByteWriter w;
        // The qualified call runs the base class version instead of the override, which gives the
        // bytes that precede this class's own fields. Only the tail then has to be written by
        // hand.
        v.TVariableFisica::GuardarEnStream(w, true);
        return w.Bytes();
    }
    std::string Guardar(bool conDatos) {
        ByteWriter w;
        EXPECT_TRUE(v.GuardarEnStream(w, conDatos));
        return w.Bytes();
    }
    // Gives most fields a value other than the default so that a field left out when saving or
    // loading shows up. The records include an empty text, a mark, a non-numeric piece and a
    // two-byte UTF-8 letter.
    void Preparar() {
        v.SetTextoActual("1");
        v.SetValorMas("98");
        v.SetValorVacio("0");
        ASSERT_TRUE(v.SetCodigosNoMencion("7;9"));
        v.BaseSobreMenciones = true;
        Poner({"1;2", "", "+", "3;x", "a\xC3\xB1o"});
    }
};

TEST_F(RegistroMultipleTest, BytesHechosAMano) {
    Preparar();
    // Each record is its stored text plus CR LF, so the empty record is a bare line end. The two
    // UTF-8 bytes C3 B1 are written as the single byte F1, and loading must turn them back.
    const std::string bloque = std::string("1;2\r\n") + "\r\n" + "+\r\n" + "3;x\r\n" + "a\xF1o\r\n";
    const std::string esperado =
        Prefijo() + Cola("1", "98", "&", "-", "0", {7, 9}, std::string("\x01\x01\x01", 3), 5, bloque);
    EXPECT_EQ(Guardar(true), esperado);

    TVariableMultiple leida = Nueva();
    ByteReader r(esperado);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leida.GetTextoActual(), "1");
    EXPECT_EQ(leida.GetValorMas(), "98");
    EXPECT_EQ(leida.GetValorVacio(), "0");
    EXPECT_FALSE(leida.MarcasEstandar());
    EXPECT_EQ(leida.CodigosNoMencion().Items(), (Numeros{7, 9}));
    EXPECT_TRUE(leida.MediaSobreMenciones);
    EXPECT_TRUE(leida.BaseSobreMenciones);
    EXPECT_TRUE(leida.PorcentajeSobreRespuestas);
    ASSERT_EQ(leida.NumRegistros(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(leida.TextoValorAlmacenado(i), v.TextoValorAlmacenado(i)) << i;
    // Numbers are not part of the block, only texts; they are read again on loading, and "3;x"
    // gives 3 as before.
    EXPECT_EQ(leida.ValoresRegistro(3).Items(), Numeros{3});
}

TEST_F(RegistroMultipleTest, SinDatosNoHayBloque) {
    Preparar();
    const std::string bytes = Guardar(false);
    // Without data the record count is written as 0 and the block length is left out too, so a
    // reader asking for data still succeeds and finds no records.
    EXPECT_EQ(bytes, Prefijo() + Cola("1", "98", "&", "-", "0", {7, 9}, std::string("\x01\x01\x01", 3), 0, ""));
    TVariableMultiple leida = Nueva();
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_EQ(leida.NumRegistros(), 0);
    EXPECT_EQ(leida.GetValorMas(), "98");
}

TEST_F(RegistroMultipleTest, LeidoSinDatosSaltaElBloque) {
    Preparar();
    // The five extra bytes stand for whatever follows in the stream. Even when the data is not
    // wanted, the reader has to move past the block and stop exactly before them.
    const std::string bytes = Guardar(true) + "resto";
    TVariableMultiple leida = Nueva();
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, false));
    EXPECT_EQ(leida.NumRegistros(), 0);
    EXPECT_EQ(r.Remaining(), 5u);
}

TEST_F(RegistroMultipleTest, ElBloqueUsaPuntoYComa) {
    ws.Get().Regional.list = ',';
    Poner({"1,2", "4", "x,5"});
    // The block uses ';' whatever the regional separator is, and loading converts it back to the
    // active one. The change is made in the text itself, so it also reaches "x,5", which has a
    // non-numeric piece.
    const std::string bloque = "1;2\r\n4\r\nx;5\r\n";
    const std::string bytes = Guardar(true);
    EXPECT_EQ(bytes.substr(bytes.size() - bloque.size()), bloque);
    TVariableMultiple leida = Nueva();
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_EQ(leida.TextoValorAlmacenado(0), "1,2");
    EXPECT_EQ(leida.ValoresRegistro(0).Items(), (Numeros{1, 2}));
    EXPECT_EQ(leida.TextoValorAlmacenado(2), "x,5");
}

TEST_F(RegistroMultipleTest, UnSaltoDeLineaDentroDeUnValorNoRompeElBloque) {
    // Lines delimit records, so a CR LF inside a value would add a line and break the match with
    // the record count. It is saved as one space, so the text comes back as "1 2".
    Poner({"1\r\n2", "3"});
    const std::string bytes = Guardar(true);
    TVariableMultiple leida = Nueva();
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    ASSERT_EQ(leida.NumRegistros(), 2);
    EXPECT_EQ(leida.TextoValorAlmacenado(0), "1 2");
    EXPECT_EQ(leida.TextoValorAlmacenado(1), "3");
}

TEST_F(RegistroMultipleTest, CortadoEnCualquierPuntoSeRechaza) {
    Preparar();
    const std::string bytes = Guardar(true);
    // Runs over each proper prefix, from no bytes to one short of the end; the full length is left
    // out because it loads. A new variable is used for each cut, so no state carries over.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TVariableMultiple leida = Nueva();
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(leida.LeerDeStream(r, true)) << n;
    }
}

TEST_F(RegistroMultipleTest, CuentaDeRegistrosQueNoCasaConLasLineas) {
    const std::string prefijo = Prefijo();
    // The block holds two lines, so a count of 1 is too low and 3 too high; both must be rejected
    // instead of dropping or inventing records.
    for (std::int32_t registros : {1, 3}) {
        SCOPED_TRACE(registros);
        const std::string bytes =
            prefijo + Cola("", "+", "&", "-", "", {}, std::string(3, '\0'), registros, "1\r\n2\r\n");
        TVariableMultiple leida = Nueva();
        ByteReader r(bytes);
        EXPECT_FALSE(leida.LeerDeStream(r, true));
    }
    // Cola writes no block for a negative count, so the bytes end right after the -1 and the load
    // must fail.
    const std::string negativo = prefijo + Cola("", "+", "&", "-", "", {}, std::string(3, '\0'), -1, "");
    TVariableMultiple leida = Nueva();
    ByteReader r(negativo);
    EXPECT_FALSE(leida.LeerDeStream(r, true));
}

}  // namespace
