/*
 * Checks how stored values are matched with the codes of a variable, and the routines around that:
 * labels, flag strings, validation of typed texts, ordering of definitions and expansion of
 * ranges. A test creates a variable, adds codes as interval texts, writes values into records and
 * classifies them through a flat list of intervals. Results come in two numberings. The summary
 * uses 0 to 2 for special values and counts codes from 3; the detail counts codes from 0 and uses
 * negative numbers for special values. Variables, records and the current record belong to the
 * shared study state, so the order of the calls matters.
 */
#include "model/CodComList.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/EntornoEstudios.h"
#include "formula/Evaluador.h"
#include "model/VariableValores.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

using Codigos = std::vector<std::int32_t>;
using Definiciones = std::vector<std::pair<std::string, std::string>>;

// A current study in a workspace, shell and settings folder of its own; the
// regional profile is the Spanish one ("," decimal, ";" list, "/" dates, d/m/y).
class CodComListTest : public EntornoEstudiosTest {
protected:
    // Follows the pointers without a check, so the index must belong to an existing variable.
    static TVariable& V(int indice) { return *VariablePorIndice(indice)->Objeto; }

    static int Variable(const std::string& nombre, int tipo, const Definiciones& codigos) {
        const int indice = CrearVariable(nombre, tipo);
        // Codes are numbered from 0 in the order of the definitions; the expected indices in the
        // tests depend on that order.
        for (const auto& [etiqueta, definicion] : codigos) EXPECT_EQ(V(indice).AnadirCodigo(etiqueta, definicion), 1);
        return indice;
    }

    // Adds records until the wanted one exists, so a test may write at any index. EscribirValor
    // takes the record before the variable, the reverse of this helper.
    static void Valor(int variable, int registro, const std::string& texto) {
        while (NumRegistros() <= registro) AnadirRegistro(true);
        EscribirValor(registro, variable, texto);
    }

    static Codigos Clasificar(int variable, int registro, bool detalle) {
        // The classifying routines are given no record number and work on the current record, so
        // it has to be set first.
        FijarRegistroActual(registro);
        const std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
        const auto r = detalle ? CodigosDeValorDetalle(variable, *lista) : CodigosDeValor(variable, *lista);
        return r->Items();
    }

    // The pass classifier agrees with the record-by-record routines on every record.
    static void PasadaIgualQueRegistros(int variable) {
        const std::unique_ptr<TCodComList> lista = CrearCodComList(variable);
        for (bool detalle : {false, true}) {
            // One classifier object serves all the records of a pass and is told the record number
            // directly, while the routine it is compared with moves the current record each time.
            TClasificadorCodigos clasificador(variable, *lista, detalle);
            for (int r = 0; r < NumRegistros(); ++r) {
                // Copied into a vector so that both results can be compared element by element.
                const auto codigos = clasificador.Clasificar(r);
                EXPECT_EQ(Codigos(codigos.begin(), codigos.end()), Clasificar(variable, r, detalle))
                    << "record " << r << (detalle ? " detailed" : "");
            }
        }
    }
};

struct CasoClasificacion {
    const char* valor;
    Codigos resumen;
    Codigos detalle;
};

TEST_F(CodComListTest, CategoricalValuesFallInOverlappingCodesAndMarksComeFirst) {
    const int cat = Variable("CAT", 1, {{"Uno", "1_5"}, {"Dos", "3_9"}});
    // The value 4 lies in 1_5 and in 3_9, so it gives both codes: 3 and 4 in the summary, 0 and 1
    // in the detail. No code or no value is 2, or -1 in detail. The marks "+" and "&" share 0 in
    // the summary but are -4 and -3 in the detail, and "-" is 1, or -2.
    const std::vector<CasoClasificacion> casos = {
        {"4", {3, 4}, {0, 1}},  {"1", {3}, {0}},   {"9", {4}, {1}},     {"12", {2}, {-1}},
        {"", {2}, {-1}},        {"+", {0}, {-4}},  {"&", {0}, {-3}},    {"-", {1}, {-2}},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) Valor(cat, static_cast<int>(i), casos[i].valor);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        EXPECT_EQ(Clasificar(cat, static_cast<int>(i), false), casos[i].resumen) << casos[i].valor;
        EXPECT_EQ(Clasificar(cat, static_cast<int>(i), true), casos[i].detalle) << casos[i].valor;
    }
    PasadaIgualQueRegistros(cat);
}

