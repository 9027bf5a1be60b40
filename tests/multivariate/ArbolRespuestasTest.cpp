// The answer tree without its window: every node's weighted count and
// statistics of the first variable against sums made here from the
// records (a "&" answer of the first variable counted nowhere, a weight
// that is no number taken as 1, a variable with two bases, the special
// answers' children), the texts of the nodes and the text page, the
// settings text with the statistics switch written after the list, and
// the checks; then the chart of column codes on two means against its
// general tabulation's cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "../support/EstudioPrueba.h"
#include "charts/ChartModel.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StatFormulas.h"
#include "multivariate/ArbolRespDlg.h"
#include "multivariate/ArbolRespuestas.h"
#include "multivariate/GraficoMediasCodigos.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/Tabulacion.h"

namespace {

// F numeric (codes 1-5 "Bajo", 6-10 "Alto"), G (2 codes, bases B1 "H = 1"
// and B2 "H = 2" in the second tree), H (3 codes), PESO.
struct EstudioRespuestas {
    // The variables are created in the order in which the records list their values: F, G, H,
    // PESO. The answers "&", "+" and "-" appear in the tree as "-No contesta-", "-No sabe-" and
    // "-Filtrado-". Record 3 has a blank weight and record 6 has the "&" answer in F with weight
    // 5, so counting it by mistake would show clearly in the totals.
    EstudioRespuestas() {
        f = p.Variable("F", 3, {{"Bajo", "1_5"}, {"Alto", "6_10"}});
        g = p.Categorica("G", 2);
        h = p.Categorica("H", 3);
        peso = p.Variable("PESO", 3);
        p.Registros({{"1", "1", "1", "2"},
                     {"2", "1", "2", "1"},
                     {"2", "2", "3", "3"},
                     {"7", "1", "1", ""},
                     {"8", "2", "2", "2"},
                     {"8", "2", "1", "1"},
                     {"&", "1", "1", "5"},
                     {"9", "-", "3", "1"},
                     {"4", "+", "2", "2"},
                     {"3", "1", "", "1"}});
        // Two decimals, as in the expected texts "60,00%" and "55,56".
        p.E().Opciones.DecEst = 2;
        p.E().Opciones.DecPer = 2;
    }
    EstudioPrueba p;
    int f = -1, g = -1, h = -1, peso = -1;
};

// Record indices start at 0, and the tests refer to the records by these numbers.
std::vector<int> Todos() {
    std::vector<int> r;
    for (int k = 0; k < NumRegistros(); ++k) r.push_back(k);
    return r;
}

// The sums made from the records that hold: weight as the weight's number (1 otherwise).
struct Esperado {
    double total = 0, suma = 0, cuadrados = 0;
};
// The predicate receives a record index. Special and blank answers of F are left out whatever the
// predicate says, because std::stod could not convert them. The weighting in force at the moment
// of the call is used, so this must run while the same weight is set as for the tree it is
// compared with.
Esperado Sumar(const EstudioRespuestas& s, const std::function<bool(int)>& en) {
    Esperado e;
    for (int r = 0; r < NumRegistros(); ++r) {
        const std::string x = LeerValor(r, s.f);
        if (!en(r) || x.empty() || x == "&" || x == "+" || x == "-") continue;
        const std::string pw = LeerValor(r, s.peso);
        // Record 3 answers 7 with a blank weight and so enters with weight 1.
        const double w = VariablePonderacion() >= 0 && !pw.empty() ? std::stod(pw) : 1.0;
        e.total += w;
        e.suma += std::stod(x) * w;
        e.cuadrados += std::stod(x) * std::stod(x) * w;
    }
    return e;
}

// Looks at direct children and compares the node's own condition, not the whole path, so deeper
// nodes are reached by chained calls. Returns null when no child matches. The child stays owned by
// its parent, so the pointer is valid while the tree exists.
const TNodoResp* Hijo(const TNodoResp& n, const std::string& condicion) {
    for (const auto& h : n.hijos)
        if (h->condicion == condicion) return h.get();
    return nullptr;
}

TEST(ArbolRespuestas, NodesCountTheirRecordsWithWeightsAndTheFirstVariablesStatistics) {
    EstudioRespuestas s;
    s.p.Ponderar(s.peso);
    // The order of the variables is the order of the levels, and F must be first because the
    // statistics are those of the first variable.
    const ArbolRespuestas a = CalcularArbolResp({s.f, s.g, s.h}, true, Todos());
    const TNodoResp& raiz = *a.raiz;
    // Builds a predicate that holds for the records whose value of v falls in code c, counted from
    // 0: codigo(s.f, 0) selects "Bajo", the values 1 to 5.
    const auto codigo = [&](int v, int c) { return [v, c](int r) { return BuscarCodigoDeValor(v, 0, LeerValor(r, v)) == c; }; };
    // The weights without record 6 add up to 14; with it they would give 19.
    EXPECT_EQ(raiz.total, Sumar(s, [](int) { return true; }).total) << "the \"&\" answer is counted nowhere";
    ASSERT_EQ(raiz.hijos.size(), 3u);
    const TNodoResp* nc = Hijo(raiz, "F(-No contesta-)");
    ASSERT_NE(nc, nullptr) << "the \"&\" answers of F form a child";
    // The node exists because record 6 answers "&", but the weight 5 of that record is not added,
    // and the branch ends there.
    EXPECT_EQ(nc->total, 0.0);
    EXPECT_TRUE(nc->hoja);
    const TNodoResp* bajo = Hijo(raiz, "F(Bajo)");
    ASSERT_NE(bajo, nullptr);
    // Bajo holds F = 1, 2, 2, 4, 3 with weights 2, 1, 3, 2, 1: total 9, sum 21 and mean 21 / 9.
    const Esperado eb = Sumar(s, codigo(s.f, 0));
    EXPECT_EQ(bajo->total, eb.total);
    EXPECT_DOUBLE_EQ(bajo->suma, eb.suma);
    EXPECT_DOUBLE_EQ(bajo->media, eb.suma / eb.total);
    // The expected deviation comes from the shared formula fed with sums made here, so this line
    // tests the sums that reach the formula rather than the formula itself.
    EXPECT_DOUBLE_EQ(bajo->desviacion, CalcularDesviacionTipica(eb.cuadrados, 2 * eb.suma, eb.suma, eb.total));
    EXPECT_EQ(bajo->minimo, 1.0);
    EXPECT_EQ(bajo->maximo, 4.0);
    // F's "Alto" records: 7 (weight 1, its weight is blank), 8, 8, 9.
    const TNodoResp* alto = Hijo(raiz, "F(Alto)");
    ASSERT_NE(alto, nullptr);
    EXPECT_EQ(alto->total, 1 + 2 + 1 + 1);
    // Its children by G, then G's special answers.
    std::vector<std::string> condiciones;
    for (const auto& h : alto->hijos) condiciones.push_back(h->condicion);
    // Codes come in their own order and the special answers after them. Record 7, with "-" in G,
    // gives the last child.
    EXPECT_EQ(condiciones, (std::vector<std::string>{"G(C1)", "G(C2)", "G(-Filtrado-)"}));
    const TNodoResp* g2 = Hijo(*alto, "G(C2)");
    EXPECT_EQ(g2->total, Sumar(s, [&](int r) { return codigo(s.f, 1)(r) && codigo(s.g, 1)(r); }).total);
    // The percentage is over the parent: records 4 and 5 weigh 2 + 1 = 3 of the 5 in Alto, which
    // is 60%. The text holds this level alone, while CondicionNodoResp joins the conditions from
    // the first level down.
    EXPECT_EQ(g2->texto, "G(C2) [3], [60,00%]");
    EXPECT_EQ(CondicionNodoResp(*g2), "F(Alto) y G(C2)");
    EXPECT_EQ(g2->media, 8.0);
    EXPECT_EQ(g2->desviacion, 0.0) << "equal values: the two records of F = 8";
    EXPECT_EQ(g2->varianza, 0.0);
    const TNodoResp* h1 = Hijo(*g2, "H(C1)");
    ASSERT_NE(h1, nullptr);
    EXPECT_TRUE(h1->hoja);
    EXPECT_EQ(h1->total, 1.0);
    // H(C1) holds just record 5, with weight 1. The missing variance is marked with kValorAusente,
    // which differs from the 0 that g2 has for two equal values.
    EXPECT_EQ(h1->varianza, kValorAusente) << "a node of weight 1 has no variance";
    const TNodoResp* g1 = Hijo(*alto, "G(C1)");
    ASSERT_EQ(g1->hijos.size(), 1u) << "codes without records give no child";
    EXPECT_EQ(g1->hijos.front()->desviacion, kValorAusente);

    // The weight has to be taken off before the second tree is calculated. Alto then counts
    // records 3, 4, 5 and 7 as 4 instead of 5.
    FijarVariablePonderacion(-1);
    const ArbolRespuestas sin = CalcularArbolResp({s.f, s.g}, false, Todos());
    EXPECT_EQ(Hijo(*sin.raiz, "F(Alto)")->total, 4.0) << "unweighted";
    EXPECT_EQ(Hijo(*sin.raiz, "F(Alto)")->suma, 0.0) << "no statistics asked";
}

TEST(ArbolRespuestas, AVariableWithTwoBasesRepeatsItsCodesPerBase) {
    EstudioRespuestas s;
    // Each base filters on H, so a record enters under a code of G once for each base it meets,
    // and not at all if it meets neither.
    const int b1 = s.p.Base("B1", "H = 1");
    const int b2 = s.p.Base("B2", "H = 2");
    s.p.V(s.g).AnadirBase(b1);
    s.p.V(s.g).AnadirBase(b2);
    const ArbolRespuestas a = CalcularArbolResp({s.f, s.g}, false, Todos());
    const TNodoResp* bajo = Hijo(*a.raiz, "F(Bajo)");
    ASSERT_NE(bajo, nullptr);
    std::vector<std::string> condiciones;
    for (const auto& h : bajo->hijos) condiciones.push_back(h->condicion);
    // Bajo: records 0 (G1 H1), 1 (G1 H2), 2 (G2 H3), 8 (G+ H2), 9 (G1, H blank).
    EXPECT_EQ(condiciones, (std::vector<std::string>{"G(C1) [B1]", "G(C1) [B2]", "G(-No sabe-) [B2]"}));
    const std::vector<std::string>& l = a.lineas;
    // The size is asserted first because the next check builds a range up to l.begin() + 5.
    ASSERT_GE(l.size(), 5u);
    // Without weights the total is the ten records less the "&" one, so Bajo is 5 of 9, or 55,56%.
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 5),
              (std::vector<std::string>{"F(Bajo)", "Frecuencia 5", "Total de casos:9", "% s/Total de casos:55,56",
                                        std::string(62, '-')}));
    EXPECT_NE(std::find(l.begin(), l.end(), "F(Bajo) y G(C1) [B1]"), l.end());
}

