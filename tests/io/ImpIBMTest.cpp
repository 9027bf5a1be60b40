// Punched-card images: the map file, the punch rows of both card kinds, the
// cell texts and the import of whole files into a study, on card bytes made
// here punch by punch.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "IoTestSupport.h"
#include "io/ImpIBM.h"
#include "platform/Cp1252.h"

namespace {

// Rows by name: 12, 11, 0 to 9.
using Punches = std::vector<int>;

// The zone and digit bytes of a column (Hembra order: zone first).
std::pair<char, char> Bytes(const Punches& filas) {
    // In the zone byte row 12 is bit 5, row 11 is bit 4 and rows 0 to 3 are bits 3 to 0; in the
    // digit byte rows 4 to 9 are bits 5 to 0. Rows 12 and 3 give 0x21 and 0. The tests for 12 and
    // 11 must come first, since the rows left are then compared as digits.
    int zona = 0, digitos = 0;
    for (int f : filas) {
        if (f == 12) zona |= 1 << 5;
        else if (f == 11) zona |= 1 << 4;
        else if (f <= 3) zona |= 1 << (3 - f);
        else digitos |= 1 << (9 - f);
    }
    return {static_cast<char>(zona), static_cast<char>(digitos)};
}

// A column-binary card of n columns with the punches given by column (from 1).
std::string Binaria(int n, const std::map<int, Punches>& columnas, bool macho = false) {
    // Zero bytes are columns without punches. Column c takes the byte at 2(c-1) and the next, so
    // column 3 is at 4 and 5. The columns given must lie from 1 to n.
    std::string t(static_cast<std::size_t>(2 * n), '\0');
    for (const auto& [c, filas] : columnas) {
        const auto [zona, digitos] = Bytes(filas);
        t[static_cast<std::size_t>(2 * (c - 1))] = macho ? digitos : zona;
        t[static_cast<std::size_t>(2 * (c - 1) + 1)] = macho ? zona : digitos;
    }
    return t;
}

// The appendix pair of a text card ("Hembra": digit byte first), bit 6 set
// as card files do so that no byte ends the line.
std::string Par(const Punches& filas, bool macho = false) {
    // The byte order is the reverse of a column-binary card, where Hembra puts the zone byte
    // first. Rows 1 and 12 give zone 0x24, which becomes 0x64, and an empty digit byte becomes
    // 0x40. With bit 6 set a byte is at least 0x40, so it can be neither CR nor LF.
    auto [zona, digitos] = Bytes(filas);
    zona = static_cast<char>(zona | 0x40);
    digitos = static_cast<char>(digitos | 0x40);
    return macho ? std::string{zona, digitos} : std::string{digitos, zona};
}

VariableIBM Var(const std::string& nombre, int tipo, int primera, int ultima, int tarjeta = 1) {
    return {nombre, tipo, tarjeta, primera, ultima};
}

std::string Celda(const std::string& tarjeta, const VariableIBM& v, OpcionesIBM o) {
    std::string t;
    TextoCeldaIBM(tarjeta, v, o, t);
    return t;
}

// A map line in its fixed columns.
std::string LineaMapa(const std::string& nombre, const std::string& tipo, int numero, int tarjeta, int primera,
                      int ultima) {
    // The fields start at 0, 17, 30, 35, 40 and 45, counted from 0, and fill 49 bytes. The padding
    // counts bytes, so a name with accents has to be in Windows-1252 already, one byte a letter,
    // or it would get too little padding and the later fields would shift.
    char l[64];
    std::snprintf(l, sizeof l, "%-16s %-11s  %3d  %4d %4d %4d", nombre.c_str(), tipo.c_str(), numero, tarjeta, primera,
                  ultima);
    return l;
}

TEST(ImpIBM, HollerithCodeOfEveryRowCombination) {
    // One punch gives its own digit or mark, and a zone row with a digit row gives a letter or,
    // for 0 and 1, a slash. Combinations with no character of their own, such as 1 and 2 together,
    // give [.
    const std::vector<std::pair<Punches, char>> casos = {
        {{}, ' '},         {{12}, '&'},       {{11}, '-'},     {{0}, '0'},      {{7}, '7'},       {{0, 1}, '/'},
        {{12, 1}, 'A'},    {{12, 9}, 'I'},    {{11, 1}, 'J'},  {{11, 9}, 'R'},  {{0, 2}, 'S'},    {{0, 9}, 'Z'},
        {{12, 11, 0}, '['}, {{1, 2}, '['},    {{12, 11}, '['}, {{12, 1, 2}, '['},
    };
    for (const auto& [filas, esperado] : casos) {
        const auto [zona, digitos] = Bytes(filas);
        EXPECT_EQ(CaracterHollerith(FilasIBMDeBytes(static_cast<std::uint8_t>(zona), static_cast<std::uint8_t>(digitos))),
                  esperado)
            << ::testing::PrintToString(filas);
    }
    // Bits 6 and 7 of both bytes are not punches.
    EXPECT_EQ(FilasIBMDeBytes(0xC0, 0xC0), 0);
}

struct CasoCelda {
    const char* nombre;
    std::string tarjeta;
    VariableIBM variable;
    OrdenBytesIBM orden;
    bool especiales;
    std::string texto;
};

TEST(ImpIBM, ColumnBinaryCellTexts) {
    // The length 2 is needed because the literal holds a NUL, where a plain conversion would stop.
    // With 158 more bytes it makes 80 columns.
    const std::string soloBit5(std::string("\x20\x00", 2) + std::string(158, '\0'));
    // In a multiple field the columns continue the numbering by tens: row 1 of the first is 1,
    // rows 1 and 2 of the second are 11 and 12, and a 0 read as ten there is 10 + 10 = 20. In a
    // number a blank column adds nothing, so 4, blank, 2 reads 42. A lone row 12 reads as &, but
    // together with 0 and 3 in one column it reads as 12, even without CodigosEspeciales.
    const std::vector<CasoCelda> casos = {
        {"bit 5 of the zone byte is row 12", soloBit5, Var("N", kCampoNumericoIBM, 1, 1), OrdenBytesIBM::Hembra, false, "&"},
        {"row 12 as 12", soloBit5, Var("N", kCampoNumericoIBM, 1, 1), OrdenBytesIBM::Hembra, true, "12"},
        {"with Macho the first byte holds rows 4 to 9", soloBit5, Var("N", kCampoNumericoIBM, 1, 1),
         OrdenBytesIBM::Macho, false, "4"},
        {"a single field punched twice", Binaria(80, {{3, {1, 2}}}), Var("S", kCampoSimpleIBM, 3, 3),
         OrdenBytesIBM::Hembra, false, "1;2"},
        {"a multiple field over two columns", Binaria(80, {{1, {1}}, {2, {1, 2}}}), Var("M", kCampoMultipleIBM, 1, 2),
         OrdenBytesIBM::Hembra, false, "1;11;12"},
        {"zero as ten in the second column of a multiple", Binaria(80, {{2, {0}}}), Var("M", kCampoMultipleIBM, 1, 2),
         OrdenBytesIBM::Hembra, true, "20"},
        {"a number over three columns with a blank", Binaria(80, {{5, {4}}, {7, {2}}}), Var("N", kCampoNumericoIBM, 5, 7),
         OrdenBytesIBM::Hembra, false, "42"},
        {"the first column's marks as numbers", Binaria(80, {{1, {12, 0, 3}}}), Var("N", kCampoNumericoIBM, 1, 1),
         OrdenBytesIBM::Hembra, false, "12;10;3"},
        {"letters", Binaria(80, {{1, {12, 1}}, {2, {0, 9}}, {3, {}}, {4, {12, 11, 0}}}),
         Var("C", kCampoCaracterIBM, 1, 4), OrdenBytesIBM::Hembra, false, "AZ ["},
        {"Macho bytes", Binaria(80, {{1, {11, 5}}}, true), Var("S", kCampoSimpleIBM, 1, 1), OrdenBytesIBM::Macho, false,
         "11;5"},
    };
    for (const CasoCelda& c : casos) {
        OpcionesIBM o;
        o.Orden = c.orden;
        o.CodigosEspeciales = c.especiales;
        EXPECT_EQ(Celda(c.tarjeta, c.variable, o), c.texto) << c.nombre;
    }
}

TEST(ImpIBM, TextCardCellTextsWithTheirAppendix) {
    // Columns 1 to 10 are the card, column 11 is the DEL and the appendix pair follows. The * in
    // column 4 stands for a column whose punches are in the appendix, here 12 and 1. In the field
    // 4 to 5 they read &;1, and the 7 after them is in the second column, so 10 + 7 = 17.
    const std::string linea = "12 *7 AB0 " + std::string(1, '\x7f') + Par({1, 12});
    const std::string macho = "1* " + std::string(1, '\x7f') + Par({3, 11}, true);
    // Columns 12 and 13 hold the bytes of the appendix pair, which is why a field there must come
    // out empty and not show them. With CodigosEspeciales, & or - at the start becomes 12 or 11,
    // but the - in &;- stays.
    const std::vector<CasoCelda> casos = {
        {"digits of a number", linea, Var("N", kCampoNumericoIBM, 1, 3), OrdenBytesIBM::Hembra, false, "12"},
        {"a multiple with its punches from the appendix", linea, Var("M", kCampoMultipleIBM, 4, 5),
         OrdenBytesIBM::Hembra, false, "&;1;17"},
        {"letters of a multiple as they are", linea, Var("M", kCampoMultipleIBM, 7, 9), OrdenBytesIBM::Hembra, false,
         "A;B;20"},
        {"a field after the DEL is empty", linea, Var("N", kCampoNumericoIBM, 12, 13), OrdenBytesIBM::Hembra, false, ""},
        {"a field that runs into the DEL is cut there", linea, Var("C", kCampoCaracterIBM, 7, 20),
         OrdenBytesIBM::Hembra, false, "AB0"},
        {"Macho pairs start with the zone byte", macho, Var("M", kCampoMultipleIBM, 1, 2), OrdenBytesIBM::Macho, false,
         "1;-;13"},
        {"marks as codes: & first", "&;-", Var("N", kCampoNumericoIBM, 1, 3), OrdenBytesIBM::Hembra, true, "12;-"},
        {"marks as codes: -", "-;3", Var("N", kCampoNumericoIBM, 1, 3), OrdenBytesIBM::Hembra, true, "11;3"},
        {"marks as codes: 0", "0", Var("N", kCampoNumericoIBM, 1, 1), OrdenBytesIBM::Hembra, true, "10"},
        {"marks as codes: ;0", "3;0", Var("N", kCampoNumericoIBM, 1, 3), OrdenBytesIBM::Hembra, true, "3;10"},
        {"marks as codes: not for characters", "0", Var("C", kCampoCaracterIBM, 1, 1), OrdenBytesIBM::Hembra, true, "0"},
    };
    for (const CasoCelda& c : casos) {
        OpcionesIBM o;
        o.Binario = false;
        o.Orden = c.orden;
        o.CodigosEspeciales = c.especiales;
        EXPECT_EQ(Celda(c.tarjeta, c.variable, o), c.texto) << c.nombre;
    }
}

TEST(ImpIBM, TheMapGivesVariablesCardsAndColumns) {
    // Lines that are too short or start with # are passed over. The second SEXO has the number 7
    // and so becomes SEXO_7, which keeps the names apart.
    const std::string mapa = "#Data map of the study\r\n" + std::string("short\r\n") + "#x\r\n" +
                             LineaMapa("EDAD", "Numeric", 1, 1, 1, 2) + "\r\n" + LineaMapa("SEXO", "Single", 5, 1, 3, 3) +
                             "\r\n" + LineaMapa("SEXO", "Single", 7, 2, 4, 4) + "\r\n" + "#cardtype 1\r\n" +
                             LineaMapa(cp1252::Encode("MARCAÑ"), "Multi", 9, 1, 5, 6) + "\r\n\r\n" +
                             LineaMapa("TEXTO", "Char", 10, 1, 7, 9) + "\r\n";
    std::vector<VariableIBM> v = VariablesPorColumnaIBM(3);
    ASSERT_TRUE(LeerMapaIBM(mapa, v));
    ASSERT_EQ(v.size(), 5u);
    std::vector<std::string> nombres;
    for (const VariableIBM& x : v) nombres.push_back(x.Nombre + "/" + std::to_string(x.Tipo));
    EXPECT_EQ(nombres, (std::vector<std::string>{"EDAD/0", "SEXO/1", "SEXO_7/1", "MARCAÑ/2", "TEXTO/3"}));
    EXPECT_EQ(v[2].Tarjeta, 2);
    EXPECT_EQ(v[4].Primera, 7);
    EXPECT_EQ(v[4].Ultima, 9);
    // The highest card number decides, not the last variable, which is on card 1.
    EXPECT_EQ(TarjetasPorRegistroIBM(v), 2);

    // No "#Data map": nothing changes.
    std::vector<VariableIBM> igual = VariablesPorColumnaIBM(3);
    EXPECT_FALSE(LeerMapaIBM("# Data map\n" + LineaMapa("A", "Numeric", 1, 1, 1, 1), igual));
    EXPECT_EQ(igual.size(), 3u);
    // A card that is no number, or below 1, ends the list there.
    for (const std::string& mala : {std::string("x"), std::string("0"), std::string("-3")}) {
        std::string l = LineaMapa("B", "Numeric", 2, 1, 2, 2);
        // The card number takes the four characters from 35 and is set to the right, so -3 goes in
        // as two spaces and -3.
        l.replace(35, 4, std::string(4 - mala.size(), ' ') + mala);
        // C is a good line, yet it is dropped too, because reading ends at B.
        ASSERT_TRUE(LeerMapaIBM("#Data map\n" + LineaMapa("A", "Numeric", 1, 1, 1, 1) + "\n" + l + "\n" +
                                    LineaMapa("C", "Numeric", 3, 1, 3, 3),
                                v));
        EXPECT_EQ(v.size(), 1u) << mala;
    }
    // Only short lines after the first, or none at all.
    EXPECT_TRUE(LeerMapaIBM("#Data map\nab\n", v));
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(TarjetasPorRegistroIBM(v), 0);
}

TEST(ImpIBM, ThePreviewHasOneRowPerWholeRecord) {
    // Ten cards of two per record: five records; the variable on card 2 is not the last one.
    std::vector<std::string> tarjetas;
    // Card k has the digit k mod 10 in column 1. B is on card 2, so a record takes two cards, and
    // the eleventh card has no partner and gives no row.
    for (int k = 0; k < 11; ++k) tarjetas.push_back(Binaria(20, {{1, {k % 10}}}));
    const std::vector<VariableIBM> v = {Var("B", kCampoNumericoIBM, 1, 1, 2), Var("A", kCampoNumericoIBM, 1, 1, 1)};
    const auto rejilla = RejillaIBM(tarjetas, v, OpcionesIBM{.Columnas = 20});
    ASSERT_EQ(rejilla.size(), 6u);
    // Row 0 holds the names and column 0 the record number. Record 5 is made of the cards with the
    // digits 8 and 9, and B comes first as in the list of variables.
    EXPECT_EQ(rejilla[0], (std::vector<std::string>{"", "B", "A"}));
    EXPECT_EQ(rejilla[1], (std::vector<std::string>{"1", "1", "0"}));
    EXPECT_EQ(rejilla[5], (std::vector<std::string>{"5", "9", "8"}));
    EXPECT_TRUE(RejillaIBM(tarjetas, {}, OpcionesIBM{}).empty());
    // Rows 12 and 3 in one column are joined with a semicolon, and blank columns give a space: one
    // for column 2 and 17 for columns 4 to 20.
    EXPECT_EQ(TextoMuestraBinaria({Binaria(20, {{1, {12, 3}}, {3, {9}}})}, OpcionesIBM{.Columnas = 20}),
              "&;3 9" + std::string(17, ' ') + "\n");
}

class MuestraIBMTest : public IoTest {};

// The sample holds at most 50 cards: column-binary blocks, or the whole lines
// of the first 100 bytes a column of text cards (a last line without its end
// only at the end of the file).
TEST_F(MuestraIBMTest, TheSampleHoldsTheFirstCards) {
    std::string bin;
    for (int k = 0; k < 60; ++k) bin += Binaria(20, {{1, {k % 10}}});
    const MuestraIBM b = LeerMuestraIBM(Escribir("m.bin", bin + "xyz"), OpcionesIBM{.Columnas = 20});
    EXPECT_EQ(b.Tarjetas.size(), 50u);
    EXPECT_EQ(b.Texto.substr(0, 2), "0 ");
    const MuestraIBM t = LeerMuestraIBM(Escribir("m.ibm", cp1252::Encode("12 Ñ\r\n34\n5")), OpcionesIBM{.Binario = false});
    // The CR stays with the card, since lines are split at the LF. The cards keep their
    // Windows-1252 bytes, while Texto is converted to UTF-8.
    EXPECT_EQ(t.Tarjetas, (std::vector<std::string>{cp1252::Encode("12 Ñ\r"), "34", "5"}));
    EXPECT_EQ(t.Texto, "12 Ñ\r\n34\n5\n");
    std::string largo;
    for (int k = 0; k < 40; ++k) largo += std::string(99, 'a') + "\n";
    const MuestraIBM cortado = LeerMuestraIBM(Escribir("l.ibm", largo), OpcionesIBM{.Binario = false, .Columnas = 20});
    EXPECT_EQ(cortado.Tarjetas.size(), 20u);  // the 2,000 bytes read hold 20 lines of 100 bytes
    EXPECT_TRUE(LeerMuestraIBM(Ruta("no.bin"), OpcionesIBM{}).Tarjetas.empty());
}

class ImportacionIBMTest : public IoTest {
protected:
    TEstudi& Est() { return EstudioActual(); }
    // What the preview texts give through the text writer, variable by variable.
    void ExpectComoLaRejilla(const std::vector<std::string>& tarjetas, const std::vector<VariableIBM>& v,
                             const OpcionesIBM& o) {
        const auto rejilla = RejillaIBM(tarjetas, v, o);
        TEstudi referencia;
        {
            // Shown inside its own block so that this ends before the comparison, where Est() asks
            // for the current study again.
            EstudioMostrado mostrado(referencia);
            // Turns the card field types into study types: a number, type 0, becomes 3, a single
            // 1, a multiple 2 and characters 5.
            for (const VariableIBM& x : v) referencia.CrearVariable(x.Nombre, std::array{3, 1, 2, 5}[x.Tipo]);
            // Row 0 and column 0 of the grid are headings, so both loops start at 1 and column c
            // belongs to variable c - 1.
            for (std::size_t r = 1; r < rejilla.size(); ++r) {
                const int registro = referencia.AnadirRegistro(true);
                for (std::size_t c = 1; c < rejilla[r].size(); ++c)
                    referencia.EscribirValor(registro, static_cast<int>(c - 1), rejilla[r][c]);
            }
        }
        // Must stop the check when the counts differ, as the loops below use the reference's
        // numbers on the imported study.
        ASSERT_EQ(Est().NumRegistros(), referencia.NumRegistros());
        for (int c = 0; c < referencia.NumVariables(); ++c) {
            EXPECT_EQ(Columna(Est(), c), Columna(referencia, c)) << v[static_cast<std::size_t>(c)].Nombre;
            EXPECT_EQ(Est().Variable(c)->AnchoColumna, referencia.Variable(c)->AnchoColumna);
            for (int r = 0; r < referencia.NumRegistros(); ++r)
                EXPECT_EQ(Est().ValorNumerico(r, c), referencia.ValorNumerico(r, c)) << r;
        }
    }
};

TEST_F(ImportacionIBMTest, ColumnBinaryCardsImportAsTheirCellTextsWould) {
    EstudioAbierto();
    std::vector<std::string> tarjetas;
    std::string bytes;
    // Two cards of 40 bytes make 80 bytes a record, 720,000 in the file. The periods 7, 11 and 13
    // share no factor, so the odd cases meet in changing combinations; record 0 has the three
    // together.
    for (int r = 0; r < 9000; ++r) {
        std::map<int, Punches> primera = {{1, {r % 10}}, {2, {(r / 10) % 10}}, {4, {1 + r % 3}}};
        if (r % 7 == 0) primera[4] = {1, 2};    // a categorical field punched twice
        if (r % 11 == 0) primera[1] = {12};     // a mark in a number
        if (r % 13 == 0) primera.erase(2);      // a blank column
        tarjetas.push_back(Binaria(20, primera));
        tarjetas.push_back(Binaria(20, {{1, {12, r % 9 + 1}}, {2, {r % 10}}, {3, {0, 2 + r % 3}}}));
    }
    for (const std::string& t : tarjetas) bytes += t;
    const std::vector<VariableIBM> v = {Var("NUM", kCampoNumericoIBM, 1, 3), Var("CAT", kCampoSimpleIBM, 4, 4),
                                        Var("MUL", kCampoMultipleIBM, 2, 3, 2), Var("LET", kCampoCaracterIBM, 1, 3, 2)};
    const OpcionesIBM o{.Columnas = 20};
    ASSERT_TRUE(ImportarTarjetasIBM(Est(), Escribir("c.bin", bytes), v, o)) << ::testing::PrintToString(Errores());
    EXPECT_EQ(Nombres(Est()), (std::vector<std::string>{"NUM", "CAT", "MUL", "LET"}));
    EXPECT_EQ(Tipos(Est()), (std::vector<int>{3, 1, 2, 5}));
    EXPECT_EQ(Est().Variable(0)->Longitud, 3);
    EXPECT_EQ(Est().Variable(0)->Decimales(), 2);
    EXPECT_TRUE(Est().Modificado);
    // Record 1, second card: rows 12 and 2 are B, row 1 is 1, rows 0 and 3 are T.
    EXPECT_EQ(Est().LeerValor(1, 3), "B1T");
    ExpectComoLaRejilla(tarjetas, v, o);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(ImportacionIBMTest, TextCardsImportWithTheirAppendixAndLastLine) {
    const std::string del(1, '\x7f');
    // The third line is empty and the last has no line end, yet both count as records. The last
    // has a * but no pair after its DEL, so the * adds nothing and M is 5. In the fourth the *
    // lies in column 16, outside the fields.
    const std::string texto = "12*A" + del + Par({3, 4}) + "\r\n" + "7 3B\r\n" + "\n" + "1" + std::string(12, ' ') +
                              "99*" + del + Par({0}) + "\n" + "  5*" + del;
    const std::vector<VariableIBM> v = {Var("N", kCampoNumericoIBM, 1, 2), Var("M", kCampoMultipleIBM, 3, 4),
                                        Var("C", kCampoCaracterIBM, 4, 4)};
    const OpcionesIBM o{.Binario = false};
    ASSERT_TRUE(ImportarTarjetasIBM(Est(), Escribir("t.ibm", texto), v, o));
    EXPECT_EQ(Columna(Est(), 0), (std::vector<std::string>{"12", "7", "", "1", ""}));
    EXPECT_EQ(Columna(Est(), 1), (std::vector<std::string>{"3;4;A", "3;B", "", "", "5"}));
    std::vector<std::string> lineas;
    for (std::string_view l : {std::string_view(texto)}) {
        std::vector<std::string_view> partes;
        PartirLineasIBM(l, true, partes);
        for (std::string_view p : partes) lineas.emplace_back(p);
    }
    ASSERT_EQ(lineas.size(), 5u);
    ExpectComoLaRejilla(lineas, v, o);
}

TEST_F(ImportacionIBMTest, AFileOfNoWholeRecordsImportsTheWholeOnesAndSaysSo) {
    std::string bytes;
    // B is on card 2, so the first four cards make two records. The fifth has no partner and is
    // left out with the seven stray bytes.
    for (int k = 0; k < 5; ++k) bytes += Binaria(20, {{1, {k}}});
    bytes += std::string(7, '\x01');  // part of a sixth card
    const std::vector<VariableIBM> v = {Var("A", kCampoNumericoIBM, 1, 1), Var("B", kCampoNumericoIBM, 1, 1, 2)};
    ASSERT_TRUE(ImportarTarjetasIBM(Est(), Escribir("p.bin", bytes), v, OpcionesIBM{.Columnas = 20}));
    EXPECT_EQ(Columna(Est(), 0), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(Columna(Est(), 1), (std::vector<std::string>{"1", "3"}));
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(shell_.Avisos().back().titulo, kTituloImportacionIBM);
}

TEST_F(ImportacionIBMTest, ARefusedImportKeepsTheOpenStudy) {
    EstudioAbierto();
    const std::string bin = Escribir("a.bin", Binaria(20, {{1, {1}}}));
    struct Caso {
        const char* nombre;
        std::string fichero;
        std::vector<VariableIBM> variables;
        std::string error;
    };
    // In the second case A is a valid name and 1X is refused, and the open study must still be
    // intact afterwards.
    const std::vector<Caso> casos = {
        {"no variables", bin, {}, "No hay variables que importar"},
        {"a name the study refuses", bin, {Var("A", 0, 1, 1), Var("1X", 0, 1, 1)}, "No se pueden crear todas las variables"},
        {"a missing file", Ruta("no.bin"), {Var("A", 0, 1, 1)}, "No se puede abrir el archivo \r" + Ruta("no.bin")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this, an error of the case before could satisfy the check of the last message.
        shell_.Limpiar();
        EXPECT_FALSE(ImportarTarjetasIBM(Est(), c.fichero, c.variables, OpcionesIBM{.Columnas = 20}));
        ASSERT_FALSE(Errores().empty());
        EXPECT_EQ(Errores().back(), c.error);
        ExpectEstudioAbierto();
        EXPECT_FALSE(TformBarPro::Activa());
    }
}

TEST_F(ImportacionIBMTest, ALongTextCardAndDamagedFilesAreHandled) {
    // A card line of 10 MB.
    std::string larga(10 << 20, '3');
    larga += "\n4\n";
    ASSERT_TRUE(ImportarTarjetasIBM(Est(), Escribir("l.ibm", larga), {Var("A", kCampoNumericoIBM, 1, 2)},
                                    OpcionesIBM{.Binario = false}));
    EXPECT_EQ(Columna(Est(), 0), (std::vector<std::string>{"33", "4"}));

    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 azar(110);
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        std::string bytes(azar() % 400, '\0');
        for (char& b : bytes) b = static_cast<char>(azar());
        std::vector<VariableIBM> v = VariablesPorColumnaIBM(20);
        LeerMapaIBM("#Data map\n" + bytes, v);
        for (VariableIBM& x : v) x.Tipo = static_cast<int>(azar() % 4);
        const OpcionesIBM o{.Binario = vuelta % 2 == 0, .Columnas = 20, .CodigosEspeciales = vuelta % 3 == 0};
        const std::string fichero = Escribir("f.ibm", bytes);
        const MuestraIBM m = LeerMuestraIBM(fichero, o);
        // The results are not compared, as random bytes have no expected values; the calls just
        // have to return and leave no TformBarPro active.
        RejillaIBM(m.Tarjetas, v, o);
        shell_.Limpiar();
        ImportarTarjetasIBM(Est(), fichero, v, o);
        EXPECT_FALSE(TformBarPro::Activa());
    }
}

}  // namespace