TEST_F(CodComListTest, AnEquivalentOfAMarkCountsAsTheMark) {
    const int cat = Variable("CAT", 1, {{"Nueve", "9"}});
    // From here 9 stands for the "+" mark. The mark is looked at before the codes, so code "9" is
    // not reported although it matches.
    V(cat).SetValorMas("9");
    Valor(cat, 0, "9");
    EXPECT_EQ(Clasificar(cat, 0, false), Codigos({0}));
    EXPECT_EQ(Clasificar(cat, 0, true), Codigos({-4}));
    PasadaIgualQueRegistros(cat);
}

TEST_F(CodComListTest, FullColumnsClassifyLikeCompactOnes) {
    const int cat = Variable("CAT", 1, {{"Bajo", "0_99"}, {"Alto", "100_"}, {"Par", "4;300"}});
    // Stores 0, 2, 4 and so on up to 598, so record r holds 2r. The check of Compacta below
    // confirms that the column is then no longer in its compact form.
    for (int r = 0; r < 300; ++r) Valor(cat, r, std::to_string(r * 2));
    Valor(cat, 300, "&");
    const auto* columna = dynamic_cast<const TVariableValores<std::int32_t>*>(&V(cat));
    ASSERT_NE(columna, nullptr);
    EXPECT_FALSE(columna->Compacta());
    // Record 2 holds 4, which is in 0_99 and in the list 4;300: codes 0 and 2, or 3 and 5 in the
    // summary. Record 150 holds 300 and falls in codes 1 and 2.
    EXPECT_EQ(Clasificar(cat, 2, false), Codigos({3, 5}));
    EXPECT_EQ(Clasificar(cat, 150, true), Codigos({1, 2}));
    PasadaIgualQueRegistros(cat);
}

TEST_F(CodComListTest, NumericValuesCompareAsTheirGeneralTextReadsBack) {
    const int num = Variable("NUM", 3, {{"Hasta", "_2,5"}, {"Desde", "2,5_"}, {"Uno", "_1"}});
    Valor(num, 0, "");
    // The smallest double above 2.5 still falls in "_2,5", because the comparison uses the number
    // as its text reads back. It therefore matches both intervals that meet at 2,5.
    EscribirValorNumerico(0, num, std::nextafter(2.5, 3.0));  // shown as 2,5
    // If the exponent were lost the value would count as 1 and give 3 and 5; read in full, it lies
    // only in "2,5_", which is 4.
    EscribirValorNumerico(1, num, 1.0E20);                    // shown as 1E20, not 1
    Valor(num, 2, "-0,5");
    Valor(num, 3, "+");
    EXPECT_EQ(Clasificar(num, 0, false), Codigos({3, 4}));
    EXPECT_EQ(Clasificar(num, 1, false), Codigos({4}));
    EXPECT_EQ(Clasificar(num, 2, true), Codigos({0, 2}));
    EXPECT_EQ(Clasificar(num, 3, true), Codigos({-4}));
    PasadaIgualQueRegistros(num);
}

TEST_F(CodComListTest, VariablesWithoutCodesOrOfTypesWithoutIntervalsGiveNoCode) {
    const int sinCodigos = Variable("NADA", 1, {});
    // A variable of this type is classified as having no code whatever its value, here 1.
    const int logica = CrearVariable("LOG", 16);
    Valor(sinCodigos, 0, "3");
    Valor(logica, 0, "1");
    EXPECT_EQ(Clasificar(sinCodigos, 0, false), Codigos({2}));
    EXPECT_EQ(Clasificar(logica, 0, false), Codigos({2}));
    EXPECT_EQ(Clasificar(logica, 0, true), Codigos({-1}));
    // An index that belongs to no variable gives an empty list, not a null pointer.
    const std::unique_ptr<TCodComList> ninguna = CrearCodComList(-1);
    ASSERT_NE(ninguna, nullptr);
    EXPECT_EQ(ninguna->Count(), 0);
}

