/*
 * Checks a list of codes whose type number decides what kind of definition it takes, along with
 * the group tree its codes belong to. The tests fill a list from definition texts, look codes up
 * by label, definition, number or text, then write the list to bytes and read it back. Adding runs
 * in two stages: a check for the list's type, which can refuse the text, and the code's own
 * compiler, which can leave an added code without elements. Records are also compared with bytes
 * built by hand, so the tests pin the stored layout and not just the round trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/CodigoList.h"
#include "model/CodigoVir.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "study/Workspace.h"

namespace {

// Copies the positions into a vector so that a comparison covers order and repeats. The braces
// pick the constructor taking two iterators, since iterators do not convert to int.
std::vector<int> Indices(const TIntegerList& lista) { return {lista.Items().begin(), lista.Items().end()}; }

// Gives the four bytes of a record integer, lowest first. The cast to unsigned lets negative
// values shift out as two's complement: 2 becomes 02 00 00 00 and -1 becomes FF FF FF FF.
std::string I32(std::int32_t v) {
    std::string b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return b;
}

// GoogleTest builds a new fixture object for each test, so the workspace is made afresh each time.
class CodigoListTest : public ::testing::Test {
protected:
    ScopedWorkspace ws;  // es profile: "," decimal, ";" list, dd/MM/yyyy
};

// Several list types share one code class: 1 and 2 give natural codes, while 3, 4, 9, 10 and 13
// give real ones. Type 14 is not in the table because its conditions need an installed compiler;
// CodigoListVirtualTest covers it.
TEST_F(CodigoListTest, ClaseDelCodigoSegunElTipo) {
    struct Fila {
        std::uint8_t tipo;
        std::string definicion;
        int clase;  // -1: no code can be added
    };
    const std::vector<Fila> filas = {
        {1, "1_3", kCodigoNat},         {2, "4", kCodigoNat},          {3, "1,5", kCodigoReal},
        {4, "-2", kCodigoReal},         {9, "7", kCodigoReal},         {10, "0,5_", kCodigoReal},
        {13, "_3", kCodigoReal},        {5, "\"a\"", kCodigoAlf},      {6, "1/1/2020", kCodigoFecha},
        {11, "1/1/2020_", kCodigoFecha}, {7, "10:00", kCodigoHora},    {15, "_9:30", kCodigoHora},
        {8, "1/1/2020;10:00", kCodigoFechaHora}, {0, "1", -1},          {12, "1", -1},
        {16, "1", -1},                  {200, "1", -1},
    };
    for (const Fila& f : filas) {
        TCodigoList lista(f.tipo);
        // The cast to int matters in the message: a uint8_t would be printed as a character.
        EXPECT_EQ(lista.AnadirCodigo("C", f.definicion), f.clase >= 0) << int(f.tipo);
        if (f.clase < 0) {
            EXPECT_EQ(lista.NumCodigos(), 0);
            continue;
        }
        // This has to be an ASSERT, because Codigo(0) throws on an empty list and would hide the
        // real failure.
        ASSERT_EQ(lista.NumCodigos(), 1);
        EXPECT_EQ(lista.Codigo(0).TipoCodigo(), f.clase) << int(f.tipo);
        EXPECT_EQ(lista.Codigo(0).NumeroElementos(), 1) << int(f.tipo);
        EXPECT_EQ(lista.EtiquetaCodigo(0), "C");
    }
}

TEST_F(CodigoListTest, ComprobacionAntesDeAnadir) {
    TCodigoList categoria(1);
    // A natural list refuses both plain words and decimals at the check, so nothing is stored and
    // the count stays at 0.
    EXPECT_FALSE(categoria.AnadirCodigo("x", "abc"));
    EXPECT_FALSE(categoria.AnadirCodigo("x", "1,5"));
    EXPECT_EQ(categoria.NumCodigos(), 0);
    // The integer check takes "-1"; the natural compiler does not.
    categoria.SetModificado(false);
    // The modified mark was cleared just before, so finding it set afterwards proves that adding a
    // code sets it, even one that ends up without elements.
    ASSERT_TRUE(categoria.AnadirCodigo("Menos uno", "-1"));
    EXPECT_TRUE(categoria.Modificado());
    EXPECT_EQ(categoria.Codigo(0).NumeroElementos(), 0);
    // The code holds the text it was given, so the definition is not lost.
    EXPECT_EQ(categoria.Codigo(0).GetDefinicion(), "-1");
    // Date-time lists check nothing before adding.
    TCodigoList fechaHora(8);
    ASSERT_TRUE(fechaHora.AnadirCodigo("x", "no es fecha"));
    EXPECT_EQ(fechaHora.Codigo(0).NumeroElementos(), 0);
}

// The check before adding reads the whole text as one list of ranges of the
// type; the code's own compiler may still refuse it, and the code then comes
// without elements.
TEST_F(CodigoListTest, ComprobacionConLasListasDeRangos) {
    // A row has one of three outcomes: refused, added without elements, or added and compiled. The
    // field anadido holds the verdict of the check and elementos what the compiler made of the
    // same text.
    struct Fila {
        std::uint8_t tipo;
        std::string definicion;
        bool anadido;
        int elementos;
    };
    // One bad item refuses the whole text, as "1_3;x" shows. "1;2;" passes the check but not the
    // compiler, so it is added with 0 elements, while the spaces around " 1_3 " disturb neither
    // stage.
    const std::vector<Fila> filas = {
        {7, "22:00_02:00", true, 0},  // no order test for times
        {7, "7", true, 0},            // an hour alone
        {1, "1;2;", true, 0},         // a separator after the last item
        {1, " 1_3 ", true, 1},
        {1, "1_3;x", false, 0},
        {1, "5_1", false, 0},
        {3, "1234567890123456", false, 0},  // more digits than a double carries
        {3, "1,5_2,5;7", true, 2},
        {5, "\"\"", false, 0},  // the empty quoted text
        {5, "\"a\"_\"c\"", true, 1},
        {5, "\"c\"_\"a\"", false, 0},
        {6, "29/2/2001", false, 0},
        {6, "1/1/2000_31/12/2000", true, 1},
    };
    for (const Fila& f : filas) {
        TCodigoList lista(f.tipo);
        EXPECT_EQ(lista.AnadirCodigo("C", f.definicion), f.anadido) << f.definicion;
        ASSERT_EQ(lista.NumCodigos(), f.anadido ? 1 : 0) << f.definicion;
        if (f.anadido) {
            EXPECT_EQ(lista.Codigo(0).NumeroElementos(), f.elementos) << f.definicion;
            // Just the codes without elements give back the text exactly as typed. A compiled code
            // rebuilds its text from its limits, so " 1_3 " would not come back with its spaces.
            if (f.elementos == 0) {
                EXPECT_EQ(lista.Codigo(0).GetDefinicion(), f.definicion);
            }
        }
    }
}

// A code added without elements keeps its text until a definition compiles
// into it; its copy is added the same way.
TEST_F(CodigoListTest, UnCodigoSinElementosConservaSuTexto) {
    TCodigoList horas(7);
    ASSERT_TRUE(horas.AnadirCodigo("Noche", "22:00_02:00"));
    // The search by definition also finds a code that never compiled, through the text it keeps.
    EXPECT_EQ(horas.PosicionDefinicion("22:00_02:00", 0), 0);
    TCodigoList copia(7);
    // The copy arrives although its text does not compile, because it passes the same lenient time
    // check as the original.
    ASSERT_TRUE(copia.AnadirCodigosDe(horas));
    EXPECT_EQ(copia.Codigo(0).GetDefinicion(), "22:00_02:00");
    ASSERT_TRUE(horas.Codigo(0).SetDefinicion("22:00_23:59"));
    // Once compiled, the text comes from the limits in full form, so "22:00" reads "22:00:00" and
    // the typed text is gone.
    EXPECT_EQ(horas.Codigo(0).GetDefinicion(), "22:00:00_23:59:00");
    // A refused text never replaces a compiled definition.
    EXPECT_FALSE(horas.Codigo(0).SetDefinicion("23:00_01:00"));
    EXPECT_EQ(horas.Codigo(0).GetDefinicion(), "22:00:00_23:59:00");
}

// Codigo throws on a bad index, while the label and group getters return a neutral value. As -1
// from GrupoCodigo also means a code without group, it cannot be used to detect a bad index.
TEST_F(CodigoListTest, IndiceFueraDeLaListaLanzaErrorDeLista) {
    TCodigoList lista(1);
    EXPECT_THROW(lista.Codigo(0), std::out_of_range);
    EXPECT_EQ(lista.EtiquetaCodigo(3), "");
    EXPECT_EQ(lista.GrupoCodigo(-1), -1);
}

TEST_F(CodigoListTest, BusquedasPorEtiquetaYDefinicion) {
    TCodigoList lista(1);
    ASSERT_TRUE(lista.AnadirCodigo("Uno<BR>dos", "1"));
    ASSERT_TRUE(lista.AnadirCodigo("Tres", "3"));
    ASSERT_TRUE(lista.AnadirCodigo("tres", "1"));
    // Label search respects case: "Tres" at position 1 is passed over and "tres" at position 2 is
    // found.
    EXPECT_EQ(lista.PosicionEtiqueta("tres"), 2);
    EXPECT_EQ(lista.PosicionEtiqueta("Unodos"), -1);
    // The stored label is compared with its "<BR>" taken out, so "Uno<BR>dos" is found as
    // "Unodos".
    EXPECT_EQ(lista.PosicionEtiquetaSinBR("Unodos"), 0);
    // The lowercase "<br>" in the searched text is not dropped, so it equals no stored label.
    EXPECT_EQ(lista.PosicionEtiquetaSinBR("Uno<br>dos"), -1);
    EXPECT_EQ(lista.PosicionDefinicion("1", 0), 0);
    // The second argument is the first position to look at, itself included. From 1 the search
    // skips the match at 0 and finds the one at 2; from 3 it starts past the end and gives -1.
    EXPECT_EQ(lista.PosicionDefinicion("1", 1), 2);
    EXPECT_EQ(lista.PosicionDefinicion("1", 3), -1);
    EXPECT_EQ(lista.PosicionDefinicion("2", 0), -1);
}

TEST_F(CodigoListTest, CopiasDeCodigos) {
    TCodigoList reales(3);
    ASSERT_TRUE(reales.AnadirCodigo("a", "1"));
    ASSERT_TRUE(reales.AnadirCodigo("b", "1,5"));
    ASSERT_TRUE(reales.AnadirCodigo("c", "2"));
    TCodigoList categoria(1);
    // Copying goes code by code and is not undone on failure. "1" fits a natural list, "1,5" does
    // not, and "2" is never reached although it would fit, so callers that get false may hold a
    // partly filled list.
    EXPECT_FALSE(categoria.AnadirCodigosDe(reales));
    ASSERT_EQ(categoria.NumCodigos(), 1);  // stops at "1,5"; the first copy stays
    EXPECT_EQ(categoria.Codigo(0).GetDefinicion(), "1");
    // Copying a list into itself has to stop at the count it started with, or the new codes would
    // be copied in turn. Three codes become six, and position 4 is the copy of position 1.
    EXPECT_TRUE(reales.AnadirCodigosDe(reales));
    EXPECT_EQ(reales.NumCodigos(), 6);
    EXPECT_EQ(reales.EtiquetaCodigo(4), "b");
}

TEST_F(CodigoListTest, CodigosDeNumeroPorTipo) {
    struct Fila {
        std::uint8_t tipo;
        std::vector<std::string> definiciones;
        double valor;
        std::vector<int> esperado;
    };
    // Dates are looked up as numbers, so the probe is encoded the same way as the limits.
    const double dia = CodificarFecha(2020, 3, 15);
    // The answer has the position of each matching code in ascending order. With "1_5", "3" and
    // "7_", the number 3 lies in the first two, and 6 falls in the gap between 5 and 7. For times,
    // 0.5 is noon and matches "8:00_12:00" because the upper limit counts as inside. Type 12 holds
    // no codes, and a text list does not match the number 1 against "1".
    const std::vector<Fila> filas = {
        {1, {"1_5", "3", "7_"}, 3, {0, 1}},
        {1, {"1_5", "3", "7_"}, 6, {}},
        {3, {"_0", "0_1,5"}, 0, {0, 1}},
        {3, {"_0", "0_1,5"}, -1e300, {0}},
        {6, {"1/3/2020_31/3/2020", "15/3/2020"}, dia, {0, 1}},
        {7, {"8:00_12:00"}, 0.5, {0}},
        {12, {}, 1, {}},
        {5, {"\"1\""}, 1, {}},
    };
    for (const Fila& f : filas) {
        TCodigoList lista(f.tipo);
        for (const std::string& d : f.definiciones) ASSERT_TRUE(lista.AnadirCodigo("c", d)) << d;
        EXPECT_EQ(Indices(lista.CodigosDeNumero(f.valor)), f.esperado) << int(f.tipo) << " " << f.valor;
    }
}

// This overload replaces what the caller's list held: the 99 is gone after the first call, and a
// number without matches leaves the list empty rather than with the previous result.
TEST_F(CodigoListTest, CodigosDeNumeroEnLaListaDelLlamador) {
    TCodigoList lista(1);
    ASSERT_TRUE(lista.AnadirCodigo("a", "1_5"));
    ASSERT_TRUE(lista.AnadirCodigo("b", "5"));
    TIntegerList codigos;
    codigos.Anadir(99);
    lista.CodigosDeNumero(5, codigos);
    EXPECT_EQ(Indices(codigos), (std::vector<int>{0, 1}));
    lista.CodigosDeNumero(9, codigos);
    EXPECT_EQ(codigos.Count(), 0);
}

// For type 14 the value itself is the code number, so 3 gives position 2, and 2.6 is rounded to 3
// first. The list here has no codes, which shows that the position is not checked against
// NumCodigos; callers must do that before using it as an index. The absent value and NaN give no
// position.
TEST_F(CodigoListTest, VirtualDaElNumeroDeCodigoMenosUno) {
    TCodigoList lista(14);
    EXPECT_EQ(Indices(lista.CodigosDeNumero(3)), std::vector<int>{2});
    EXPECT_EQ(Indices(lista.CodigosDeNumero(2.6)), std::vector<int>{2});
    EXPECT_EQ(Indices(lista.CodigosDeNumero(kValorAusente)), std::vector<int>{});
    EXPECT_EQ(Indices(lista.CodigosDeNumero(std::numeric_limits<double>::quiet_NaN())), std::vector<int>{});
    EXPECT_EQ(Indices(lista.CodigosDeTexto("3")), std::vector<int>{2});
    EXPECT_EQ(Indices(lista.CodigosDeTexto("tres")), std::vector<int>{});
}

TEST_F(CodigoListTest, CodigosDeTextoPorTipo) {
    struct Fila {
        std::uint8_t tipo;
        std::vector<std::string> definiciones;
        std::string texto;
        std::vector<int> esperado;
    };
    // In type 2 the text is itself a list, looked up item by item with the results joined. "1;2"
    // gives 0 and 1 for the 1, then 1 again for the 2, so repeats stay. An item that is not a
    // number ends the reading: "2;x;1" keeps only what 2 matched. In the other types an unreadable
    // text simply matches nothing.
    const std::vector<Fila> filas = {
        {2, {"1", "1_3"}, "1;2", {0, 1, 1}},
        {2, {"1", "1_3"}, "2;x;1", {1}},
        {2, {"1", "1_3"}, "3;", {1}},
        {2, {"1", "1_3"}, "", {}},
        {1, {"1_5", "2"}, "2", {0, 1}},
        {1, {"1_5", "2"}, "dos", {}},
        {3, {"_2,5", "3_"}, "2,5", {0}},
        {3, {"_2,5", "3_"}, "2.5.1", {}},
        {5, {"\"A\"_\"M\"", "\"B\""}, "B", {0, 1}},
        {5, {"\"A\"_\"M\"", "\"B\""}, "MA", {}},
        {6, {"1/3/2020_31/3/2020"}, "15/03/2020", {0}},
        {6, {"1/3/2020_31/3/2020"}, "no", {}},
        {7, {"8:00_12:00"}, "09:30", {0}},
        {12, {}, "1", {}},
    };
    for (const Fila& f : filas) {
        TCodigoList lista(f.tipo);
        for (const std::string& d : f.definiciones) ASSERT_TRUE(lista.AnadirCodigo("c", d)) << d;
        EXPECT_EQ(Indices(lista.CodigosDeTexto(f.texto)), f.esperado) << int(f.tipo) << " '" << f.texto << "'";
    }
}

TEST_F(CodigoListTest, ValoresYTextosDeLosLimites) {
    TCodigoList categoria(1);
    ASSERT_TRUE(categoria.AnadirCodigo("a", "_10;3"));
    // The limits come flat, low then high for each element, so element i sits at 2i and 2i+1. A
    // single value fills both places, which is why 3 appears twice, and an open end appears as its
    // marker number.
    EXPECT_EQ(categoria.ValoresCodigo(0).Items(), (std::vector<double>{kAbiertoBajo, 10, 3, 3}));
    EXPECT_EQ(categoria.TextosLimites(0), (std::vector<std::string>{"-1E300", "10", "3", "3"}));
    // A position past the end gives an empty result here instead of throwing as Codigo does.
    EXPECT_TRUE(categoria.ValoresCodigo(1).Items().empty());

    TCodigoList fechas(6);
    ASSERT_TRUE(fechas.AnadirCodigo("f", "1/1/2020_"));
    // Dates have their own marker for an open upper end, so code that tests for open limits must
    // know the list type.
    EXPECT_EQ(fechas.ValoresCodigo(0).Items(), (std::vector<double>{CodificarFecha(2020, 1, 1), kFechaAbiertaAlta}));

    TCodigoList textos(5);
    ASSERT_TRUE(textos.AnadirCodigo("t", "\"A\"_\"M\";\"Z\""));
    // Text codes have no numeric limits, so this list stays empty and the limits are available
    // only as texts, with their quotes.
    EXPECT_TRUE(textos.ValoresCodigo(0).Items().empty());
    EXPECT_EQ(textos.TextosLimites(0), (std::vector<std::string>{"\"A\"", "\"M\"", "\"Z\"", "\"Z\""}));
}

// A text that is not a number leaves the earlier value in place, and a position out of range is
// ignored without error. Types 1 and 2 both hold natural codes, so it is the list type and not the
// code class that decides whether a value can be set.
TEST_F(CodigoListTest, ValorNumericoSoloEnListasCategoricas) {
    TCodigoList categoria(1);
    ASSERT_TRUE(categoria.AnadirCodigo("a", "1"));
    categoria.SetValorNumericoCodigo(0, "2,5");
    EXPECT_EQ(categoria.ValorNumericoCodigo(0), "2,5");
    categoria.SetValorNumericoCodigo(0, "x");
    EXPECT_EQ(categoria.ValorNumericoCodigo(0), "2,5");
    categoria.SetValorNumericoCodigo(5, "1");
    EXPECT_EQ(categoria.ValorNumericoCodigo(5), "");

    TCodigoList multiple(2);
    ASSERT_TRUE(multiple.AnadirCodigo("a", "1"));
    multiple.SetValorNumericoCodigo(0, "4");
    EXPECT_EQ(multiple.ValorNumericoCodigo(0), "");
}

// Groups A <- B <- C <- D (each the parent of the next) and codes in each.
class GruposTest : public CodigoListTest {
protected:
    // Each AnadirGrupo returns the position that the next call names as parent. The loop then adds
    // five codes, with code i in group i - 1, so code 0 has no group and codes 1 to 4 belong to A,
    // B, C and D.
    void SetUp() override {
        EXPECT_EQ(lista.AnadirGrupo("A", -1), 0);
        EXPECT_EQ(lista.AnadirGrupo("B", 0), 1);
        EXPECT_EQ(lista.AnadirGrupo("C", 1), 2);
        EXPECT_EQ(lista.AnadirGrupo("D", 2), 3);
        for (int g = -1; g < 4; ++g) {
            ASSERT_TRUE(lista.AnadirCodigo("c", "1"));
            // The group is set on the last code, the one just added, and -1 means no group.
            lista.SetGrupoCodigo(lista.NumCodigos() - 1, g);
        }
    }
    std::vector<int> GruposDeCodigos() const {
        std::vector<int> g;
        for (int i = 0; i < lista.NumCodigos(); ++i) g.push_back(lista.GrupoCodigo(i));
        return g;
    }
    std::vector<int> Padres() const {
        std::vector<int> p;
        for (int g = 0; g < lista.NumGrupos(); ++g) p.push_back(lista.GrupoPadre(g));
        return p;
    }
    // Members of the base fixture are built first and destroyed last, so the workspace exists for
    // the whole life of this list.
    TCodigoList lista{1};
};

// Groups are referred to by position, so deleting one must renumber both the codes and the parents
// above it. The codes of the deleted group stay in the list without a group, and its children go
// to the top level instead of moving up to the grandparent.
TEST_F(GruposTest, BorrarGrupoRenumeraCodigosYPadres) {
    ASSERT_TRUE(lista.BorrarGrupo(1));
    EXPECT_EQ(lista.NumGrupos(), 3);
    EXPECT_EQ(lista.NombreGrupo(0), "A");
    EXPECT_EQ(lista.NombreGrupo(1), "C");
    EXPECT_EQ(lista.NombreGrupo(2), "D");
    EXPECT_EQ(Padres(), (std::vector<int>{-1, -1, 1}));  // C becomes top level, D keeps C
    // Before the call this was -1, 0, 1, 2, 3. The code in B drops to -1, and those in C and D
    // move from 2 and 3 to 1 and 2.
    EXPECT_EQ(GruposDeCodigos(), (std::vector<int>{-1, 0, -1, 1, 2}));
}

TEST_F(GruposTest, BorrarElPrimeroYElUltimo) {
    ASSERT_TRUE(lista.BorrarGrupo(0));
    EXPECT_EQ(Padres(), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(GruposDeCodigos(), (std::vector<int>{-1, -1, 0, 1, 2}));
    // After the first deletion position 2 is D, the last group, so no other position shifts and
    // only D's own code loses its group.
    ASSERT_TRUE(lista.BorrarGrupo(2));
    EXPECT_EQ(Padres(), (std::vector<int>{-1, 0}));
    EXPECT_EQ(GruposDeCodigos(), (std::vector<int>{-1, -1, 0, 1, -1}));
    EXPECT_FALSE(lista.BorrarGrupo(2));
    EXPECT_FALSE(lista.BorrarGrupo(-1));
}

TEST_F(GruposTest, SettersIgnoranIndicesFuera) {
    // An unknown group answers -2, because -1 is already the valid answer for a top level group.
    EXPECT_EQ(lista.GrupoPadre(4), -2);
    EXPECT_EQ(lista.GrupoPadre(-1), -2);
    EXPECT_EQ(lista.NombreGrupo(4), "");
    lista.SetNombreGrupo(4, "X");
    lista.SetNombreGrupo(3, "Región");
    // Group names are found without regard to case, accented letters included, unlike the labels
    // in PosicionEtiqueta.
    EXPECT_EQ(lista.PosicionGrupo("REGIÓN"), 3);
    EXPECT_EQ(lista.PosicionGrupo("X"), -1);
    lista.SetGrupoPadre(0, 4);
    lista.SetGrupoPadre(0, -2);
    lista.SetGrupoPadre(4, 0);
    // The parents 4 and -2 and the unknown group 4 were ignored, so the chain is still the one
    // from SetUp.
    EXPECT_EQ(Padres(), (std::vector<int>{-1, 0, 1, 2}));
    lista.SetGrupoPadre(0, 0);  // a group may be its own ancestor
    // A loop that climbs the parents until it meets -1 would never end on this group, so such code
    // needs its own guard.
    EXPECT_EQ(lista.GrupoPadre(0), 0);
    lista.SetGrupoCodigo(0, 4);
    lista.SetGrupoCodigo(0, -5);
    lista.SetGrupoCodigo(9, 1);
    EXPECT_EQ(GruposDeCodigos(), (std::vector<int>{-1, 0, 1, 2, 3}));
}

TEST_F(GruposTest, QuitarGruposYVaciar) {
    EXPECT_TRUE(lista.QuitarGrupos());
    EXPECT_EQ(lista.NumGrupos(), 0);
    // Parentheses are needed here: they make five elements of -1, while braces would make the two
    // elements 5 and -1.
    EXPECT_EQ(GruposDeCodigos(), (std::vector<int>(5, -1)));
    lista.AnadirGrupo("Z", -1);
    lista.Vaciar();
    EXPECT_EQ(lista.NumGrupos(), 0);
    EXPECT_EQ(lista.NumCodigos(), 0);
    EXPECT_TRUE(lista.Modificado());
}

TEST_F(GruposTest, RegistroIdaYVuelta) {
    // Hiding one code puts a value other than the default in the record, so a lost visibility mark
    // would show up below.
    lista.Codigo(2).SetVisible(false);
    ByteWriter w;
    lista.GuardarEnStream(w);
    // Writing the list clears its modified mark, so saving changes the state of the list as well
    // as the stream.
    EXPECT_FALSE(lista.Modificado());
    ByteReader r(w.Bytes());
    TCodigoList leida(1);
    ASSERT_TRUE(leida.LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(leida.Modificado());
    ASSERT_EQ(leida.NumCodigos(), 5);
    EXPECT_FALSE(leida.Codigo(2).Visible());
    EXPECT_EQ(leida.Codigo(3).GetDefinicion(), "1");
    EXPECT_EQ(leida.NombreGrupo(3), "D");
    EXPECT_EQ(leida.GrupoCodigo(4), 3);
    EXPECT_EQ(leida.GrupoPadre(3), 2);
    ByteWriter otra;
    leida.GuardarEnStream(otra);
    // Writing the list again and comparing bytes also catches a stored field that none of the
    // getters above looks at.
    EXPECT_EQ(otra.Bytes(), w.Bytes());
}

TEST_F(GruposTest, RegistroCortadoEnCadaPosicionSeRechaza) {
    ByteWriter w;
    lista.GuardarEnStream(w);
    const std::string& bytes = w.Bytes();
    for (std::size_t corte = 0; corte < bytes.size(); ++corte) {
        // The cut is taken on a string_view so that it points into bytes, which outlives the
        // reader; substr on the string itself would make a temporary that dies at the end of the
        // statement.
        ByteReader r(std::string_view(bytes).substr(0, corte));
        TCodigoList leida(1);
        EXPECT_FALSE(leida.LeerDeStream(r)) << "cut at " << corte;
    }
}

TEST_F(CodigoListTest, SinGruposSeEscribenDosCerosTrasLosCodigos) {
    TCodigoList lista(5);
    ASSERT_TRUE(lista.AnadirCodigo("t", "\"a\""));
    ByteWriter codigos;
    // The qualified call runs the base class writer, which stores the codes alone. The full record
    // must then add exactly two zeros, the count of groups and the count of parents, so a reader
    // always finds both.
    lista.TCodigoCompiladoConModList::GuardarEnStream(codigos);
    ByteWriter w;
    lista.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), codigos.Bytes() + I32(0) + I32(0));
}

TEST_F(CodigoListTest, RegistroDeGruposEscritoAMano) {
    TCodigoList lista(1);
    lista.AnadirGrupo("Añ", -1);
    lista.AnadirGrupo("B", 0);
    ByteWriter w;
    lista.GuardarEnStream(w);
    // The order is the code count, the group count, each name with its length, then the parent
    // count and the parents. Names are stored with one byte per character, so "Añ" has length 2
    // and its ñ is the byte F1.
    EXPECT_EQ(w.Bytes(), I32(0) + I32(2) + I32(2) + "A\xF1" + I32(1) + "B" + I32(2) + I32(-1) + I32(0));
}

TEST_F(CodigoListTest, RegistrosDanadosSeRechazan) {
    struct Danado {
        const char* nombre;
        std::string bytes;
    };
    // Each record breaks one rule. The first lists two parents for one group, the next ones give
    // counts or lengths that the data cannot back, and the last promises one code but ends before
    // its kind byte.
    const std::vector<Danado> casos = {
        {"MasPadresQueGrupos", I32(0) + I32(1) + I32(1) + "A" + I32(2) + I32(-1) + I32(-1)},
        {"CuentaDeGruposEnorme", I32(0) + I32(0x7FFFFFFF)},
        {"CuentaDeGruposNegativa", I32(0) + I32(-1) + I32(0)},
        {"NombreMasLargoQueElRegistro", I32(0) + I32(1) + I32(50) + "A" + I32(0)},
        {"CuentaDeCodigosEnorme", I32(0x7FFFFFFF) + I32(0) + I32(0)},
        {"CodigoSinClase", I32(1)},
    };
    for (const Danado& c : casos) {
        ByteReader r(c.bytes);
        TCodigoList lista(1);
        EXPECT_FALSE(lista.LeerDeStream(r)) << c.nombre;
        // Besides returning false, the reader itself is left in the failed state, so code that
        // goes on with the same reader can tell.
        EXPECT_TRUE(r.Failed()) << c.nombre;
    }
}

TEST_F(CodigoListTest, MenosPadresQueGruposDejaElRestoArriba) {
    // The record has groups A and B but a single parent, 1, which goes to A. A parent may thus
    // come later in the list than its child, and B, left without an entry, stays at the top level.
    const std::string bytes = I32(0) + I32(2) + I32(1) + "A" + I32(1) + "B" + I32(1) + I32(1);
    ByteReader r(bytes);
    TCodigoList lista(1);
    ASSERT_TRUE(lista.LeerDeStream(r));
    EXPECT_EQ(lista.GrupoPadre(0), 1);
    EXPECT_EQ(lista.GrupoPadre(1), -1);
}

// Conditions compile through the installed compiler; this one knows two.
class CodigoListVirtualTest : public CodigoListTest {
protected:
    void SetUp() override {
        // Installing a compiler returns the one it replaces. It is shared by the whole program, so
        // it has to be kept and put back in TearDown, which GoogleTest runs even after a failed
        // ASSERT.
        anterior = InstalarCompiladorCondiciones([](const std::string& condicion) {
            TCondicionCompilada c;
            // "P1=1" compiles to a logical result, "EDAD" compiles but with another result type,
            // and any other text is an error. That separates the two reasons for refusing a
            // condition.
            c.sinErrores = condicion == "P1=1" || condicion == "EDAD";
            c.tipoResultado = condicion == "P1=1" ? kTipoResultadoLogico : 0;
            c.codigo = c.sinErrores ? "code" : "";
            return c;
        });
    }
    void TearDown() override { InstalarCompiladorCondiciones(anterior); }
    FuncionCompilarCondicion anterior;
};

TEST_F(CodigoListVirtualTest, SoloCondicionesLogicasYVueltaDelRegistro) {
    TCodigoList lista(14);
    EXPECT_TRUE(lista.AnadirCodigo("Sí", "P1=1"));
    // Compiling without errors is not enough: the result must also be logical, so "EDAD" is
    // refused just like the broken "P1=".
    EXPECT_FALSE(lista.AnadirCodigo("Edad", "EDAD"));
    EXPECT_FALSE(lista.AnadirCodigo("Mal", "P1="));
    ASSERT_EQ(lista.NumCodigos(), 1);
    EXPECT_EQ(lista.Codigo(0).TipoCodigo(), kCodigoVir);
    ByteWriter w;
    lista.GuardarEnStream(w);
    ByteReader r(w.Bytes());
    TCodigoList leida(14);
    ASSERT_TRUE(leida.LeerDeStream(r));
    ASSERT_EQ(leida.NumCodigos(), 1);
    // The class of a code read back follows from the kind byte in front of its record.
    EXPECT_EQ(leida.Codigo(0).TipoCodigo(), kCodigoVir);
    EXPECT_EQ(leida.EtiquetaCodigo(0), "Sí");
    EXPECT_EQ(leida.Codigo(0).Bytes(), "code");
}

TEST_F(CodigoListTest, ExtrasDeCodigosVacios) {
    TCodigoList lista(3);
    ASSERT_TRUE(lista.AnadirCodigo("a", "1"));
    ASSERT_TRUE(lista.AnadirCodigo("b", "2"));
    ByteWriter w;
    lista.GuardarExtras(w);
    // Two codes with nothing extra come out as two zero integers, eight bytes in all, and the same
    // list accepts them back.
    EXPECT_EQ(w.Bytes(), I32(0) + I32(0));
    ByteReader r(w.Bytes());
    EXPECT_TRUE(lista.LeerExtrasDeStream(r));
}

}  // namespace
