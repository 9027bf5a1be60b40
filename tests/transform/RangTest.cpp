// Ranks across variables within each record: every kind, order and choice of
// special values against the reference ranks, the random positions of tied
// values, the new result variables, the checks and the settings text.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FixturesPrueba.h"
#include "TablaReferencia.h"
#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "platform/NumberFormat.h"
#include "transform/Rang.h"
#include "RutasPrueba.h"

namespace {

// Builds small studies, runs TRangos on them through Aceptar and compares what lands in the
// records with ranks worked out by hand or read from reference tables. Sobre prepares a
// calculation that writes into its own sources; a test that needs the sources intact sets EnOtras,
// which appends one new variable per source at the end of the study, so results are found by
// counting back from NumVariables. Fila then reads one record across several variables as texts.
// Refusals are read from the error list and successful runs from the history, both kept by the
// base fixture.
class Rangos : public TransformPrueba {
protected:
    // The fixed seed makes the random kind repeat from run to run. EnOtras is turned off here
    // although a new TRangos has it on, so unless a test changes it the ranks replace the sources'
    // own values.
    TRangos Sobre(const std::vector<std::string>& variables, TipoRango tipo) {
        TRangos r;
        r.Variables = variables;
        r.Tipo = tipo;
        r.EnOtras = false;
        r.Sembrar(7);
        return r;
    }
    // The variables' values at one record; "" for what is no value.
    std::vector<std::string> Fila(int registro, const std::vector<int>& variables) {
        std::vector<std::string> t;
        for (const int v : variables) {
            const double x = ValorNumerico(registro, v);
            // Every special value becomes the same empty text, so "" in an expected row says that
            // there is no number, not which mark is stored.
            t.push_back(E().EsEspecial(registro, v) ? "" : numfmt::FloatToStr(x));
        }
        return t;
    }
    // The first record ties B and C at 20, the second repeats it with a mark in C, and the third
    // has neither ties nor marks. The indices are appended to vars_, so a test must call this
    // once.
    void Cuatro() {
        for (const char* n : {"A", "B", "C", "D"}) vars_.push_back(Variable(n, 3));
        Valores(vars_[0], {"10", "10", "1"});
        Valores(vars_[1], {"20", "20", "2"});
        Valores(vars_[2], {"20", "&", "3"});
        Valores(vars_[3], {"30", "30", "4"});
    }
    std::vector<int> vars_;
};

TEST_F(Rangos, TheKindsAndOrdersOfTheExampleRecord) {
    Cuatro();
    struct Caso {
        TipoRango tipo;
        // With especiales off the mark gets no rank and takes no position, so D is 3 in the second
        // record; with it on the mark takes position 4 and D stays 3.
        bool descendente, especiales;
        std::vector<std::string> primero, segundo;
    } casos[] = {
        {TipoRango::Medios, false, false, {"1", "2.5", "2.5", "4"}, {"1", "2", "", "3"}},
        {TipoRango::Medios, true, false, {"4", "2.5", "2.5", "1"}, {"3", "2", "", "1"}},
        {TipoRango::Repeticion, false, false, {"1", "2", "2", "4"}, {"1", "2", "", "3"}},
        {TipoRango::Quenouille, false, false, {"1.5", "0", "0", "-1.5"}, {"1", "0", "", "-1"}},
        // "&" ranked last in both orders.
        {TipoRango::Medios, false, true, {"1", "2.5", "2.5", "4"}, {"1", "2", "4", "3"}},
        {TipoRango::Medios, true, true, {"4", "2.5", "2.5", "1"}, {"3", "2", "4", "1"}},
    };
    for (const Caso& c : casos) {
        TRangos r = Sobre({"A", "B", "C", "D"}, c.tipo);
        r.Descendente = c.descendente;
        r.Especiales = c.especiales;
        // Each case ranks A to D again, so the ranks must not go back into them, or the second
        // case would rank the ranks of the first.
        r.EnOtras = true;
        ASSERT_TRUE(r.Aceptar()) << ::testing::PrintToString(Errores());
        // A run appends its results in the order of the sources, so the latest ones are the last
        // four variables.
        const std::vector<int> nuevas = {NumVariables() - 4, NumVariables() - 3, NumVariables() - 2, NumVariables() - 1};
        EXPECT_EQ(Fila(0, nuevas), c.primero);
        EXPECT_EQ(Fila(1, nuevas), c.segundo);
    }
}

TEST_F(Rangos, TiedValuesDrawEachOfTheirPositionsOnce) {
    Cuatro();
    std::set<std::string> vistos;
    for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
        // The run writes its ranks over the sources, so the first record is restored before each
        // seed. The other two records are left as they fall and are not read.
        Valores(vars_[0], {"10"});
        Valores(vars_[1], {"20"});
        Valores(vars_[2], {"20"});
        Valores(vars_[3], {"30"});
        TRangos r = Sobre({"A", "B", "C", "D"}, TipoRango::Rangos);
        // Replaces the seed set by Sobre; with that one in force every pass would draw alike and
        // the final check on vistos would fail.
        r.Sembrar(semilla);
        ASSERT_TRUE(r.Aceptar());
        const std::vector<std::string> f = Fila(0, vars_);
        EXPECT_EQ(f[0], "1");
        EXPECT_EQ(f[3], "4");
        // Comparing sets accepts either order of 2 and 3 but not a repeated position: two 2s would
        // collapse into {"2"}.
        EXPECT_EQ(std::set<std::string>({f[1], f[2]}), (std::set<std::string>{"2", "3"}));
        vistos.insert(f[1]);
    }
    // B must have drawn both positions over the forty seeds, which shows that the tie is really
    // broken at random and not by the order of the variables.
    EXPECT_EQ(vistos, (std::set<std::string>{"2", "3"}));
}

