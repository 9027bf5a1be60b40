// The special counts: keys folded by accents, blanks and case and shown as
// first met, multiple codes, split text answers, combined keys of several
// variables, the value and frequency orders, the reversal, "sólo repetidos"
// and "sin especiales" with their base; the settings text and its reader,
// the check, and the windows of each pass.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "stats/AnalisisRecuentosEspecial.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RecuentoEspecial.h"
#include "tabulation/GruposCalculo.h"

namespace {

// A test fills a variable, counts it with Contar and compares the grid as lines of text from
// Filas. Since those lines hold the formatted cells, the two decimals set in SetUp are part of the
// expected results.
class RecuentoEspecialTest : public ::testing::Test {
protected:
    // Percentages with two decimals ("En porcentajes").
    void SetUp() override { e_.E().Opciones.DecPer = 2; }
    EstudioPrueba e_;

    // The count of the variables over the plain pass.
    std::unique_ptr<TRecuentoEspecial> Contar(std::vector<int> variables, bool separador = false) {
        // The count is made inside the callback because it needs the pass, and kept outside so it
        // outlives the loop. With several passes only the last would be returned; these tests call
        // it without groups. More than one variable turns on the combined count.
        std::unique_ptr<TRecuentoEspecial> r;
        PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& p) {
            r = std::make_unique<TRecuentoEspecial>(variables, p, variables.size() > 1, separador);
            r->Contar(p);
            return true;
        });
        return r;
    }
    // Every data row of the grid: "Valor|Frecuencia|Porcentaje|Porc. acum.".
    static std::vector<std::string> Filas(const TRecuentoEspecial& r) {
        std::vector<std::string> filas;
        const RejillaTexto& g = r.Rejilla();
        // Row 0 is the heading and is left out. Bars go only between cells, so a row of four empty
        // cells reads "|||".
        for (int f = 1; f < g.Filas(); ++f) {
            std::string fila;
            for (int c = 0; c < g.Columnas(); ++c) fila += (c ? "|" : "") + g.Celda(c, f);
            filas.push_back(fila);
        }
        return filas;
    }
    using Filas_ = std::vector<std::string>;
};

TEST_F(RecuentoEspecialTest, KeysFoldAccentsBlanksAndCaseAndShowAsFirstMet) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> valores;
        std::vector<std::string> filas;
    };
    // What is shown keeps the case of the first answer but not its blanks or folded accents: "Sí"
    // appears as "Si" and " no " as "no". Only some marks fold; ñ, ü and ì make keys of their own.
    const Caso casos[] = {
        {"Sí, SI and si are one key", {"Sí", "SI", "si"}, {"Si|3|100,00%|100,00%"}},
        {"surrounding blanks go", {" no ", "No", "no  "}, {"no|3|100,00%|100,00%"}},
        {"upper-case accents go", {"ÉL", "él", "EL"}, {"EL|3|100,00%|100,00%"}},
        {"ñ stays and folds its case", {"Ñu", "ñu", "nu"}, {"nu|1|33,33%|33,33%", "Ñu|2|66,67%|100,00%"}},
        {"ü and ì stay", {"ü", "u", "ì"}, {"u|1|33,33%|33,33%", "ì|1|33,33%|66,67%", "ü|1|33,33%|100,00%"}},
    };
    int k = 0;
    for (const Caso& c : casos) {
        // Each case gets a new variable in the same study, T1, T2 and so on, so earlier values do
        // not enter its count.
        const int t = e_.Variable("T" + std::to_string(++k), 5);
        e_.Valores(t, c.valores);
        const auto r = Contar({t});
        EXPECT_EQ(Filas(*r), c.filas) << c.nombre;
        EXPECT_TRUE(r->HayAlfanumericos()) << c.nombre;
    }
}