TEST_F(CodComListTest, TheListHasOneRecordPerIntervalInCodeOrder) {
    const int cat = Variable("CAT", 1, {{"A", "1_3;7"}, {"B", "9_"}});
    const std::unique_ptr<TCodComList> lista = CrearCodComList(cat);
    // Code A has two intervals and B one, which makes three entries. A single value such as 7 is
    // an interval with equal bounds, and the open end of "9_" is held as 1.0E300.
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->Elemento(0).Codigo, 0);
    EXPECT_EQ(lista->Elemento(0).NumBajo, 1.0);
    EXPECT_EQ(lista->Elemento(0).NumAlto, 3.0);
    EXPECT_EQ(lista->Elemento(1).NumBajo, 7.0);
    EXPECT_EQ(lista->Elemento(2).Codigo, 1);
    EXPECT_EQ(lista->Elemento(2).Etiqueta, "B");
    EXPECT_EQ(lista->Elemento(2).NumAlto, 1.0E300);
    EXPECT_THROW(lista->Elemento(3), EListError);
}

TEST_F(CodComListTest, SpecialTextsLeaveOtherValuesUnchanged) {
    const std::vector<std::pair<int, std::string>> especiales = {{0, "Ns/Nc"}, {1, "-"}, {2, "Nd"}, {3, "x"}, {-1, "x"}};
    for (const auto& [valor, esperado] : especiales) {
        // Starts with a known text, so numbers outside the table are seen to leave it as it was.
        std::string texto = "x";
        TextoCodigoEspecial(valor, texto);
        EXPECT_EQ(texto, esperado) << valor;
    }
    const std::vector<std::pair<int, std::string>> detalles = {{0, "Ns"}, {1, "Nc"}, {2, "-"}, {3, "Nd"}, {4, "x"}};
    for (const auto& [valor, esperado] : detalles) {
        std::string texto = "x";
        TextoMarcaDetalle(valor, texto);
        EXPECT_EQ(texto, esperado) << valor;
    }
}

TEST_F(CodComListTest, LookupsCountMatchesFromZeroAndRefuseMarks) {
    const int cat = Variable("CAT", 1, {{"Uno", "1_5"}, {"Dos", "3_9"}});
    // The second argument says which match is wanted, counting from 0. The value 4 is in both
    // codes, so 0 and 1 find them, 2 finds nothing, and neither does a negative count.
    EXPECT_EQ(BuscarCodigoDeValor(cat, 0, "4"), 0);
    EXPECT_EQ(BuscarCodigoDeValor(cat, 1, "4"), 1);
    EXPECT_EQ(BuscarCodigoDeValor(cat, 2, "4"), -1);
    EXPECT_EQ(BuscarCodigoDeValor(cat, -1, "4"), -1);
    EXPECT_EQ(BuscarCodigoDeValor(cat, 0, "12"), -1);
    for (const char* marca : {"+", "&", "-", ""}) {
        EXPECT_EQ(BuscarCodigoDeValor(cat, 0, marca), -1) << marca;
        // For marks and for no value this routine answers 0, where the search above answers -1. A
        // value outside the codes gives -1 in both.
        EXPECT_EQ(CodigoDeValorNumerico(marca, cat), 0) << marca;
    }
    EXPECT_EQ(BuscarCodigoNumerico(cat, 1, "4"), 0);
    EXPECT_EQ(BuscarCodigoNumerico(cat, 2, "4"), -1);
    EXPECT_EQ(CodigoDeValorNumerico("7", cat), 1);
    EXPECT_EQ(CodigoDeValorNumerico("12", cat), -1);
    // An index without a variable is answered with -1 and does not raise an error.
    EXPECT_EQ(BuscarCodigoDeValor(99, 0, "4"), -1);
}

TEST_F(CodComListTest, LabelsOfAStoredValue) {
    // The final caret is part of the stored label but does not appear in the text produced.
    const int cat = Variable("CAT", 1, {{"Uno^", "1_5"}, {"Dos", "3_9"}});
    const int vacia = Variable("VACIA", 1, {});
    struct Caso {
        int variable;
        const char* valor;
        bool noDefinido;
        bool bruto;
        const char* esperado;
    };
    // A value in two codes gives both labels joined by ";". For 12, which has no code, noDefinido
    // gives "No definido" even when bruto is set; bruto alone gives the value itself, and neither
    // gives an empty text. In a variable without codes noDefinido has no effect, so 3 is shown
    // only with bruto.
    const std::vector<Caso> casos = {
        {cat, "4", false, false, "Uno;Dos"}, {cat, "2", false, false, "Uno"},
        {cat, "&", false, false, "NC"},      {cat, "+", true, true, "NS"},
        {cat, "-", false, false, "Filtrado"}, {cat, "12", true, true, "No definido"},
        {cat, "12", false, true, "12"},      {cat, "12", false, false, ""},
        {vacia, "3", true, true, "3"},       {vacia, "3", true, false, ""},
    };
    for (const Caso& c : casos) {
        // The earlier content shows that the output is replaced, even when the result is empty.
        std::string salida = "previo";
        TextoCodigosDeValor(c.variable, c.valor, c.noDefinido, salida, c.bruto);
        EXPECT_EQ(salida, c.esperado) << c.valor;
    }
}

