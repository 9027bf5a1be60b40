/*
 * Checks that two ways of turning field texts into a numeric column give the same study. One test
 * compares NumeroSimple with the program's other number readers and with std::from_chars, on a
 * table of forms and on random digit strings. The other fills one study through AjustarSeparadores
 * and EscribirTextos and a second through ColumnaNumerica, then compares values, flags and saved
 * bytes. The regional decimal lives in the shared workspace and is set before either study is
 * made.
 */
#include "io/ColumnaNumerica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "IoTestSupport.h"
#include "formula/Evaluador.h"
#include "io/OpcionesTexto.h"
#include "model/Variable.h"
#include "platform/ByteStream.h"
#include "platform/NumberFormat.h"
#include "study/ConversionTipo.h"

namespace {

class ColumnaNumericaTest : public IoTest {
protected:
    // A study with one numeric variable made as the text import makes it.
    static void Preparar(TEstudi& e, int registros) {
        const int v = e.CrearVariable("X", 5);
        ASSERT_TRUE(CambiarTipoVariable(e, v, 3, false, true, false));
        ASSERT_EQ(e.Variable(v)->TipoDato(), 3);
        e.AnadirRegistros(registros);
    }
    // The variable's definition and data as a saved study holds them.
    static std::string Guardada(TEstudi& e) {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. The
        // definition is written before the data, and two studies match only if both parts agree.
        ByteWriter w;
        EXPECT_TRUE(e.Variable(0)->GuardarEnStream(w, true));
        EXPECT_TRUE(e.Variable(0)->GuardarDatosEnStream(w, true));
        return w.Bytes();
    }
};

// Works on a copy and turns each decimal character into a point: with ',' the text "1,5" becomes
// "1.5", the form that ParseNumber and from_chars are given here.
std::string ConPunto(std::string texto, char decimal) {
    for (char& c : texto)
        if (c == decimal) c = '.';
    return texto;
}

TEST_F(ColumnaNumericaTest, APlainNumberReadsAsTheProgramReadsIt) {
    struct Caso {
        const char* texto;
        char decimal;
        bool simple;
    };
    // Fifteen digits is the longest form accepted here, leading zeros included: "0,00000000000001"
    // has 15 and passes, "1234567890123456" has 16 and is refused. The last two rows are refused
    // because of the decimal character itself, a minus sign or a digit, which already has a
    // meaning inside a number.
    const std::vector<Caso> casos = {
        {"12", ',', true},          {"-3", ',', true},
        {"-0", ',', true},          {"1,5", ',', true},
        {"1.5", '.', true},         {"007,50", ',', true},
        {"0,1", ',', true},         {"123456789012345", ',', true},
        {"0,00000000000001", ',', true}, {"9,99999999999999", ',', true},
        {"1234567890123456", ',', false}, {"1.5", ',', false},
        {"+5", ',', false},         {"--5", ',', false},
        {"1e5", ',', false},        {"1,", ',', false},
        {",5", ',', false},         {"1,2,3", ',', false},
        {"", ',', false},           {"-", ',', false},
        {" 5", ',', false},         {"5", '-', false},
        {"152", '5', false},
    };
    for (const Caso& c : casos) {
        double x = 0.0;
        ASSERT_EQ(NumeroSimple(c.texto, c.decimal, x), c.simple) << c.texto;
        if (!c.simple) continue;
        double leido = 0.0;
        ASSERT_TRUE(numfmt::ParseNumber(ConPunto(c.texto, c.decimal), '.', leido)) << c.texto;
        // Bits are compared because == holds between 0.0 and -0.0, so a sign lost from "-0" would
        // go unseen.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(leido)) << c.texto;
        int pos = 1;
        ASSERT_TRUE(TEvaluador::LeerRealSep(c.texto, pos, leido, c.decimal)) << c.texto;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(leido)) << c.texto;
        EXPECT_EQ(ClasificarValor(c.texto, c.decimal, ';'), ClaseValor::Numerico) << c.texto;
    }
    // Every length and decimal position, rounded as the standard reading rounds.
    std::mt19937_64 azar(30);
    for (int n = 0; n < 20000; ++n) {
        const int digitos = 1 + static_cast<int>(azar() % 15);
        std::string texto = std::to_string(azar() % 1000000000000000ULL);
        // Brings the text to exactly digitos characters: short ones get zeros in front, long ones
        // are cut. With 5, "123" becomes "00123"; with 2, "98765" becomes "98".
        texto = std::string(static_cast<std::size_t>(std::max(0, digitos - static_cast<int>(texto.size()))), '0') +
                texto.substr(0, static_cast<std::size_t>(digitos));
        // Runs from 0 to digitos - 1, so a comma has a digit on both sides, and 0 means no comma.
        // "00123" with 2 becomes "00,123".
        const auto coma = azar() % static_cast<std::uint64_t>(digitos);
        if (coma > 0) texto.insert(coma, 1, ',');
        double x = 0.0;
        double esperado = 0.0;
        ASSERT_TRUE(NumeroSimple(texto, ',', x)) << texto;
        const std::string punto = ConPunto(texto, ',');
        std::from_chars(punto.data(), punto.data() + punto.size(), esperado);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(esperado)) << texto;
    }
}