TEST_F(RecuentoEspecialTest, NumbersOrderByValueByFrequencyAndReversed) {
    const int n = e_.Variable("N", 3);
    // "2,5" has a decimal comma and orders as a number. The 9 appears twice among six records,
    // hence 33,33%.
    e_.Valores(n, {"10", "9", "100", "9", "2,5", "-"});
    const auto r = Contar({n});
    // The running percentage is rounded from the exact sum: 5/6 shows 83,33%, where adding the
    // rounded cells would give 83,34%.
    EXPECT_EQ(Filas(*r), (Filas_{"2,5|1|16,67%|16,67%", "9|2|33,33%|50,00%", "10|1|16,67%|66,67%",
                                 "100|1|16,67%|83,33%", "-|1|16,67%|100,00%"}))
        << "9, 10, 100 in numeric order; the mark, no number, after them";
    // The running column is computed again for the new order: "-" now opens with 16,67% and "2,5"
    // closes with 100,00%.
    r->Invertir();
    EXPECT_EQ(Filas(*r).front(), "-|1|16,67%|16,67%");
    EXPECT_EQ(Filas(*r).back(), "2,5|1|16,67%|100,00%");
    // Ordering starts afresh, and the reversal above leaves no trace in this order or in the value
    // order that false brings back.
    r->OrdenarPorFrecuencias(true);
    EXPECT_EQ(Filas(*r), (Filas_{"9|2|33,33%|33,33%", "10|1|16,67%|50,00%", "100|1|16,67%|66,67%",
                                 "2,5|1|16,67%|83,33%", "-|1|16,67%|100,00%"}))
        << "largest first, equal counts in the order first met";
    r->OrdenarPorFrecuencias(false);
    EXPECT_EQ(Filas(*r).front(), "2,5|1|16,67%|16,67%");
}

TEST_F(RecuentoEspecialTest, TheOptionsLeaveOutKeysAndSetTheBase) {
    const int n = e_.Variable("N", 3);
    e_.Valores(n, {"1", "1", "-3", "2", "-", ""});
    const auto r = Contar({n});
    // The first flag keeps repeated keys only, the second drops the special ones. Only the 1
    // occurs twice, and its 2 is still taken over the 6 records.
    r->FijarFiltros(true, false);
    EXPECT_EQ(Filas(*r), (Filas_{"1|2|33,33%|33,33%"})) << "only repeated keys, over the total";
    // Each call replaces both flags, so the repeated-only filter is off again here.
    r->FijarFiltros(false, true);
    // The −3 is hidden yet stays in the base: 1, 1, −3 and 2 make 4, so the 1 gets 2/4 = 50% and
    // the running column stops at 75%.
    EXPECT_EQ(Filas(*r), (Filas_{"1|2|50,00%|50,00%", "2|1|25,00%|75,00%"}))
        << "no empty key, none with - (negatives too); the base counts the keys that read as numbers";
    EXPECT_TRUE(r->HayFilas());
    const int t = e_.Variable("T", 5);
    e_.Valores(t, {"a", "b", "a", "", "", ""});
    const auto texto = Contar({t});
    texto->FijarFiltros(false, true);
    // Counts are still shown, but over a base of 0 the percentage cells are left blank.
    EXPECT_EQ(Filas(*texto), (Filas_{"a|2||", "b|1||"})) << "no key reads as a number: the base is 0";
    texto->FijarFiltros(true, true);
    // Coming from both flags, this brings the special keys and the full base back: the 3 empty
    // answers are 3/6 and "a" is 2/6, while "b" occurs once and stays out.
    texto->FijarFiltros(true, false);
    EXPECT_EQ(Filas(*texto), (Filas_{"|3|50,00%|50,00%", "a|2|33,33%|83,33%"})) << "the empty answers are repeated";
}