TEST_F(CodComListTest, ValuesWithoutCode) {
    const int cat = Variable("CAT", 1, {{"Dos", "2"}, {"Siete", "7"}});
    // Keeps the values that no code holds, each once and in order of first appearance: 2 and 7
    // have codes, and the second 8 is dropped. A mark or a list with a part that is no number
    // gives an empty text.
    EXPECT_EQ(ValoresSinCodigo("2;8;7;9;8", cat), "8;9");
    EXPECT_EQ(ValoresSinCodigo("2;7", cat), "");
    EXPECT_EQ(ValoresSinCodigo("&", cat), "");
    EXPECT_EQ(ValoresSinCodigo("2;x", cat), "");
}

TEST_F(CodComListTest, TypedTextsAreCheckedByTheVariablesType) {
    const int cat = Variable("CAT", 1, {});
    const int num = Variable("NUM", 3, {});  // length 8, two decimals
    struct Caso {
        int variable;
        const char* texto;
        bool valido;
    };
    // In the whole number variable a leading blank passes and a trailing one does not. In the
    // numeric one "12,345" has a decimal too many and "123456789" exceeds the length of 8. For an
    // unknown variable only the empty text is valid.
    const std::vector<Caso> casos = {
        {cat, "12", true},       {cat, " 7", true},     {cat, "7 ", false},   {cat, "1,5", false},
        {cat, ",", true},        {cat, ".", true},      {cat, "&", true},     {cat, "-3", true},
        {num, "12,34", true},    {num, "12,345", false}, {num, ",5", true},   {num, "-,5", true},
        {num, "1E5", false},     {num, "abc", false},   {num, "123456789", false},
        {num, "1234567890123456,5", false}, {99, "1", false}, {99, "", true},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValorTextoValido(c.texto, c.variable), c.valido) << c.texto;
    EXPECT_TRUE(EsTextoNumeroValido(",5", -1));
    // Changes the decimal sign for the rest of the test, so the same ",5" that was just accepted
    // is now refused.
    ws_.Get().Regional.decimal = '.';
    EXPECT_FALSE(EsTextoNumeroValido(",5", -1));
    EXPECT_TRUE(EsTextoNumeroValido("0.5", -1));
}

TEST_F(CodComListTest, DatesTimesAndIntegerLists) {
    // Day comes before month, so 1/13/2001 has no valid month. The year 2000 is a leap year
    // because 400 divides it, and 1900 is not. All three parts are required.
    const std::vector<std::pair<const char*, bool>> fechas = {
        {"29/2/2000", true}, {"29/2/04", true}, {"29/2/1900", false}, {"31/4/2001", false}, {"1/13/2001", false},
        {"1/1", false},
    };
    for (const auto& [texto, valido] : fechas) EXPECT_EQ(EsTextoFecha(texto), valido) << texto;
    // Minutes and seconds may be missing, but a separator with nothing after it is refused.
    const std::vector<std::pair<const char*, bool>> horas = {
        {"23:59:59", true}, {"7", true}, {"24:00", false}, {"12:60", false}, {"12:30:", false},
    };
    for (const auto& [texto, valido] : horas) EXPECT_EQ(EsTextoHora(texto), valido) << texto;
    std::string hora = "7:5";
    // Fills each part to two digits and adds the missing ones; a text that is no time becomes
    // midnight.
    NormalizarHora(hora);
    EXPECT_EQ(hora, "07:05:00");
    hora = "x";
    NormalizarHora(hora);
    EXPECT_EQ(hora, "00:00:00");

    EXPECT_TRUE(EsTextoListaEnteros("1;2;3"));
    EXPECT_TRUE(EsTextoListaEnteros("1;2;"));
    EXPECT_FALSE(EsTextoListaEnteros("1;x"));
    std::string lista = "1";
    // Adds 1024 items to the first one. The resulting 1025 are still accepted, and one more is
    // refused.
    for (int i = 1; i < 1025; ++i) lista += ";1";
    EXPECT_TRUE(EsTextoListaEnteros(lista));
    EXPECT_FALSE(EsTextoListaEnteros(lista + ";1"));
}

