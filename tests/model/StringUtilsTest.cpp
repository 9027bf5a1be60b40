#include "model/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "study/Workspace.h"

namespace {

template <typename F>
std::string Cambiado(std::string texto, F f) {
    f(texto);
    return texto;
}

}  // namespace

TEST(StringUtilsTest, CharacterReplacementAndRemoval) {
    EXPECT_EQ(Cambiado("a;b;c", [](std::string& t) { CambiarCaracter(t, ';', ','); }), "a,b,c");
    EXPECT_EQ(Cambiado("año ñu", [](std::string& t) { CambiarCaracter(t, U'ñ', 'n'); }), "ano nu");
    EXPECT_EQ(Cambiado("a b", [](std::string& t) { CambiarCaracter(t, ' ', U'€'); }), "a€b");
    EXPECT_EQ(Cambiado("x\xFFy", [](std::string& t) { CambiarCaracter(t, 'x', 'z'); }), "z\xFFy");
    EXPECT_EQ(Cambiado("a.b.c", [](std::string& t) { BorrarCaracter(t, '.'); }), "abc");
    EXPECT_EQ(Cambiado("éaé", [](std::string& t) { BorrarCaracter(t, U'é'); }), "a");
    EXPECT_EQ(ContarCaracter("a;b;;c", ';'), 3);
    EXPECT_EQ(ContarCaracter("ñaña", U'ñ'), 2);
    EXPECT_EQ(ContarCaracter("", 'a'), 0);
}

TEST(StringUtilsTest, Trimming) {
    struct Caso {
        std::string texto, izquierda, derecha, ambos;
    };
    const Caso casos[] = {
        {"  a b \t\r\n", "a b \t\r\n", "  a b", "a b"},
        {"", "", "", ""},
        {" \x01\x1F ", "", "", ""},
        {"\xC2\xA0x", "\xC2\xA0x", "\xC2\xA0x", "\xC2\xA0x"},
        {"!a!", "!a!", "!a!", "!a!"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Cambiado(c.texto, RecortarIzquierda), c.izquierda);
        EXPECT_EQ(Cambiado(c.texto, RecortarDerecha), c.derecha);
        EXPECT_EQ(Cambiado(c.texto, RecortarBlancos), c.ambos);
    }
    EXPECT_EQ(Cambiado("\xC2\xA0\xC2\xA0 a\xC2\xA0", RecortarEspaciosDuros), " a");
    EXPECT_EQ(Cambiado("\xC2\xA0\xC2\xA0", RecortarEspaciosDuros), "");
}

TEST(StringUtilsTest, ReemplazarTexto) {
    struct Caso {
        std::string texto, viejo, nuevo, resultado;
    };
    const Caso casos[] = {
        {"abab", "ab", "x", "xx"},     {"aXa", "a", "ba", "baXa"}, {"aaa", "a", "aa", "aaaa"},
        {"abc", "", "x", "abc"},       {"abc", "z", "x", "abc"},   {"a-b-c", "-", "", "abc"},
        {"cañón", "ñ", "nn", "cannón"},
    };
    for (const auto& c : casos) {
        std::string t = c.texto;
        ReemplazarTexto(t, c.viejo, c.nuevo);
        EXPECT_EQ(t, c.resultado) << c.texto;
    }
}

TEST(StringUtilsTest, OemConversions) {
    std::string t = "\x80\xA4\x61";
    OemAAnsi(t);
    EXPECT_EQ(t, "Çña");
    AnsiAOem(t);
    EXPECT_EQ(t, "\x80\xA4\x61");
    std::string euro = "€";
    AnsiAOem(euro);
    EXPECT_EQ(euro, "?");
}

TEST(StringUtilsTest, PositionsAreCharacters) {
    EXPECT_EQ(PosicionDesde("abcabc", "bc", 1), 2);
    EXPECT_EQ(PosicionDesde("abcabc", "bc", 3), 5);
    EXPECT_EQ(PosicionDesde("abcabc", "bc", 6), 0);
    EXPECT_EQ(PosicionDesde("abcabc", "bc", -4), 2);
    EXPECT_EQ(PosicionDesde("abc", "", 1), 0);
    EXPECT_EQ(PosicionDesde("ñañaxa", "a", 3), 4);
    EXPECT_EQ(UltimaOcurrencia("aa", "aaaa"), 3);
    EXPECT_EQ(UltimaOcurrencia("_", "ñ_b_c"), 4);
    EXPECT_EQ(UltimaOcurrencia("z", "abc"), -1);
    EXPECT_EQ(UltimaOcurrencia("", "abc"), -1);
}