TEST_F(RecuentoEspecialTest, NoRowToShowLeavesOneEmptyRow) {
    const int n = e_.Variable("N", 3);
    e_.Valores(n, {"1", "2"});
    const auto r = Contar({n});
    r->FijarFiltros(true, false);
    // Both keys occur once, so the filter removes them. The grid still has its blank row, so
    // HayFilas and not the grid's row count tells whether there is anything to show.
    EXPECT_FALSE(r->HayFilas());
    EXPECT_EQ(Filas(*r), (Filas_{"|||"}));
    EXPECT_TRUE(r->FilasGrafico().empty());
    r->Invertir();
    EXPECT_EQ(Filas(*r), (Filas_{"|||"}));
    // No record has a 7, so this count starts from nothing, unlike the one above whose keys were
    // filtered away.
    e_.Seleccionar("N=7");
    const auto vacio = Contar({n});
    EXPECT_FALSE(vacio->HayFilas());
    EXPECT_EQ(vacio->Total(), 0.0);
}

TEST_F(RecuentoEspecialTest, MultipleCodesAreKeysAndTheTotalCountsValidRecords) {
    const int m = e_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    // The first record adds one to key 2 and one to key 1.
    e_.Valores(m, {"2;1", "1", "&"});
    const auto r = Contar({m});
    EXPECT_EQ(r->Total(), 2.0) << "the mark is counted as a key but not in the total";
    // Percentages are over the 2 valid records, not over the 4 keys counted, so 1 reaches 2/2 =
    // 100% and the running column goes up to 200%.
    EXPECT_EQ(Filas(*r), (Filas_{"1|2|100,00%|100,00%", "2|1|50,00%|150,00%", "&|1|50,00%|200,00%"}));
}

TEST_F(RecuentoEspecialTest, TextAnswersSplitAtTheListSeparatorEachPartOnce) {
    const int t = e_.Variable("T", 5);
    // Within a record "rojo" and "ROJO" are one key and count once. The separator that ends
    // "azul;" leaves an empty part, which is counted as an empty key.
    e_.Valores(t, {"rojo;Verde;ROJO", "verde", "azul;"});
    const auto partido = Contar({t}, true);
    EXPECT_EQ(partido->Total(), 3.0);
    // Five keys over 3 records make the running column end at 166,67%. "Verde" gathers the first
    // record's part and the second's whole answer.
    EXPECT_EQ(Filas(*partido), (Filas_{"|1|33,33%|33,33%", "azul|1|33,33%|66,67%", "rojo|1|33,33%|100,00%",
                                       "Verde|2|66,67%|166,67%"}));
    // Without splitting, each answer is one key with its separators in it: three keys plus the
    // heading give 4 rows.
    const auto entero = Contar({t}, false);
    EXPECT_EQ(entero->Rejilla().Celda(kColClave, 1), "azul;");
    EXPECT_EQ(entero->Rejilla().Filas(), 4);
}

TEST_F(RecuentoEspecialTest, SeveralVariablesCountTheirCombinations) {
    const int sexo = e_.Categorica("SEXO", 2);
    const int zona = e_.Categorica("ZONA", 3);
    const int m = e_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    // The codes "1;2" and "2;1" must meet in one key, so the combination lists them in code order
    // and not as answered. The blank ZONA does not drop its record; it gives "ZONA=" with nothing
    // after it.
    e_.Registros({{"1", "3", "1;2"}, {"1", "3", "2;1"}, {"2", "", "3"}});
    const auto r = Contar({sexo, zona, m});
    EXPECT_TRUE(r->Agregado());
    EXPECT_EQ(r->Total(), 3.0);
    EXPECT_EQ(Filas(*r), (Filas_{"SEXO=1 Y ZONA=3 Y M=1 Y M=2|2|66,67%|66,67%", "SEXO=2 Y ZONA= Y M=3|1|33,33%|100,00%"}));
    // With several variables combined, only the first one's name is returned.
    EXPECT_EQ(r->Nombres(), "SEXO");
}