TEST_F(CodComListTest, MultipleValuesAndFlagStrings) {
    const int v = Variable("MUL", 1, {{"Dos", "2"}, {"Siete", "7"}, {"Nueve", "9"}});
    // One flag per code in code order, not in the order of the value: 2 and 7 are the first two
    // codes, so "7;2" gives "110". A separator of 0 means none is written.
    EXPECT_EQ(ValorMultipleABinario(v, "7;2", 0), "110");
    EXPECT_EQ(ValorMultipleABinario(v, "9", ','), "0,0,1");
    EXPECT_EQ(ValorMultipleABinario(v, "+", 0), "000");
    EXPECT_EQ(ValorMultipleABinario(v, "x", 0), "000");
    // Here the position is the number itself, not a code. With a width of 5 only 2 fits; 7, 9 and
    // 0 lie outside 1 to 5 and are ignored.
    EXPECT_EQ(ValorMultipleABinarioPorNumero(v, 5, "2;7;9;0", 0), "01000");
    EXPECT_EQ(ValorMultipleABinarioPorNumero(v, 3, "2", ';'), "0;1;0");
    EXPECT_EQ(BinarioAValorMultiple(v, "101"), "2;9");
    // Flags beyond the three codes are ignored. When no flag is set the result is the mark "&",
    // not an empty text.
    EXPECT_EQ(BinarioAValorMultiple(v, "11111"), "2;7;9");
    EXPECT_EQ(BinarioAValorMultiple(v, "0"), "&");
    // The second and fourth flags are set, so the value is "2;4" although the variable has no code
    // for 4.
    EXPECT_EQ(BinarioAValorMultiplePorNumero(v, "0101"), "2;4");
    EXPECT_EQ(BinarioAValorMultiplePorNumero(v, ""), "&");

    std::string valor = "3;1;3;2";
    // Keeps the first appearance of each number in its place, and empties a text that is not a
    // list of integers.
    QuitarRepetidosMultiple(valor);
    EXPECT_EQ(valor, "3;1;2");
    valor = "x";
    QuitarRepetidosMultiple(valor);
    EXPECT_EQ(valor, "");
}

TEST_F(CodComListTest, CodeDefinitionsOrderByLowThenHighBounds) {
    struct Caso {
        int (*comparar)(const std::string&, const std::string&);
        const char* a;
        const char* b;
        int esperado;
    };
    // The result is 1 when the first definition goes before the second, 2 when it goes after, and
    // 0 when they are equal or one cannot be read. The low bounds decide first: "2" goes after
    // "1_9". With equal low bounds the high ones decide, as in "1_5" and "1_9". An open low end
    // goes before any given bound.
    const std::vector<Caso> casos = {
        {CompararCodigosNum, "1_5", "1_9", 1},        {CompararCodigosNum, "2", "1_9", 2},
        {CompararCodigosNum, "1_5", "1_5", 0},        {CompararCodigosNum, "x", "1", 0},
        {CompararCodigosNum, "_5", "1", 1},           {CompararCodigosNum, "1,5", "1", 2},
        {CompararCodigosAlf, "\"a\"_\"c\"", "\"b\"", 1}, {CompararCodigosAlf, "\"a\"_", "\"a\"_\"z\"", 2},
        {CompararCodigosAlf, "\"\"", "\"a\"", 0},     {CompararCodigosHora, "22:00_02:00", "23:00", 1},
        {CompararCodigosFecha, "1/1/2000", "_1/1/1990", 2},
        // The open high end is the character 255, compared as any other text.
        {CompararCodigosAlf, "\"a\"_", "\"a\"_\"\u00FF\u00FF\"", 1},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.comparar(c.a, c.b), c.esperado) << c.a << " " << c.b;
}

TEST_F(CodComListTest, CodeBoundsComeInPairs) {
    const int cat = Variable("CAT", 1, {{"A", "1_3;7"}});
    std::vector<double> limites;
    // Returns the number of intervals, so the vector holds twice as many numbers, low then high.
    EXPECT_EQ(LimitesCodigo(cat, 0, limites), 2);
    EXPECT_EQ(limites, std::vector<double>({1.0, 3.0, 7.0, 7.0}));
    // The variable has no code 1; the vector still holds the four earlier bounds and has to be
    // emptied.
    EXPECT_EQ(LimitesCodigo(cat, 1, limites), 0);
    EXPECT_TRUE(limites.empty());
}