TEST_F(Rangos, ResultVariablesAreNumericCopiesNamedAfterTheirSources) {
    // A category source is accepted here because the results go to new variables; ranking in place
    // over one is refused, as the test of the checks shows.
    const int cat = Variable("GUSTO", 1);
    TVariable& g = *VariablePorIndice(cat)->Objeto;
    g.SetTexto("Cuánto gusta");
    ASSERT_GE(g.AnadirCodigo("Poco", "1"), 0);
    ASSERT_GE(g.AnadirCodigo("Mucho", "5"), 0);
    Valores(cat, {"5", "1", "1"});
    Valores(Variable("NOTA", 3), {"3", "7", "8"});
    // Leaves the third record, with NOTA 8, out of the selection, so it is copied but not ranked.
    Seleccionar("NOTA<8", "dos");
    TRangos r = Sobre({"GUSTO", "NOTA"}, TipoRango::Medios);
    r.EnOtras = true;
    ASSERT_TRUE(r.Aceptar()) << ::testing::PrintToString(Errores());
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"GUSTO", "NOTA", "$GUSTO_1", "$NOTA_1"}));
    const TVariable& nueva = *VariablePorIndice(2)->Objeto;
    // The source is of type 1, but its copy must be numeric and have decimals, since a mean rank
    // such as 2.5 could not be held as a code.
    EXPECT_EQ(nueva.TipoVisual(), 3);
    EXPECT_EQ(nueva.Texto(), "Orden: Cuánto gusta");
    EXPECT_EQ(nueva.Decimales(), 3);
    // The ranks run across the record: 5 against 3 gives 2 and 1, and in the next record 1 against
    // 7 gives 1 and 2.
    EXPECT_EQ(Fila(0, {2, 3}), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Fila(1, {2, 3}), (std::vector<std::string>{"1", "2"}));
    // The unselected record keeps the copied values.
    EXPECT_EQ(Fila(2, {2, 3}), (std::vector<std::string>{"1", "8"}));
    // Both new variables and their ranks count as a single action in the history.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(Rangos, ChecksRefuseInTheirOrder) {
    Cuatro();
    const int cat = Variable("CAT", 1);
    ASSERT_GE(VariablePorIndice(cat)->Objeto->AnadirCodigo("Uno", "1"), 0);
    // One variable gives nothing to rank against. An unknown name does not count, so A with NADA
    // fails with the same message as A alone.
    struct Caso {
        std::vector<std::string> variables;
        bool enOtras;
        std::string error;
    } casos[] = {
        {{"A"}, false, "Calcular rangos|Debe definir variables a analizar"},
        {{"A", "NADA"}, false, "Calcular rangos|Debe definir variables a analizar"},
        {{"A", "CAT"}, false, "Jerarquizar (obtener rangos)|No se puede calcular sobre variables de categoría"},
    };
    for (const Caso& c : casos) {
        TRangos r = Sobre(c.variables, TipoRango::Medios);
        r.EnOtras = c.enOtras;
        EXPECT_FALSE(r.Aceptar());
        EXPECT_EQ(Errores().back(), c.error);
    }
    // No value of A passes 100, so the selection is empty and a pair of variables that is
    // otherwise valid is refused.
    Seleccionar("A>100", "nadie");
    EXPECT_FALSE(Sobre({"A", "B"}, TipoRango::Medios).Aceptar());
    EXPECT_EQ(Errores().back(), "Jerarquizar (obtener rangos)|No hay registros de datos activos");
    // The calculation was set to write in place, so unchanged sources prove that the refusals come
    // before any writing.
    EXPECT_EQ(Fila(0, vars_), (std::vector<std::string>{"10", "20", "20", "30"}));
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(Rangos, TheSettingsTextReadsBackAlsoFromTheCalculationCentresSteps) {
    Cuatro();
    TRangos r = Sobre({"B", "A"}, TipoRango::Quenouille);
    r.Descendente = true;
    r.Especiales = true;
    // After the names come the kind, the descending order, EnOtras and the special values, one per
    // line: 3 is Quenouille, and the 0 is the EnOtras that Sobre turned off.
    const std::string texto = "Rangos\n\nVariables de columnas\nB\nA\n\n3\n1\n0\n1\n";
    EXPECT_EQ(r.Texto(), texto);
    struct Caso {
        std::string texto;
    } casos[] = {{texto}, {"Rangos RLQ\n\nVariables de columnas\nB\nVariables de filas\nA\n\n3\n1\n0\n1\n"},
                 {"RLQ\nRangos RLQ\nVariables de columnas\nB\nNADA\nA\n\n3\n1\n0\n1\n"}};
    // The three layouts must give the same plain text. Names under the rows heading follow those
    // of the columns, and the unknown NADA is dropped with a notice while the reading still
    // succeeds.
    for (const Caso& c : casos) {
        TRangos leido;
        LectorParametros l;
        l.AbrirTexto(c.texto);
        ASSERT_TRUE(leido.Leer(l)) << c.texto;
        EXPECT_EQ(leido.Texto(), texto);
    }
    EXPECT_EQ(shell_.Avisos().back().texto, "No se ha encontrado la variable de columna NADA");

    // Option lines that are no whole numbers leave the options as they were.
    TRangos raro;
    LectorParametros l;
    // The lines stand for the kind, the order and EnOtras, and the last option has no line at all.
    // The 7 in the place of the order does not turn the descending order on.
    l.AbrirTexto("Rangos\n\nVariables de columnas\nA\n\nx\n7\n\n");
    ASSERT_TRUE(raro.Leer(l));
    EXPECT_EQ(raro.Tipo, TipoRango::Rangos);
    EXPECT_FALSE(raro.Descendente);
    EXPECT_TRUE(raro.EnOtras);
    EXPECT_FALSE(raro.Especiales);

    // The first text has a foreign heading; the second has the right heading but lacks the list of
    // columns, and each has its own message.
    for (const char* ajeno : {"Equilibrar\n\nVariables\nA\n", "Rangos\n\nVariables\n"}) {
        TRangos t;
        LectorParametros la;
        la.AbrirTexto(ajeno);
        EXPECT_FALSE(t.Leer(la));
    }
    // The whole list is compared, so the readings above, including the one with the unknown name,
    // must have raised notices and no errors.
    EXPECT_EQ(Errores(), (std::vector<std::string>{
                             "Jerarquizar (obtener rangos)|El fichero no contiene información de calcular rangos",
                             "Jerarquizar (obtener rangos)|No se encuentran las variables de columnas"}));
}