TEST_F(RecuentoEspecialTest, CopiesAndChartRowsTakeTheValueColumn) {
    const int n = e_.Variable("N", 3);
    e_.Valores(n, {"1", "2", "2"});
    const auto r = Contar({n});
    // The four numbers are first column, first row, last column and last row. The plain copy gives
    // just that block, here frequency and percentage.
    EXPECT_EQ(r->TextoCopia({1, 1, 2, 2}), "1\t33,33%\r\n2\t66,67%\r\n");
    // The special copy adds the headings and puts the value column in front, though the block
    // covers only columns 2 and 3 of row 2.
    EXPECT_EQ(r->TextoCopiaEspecial({2, 2, 3, 2}), "Valor\tPorcentaje\tPorc. acum.\r\n2\t66,67%\t100,00%\r\n");
    const std::vector<FilaRecuento> grafico = r->FilasGrafico();
    ASSERT_EQ(grafico.size(), 2u);
    EXPECT_EQ(grafico[1].valor, "2");
    EXPECT_EQ(grafico[1].frecuencia, "2");
}

TEST_F(RecuentoEspecialTest, TheSettingsTextKeepsAgregadasAndTheSeparator) {
    const int sexo = e_.Categorica("SEXO", 2);
    const int zona = e_.Categorica("ZONA", 3);
    TAnalisisRecuentosEspecial a;
    // The list order is kept in the text: ZONA comes first although SEXO was created before it.
    a.Variables = {zona, sexo};
    a.Agregadas = true;
    a.Separador = true;
    EXPECT_EQ(a.Texto(), "Análisis de recuentos especial\n\nAGR=TRUE\nSEP=TRUE\nVAR=ZONA\nVAR=SEXO\n\nFIN\n");
    struct Caso {
        const char* nombre;
        const char* texto;
        std::vector<int> variables;
        bool agregadas;
        bool separador;
    };
    // The second case gathers several rules: lower-case names and keywords are accepted, the
    // unknown GONE is skipped, the repeated SEXO enters once and nothing after FIN is read. In the
    // third, VAR=ZONA is consumed as the AGR line, so ZONA is lost and Agregadas becomes false.
    const Caso casos[] = {
        {"as written", "Análisis de recuentos especial\n\nAGR=TRUE\nSEP=FALSE\nVAR=ZONA\nVAR=SEXO\n\nFIN\n",
         {zona, sexo}, true, false},
        {"no separator line leaves it", "Análisis de recuentos especial\nagr=false\nvar=sexo\nVAR=GONE\nVAR=SEXO\nFIN\nVAR=ZONA\n",
         {sexo}, false, true},
        {"the line after the header is the AGR line", "Análisis de recuentos especial\nVAR=ZONA\nVAR=SEXO\nFIN\n",
         {sexo}, false, true},
    };
    for (const Caso& c : casos) {
        TAnalisisRecuentosEspecial leido;
        // Both flags start true, so a flag the text does not set is still true afterwards and one
        // read as false can be told apart.
        leido.Agregadas = true;
        leido.Separador = true;
        LectorParametros l;
        l.AbrirTexto(c.texto);
        ASSERT_TRUE(leido.Leer(l)) << c.nombre;
        EXPECT_EQ(leido.Variables, c.variables) << c.nombre;
        EXPECT_EQ(leido.Agregadas, c.agregadas) << c.nombre;
        EXPECT_EQ(leido.Separador, c.separador) << c.nombre;
    }
    TAnalisisRecuentosEspecial otro;
    // A variable is set beforehand so the refused read has something it could have damaged.
    otro.Variables = {sexo};
    LectorParametros l;
    l.AbrirTexto("Análisis univariable de recuentos\n\nVAR=SEXO\n");
    EXPECT_FALSE(otro.Leer(l));
    EXPECT_EQ(otro.Variables, std::vector<int>{sexo}) << "a wrong header changes nothing";
    EXPECT_NE(e_.Shell().Avisos().back().texto.find("no contiene"), std::string::npos);
}