TEST_F(CodComListTest, CodesFromIntegerRangesStopAtFiveHundred) {
    const int a = Variable("A", 1, {});
    GenerarCodigosDeRangos(a, "1_500");
    EXPECT_EQ(V(a).NumCodigos(), 500);
    EXPECT_EQ(V(a).DefinicionCodigo(499), "500");
    EXPECT_EQ(V(a).EtiquetaCodigo(0), "1");
    EXPECT_TRUE(shell_.Avisos().empty());

    // The last text shows that the limit is on the total: 300 + 201 = 501, though each range alone
    // would fit. Open ranges are refused too, and no code is added in any of these cases.
    for (const char* demasiados : {"1_501", "1_", "_5", "1_300;400_600"}) {
        // The number of variables grows with each pass, so it gives each new variable a different
        // name.
        const int b = Variable(std::string("B") + std::to_string(NumVariables()), 1, {});
        GenerarCodigosDeRangos(b, demasiados);
        EXPECT_EQ(V(b).NumCodigos(), 0) << demasiados;
    }
    ASSERT_EQ(shell_.Avisos().size(), 4U);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Generar códigos");
    EXPECT_EQ(shell_.Avisos()[0].texto, "Esta utilidad de creación automática de códigos\nestá limitada a 500 códigos.");

    const int c = Variable("C", 1, {{"Tres", "3"}});
    // Ends with the four codes 1 to 4: neither the repeated 1 nor the 3 defined before appears
    // twice. A text that cannot be read then changes nothing.
    GenerarCodigosDeRangos(c, "1;1;2_4");
    EXPECT_EQ(V(c).NumCodigos(), 4);
    GenerarCodigosDeRangos(c, "x");
    EXPECT_EQ(V(c).NumCodigos(), 4);
}

TEST_F(CodComListTest, ExpandingIntegerRangesRefusesOpenEnds) {
    TIntegerList lista;
    lista.Anadir(9);
    // The numbers are added after the 9 already present, and the repeated 3 is kept.
    EXPECT_TRUE(ExpandirListaRangosEnteros("1_3;7;3", lista));
    EXPECT_EQ(lista.Items(), std::vector<std::int32_t>({9, 1, 2, 3, 7, 3}));
    // A bad part spoils the whole text: "1;2_" and "1;x" begin with a good number, yet nothing is
    // added. Reversed ranges and bounds beyond 32 bits are refused as well.
    for (const char* malo : {"5_", "_5", "1;2_", "x", "3_1", "", "1;x", "1_99999999999"}) {
        TIntegerList intacta;
        EXPECT_FALSE(ExpandirListaRangosEnteros(malo, intacta)) << malo;
        EXPECT_EQ(intacta.Count(), 0) << malo;
    }
}

TEST_F(CodComListTest, ReadersStopAtTheFirstCharacterTheyCannotUse) {
    int pos = 1;
    double valor = 0.0;
    // Positions count from 1 and end on the first character not used: five are read here, so pos
    // becomes 6.
    EXPECT_TRUE(TEvaluador::LeerReal("-12,5x", pos, valor));
    EXPECT_EQ(valor, -12.5);
    EXPECT_EQ(pos, 6);
    pos = 1;
    // The comma has no digit after it, so it is left unread and pos stops on it.
    EXPECT_TRUE(TEvaluador::LeerReal("3,x", pos, valor));
    EXPECT_EQ(valor, 3.0);
    EXPECT_EQ(pos, 2);
    pos = 3;
    // A sign without digits is no number, and pos stays where it was.
    EXPECT_FALSE(TEvaluador::LeerReal("1;-", pos, valor));
    EXPECT_EQ(pos, 3);
    std::vector<double> limites;
    pos = 1;
    int cuenta = 10;
    // Both intervals are kept although the "x" ends the list. The ";" before it has been consumed,
    // so pos is 7, and cuenta, which went in as 10, comes back as the number of intervals.
    EXPECT_TRUE(TEvaluador::LeerListaRangosEnteros("1_5;7;x", pos, limites, cuenta));
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(limites, std::vector<double>({1, 5, 7, 7}));
    EXPECT_EQ(pos, 7);
}

}  // namespace