// The reference ranks: 300 records of five variables with many ties.
TEST_F(Rangos, EveryKindOrderAndSpecialChoiceAgreesWithTheReferenceRanks) {
    const std::string carpeta = RutaFixtures() + "/transform/";
    const std::vector<std::vector<std::string>> entrada = LeerTablaReferencia(carpeta + "ranks_input.tsv");
    const std::vector<std::vector<std::string>> esperado = LeerTablaReferencia(carpeta + "ranks_expected.tsv");
    if (entrada.empty() || esperado.empty()) OMITIR_SIN_FIXTURE("fixture missing: " << carpeta);
    std::vector<int> fuentes;
    std::vector<std::string> nombres;
    for (const std::string& n : entrada[0]) {
        fuentes.push_back(Variable(n, 3));
        nombres.push_back(n);
    }
    for (std::size_t r = 1; r < entrada.size(); ++r) {
        E().AnadirRegistro(true);
        // A cell that is empty or beyond the end of a short row is not written, so the new record
        // keeps no value there. The header takes row 0, hence record r - 1.
        for (std::size_t k = 0; k < fuentes.size(); ++k)
            if (k < entrada[r].size() && !entrada[r][k].empty())
                E().EscribirValorNumerico(static_cast<int>(r - 1), fuentes[k], std::stod(entrada[r][k]));
    }
    E().RecontarSeleccionados();
    // The random kind is absent because it has no single right answer; it is checked at the end
    // through the "min" rows.
    const std::map<std::string, TipoRango> tipos = {
        {"average", TipoRango::Medios}, {"min", TipoRango::Repeticion}, {"quenouille", TipoRango::Quenouille}};
    // Rows grouped by kind, order and special choice, record after record.
    std::map<std::string, std::vector<const std::vector<std::string>*>> grupos;
    // An expected row holds the record number from 1, the kind, the order, the special choice and
    // then the ranks from column 4. The groups keep pointers into esperado, which must not change
    // while they are used.
    for (std::size_t f = 1; f < esperado.size(); ++f)
        grupos[esperado[f][1] + "|" + esperado[f][2] + "|" + esperado[f][3]].push_back(&esperado[f]);
    // Three kinds by two orders by two special choices; a table lacking a combination would
    // otherwise pass unnoticed.
    ASSERT_EQ(grupos.size(), 12U);
    for (const auto& [clave, filas] : grupos) {
        const std::vector<std::string>& primera = *filas.front();
        TRangos rangos = Sobre(nombres, tipos.at(primera[1]));
        rangos.Descendente = primera[2] == "desc";
        rangos.Especiales = primera[3] == "last";
        rangos.EnOtras = true;
        ASSERT_TRUE(rangos.Aceptar()) << clave;
        const int primeraNueva = NumVariables() - static_cast<int>(fuentes.size());
        // Differences are counted and reported once per group, so a wrong kind does not flood the
        // output with a line for each cell.
        int distintos = 0;
        for (const std::vector<std::string>* fila : filas) {
            const int r = std::stoi((*fila)[0]) - 1;
            for (std::size_t k = 0; k < fuentes.size(); ++k) {
                const int d = primeraNueva + static_cast<int>(k);
                // The conditional yields a temporary string, which the reference keeps alive until
                // the end of the iteration.
                const std::string& t = k + 4 < fila->size() ? (*fila)[k + 4] : std::string();
                const bool vacio = E().EsEspecial(r, d);
                // An empty expected cell must be a special value in the study; any other must be a
                // number within 1e-12 of the reference.
                if (t.empty() ? !vacio : (vacio || std::fabs(ValorNumerico(r, d) - std::stod(t)) > 1e-12)) ++distintos;
            }
        }
        EXPECT_EQ(distintos, 0) << clave;
    }

    // "Rangos": each tie group of the lowest positions takes the positions s+1 .. s+n once each.
    TRangos azar = Sobre(nombres, TipoRango::Rangos);
    azar.EnOtras = true;
    ASSERT_TRUE(azar.Aceptar());
    const int primeraNueva = NumVariables() - static_cast<int>(fuentes.size());
    int empates = 0;
    // This group matches the settings of azar, ascending and without special values. Values of a
    // record that share a lowest position are one tie group, so that text serves as its key.
    for (const std::vector<std::string>* fila : grupos.at("min|asc|left_out")) {
        const int r = std::stoi((*fila)[0]) - 1;
        std::map<std::string, std::multiset<double>> porGrupo;
        for (std::size_t k = 0; k < fuentes.size(); ++k)
            if (k + 4 < fila->size() && !(*fila)[k + 4].empty())
                porGrupo[(*fila)[k + 4]].insert(ValorNumerico(r, primeraNueva + static_cast<int>(k)));
        for (const auto& [minimo, rangos] : porGrupo) {
            std::multiset<double> posiciones;
            // Two values tied at lowest position 2 must hold exactly 2 and 3. Multisets keep a
            // position drawn twice visible.
            for (std::size_t i = 0; i < rangos.size(); ++i) posiciones.insert(std::stod(minimo) + static_cast<double>(i));
            EXPECT_EQ(rangos, posiciones) << "record " << r + 1;
            empates += rangos.size() > 1;
        }
    }
    // Guards against data with hardly any ties, on which the loop above would prove nothing.
    EXPECT_GT(empates, 100);
}

}  // namespace