TEST(StringUtilsTest, CampoDeCadena) {
    struct Caso {
        std::string texto, separador;
        int n;
        std::string campo;
    };
    const Caso casos[] = {
        {"A;B;C", ";", 0, "A"}, {"A;B;C", ";", 1, "B"}, {"A;B;C", ";", 2, "C"}, {"A;B;C", ";", 3, ""},
        {"ABC", ";", 0, "ABC"}, {";;x", ";", 2, "x"},   {"a;;b", ";", 1, ""},   {"a::b::c", "::", 1, "b"},
        {"A;B", ";", -1, ""},   {"AB", "", 0, "AB"},
    };
    for (const auto& c : casos) EXPECT_EQ(CampoDeCadena(c.texto, c.separador, c.n), c.campo) << c.texto << c.n;
}

TEST(StringUtilsTest, RepeatingAndPadding) {
    EXPECT_EQ(RepetirCadena("ab", 3), "ababab");
    EXPECT_EQ(RepetirCadena("ab", 0), "");
    EXPECT_EQ(RepetirCadena("ab", -2), "");
    EXPECT_EQ(RellenarConPuntos("ab", 6), "ab ...");
    EXPECT_EQ(RellenarConPuntos("ab", 3), "ab");
    EXPECT_EQ(RellenarConPuntos("ñá", 5), "ñá ..");
    EXPECT_EQ(EnteroConCeros(7, 3), "007");
    EXPECT_EQ(EnteroConCeros(1234, 3), "1234");
    EXPECT_EQ(EnteroConCeros(0, 0), "0");
    EXPECT_EQ(RellenarCaracter("ab", true, '*', 4), "ab**");
    EXPECT_EQ(RellenarCaracter("ab", false, ' ', 4), "  ab");
    EXPECT_EQ(RellenarCaracter("ñ", true, U'·', 3), "ñ··");
    EXPECT_EQ(RellenarCaracter("abc", false, '0', 2), "abc");
}