TEST(ArbolRespuestas, AMultipleAnswerGoesDownEachOfItsCodes) {
    EstudioRespuestas s;
    const int m = s.p.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    // The same answers as in valores, as code indices from 0, one set per record. Record 8 answers
    // "3;1" and has the set {0, 2}, so the order of the codes in the answer must not matter.
    const std::vector<std::set<int>> codigosM = {{0, 1}, {1}, {0, 2}, {2}, {}, {0, 1, 2}, {0}, {1}, {0, 2}, {1}};
    const char* valores[] = {"1;2", "2", "1;3", "3", "", "1;2;3", "1", "2", "3;1", "2"};
    for (int r = 0; r < NumRegistros(); ++r) s.p.E().EscribirValor(r, m, valores[r]);
    // M between F and H: a record is in the M child of each of its codes, and under each of them in its H child.
    const ArbolRespuestas a = CalcularArbolResp({s.f, m, s.h}, false, Todos());
    const auto etiqueta = [](int v, int c) {
        return EstudioActual().Variable(v)->Nombre() + "(" + EstudioActual().Variable(v)->EtiquetaCodigo(c) + ")";
    };
    int nodos = 0;
    for (int cf = 0; cf < 2; ++cf)
        for (int cm = 0; cm < 3; ++cm)
            for (int ch = 0; ch < 3; ++ch) {
                int esperados = 0;
                // Each comparison is 0 or 1, so the product of conditions adds one for a record
                // that fits at all three levels.
                for (int r = 0; r < NumRegistros(); ++r)
                    esperados += BuscarCodigoDeValor(s.f, 0, LeerValor(r, s.f)) == cf &&
                                 codigosM[static_cast<std::size_t>(r)].count(cm) &&
                                 BuscarCodigoDeValor(s.h, 0, LeerValor(r, s.h)) == ch;
                // A missing node at any level leaves n null for the steps after it, so one check
                // covers a path that breaks early or late.
                const TNodoResp* n = Hijo(*a.raiz, etiqueta(s.f, cf));
                if (n) n = Hijo(*n, etiqueta(m, cm));
                if (n) n = Hijo(*n, etiqueta(s.h, ch));
                SCOPED_TRACE(etiqueta(s.f, cf) + " " + etiqueta(m, cm) + " " + etiqueta(s.h, ch));
                if (esperados == 0) {
                    EXPECT_EQ(n, nullptr);
                    continue;
                }
                ASSERT_NE(n, nullptr);
                EXPECT_EQ(n->total, esperados);
                ++nodos;
            }
    // Seven combinations under Bajo and four under Alto. Records 3 and 5 share M = 3 with H = 1,
    // which is one node with total 2, and record 4 adds none because its M is blank.
    EXPECT_EQ(nodos, 7 + 4);
    const TNodoResp* bajo = Hijo(*a.raiz, "F(Bajo)");
    ASSERT_NE(bajo, nullptr);
    // The children of a multiple variable add up to more than their parent: 8 here for the five
    // records of Bajo.
    double enM = 0.0;
    for (const auto& h : bajo->hijos) enM += h->total;
    EXPECT_EQ(enM, 2 + 1 + 2 + 2 + 1) << "each record of Bajo counts once per code of M";
}