// Fields of one column: numbers of every form, marks, blanks, texts that are
// no number, fields with characters the study drops, and overlong ones.
std::vector<std::string> CamposVarios() {
    // The "7" stands in a literal of its own because the hexadecimal escape before it would
    // otherwise take it as a further digit. The 3000 ones are beyond the range of a double, while
    // the 1 followed by 200 zeros is within it.
    return {"12",   "-3",     "0",     "-0",    "1,5",   "1.5",      "-2,25", "007,50",  "123456789012345",
            "1234567890123456", "0,000000000000001", "+5", "--5", "1e5", "1E-3", "1,5e2", " 5", "",
            ".",    "&",      "-",     "+",     ",",     "1,",       ",5",    "abc",     "1;2",
            "1+2",  "1\"5",   "\xC2\x90" "7",   std::string(3000, '1'), "1" + std::string(200, '0'),
            "0," + std::string(300, '0') + "1"};
}

// Three hundred distinct values, so that the column leaves its compact form,
// with texts of the general road and refused ones among them.
std::vector<std::string> CamposDistintos() {
    std::vector<std::string> campos;
    // The condition on 7 comes first, so 38, which meets both, gives "+38". The remaining texts
    // spell i / 4: 6 gives "1,50" and 7 gives "1,75".
    for (int i = 0; i < 300; ++i) {
        if (i % 7 == 3) campos.push_back("+" + std::to_string(i));
        else if (i % 11 == 5) campos.push_back("x" + std::to_string(i));
        else campos.push_back(std::to_string(i / 4) + "," + std::to_string(i % 4 * 25));
    }
    return campos;
}

TEST_F(ColumnaNumericaTest, TheColumnStoresWhatTheTextRoadStores) {
    struct Separadores {
        char regional;
        char decimal;
        char lista;
    };
    const std::vector<Separadores> separadores = {
        {',', ',', ';'}, {',', '.', ';'}, {'.', ',', ';'}, {'.', '.', '+'}, {',', ',', '+'}, {',', '-', ';'}};
    for (const std::vector<std::string>& campos : {CamposVarios(), CamposDistintos()}) {
        for (const Separadores& s : separadores) {
            ws_.Get().Regional.decimal = s.regional;
            const std::string caso = std::string("regional ") + s.regional + ", file " + s.decimal + " " + s.lista;
            TEstudi porTextos;
            TEstudi porNumeros;
            const int n = static_cast<int>(campos.size());
            Preparar(porTextos, n);
            Preparar(porNumeros, n);
            // Two blocks, the second written after the first.
            const int mitad = n / 2;
            ColumnaNumerica columna(s.decimal, s.lista);
            // Each pair is half open. The 33 fields of CamposVarios give rows 0 to 15 and 16 to
            // 32, so the blocks differ in size and Iniciar is told the size of each.
            for (const auto& [desde, hasta] : {std::pair{0, mitad}, std::pair{mitad, n}}) {
                std::vector<std::string> textos;
                columna.Iniciar(hasta - desde);
                for (int r = desde; r < hasta; ++r) {
                    const std::string& campo = campos[static_cast<std::size_t>(r)];
                    // A lone "." goes down the text road as an empty text, while the column gets
                    // the field as it is and must reach the same value by itself.
                    textos.push_back(campo == "." ? std::string() : AjustarSeparadores(campo, s.decimal, s.lista));
                    // Rows count from the start of the block here; Escribir gets the offset in
                    // desde.
                    columna.Poner(r - desde, campo);
                }
                porTextos.EscribirTextos(0, desde, textos);
                columna.Escribir(porNumeros, 0, desde);
            }
            for (int r = 0; r < n; ++r)
                ASSERT_EQ(porNumeros.LeerValor(r, 0), porTextos.LeerValor(r, 0))
                    << caso << ": " << campos[static_cast<std::size_t>(r)];
            EXPECT_EQ(porNumeros.Variable(0)->AnchoColumna, porTextos.Variable(0)->AnchoColumna) << caso;
            EXPECT_EQ(porNumeros.Variable(0)->Modificado(), porTextos.Variable(0)->Modificado()) << caso;
            EXPECT_EQ(porNumeros.Modificado, porTextos.Modificado) << caso;
            EXPECT_EQ(Guardada(porNumeros), Guardada(porTextos)) << caso;
        }
    }
}

}  // namespace