TEST(StringUtilsTest, FormatearReal) {
    ScopedWorkspace ws;
    ws.Get().Regional = RegionalProfile::ForLanguage("es");
    struct Caso {
        int decimales;
        bool mantener;
        double x;
        std::string texto;
    };
    const Caso casos[] = {
        {2, true, 3.5, "3,50"},      {2, false, 3.5, "3   "},     {0, false, 3.5, "4"},
        {2, true, 2.345, "2,35"},    {1, true, -2.25, "-2,3"},    {3, true, -0.5, "-0,500"},
        {2, true, kValorAusente, ""}, {2, true, kAbiertoAlto, ""}, {2, true, kMarcaVacio, ""},
        {-1, true, 12.6, "13"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatearReal(c.decimales, c.mantener, c.x), c.texto) << c.x;
    ws.Get().Regional = RegionalProfile::ForLanguage("en");
    EXPECT_EQ(FormatearReal(1, true, 1234.56), "1234.6");
}

TEST(StringUtilsTest, LeerRealTextoReadsTheNumberAtTheStart) {
    ScopedWorkspace ws;
    ws.Get().Regional = RegionalProfile::ForLanguage("es");
    struct Caso {
        const char* texto;
        double valor;
    };
    const Caso casos[] = {{"12,5abc", 12.5}, {"-3", -3.0}, {"7,", 7.0}, {"0,25;1", 0.25},
                          {"abc", 0.0},      {"", 0.0},    {" 4", 0.0}, {"1234567890123456", 0.0}};
    for (const auto& c : casos) EXPECT_EQ(LeerRealTexto(c.texto), c.valor) << c.texto;
    ws.Get().Regional = RegionalProfile::ForLanguage("en");
    EXPECT_EQ(LeerRealTexto("1.5"), 1.5);
    EXPECT_EQ(LeerRealTexto("1,5"), 1.0);
}

TEST(StringUtilsTest, FormatearFechaFollowsTheRegionalOrder) {
    ScopedWorkspace ws;
    double fecha = 0;
    ASSERT_TRUE(CodificarFecha(2024, 3, 9, fecha));
    struct Caso {
        const char* formato;
        char separador;
        std::string texto;
    };
    const Caso casos[] = {
        {"dd/MM/yyyy", '/', "9/3/2024"},
        {"MM/dd/yyyy", '/', "3/9/2024"},
        {"yyyy-MM-dd", '-', "2024-3-9"},
    };
    for (const auto& c : casos) {
        ws.Get().Regional.shortDate = c.formato;
        ws.Get().Regional.date = c.separador;
        EXPECT_EQ(FormatearFecha(fecha), c.texto) << c.formato;
    }
    EXPECT_EQ(FormatearFecha(std::nan("")), "");
}

TEST(StringUtilsTest, FormatearHoraHasLeadingZeros) {
    double hora = 0;
    ASSERT_TRUE(CodificarHora(9, 5, 0, 0, hora));
    EXPECT_EQ(FormatearHora(hora), "09:05:00");
    ASSERT_TRUE(CodificarHora(23, 59, 59, 0, hora));
    EXPECT_EQ(FormatearHora(45000.0 + hora), "23:59:59");
    EXPECT_EQ(FormatearHora(0.0), "00:00:00");
}

TEST(StringUtilsTest, PrefijosRepetidos) {
    const std::vector<std::string> lista = {"P1_a", "p1_b", "x", "Q_1", "P1_c", "q_2", "R_1", "a_b_c", "A_B_d"};
    EXPECT_EQ(PrefijosRepetidos(lista), (std::vector<std::string>{"p1", "q", "A_B"}));
    EXPECT_TRUE(PrefijosRepetidos({"a", "b_1"}).empty());
}

TEST(StringUtilsTest, SortedInsertion) {
    std::vector<std::string> l = {"a", "c"};
    EXPECT_EQ(InsertarOrdenado("b", l), 1);
    EXPECT_EQ(l, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(InsertarOrdenado("b", l), 1);
    EXPECT_EQ(l.size(), 3u);
    EXPECT_EQ(InsertarOrdenado("z", l), 3);
    EXPECT_EQ(InsertarOrdenado("0", l), 0);
    EXPECT_EQ(InsertarOrdenado("é", l), 5);
    EXPECT_EQ(l, (std::vector<std::string>{"0", "a", "b", "c", "z", "é"}));

    std::vector<std::string> vacia;
    EXPECT_EQ(InsertarOrdenado("m", vacia), 0);
    EXPECT_EQ(InsertarOrdenado("a", vacia), 0);
    EXPECT_EQ(InsertarOrdenado("m", vacia), 1);
    EXPECT_EQ(vacia, (std::vector<std::string>{"a", "m"}));
}

TEST(StringUtilsTest, BuscarPosicionOrdenada) {
    const std::vector<std::string> l = {"b", "d", "f", "h"};
    struct Caso {
        std::string texto;
        int posicion;
    };
    const Caso casos[] = {{"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 2}, {"g", 3}, {"h", 3}, {"i", 4}};
    for (const auto& c : casos) EXPECT_EQ(BuscarPosicionOrdenada(c.texto, l, 0, 3), c.posicion) << c.texto;
    EXPECT_EQ(BuscarPosicionOrdenada("x", {}, 0, 5), 0);
    EXPECT_EQ(BuscarPosicionOrdenada("i", l, -3, 99), 4);
}

TEST(StringUtilsTest, PartirCadena) {
    std::string antes, despues;
    PartirCadena("clave=valor=x", "=", antes, despues);
    EXPECT_EQ(antes, "clave");
    EXPECT_EQ(despues, "valor=x");
    PartirCadena("sin", "=", antes, despues);
    EXPECT_EQ(antes, "");
    EXPECT_EQ(despues, "");
    std::string largo;
    for (int i = 0; i < 1200; ++i) largo += "é";
    PartirCadena("k:" + largo, ":", antes, despues);
    EXPECT_EQ(antes, "k");
    EXPECT_EQ(despues, largo.substr(0, 2000));
}

TEST(StringUtilsTest, UltimaPosicion) {
    struct Caso {
        std::string sub, texto;
        int posicion;
    };
    const Caso casos[] = {
        {".", "file.txt", 5}, {")", "f(x)", 3},  {"abc", "abc", -1}, {"abcd", "abc", -1},
        {"z", "abc", -1},     {"", "abc", -1},   {"a", "aXa", 2},    {"a", "aXaY", 3},
        {".", "ñ.txt", 2},    {"ab", "abab", 2},
    };
    for (const auto& c : casos) EXPECT_EQ(UltimaPosicion(c.sub, c.texto), c.posicion) << c.sub << " in " << c.texto;
}

TEST(StringUtilsTest, UltimaPosicionLooksThroughWindowsOfAThousand) {
    const std::string mil(1000, 'x');
    EXPECT_EQ(UltimaPosicion(mil, "a" + mil + "b"), 2);
    EXPECT_EQ(UltimaPosicion(mil, "ab" + mil), -1);
    EXPECT_EQ(UltimaPosicion(mil + "x", "ab" + mil + "xx"), -1);
    const std::string casi(999, 'x');
    EXPECT_EQ(UltimaPosicion(casi, "a" + casi), 1);
}

TEST(StringUtilsTest, EsMarcaEspecial) {
    for (const char* t : {"", "   ", "+", " - ", "&", "\t&\r"}) EXPECT_TRUE(EsMarcaEspecial(t)) << t;
    for (const char* t : {"1", "++", "+-", "a", "-1"}) EXPECT_FALSE(EsMarcaEspecial(t)) << t;
}