TEST(ArbolRespuestas, SettingsTextAndChecks) {
    EstudioRespuestas s;
    TArbolRespDlg d;
    d.Anadir(s.g);
    d.Anadir(s.h);
    // A variable already in the list is refused, and the text below names G once.
    EXPECT_FALSE(d.Anadir(s.g));
    d.CheckEst = true;
    const std::string texto = "Arbol de respuestas\n\nVariables\nG\nH\n\nCalcular estadísticos=1\n";
    EXPECT_EQ(d.Texto(), texto);
    TArbolRespDlg leido;
    LectorParametros l;
    l.AbrirTexto(texto, "paso.txt");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Variables, (std::vector<int>{s.g, s.h}));
    EXPECT_TRUE(leido.CheckEst) << "the switch after the list";
    TArbolRespDlg antiguo;
    LectorParametros v;
    // This text has an extra heading line, an unknown name and no statistics switch. The heading
    // is passed over, NADA is dropped with a notice while H is kept, and CheckEst stays false.
    v.AbrirTexto("Arbol de respuestas\n\nVariables\nVariables de filas\nH\nNADA\n\n", "v.txt");
    ASSERT_TRUE(antiguo.Leer(v));
    EXPECT_EQ(antiguo.Variables, std::vector<int>{s.h});
    EXPECT_FALSE(antiguo.CheckEst);
    EXPECT_EQ(s.p.Shell().Avisos().back().texto, "No se ha encontrado la variable NADA");

    const int texto5 = s.p.Variable("NOMBRE", 5, {{"A", "\"a\""}});
    const int c31 = s.p.Categorica("C31", 31), c33 = s.p.Categorica("C33", 33);
    const int c10 = s.p.Categorica("C10", 10), c100 = s.p.Categorica("C100", 100);
    struct Caso {
        std::vector<int> variables;
        bool estadisticos;
        std::string mensaje;
    };
    std::vector<int> veintiuna(21, s.g);
    // The 21 variables are distinct and have one code each, so their combinations are 1 and it is
    // the limit of 20 variables that refuses them.
    for (int i = 0; i < 21; ++i) veintiuna[static_cast<std::size_t>(i)] = s.p.Categorica("V" + std::to_string(i), 1);
    // The statistics need a numeric first variable, so {F, H} is accepted although H is
    // categorical. The limit on combinations is inclusive: 31 * 33 = 1023 is refused and 10 * 100
    // = 1000 passes.
    const Caso casos[] = {
        {{s.g}, false, "Debe definir más de una variable para desarrollar los nodos"},
        {veintiuna, false, "El número de variables a analizar no puede ser mayor de 20"},
        {{texto5, s.g}, true, "La variable NOMBRE no permite el cálculo de estadísticos (sólo se calculan de la primera variable)"},
        {{s.g, s.h}, true, "La variable G no permite el cálculo de estadísticos (sólo se calculan de la primera variable)"},
        {{s.f, s.h}, true, ""},
        {{c31, c33}, false, "Las combinaciones de códigos no pueden exceder las 1000"},
        {{c10, c100}, false, ""},
    };
    for (const Caso& c : casos) {
        TArbolRespDlg t;
        t.Variables = c.variables;
        t.CheckEst = c.estadisticos;
        const auto r = t.Validar();
        // An empty result means that the settings are accepted, and it is compared as an empty
        // message.
        EXPECT_EQ(r ? r->mensaje : std::string(), c.mensaje);
    }
    // No value of F goes above 9, so this selection leaves no record. It comes last because it
    // stays in force for the checks after it.
    s.p.Seleccionar("F > 100");
    TArbolRespDlg vacio;
    vacio.Variables = {s.g, s.h};
    EXPECT_EQ(vacio.Validar()->mensaje, "No hay registros de datos activos");
}

