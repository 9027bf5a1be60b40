// The calculation centre's ranks: the rank pass of the transformation
// dialog over the brands of an item, its rank variables with the brands'
// codes and the score's table settings, each record centred on its own count
// of values, the check and the settings text.
#include <cmath>
#include <map>
#include <set>

#include "CentroPrueba.h"
#include "FixturesPrueba.h"
#include "RutasPrueba.h"
#include "../transform/TablaReferencia.h"
#include "centre/FicherosCentro.h"
#include "centre/RangosRLQ.h"

#include <filesystem>
#include "model/Variable.h"

namespace {

// Builds small studies of brand scores, runs the rank pass on them through Aceptar and compares
// the ranks it leaves with worked figures or reference tables. A pass either writes over the
// scores (EnOtras false) or, by default, appends new rank variables at the end of the study, which
// the tests find by name or by counting back from NumVariables. Ranks count from the highest value
// down unless Descendente is turned off.
class RangosRLQ : public CentroPrueba {
protected:
    // The fixed seed makes a pass that draws lots between ties repeatable. Settings not set here
    // keep their defaults, which include ranking from the highest value down and writing to new
    // variables.
    TRangosRLQ Sobre(const std::vector<std::string>& variables, TipoRango tipo) {
        TRangosRLQ r;
        r.Variables = variables;
        r.Tipo = tipo;
        r.Sembrar(11);
        return r;
    }
    // Three brands of one item holding 7, 9, 7 and a fourth variable 5.
    std::vector<std::string> Ejemplo() {
        // One generation, four brands and one item. All four values go in the first record, so
        // Fila(0, v) reads the whole example back.
        Puntuaciones(1, 4, 1);
        const std::vector<std::string> v = {"RLQ01_01_01", "RLQ01_02_01", "RLQ01_03_01", "RLQ01_04_01"};
        const char* valores[] = {"7", "9", "7", "5"};
        for (std::size_t k = 0; k < v.size(); ++k) Valores(IndiceVariable(v[k]), {valores[k]});
        return v;
    }
};

// From 7, 9, 7, 5 with the highest first, 9 takes place 1, the two 7s share places 2 and 3, and 5
// takes place 4. Medios gives both 7s the mean 2.5 and Repeticion gives both the lower place 2.
// Quenouille subtracts the mean rank from the centre (4 + 1) / 2 = 2.5, so 9 gets 2.5 - 1 = 1.5,
// each 7 gets 0 and 5 gets 2.5 - 4 = -1.5.
TEST_F(RangosRLQ, TheExampleUnderEveryTieRule) {
    const std::vector<std::string> v = Ejemplo();
    struct Caso {
        TipoRango tipo;
        std::vector<std::string> rangos;
    } casos[] = {
        {TipoRango::Medios, {"2.5", "1", "2.5", "4"}},
        {TipoRango::Repeticion, {"2", "1", "2", "4"}},
        {TipoRango::Quenouille, {"0", "1.5", "0", "-1.5"}},
    };
    for (const Caso& c : casos) {
        TRangosRLQ r = Sobre(v, c.tipo);
        r.EnOtras = false;
        ASSERT_TRUE(r.Aceptar());
        EXPECT_EQ(Fila(0, v), c.rangos);
        // With EnOtras off the pass has just replaced the scores by their ranks. They are put back
        // so that the next rule, and the seeded runs after the loop, rank 7, 9, 7, 5 and not the
        // previous result.
        Valores(IndiceVariable(v[0]), {"7"});
        Valores(IndiceVariable(v[1]), {"9"});
        Valores(IndiceVariable(v[2]), {"7"});
        Valores(IndiceVariable(v[3]), {"5"});
    }
    // Gathers the place drawn by the first 7 over all the seeds.
    std::set<std::string> sietes;
    for (std::uint32_t semilla = 1; semilla <= 12; ++semilla) {
        TRangosRLQ r = Sobre(v, TipoRango::Rangos);
        r.Sembrar(semilla);
        ASSERT_TRUE(r.Aceptar());
        // EnOtras keeps its default here, so each run appends four variables in the order listed.
        // Counting back from the end finds the newest set however many runs came before: primera
        // is brand 1 and primera + 1 is the brand holding 9.
        const int primera = NumVariables() - 4;
        const std::string a = numfmt::FloatToStr(ValorNumerico(0, primera));
        const std::string c = numfmt::FloatToStr(ValorNumerico(0, primera + 2));
        EXPECT_EQ(numfmt::FloatToStr(ValorNumerico(0, primera + 1)), "1");
        // Within one run the tied 7s must take places 2 and 3 once each, in either order.
        EXPECT_EQ(std::set<std::string>({a, c}), (std::set<std::string>{"2", "3"}));
        sietes.insert(a);
    }
    // Over the twelve seeds the first 7 must have drawn both places. A tie broken the same way for
    // each seed would leave a single entry in the set.
    EXPECT_EQ(sietes, (std::set<std::string>{"2", "3"}));
}

// Each record is centred on (n + 1) / 2 of its own n, not the last record's.
TEST_F(RangosRLQ, QuenouilleCentresEachRecordOnItsOwnCount) {
    Puntuaciones(1, 4, 1);
    const std::vector<std::string> v = {"RLQ01_01_01", "RLQ01_02_01", "RLQ01_03_01", "RLQ01_04_01"};
    // The first record answers two brands and the second answers four, so their centres differ:
    // 1.5 against 2.5.
    Valores(IndiceVariable(v[0]), {"3", "1"});
    Valores(IndiceVariable(v[1]), {"8", "2"});
    Valores(IndiceVariable(v[2]), {"&", "3"});
    Valores(IndiceVariable(v[3]), {"&", "4"});
    TRangosRLQ r = Sobre(v, TipoRango::Quenouille);
    r.EnOtras = false;
    ASSERT_TRUE(r.Aceptar());
    // With n = 2 the centre is 1.5: 8 ranks 1 and gives 0.5, while 3 ranks 2 and gives -0.5. The
    // two special values get no rank and are expected as empty strings.
    EXPECT_EQ(Fila(0, v), (std::vector<std::string>{"-0.5", "0.5", "", ""}));
    // With n = 4 the centre is 2.5, and the value 1 ranks last, giving 2.5 - 4 = -1.5.
    EXPECT_EQ(Fila(1, v), (std::vector<std::string>{"-1.5", "-0.5", "0.5", "1.5"}));
}

TEST_F(RangosRLQ, RankVariablesCarryTheBrandsCodesAndTheScoresTableSettings) {
    Puntuaciones(1, 3, 2);
    Variable("MAR01_05_02", 3);  // an order variable is no RLQ variable: its brand does not count
    TVariable& s = *VariablePorIndice(IndiceVariable("RLQ01_01_02"))->Objeto;
    s.SetTexto("Marca 1 - Precio");
    // These settings, from the decimals down to the excepted code 2, are expected again on the
    // rank variable further down. A setting added to the copy needs a line in both places.
    s.DecimalesEstadisticos = 4;
    s.DecimalesPorcentajes = 1;
    s.Ponderar = true;
    s.NombreVarPon = "PESO";
    s.PorcBaseNoPonderada = true;
    s.CalcularCodigosBases = true;
    s.CodigosExceptoOrden.Anadir(2);
    const std::vector<std::string> item = {"RLQ01_01_02", "RLQ01_02_02", "RLQ01_03_02"};
    // The second record holds only special values, which leaves the pass nothing to rank there.
    Valores(IndiceVariable(item[0]), {"5", "&"});
    Valores(IndiceVariable(item[1]), {"9", "&"});
    Valores(IndiceVariable(item[2]), {"1", "&"});
    TRangosRLQ r = Sobre(item, TipoRango::Medios);
    ASSERT_TRUE(r.Aceptar()) << ::testing::PrintToString(Errores());
    // The six scores take indexes 0 to 5 and the order variable 6, so the first rank variable
    // lands at 7.
    ASSERT_EQ(IndiceVariable("$RLQ01_01_02_1"), 7);
    // The scores 5, 9 and 1 rank 2, 1 and 3 from the highest down.
    EXPECT_EQ(Fila(0, {"$RLQ01_01_02_1", "$RLQ01_02_02_1", "$RLQ01_03_02_1"}),
              (std::vector<std::string>{"2", "1", "3"}));
    // A record whose values are all special is left as it was: no value.
    EXPECT_EQ(Fila(1, {"$RLQ01_01_02_1"}), std::vector<std::string>{""});
    const TVariable& d = *VariablePorIndice(IndiceVariable("$RLQ01_01_02_1"))->Objeto;
    EXPECT_EQ(d.TipoVisual(), 3);
    EXPECT_EQ(d.Texto(), "Orden: Marca 1 - Precio");
    EXPECT_EQ(d.Decimales(), 3);
    // One code for each of the three scored brands, with the brand's number as both label and
    // definition, since a rank among three brands runs from 1 to 3.
    ASSERT_EQ(d.NumCodigos(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(d.EtiquetaCodigo(c), std::to_string(c + 1));
        EXPECT_EQ(d.DefinicionCodigo(c), std::to_string(c + 1));
    }
    EXPECT_EQ(d.DecimalesEstadisticos, 4);
    EXPECT_EQ(d.DecimalesPorcentajes, 1);
    EXPECT_TRUE(d.Ponderar);
    EXPECT_EQ(d.NombreVarPon, "PESO");
    EXPECT_TRUE(d.PorcBaseNoPonderada);
    EXPECT_TRUE(d.CalcularCodigosBases);
    EXPECT_EQ(d.CodigosExceptoOrden.Items(), std::vector<std::int32_t>{2});

    // A second run makes a second set.
    ASSERT_TRUE(Sobre(item, TipoRango::Medios).Aceptar());
    // The names ending in _1 are taken by then, so the suffix goes up to _2 and the first set
    // stays in place.
    EXPECT_GE(IndiceVariable("$RLQ01_03_02_2"), 0);
    // The two accepts leave one entry in the history, not two.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 82);
}

TEST_F(RangosRLQ, SpecialValuesTakingPartSortLast) {
    const std::vector<std::string> v = Ejemplo();
    // The example becomes 7, special, 7, 5. The 7s share places 1 and 2 as 1.5, the 5 takes place
    // 3 and the special value takes place 4, after the real values.
    Valores(IndiceVariable(v[1]), {"&"});
    TRangosRLQ r = Sobre(v, TipoRango::Medios);
    r.EnOtras = false;
    r.Especiales = true;
    ASSERT_TRUE(r.Aceptar());
    EXPECT_EQ(Fila(0, v), (std::vector<std::string>{"1.5", "4", "1.5", "3"}));
}

TEST_F(RangosRLQ, CategoricalVariablesAreNotOverwrittenAndTheTextIsItsOwn) {
    const std::vector<std::string> v = Ejemplo();
    const int cat = Variable("RLQ01_05_01", 1);
    ASSERT_GE(VariablePorIndice(cat)->Objeto->AnadirCodigo("Uno", "1"), 0);
    // The score comes before the category variable, so a pass that checked each variable only on
    // reaching it would already have overwritten the score when it refused.
    TRangosRLQ r = Sobre({v[0], "RLQ01_05_01"}, TipoRango::Medios);
    r.EnOtras = false;
    EXPECT_FALSE(r.Aceptar());
    EXPECT_EQ(Errores().back(), "Cálculo de rangos R.L.Q.|No se puede calcular sobre variables de categoría");
    EXPECT_EQ(Fila(0, v), (std::vector<std::string>{"7", "9", "7", "5"}));
    EXPECT_TRUE(historico_->Acciones().empty());
    // Nothing listed: nothing changes.
    const int antes = NumVariables();
    // An empty list is accepted as a pass with nothing to do, not reported as an error.
    EXPECT_TRUE(Sobre({}, TipoRango::Medios).Aceptar());
    EXPECT_EQ(NumVariables(), antes);

    TRangosRLQ d;
    d.Variables = {v[1], v[0]};
    // The variables are written in the order they were listed, not in study order, and the four
    // closing lines are the settings of an object left at its defaults.
    const std::string texto = "Rangos RLQ\n\nVariables de columnas\nRLQ01_02_01\nRLQ01_01_01\n\n0\n1\n1\n0\n";
    EXPECT_EQ(d.Texto(), texto);
    TRangosRLQ leido;
    LectorParametros l;
    // A blank line before the heading is tolerated, and an unknown name is dropped with a warning
    // while the rest is kept. The text written back therefore equals the one without NADA.
    l.AbrirTexto("\nRangos RLQ\n\nVariables de columnas\nRLQ01_02_01\nNADA\nRLQ01_01_01\n\n0\n1\n1\n0\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(shell_.Avisos().back().texto, "No se ha encontrado la variable de columna NADA");
    LectorParametros otro;
    // The heading must match in full: "Rangos" alone is refused although the lines under it have
    // the right shape.
    otro.AbrirTexto("Rangos\n\nVariables de columnas\nRLQ01_01_01\n\n0\n1\n1\n0\n");
    EXPECT_FALSE(TRangosRLQ().Leer(otro));
    EXPECT_EQ(Errores().back(), "Cálculo de rangos R.L.Q.|El fichero no contiene información de calcular rangos");
}

// The reference ranks through the calculation centre's targets.
TEST_F(RangosRLQ, EveryRuleOrderAndSpecialChoiceAgreesWithTheReferenceRanks) {
    const std::string carpeta = RutaFixtures() + "/transform/";
    const auto entrada = LeerTablaReferencia(carpeta + "ranks_input.tsv");
    const auto esperado = LeerTablaReferencia(carpeta + "ranks_expected.tsv");
    if (entrada.empty() || esperado.empty()) OMITIR_SIN_FIXTURE("fixture missing: " << carpeta);
    std::vector<std::string> nombres;
    for (std::size_t k = 0; k < entrada[0].size(); ++k) {
        // Only the number of columns in the heading row is used. The variables get score names of
        // one generation and one item, one brand per column.
        nombres.push_back(NombrePuntuacionRLQ(1, static_cast<int>(k) + 1, 1));
        Variable(nombres.back(), 3);
    }
    // Row 0 is the heading, so table row r becomes record r - 1. Empty cells are not written and
    // stay without a value.
    for (std::size_t r = 1; r < entrada.size(); ++r) {
        E().AnadirRegistro(true);
        for (std::size_t k = 0; k < nombres.size(); ++k)
            if (k < entrada[r].size() && !entrada[r][k].empty())
                E().EscribirValorNumerico(static_cast<int>(r - 1), static_cast<int>(k), std::stod(entrada[r][k]));
    }
    E().RecontarSeleccionados();
    // The rule that draws lots between ties is left out of the table: its result depends on the
    // seed, so it has no single reference rank.
    const std::map<std::string, TipoRango> tipos = {
        {"average", TipoRango::Medios}, {"min", TipoRango::Repeticion}, {"quenouille", TipoRango::Quenouille}};
    // Groups the expected rows by rule, order and treatment of special values, so that one pass is
    // checked against all its records. The pointers stay valid because esperado is const and is
    // not resized.
    std::map<std::string, std::vector<const std::vector<std::string>*>> grupos;
    for (std::size_t f = 1; f < esperado.size(); ++f)
        grupos[esperado[f][1] + "|" + esperado[f][2] + "|" + esperado[f][3]].push_back(&esperado[f]);
    // Three rules by two orders by two treatments of special values make the 12 groups.
    ASSERT_EQ(grupos.size(), 12U);
    for (const auto& [clave, filas] : grupos) {
        TRangosRLQ r = Sobre(nombres, tipos.at((*filas.front())[1]));
        r.Descendente = (*filas.front())[2] == "desc";
        r.Especiales = (*filas.front())[3] == "last";
        ASSERT_TRUE(r.Aceptar()) << clave;
        // Each group's pass appends its own set of rank variables and leaves the scores alone, so
        // the set to check is always the last one.
        const int primera = NumVariables() - static_cast<int>(nombres.size());
        int distintos = 0;
        for (const std::vector<std::string>* fila : filas) {
            // The table numbers records from 1, the study from 0.
            const int reg = std::stoi((*fila)[0]) - 1;
            for (std::size_t k = 0; k < nombres.size(); ++k) {
                const int d = primera + static_cast<int>(k);
                // Ranks start at the fifth column. A row that ends early counts as having empty
                // ranks for the remaining variables.
                const std::string& t = k + 4 < fila->size() ? (*fila)[k + 4] : std::string();
                const bool vacio = E().EsEspecial(reg, d);
                // An empty reference rank requires a special value in the study. Otherwise there
                // must be a value, within 1e-12 of the reference.
                if (t.empty() ? !vacio : (vacio || std::fabs(ValorNumerico(reg, d) - std::stod(t)) > 1e-12)) ++distintos;
            }
        }
        EXPECT_EQ(distintos, 0) << clave;
    }
}

}  // namespace

namespace {

// Adds nothing to the base fixture and only gives the library tests a suite name of their own.
class LibreriaRangos : public CentroPrueba {};

// The library holds one macro block per generation and item, listing the brands to rank together,
// and a closing RLQ_EXE macro that calls the blocks in the same order. The initial variable sets
// the first brand and the first item to include.
TEST_F(LibreriaRangos, BlocksPerGenerationAndItemFromTheInitialVariable) {
    Puntuaciones(1, 3, 2);
    Variable("$RLQ01_01_01_1", 3);  // rank variables are no score variables
    TRangosRLQ r;
    r.VariableInicial = "RLQ01_01_01";
    const std::string opciones = "\n0\n1\n1\n0\n</MACRO>\n";
    const std::string bloque1 = "<MACRO RLQ1_Items1>\nRangos RLQ\n\nVariables de columnas\nRLQ01_01_01\nRLQ01_02_01\n"
                                "RLQ01_03_01\n" + opciones;
    const std::string bloque2 = "<MACRO RLQ1_Items2>\nRangos RLQ\n\nVariables de columnas\nRLQ01_01_02\nRLQ01_02_02\n"
                                "RLQ01_03_02\n" + opciones;
    EXPECT_EQ(r.TextoLibreria(),
              bloque1 + bloque2 + "<MACRO RLQ_EXE>\nCALL RLQ1_Items1\nCALL RLQ1_Items2\n</MACRO>\n");
    // Starting at brand 2 and item 2 drops brand 1 from the list and item 1's block altogether,
    // and RLQ_EXE calls only the block that remains.
    r.VariableInicial = "RLQ01_02_02";
    EXPECT_EQ(r.TextoLibreria(),
              "<MACRO RLQ1_Items2>\nRangos RLQ\n\nVariables de columnas\nRLQ01_02_02\nRLQ01_03_02\n" + opciones +
                  "<MACRO RLQ_EXE>\nCALL RLQ1_Items2\n</MACRO>\n");

    // A second generation gets its blocks too, from the same brand and item on;
    // block names carry no leading zeros, variable lines do.
    Puntuaciones(2, 3, 10);
    const std::string t = r.TextoLibreria();
    for (const char* n : {"<MACRO RLQ2_Items2>", "<MACRO RLQ2_Items10>", "RLQ02_03_10\n", "CALL RLQ1_Items2\nCALL RLQ2_Items2\n"})
        EXPECT_NE(t.find(n), std::string::npos) << n;
    // The lower limit on brands holds in the second generation as well, although the initial
    // variable belongs to the first.
    EXPECT_EQ(t.find("RLQ02_01_"), std::string::npos);
}

TEST_F(LibreriaRangos, TheDatedLibraryNeverOverwritesAndNeedsAnInitialVariable) {
    Puntuaciones(1, 2, 1);
    E().NombreFichero = Ruta("ola1.kcx");
    const MomentoFichero m{5, 3, 2024, 9, 7, 3};
    // The parts of the moment are joined without padding zeros: 9, 7 and 3 become 973.
    EXPECT_EQ(NombreFicheroCentro(CarpetaEstudioActual(), "RLQ_Tab", ".txt", m), Ruta("RLQ_Tab532024_973.txt"));
    // With the plain name and _2 both taken, the next free suffix is 3, and neither existing file
    // is touched.
    Escribir("RLQ_Tab532024_973.txt", "otra");
    Escribir("RLQ_Tab532024_973_2.txt", "otra");
    EXPECT_EQ(NombreFicheroCentro(CarpetaEstudioActual(), "RLQ_Tab", ".txt", m), Ruta("RLQ_Tab532024_973_3.txt"));
    // With no study file named there is no folder to put in front, and the bare file name comes
    // back.
    E().NombreFichero.clear();
    EXPECT_EQ(NombreFicheroCentro(CarpetaEstudioActual(), "RLQ_Rango", ".mac", m), "RLQ_Rango532024_973.mac");

    E().NombreFichero = Ruta("ola1.kcx");
    TRangosRLQ sin;
    sin.EscribirLibreria = true;
    // Asking for the library without an initial variable is refused, because the blocks take their
    // first brand and item from it.
    EXPECT_FALSE(sin.Aceptar());
    EXPECT_EQ(Errores().back(), "Cálculo de rangos R.L.Q.|Debe elegir la variable inicial");
    TRangosRLQ con;
    con.EscribirLibreria = true;
    con.VariableInicial = "RLQ01_01_01";
    ASSERT_TRUE(con.Aceptar());
    const std::vector<std::string> librerias = FicherosDe("RLQ_Rango");
    ASSERT_EQ(librerias.size(), 1U);
    EXPECT_EQ(Leer(librerias[0]), con.TextoLibreria());
    // The history keeps the dialog's own text, which its reader takes back.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    TRangosRLQ leido;
    EXPECT_TRUE(leido.AbrirInformacion(historico_->Acciones()[0].fichero));
}

}  // namespace