TEST_F(RecuentoEspecialTest, AcceptingOpensOneWindowPerVariableOrOneForAll) {
    const int sexo = e_.Categorica("SEXO", 2);
    const int zona = e_.Categorica("ZONA", 3);
    const int t = e_.Variable("T", 5);
    e_.Variable("X", 13);
    e_.Registros({{"1", "3", "a"}, {"2", "1", "b"}});
    TAnalisisRecuentosEspecial a;
    EXPECT_EQ(a.Candidatas(), (std::vector<int>{sexo, zona, t})) << "no expression variable";
    // The empty list is refused with a notice, before any window is opened.
    EXPECT_FALSE(a.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "Debe introducir variables a analizar");
    EXPECT_EQ(e_.Shell().Avisos().back().titulo, "Análisis");
    a.Variables = {sexo, zona, t};
    ASSERT_TRUE(a.Aceptar());
    ASSERT_EQ(e_.Shell().Ventanas().size(), 3u);
    EXPECT_EQ(e_.Shell().Ventanas()[0].clase, "TFormAnaRec");
    EXPECT_EQ(e_.Shell().Ventanas()[2].titulo, "Recuentos de T");
    // Windows add up over the accepts: three separate ones from before plus this single combined
    // one, which is therefore at index 3.
    a.Agregadas = true;
    ASSERT_TRUE(a.Aceptar());
    ASSERT_EQ(e_.Shell().Ventanas().size(), 4u);
    // The window holds its result through a base type; the cast gives null for another kind of
    // window, and the assert stops before it is used.
    const auto* r = dynamic_cast<const TRecuentoEspecial*>(e_.Shell().Ventanas()[3].resultado);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Rejilla().Celda(kColClave, 1), "SEXO=1 Y ZONA=3 Y T=a");
    // No record is left selected, and the accept still succeeds.
    e_.Seleccionar("SEXO=7");
    EXPECT_TRUE(a.Aceptar()) << "no check on the active records";
}

TEST_F(RecuentoEspecialTest, EveryCodePassHasItsWindowNamedByTheGroup) {
    // The caret inside the label is missing from the window title below, which reads "Hombre".
    const int sexo = e_.Variable("SEXO", 1, {{"Hom^bre", "1"}, {"Mujer", "2"}});
    const int n = e_.Variable("N", 3);
    e_.Registros({{"1", "5"}, {"2", "6"}, {"2", "6"}});
    e_.V(sexo).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    TAnalisisRecuentosEspecial a;
    a.Variables = {n};
    ASSERT_TRUE(a.Aceptar());
    FijarGruposCalculoUni(false);
    ASSERT_EQ(e_.Shell().Ventanas().size(), 2u);
    EXPECT_EQ(e_.Shell().Ventanas()[0].titulo, "Recuentos de N # (SEXO Hombre)");
    // The second pass takes the records with SEXO 2, whose N is 6 both times. The 5 belongs to the
    // first window, so the percentages are over 2 records and not 3.
    const auto* mujeres = dynamic_cast<const TRecuentoEspecial*>(e_.Shell().Ventanas()[1].resultado);
    ASSERT_NE(mujeres, nullptr);
    EXPECT_EQ(Filas(*mujeres), (Filas_{"6|2|100,00%|100,00%"}));
}

}  // namespace

namespace {

// The history checks need historico_, which comes from TransformPrueba together with the Variable,
// Valores and Leer helpers.
class RecuentoEspecialHistorico : public TransformPrueba {};

TEST_F(RecuentoEspecialHistorico, TheAcceptAddsOneHistoryEntryOfCode80) {
    const int a = Variable("A", 5);
    Valores(a, {"x", "y"});
    TAnalisisRecuentosEspecial r;
    r.Variables = {a};
    ASSERT_TRUE(r.Aceptar());
    // The second accept has the same settings and succeeds too, but the history must still hold
    // one entry.
    ASSERT_TRUE(r.Aceptar());
    ASSERT_EQ(historico_->Acciones().size(), 1u) << "an identical entry is not added again";
    EXPECT_EQ(historico_->Acciones()[0].codigo, 80);
    EXPECT_EQ(historico_->Acciones()[0].titulo.rfind("Análisis de recuentos especial", 0), 0u)
        << historico_->Acciones()[0].titulo;
    // The entry's file holds the full settings text, including both flags that were left at their
    // default.
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero),
              "Análisis de recuentos especial\n\nAGR=FALSE\nSEP=FALSE\nVAR=A\n\nFIN\n");
}

}  // namespace