TEST(GraficoMediasCodigos, EachCodeIsAPointAtItsTwoMeans) {
    EstudioPrueba p;
    const int x = p.Variable("VX", 3), y = p.Variable("VY", 3);
    const int a = p.Categorica("A", 2), b = p.Categorica("B", 3);
    p.Registros({{"1", "10", "1", "1"}, {"3", "20", "1", "2"}, {"5", "30", "2", "3"}, {"7", "40", "2", "1"}});
    // Colours go by column variable and not by series. Series 1 is still a code of A and takes the
    // first colour; series 2 is the first code of B and takes the second.
    p.E().Opciones.ColorSer[0] = 0x0000FF;
    p.E().Opciones.ColorSer[1] = 0x00FF00;
    TGraficoMedias g{.Columnas = {a, b}, .EjeX = x, .EjeY = y};
    const auto rechazo = g.Validar();
    ASSERT_FALSE(rechazo) << rechazo->mensaje;
    const std::unique_ptr<TTabulacion> t = g.Tabular();
    ASSERT_TRUE(t);
    ChartModel grafico;
    DefValGra(*t, x, y, grafico);
    // Two codes of A followed by three of B, so series 2 is B's first code.
    ASSERT_EQ(grafico.NSeries(), 5) << "one series per code";
    EXPECT_EQ(grafico.LeyendaSerie(0), "A (C1)");
    EXPECT_EQ(grafico.LeyendaSerie(4), "B (C3)");
    EXPECT_DOUBLE_EQ(grafico.ValorX(0, 0), 2.0) << "the mean of X over A = 1";
    EXPECT_DOUBLE_EQ(grafico.Valor(0, 0), 15.0);
    // Records 1 and 4 have X = 1 and 7, mean 4, and Y = 10 and 40, mean 25.
    EXPECT_DOUBLE_EQ(grafico.ValorX(2, 0), 4.0) << "B = 1: records 1 and 4";
    EXPECT_DOUBLE_EQ(grafico.Valor(2, 0), 25.0);
    EXPECT_EQ(grafico.ColorSerie(1), 0x0000FF) << "the first column variable takes colour 1";
    EXPECT_EQ(grafico.ColorSerie(2), 0x00FF00);
    // Axis 2 is X and axis 0 is Y. The X means of the five codes are 2, 6, 4, 3 and 5, so the axis
    // runs from the smallest to the largest with a margin of 0.1 on both sides. The smallest Y
    // mean is the 15 of A = 1.
    EXPECT_DOUBLE_EQ(grafico.Ejes[2].minimo, 2.0 - 0.1);
    EXPECT_DOUBLE_EQ(grafico.Ejes[2].maximo, 6.0 + 0.1);
    EXPECT_DOUBLE_EQ(grafico.Ejes[0].minimo, 15.0 - 0.1);
    EXPECT_EQ(grafico.Titulos[2].texto, "Gráfico análisis de correspondencias ");
    EXPECT_EQ(grafico.Gallery, kGalPuntos);

    struct Caso {
        int columnas, ejeX, ejeY;
        const char* mensaje;
    };
    const Caso casos[] = {
        {0, x, y, "Debe definir variables en columnas"},
        {20, x, y, "Máximo 150 columnas."},
        {1, -1, y, "Debe definir el eje X"},
        {1, x, -1, "Debe definir el eje Y"},
        {1, x, x, "No puede utilizarse la misma variable como eje"},
    };
    for (const Caso& c : casos) {
        TGraficoMedias g;
        // The column list is A repeated as often as the case asks, so 0 gives an empty list.
        // Validar must refuse each of these cases, since its message is read without a check for
        // an empty result.
        g.Columnas.assign(static_cast<std::size_t>(c.columnas), a);
        g.EjeX = c.ejeX;
        g.EjeY = c.ejeY;
        EXPECT_EQ(g.Validar()->mensaje, c.mensaje);
    }
    // The two numeric variables are offered in the order of the study; A and B, which are
    // categorical, are left out.
    EXPECT_EQ(VariablesNumericasGrafico(), (std::vector<int>{x, y}));
}

}  // namespace
