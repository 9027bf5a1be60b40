// The segmentation engine: the partition generator's counts and orders, the
// root's partitions of the fixture's predictors against R (every partition
// counted, the best by F and by chi-square), the rule's choice, the stop
// rules, the depth-first tree, and interactive runs driven by a script
// that continues, chooses another partition, stops and goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "SegmentacionPrueba.h"
#include "multivariate/ArbolSegmentacion.h"
#include "multivariate/Segmentacion.h"
#include "study/EstudioActual.h"

namespace {

using Codigos = std::vector<std::uint8_t>;

// Runs the segmentation engine without the dialog and inspects the tree it leaves in
// DatosSegmentacion. Corrida and Interactiva both fill the settings, call PrepararDatos and then
// Construir; Corrida lets the rule decide unless it is given an interaction, while Interactiva
// passes a PersonaGuion that plays scripted answers and records what it is shown. The partition
// tests call ParticionesVariable directly, with codes as positions from 0. Expected values come
// either from the R results read by EsperadoSegmentacion or from the small study, whose means can
// be worked out by hand.
std::vector<std::pair<Codigos, Codigos>> Pares(const std::vector<Elemento>& lista) {
    std::vector<std::pair<Codigos, Codigos>> p;
    for (const Elemento& e : lista) p.emplace_back(e.izquierda, e.derecha);
    return p;
}

TEST(ParticionesSegmentacion, TheGeneratorGivesItsCountsAndOrders) {
    // Up to 5 codes the count is every two-way partition, 2^(n-1) - 1, so 5 codes give 15. From 6
    // codes on the generator makes fewer: 28 of 31, 47 of 63 and 73 of 127.
    const int esperados[] = {0, 0, 1, 3, 7, 15, 28, 47, 73};
    for (int n = 0; n <= 8; ++n) {
        EXPECT_EQ(NumParticiones(n), esperados[n]) << n << " codes";
        EXPECT_EQ(static_cast<int>(ParticionesVariable(n, false, false).size()), esperados[n]) << n << " codes";
    }
    struct Caso {
        const char* nombre;
        int n;
        bool unico, consecutivo;
        std::vector<std::pair<Codigos, Codigos>> orden;
    };
    // Single codes come first, then pairs. With 4 codes each pair on the left contains code 0,
    // since {2, 3} against {0, 1} would repeat a partition already made. In the consecutive list
    // the last code stands alone on the left, right after the first. Single and consecutive
    // together leave only the two end codes, because taking out a middle one would leave a gap on
    // the other side.
    const Caso casos[] = {
        {"two codes", 2, false, false, {{{0}, {1}}}},
        {"one code", 1, false, false, {}},
        {"free, 4 codes",
         4,
         false,
         false,
         {{{0}, {1, 2, 3}},
          {{1}, {0, 2, 3}},
          {{2}, {0, 1, 3}},
          {{3}, {0, 1, 2}},
          {{0, 1}, {2, 3}},
          {{0, 2}, {1, 3}},
          {{0, 3}, {1, 2}}}},
        {"consecutive, 5 codes", 5, false, true, {{{0}, {1, 2, 3, 4}}, {{4}, {0, 1, 2, 3}}, {{0, 1}, {2, 3, 4}}, {{0, 1, 2}, {3, 4}}}},
        {"single, 5 codes",
         5,
         true,
         false,
         {{{0}, {1, 2, 3, 4}}, {{1}, {0, 2, 3, 4}}, {{2}, {0, 1, 3, 4}}, {{3}, {0, 1, 2, 4}}, {{4}, {0, 1, 2, 3}}}},
        {"single and consecutive, 5 codes", 5, true, true, {{{0}, {1, 2, 3, 4}}, {{4}, {0, 1, 2, 3}}}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Pares(ParticionesVariable(c.n, c.unico, c.consecutivo)), c.orden) << c.nombre;
}

TEST(ParticionesSegmentacion, EveryCandidateIsATwoWayPartitionMadeOnce) {
    for (int n = 2; n <= 8; ++n) {
        for (bool consecutivo : {false, true}) {
            std::set<unsigned> vistas;
            const std::vector<Elemento> lista = ParticionesVariable(n, false, consecutivo);
            for (const Elemento& e : lista) {
                Codigos todos = e.izquierda;
                todos.insert(todos.end(), e.derecha.begin(), e.derecha.end());
                // Sorting both sides together and comparing with 0..n-1 proves that no code is
                // missing and none is on both sides.
                std::sort(todos.begin(), todos.end());
                Codigos esperados(static_cast<std::size_t>(n));
                for (int c = 0; c < n; ++c) esperados[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
                EXPECT_EQ(todos, esperados) << n << " codes";
                EXPECT_FALSE(e.izquierda.empty());
                EXPECT_FALSE(e.derecha.empty());
                // The side that holds code 0, as a mask of its codes.
                unsigned izquierda = 0;
                for (std::uint8_t c : e.izquierda) izquierda |= 1u << c;
                // A partition and its mirror image must count as the same one, so the mask is
                // turned to the side with code 0. With 3 codes, {1} on the left is 010 and becomes
                // 101, the same mask as {0, 2} on the left.
                const unsigned lado = izquierda & 1u ? izquierda : ((1u << n) - 1u) & ~izquierda;
                EXPECT_TRUE(vistas.insert(lado).second) << n << " codes: a partition made twice";
                if (consecutivo) {
                    Codigos izq = e.izquierda;
                    std::sort(izq.begin(), izq.end());
                    // Distinct sorted codes have no gap exactly when last - first + 1 equals their
                    // number: {0, 1, 2} gives 3 for 3 codes, {0, 2} gives 3 for 2.
                    EXPECT_EQ(izq.back() - izq.front() + 1, static_cast<int>(izq.size())) << "a cut between neighbours";
                    // A run that touches one end leaves a run on the other side too, so both
                    // groups are consecutive.
                    EXPECT_TRUE(izq.front() == 0 || izq.back() == n - 1);
                }
            }
            if (consecutivo) {
                // There is one cut between each two neighbouring codes.
                EXPECT_EQ(static_cast<int>(lista.size()), n - 1) << n << " codes";
            } else if (n <= 5) {
                EXPECT_EQ(static_cast<int>(lista.size()), (1 << (n - 1)) - 1) << "every partition";
            }
        }
    }
}

TEST(ParticionesSegmentacion, TreeSizes) {
    EXPECT_EQ(NumNodosArbol(0), 0);
    EXPECT_EQ(NumNodosArbol(1), 2);
    EXPECT_EQ(NumNodosArbol(3), 14);
    // The sizes follow 2^(n+1) - 2, so 3 independents give 14. At 50 the result needs more than 32
    // bits, and the 1 must already be 64 bits wide before the shift.
    EXPECT_EQ(NumNodosArbol(50), (std::int64_t{1} << 51) - 2) << "fifty independents do not overflow";
    Nodo raiz;
    EXPECT_EQ(AlturaArbol(raiz), 1);
    raiz.izquierdo = std::make_unique<Nodo>();
    raiz.izquierdo->derecho = std::make_unique<Nodo>();
    // Height counts the nodes on the longest path, here root, left child and its right child.
    EXPECT_EQ(AlturaArbol(raiz), 3);
}

// A run over the study as it stands.
struct Corrida {
    // The settings are taken by value, so a test can change its own copy and run again.
    // PrepararDatos must come before Construir, which works on the prepared data; the builder is a
    // temporary, and the tree stays in d.
    explicit Corrida(AjustesSegmentacion a, TInteraccionSegmentacion* interaccion = nullptr) {
        d.ajustes = std::move(a);
        PrepararDatos(d);
        TConstructorArbol(d, interaccion).Construir();
    }
    // Refers into d, so the Corrida has to live as long as the reference is used.
    const Nodo& Raiz() const { return *d.raiz; }
    DatosSegmentacion d;
};

// Sum of squares between the two groups, each group's cases times the squared distance of its mean
// from the node's. For A at the root of the small study it is 20 x 4.25² twice, or 722.5.
double SumaEntreGrupos(const Nodo& nodo, const Elemento& e) {
    return e.casosIzq * std::pow(e.valorIzq - nodo.media, 2) + e.casosDer * std::pow(e.valorDer - nodo.media, 2);
}

// A single code is read from the plain key and several from key.1, key.2 and so on, up to the
// first number that is absent. The stored codes count from 1 and the engine's from 0, so 1 and 3
// become {0, 2}.
Codigos CodigosEsperados(const std::map<std::string, double>& x, const std::string& clave) {
    Codigos c;
    if (x.count(clave)) c.push_back(static_cast<std::uint8_t>(x.at(clave) - 1));
    for (int i = 1; x.count(clave + "." + std::to_string(i)); ++i)
        c.push_back(static_cast<std::uint8_t>(x.at(clave + "." + std::to_string(i)) - 1));
    return c;
}

// The tolerance scales with the expected value, so an expected 0 would demand an exact match.
void ExpectRelativo(double valor, double esperado, const std::string& que) {
    EXPECT_NEAR(valor, esperado, 1e-10 * std::fabs(esperado)) << que;
}

TEST(SegmentacionFixture, TheRootPartitionsOfEachPredictorAgreeWithR) {
    EstudioFixtureSegmentacion f;
    ASSERT_TRUE(f.cargado);
    const auto x = EsperadoSegmentacion();
    ASSERT_FALSE(x.empty());
    const char* nombres[] = {"A1", "A2", "A3"};
    for (int v = 0; v < 3; ++v) {
        for (bool consecutivo : {false, true}) {
            const std::string tag =
                std::string("seg.root.") + nombres[v] + (consecutivo ? ".consecutive" : ".free");
            AjustesSegmentacion a;
            a.dependiente = f.y;
            // With a single independent, the root's candidates are just that predictor's
            // partitions and can be counted against the R figure.
            a.independientes = {f.a[static_cast<std::size_t>(v)]};
            if (consecutivo) a.consecutivos = a.independientes;
            // A low minimum and a high significance keep the other rules from turning down the
            // partition with the best statistic.
            a.casosMinimos = 2;
            a.significacion = 0.5;
            const Corrida aid(a);
            const Nodo& raiz = aid.Raiz();
            ASSERT_EQ(static_cast<double>(raiz.candidatos.size()), x.at(tag + ".n_partitions")) << tag;
            // -1 means that no partition was chosen, so this must hold before the value is used as
            // an index.
            ASSERT_GE(raiz.elegida, 0) << tag;
            const Elemento& mejor = raiz.candidatos[static_cast<std::size_t>(raiz.elegida)];
            EXPECT_EQ(mejor.izquierda, CodigosEsperados(x, tag + ".aid_best_left_codes")) << tag;
            ExpectRelativo(SumaEntreGrupos(raiz, mejor), x.at(tag + ".aid_best_SSB"), tag + " SSB");
            ExpectRelativo(mejor.estadistico, x.at(tag + ".aid_best_F"), tag + " F");
            for (const Elemento& e : raiz.candidatos) {
                EXPECT_FALSE(e.invalido);
                EXPECT_LE(e.estadistico, mejor.estadistico) << tag << ": the rule keeps the largest F";
            }

            // Only the kind and the condition change; the same predictor and limits now go through
            // the chi-square.
            a.tipo = TipoSegmentacion::Jhi;
            a.condicion = "RESPB = 1";
            const Corrida jhi(a);
            const Nodo& r = jhi.Raiz();
            ASSERT_GE(r.elegida, 0) << tag;
            const Elemento& m = r.candidatos[static_cast<std::size_t>(r.elegida)];
            EXPECT_EQ(m.izquierda, CodigosEsperados(x, tag + ".chi_best_left_codes")) << tag;
            ExpectRelativo(m.estadistico, x.at(tag + ".chi_best_chisq"), tag + " chi-square");
        }
    }
}

TEST(SegmentacionFixture, TheFreeRootSplitIsRpartsOne) {
    EstudioFixtureSegmentacion f;
    const auto x = EsperadoSegmentacion();
    AjustesSegmentacion a;
    a.dependiente = f.y;
    a.independientes = f.a;
    a.casosMinimos = 2;
    const Corrida c(a);
    const Nodo& raiz = c.Raiz();
    ASSERT_GE(raiz.elegida, 0);
    const Elemento& mejor = raiz.candidatos[static_cast<std::size_t>(raiz.elegida)];
    // All three predictors compete in one candidate list, so the chosen element has to say which
    // variable it belongs to. The stored index counts from 1.
    EXPECT_EQ(mejor.variable, f.a[static_cast<std::size_t>(x.at("seg.rpart_root_variable_index") - 1)]);
    EXPECT_NEAR(SumaEntreGrupos(raiz, mejor), x.at("seg.rpart_root_improve_SSB"), 1e-9 * 1727.0);
    EXPECT_EQ(raiz.izquierdo->variable, mejor.variable) << "the tree grows from the chosen partition";
}

TEST(ArbolSegmentacion, TheAutomaticTreeGrowsDepthFirstAndStopsWhereNoPartitionQualifies) {
    EstudioArbolPequeno s;
    const Corrida c(s.Ajustes({s.a, s.b, s.c}));
    const Nodo& raiz = c.Raiz();
    EXPECT_EQ(EtiquetasPreorden(raiz), (std::vector<std::string>{"1", "1.1", "1.1.1", "1.1.2", "1.2"}));
    EXPECT_EQ(c.d.nivelMaximo, 2);
    EXPECT_EQ(raiz.izquierdo->variable, s.a);
    EXPECT_EQ(raiz.izquierdo->izquierdo->variable, s.b);
    EXPECT_EQ(raiz.izquierdo->perfil, "A=(C1)\r");
    // A profile gathers the splits from the root down, each closed by "\r", whereas textoParticion
    // holds only the node's own split.
    EXPECT_EQ(raiz.izquierdo->derecho->perfil, "A=(C1)\rB=(C2)\r");
    EXPECT_EQ(raiz.izquierdo->derecho->textoParticion, "B=(C2)");
    EXPECT_EQ(raiz.izquierdo->derecho->numerosCodigos, "1 ");
    // Rows are positions in the list of independents: A (0) and B (1) have been used on this path,
    // which leaves C (2).
    EXPECT_EQ(raiz.izquierdo->derecho->filas, (std::vector<int>{2})) << "the variables that split above are gone";
    EXPECT_EQ(raiz.candidatos.size(), 3u);
    EXPECT_EQ(TextoElemento(raiz.candidatos[0]), "(C1)/(C2)");
    // Mean of the two cells of A=1: (10.04 + 13.04) / 2.
    EXPECT_NEAR(raiz.izquierdo->media, 11.54, 1e-12);
    EXPECT_EQ(raiz.izquierdo->casos, 20);
    const Nodo& derecho = *raiz.derecho;
    EXPECT_TRUE(derecho.EsHoja());
    EXPECT_FALSE(derecho.terminal) << "no partition qualifies: unsplit without a stop reason";
    EXPECT_EQ(derecho.elegida, -1);
    EXPECT_EQ(derecho.candidatos.size(), 2u);
    // Inside A=2 both B and C divide the cases into groups with the same mean, 20.04, so F is 0
    // and the significance 1.
    for (const Elemento& e : derecho.candidatos) {
        EXPECT_EQ(e.estadistico, 0.0);
        EXPECT_EQ(e.significacion, 1.0);
    }
    const Nodo& hoja = *raiz.izquierdo->izquierdo;
    EXPECT_EQ(hoja.miembros, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ArbolSegmentacion, StopRulesAndTheMinimumCases) {
    EstudioArbolPequeno s;
    AjustesSegmentacion a = s.Ajustes({s.a, s.b, s.c});
    // The minimum is inclusive: groups of exactly 20 are allowed.
    a.casosMinimos = 20;
    const Corrida c(a);
    // The root's A split leaves 20 a side; B's children would hold 10.
    EXPECT_EQ(EtiquetasPreorden(c.Raiz()), (std::vector<std::string>{"1", "1.1", "1.2"}));
    EXPECT_FALSE(c.Raiz().izquierdo->terminal);
    EXPECT_EQ(c.Raiz().izquierdo->elegida, -1) << "every candidate leaves a group below the minimum";

    a.casosMinimos = 21;
    // The root's 40 cases are enough to look for a split, but no split can give both sides 21.
    const Corrida sola(a);
    EXPECT_TRUE(sola.Raiz().EsHoja());
    EXPECT_EQ(sola.Raiz().elegida, -1);

    a.casosMinimos = 41;
    const Corrida terminal(a);
    EXPECT_TRUE(terminal.Raiz().terminal);
    EXPECT_EQ(terminal.Raiz().motivoParada, kPocosCasos);
    EXPECT_TRUE(terminal.Raiz().candidatos.empty()) << "a closed node frees its candidates";
}

TEST(ArbolSegmentacion, ChiSquareNodesWithFewCasesMeetingStayTerminalWithTheirCandidates) {
    EstudioArbolPequeno s;
    AjustesSegmentacion a = s.Ajustes({s.a, s.b, s.c});
    a.tipo = TipoSegmentacion::Jhi;
    a.condicion = "VALOR > 15";
    const Corrida c(a);
    const Nodo& raiz = c.Raiz();
    EXPECT_EQ(raiz.casosCondicion, 20);
    EXPECT_EQ(raiz.izquierdo->variable, s.a);
    EXPECT_NEAR(raiz.candidatos[0].estadistico, 40.0, 1e-12) << "A separates the dichotomy exactly";
    // 1.1 has 0 of its 20 cases meeting the condition and 1.2 has all 20. Both stop, so having too
    // few cases that fail the condition counts as well as too few that meet it.
    for (const Nodo* hijo : {raiz.izquierdo.get(), raiz.derecho.get()}) {
        EXPECT_TRUE(hijo->terminal);
        EXPECT_EQ(hijo->motivoParada, kPocosCumplen);
        // B and C remain, unlike in the node closed for too few cases, which drops its candidates.
        EXPECT_EQ(hijo->candidatos.size(), 2u) << "its candidates stay to be shown";
        EXPECT_TRUE(hijo->EsHoja());
        for (const Elemento& e : hijo->candidatos) {
            EXPECT_TRUE(e.invalido) << "no case or every case meets: an expected count of 0";
            EXPECT_EQ(e.motivo, kFalloEstadistico);
        }
    }
}

TEST(ArbolSegmentacion, ARunWithoutValidCasesIsATerminalRoot) {
    EstudioArbolPequeno s;
    // These are exactly the ten records with A=1 and C=1, so the selection below holds ten records
    // and not one valid case.
    for (int r : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}) s.p.E().EscribirValor(r, s.y, "");
    s.p.Seleccionar("A = 1 Y C = 1");
    ASSERT_EQ(NumRegistrosSeleccionados(), 10);
    AjustesSegmentacion a = s.Ajustes({s.a});
    const Corrida c(a);
    EXPECT_EQ(c.d.casosValidos, 0);
    EXPECT_EQ(c.Raiz().casos, 0);
    EXPECT_TRUE(c.Raiz().terminal);
    EXPECT_EQ(c.Raiz().motivoParada, kPocosCasos);
}

TEST(ArbolSegmentacion, InvalidCasesAreLeftOutAndTheDichotomyIsTestedPerCase) {
    EstudioArbolPequeno s;
    // A has only codes 1 and 2, and so has B; neither value written here matches one, so records 0
    // and 1 drop out although their dependent is filled in.
    s.p.E().EscribirValor(0, s.a, "&");
    s.p.E().EscribirValor(1, s.b, "3");
    s.p.Seleccionar("C = 1");
    const std::string condicion = CondicionSeleccion();
    AjustesSegmentacion a = s.Ajustes({s.a, s.b});
    a.tipo = TipoSegmentacion::Jhi;
    a.condicion = "A = 1 O B = 2";
    const Corrida c(a);
    // C = 1 holds 20 records; records 0 and 1 are not valid cases.
    EXPECT_EQ(c.d.casosValidos, 18);
    // Cases keep their record number in the study, so the first valid one is record 2.
    EXPECT_EQ(c.d.registros.front(), 2);
    // Of the 18 cases, records 2-4 and 10-14 meet A = 1 and records 30-34 meet B = 2: 3 + 5 + 5 =
    // 13. Records 20-24 meet neither.
    EXPECT_EQ(c.Raiz().casosCondicion, 13) << "(A = 1 O B = 2) on each case, inside the selection";
    EXPECT_EQ(CondicionSeleccion(), condicion) << "the selection is left alone";
    EXPECT_EQ(NumRegistrosSeleccionados(), 20);
}

// ---- interactive runs

struct Interactiva {
    // Members are built in the order they are declared, so the study in s exists before the body
    // asks it for settings.
    explicit Interactiva(std::vector<DecisionSegmento> respuestas) : persona(std::move(respuestas)) {
        AjustesSegmentacion a = s.Ajustes({s.a, s.b, s.c});
        a.automatica = false;
        d.ajustes = a;
        PrepararDatos(d);
        TConstructorArbol(d, &persona).Construir();
    }
    EstudioArbolPequeno s;
    PersonaGuion persona;
    DatosSegmentacion d;
};

TEST(SegmentacionInteractiva, ThePersonSeesEverySegmentAndTheTreeMatchesTheAutomaticOne) {
    Interactiva i({});
    EXPECT_EQ(i.persona.vistos, (std::vector<std::string>{"1", "1.1", "1.1.1", "1.1.2", "1.2"}));
    EXPECT_EQ(EtiquetasPreorden(*i.d.raiz), (std::vector<std::string>{"1", "1.1", "1.1.1", "1.1.2", "1.2"}));
    EXPECT_EQ(i.persona.raizInicial, i.d.raiz.get()) << "the tree window opens on the root";
    // The first update arrives before any split, while the deepest level is still 0.
    EXPECT_EQ(i.persona.niveles.front(), 0);
}

TEST(SegmentacionInteractiva, ChoosingAnotherPartitionStoppingAndGoingBack) {
    struct Caso {
        const char* nombre;
        std::vector<DecisionSegmento> respuestas;
        std::vector<std::string> vistos;
        std::vector<std::string> arbol;
        std::size_t candidatosRaiz;
    };
    const DecisionSegmento seguir{kContinuarSegmento, -1}, volver{kVolverSegmento, -1};
    // Answers are used up in the order segments are shown, and after the last one the script
    // continues with the rule's choice. In the second "back" case the third answer falls on 1.1.1,
    // so 1.1 is shown again and its subtree is made anew. For a right child the fourth answer
    // falls on 1.1.2 and the run simply goes on to 1.2.
    const Caso casos[] = {
        {"stop at the root", {{kDetenerSegmento, -1}}, {"1"}, {"1"}, 3},
        {"the window closed counts as stop", {{0, -1}}, {"1"}, {"1"}, 3},
        {"back from the root's left child",
         {seguir, volver},
         {"1", "1.1", "1", "1.1", "1.1.1", "1.1.2", "1.2"},
         {"1", "1.1", "1.1.1", "1.1.2", "1.2"},
         3},
        {"back from a deeper left child",
         {seguir, seguir, volver},
         {"1", "1.1", "1.1.1", "1.1", "1.1.1", "1.1.2", "1.2"},
         {"1", "1.1", "1.1.1", "1.1.2", "1.2"},
         3},
        {"a right child offers no going back",
         {seguir, seguir, seguir, volver},
         {"1", "1.1", "1.1.1", "1.1.2", "1.2"},
         {"1", "1.1", "1.1.1", "1.1.2", "1.2"},
         3},
        {"back, then stop at the root", {seguir, volver, {kDetenerSegmento, -1}}, {"1", "1.1", "1"}, {"1"}, 3},
    };
    for (const Caso& c : casos) {
        Interactiva i(c.respuestas);
        EXPECT_EQ(i.persona.vistos, c.vistos) << c.nombre;
        // After going back and stopping at the root only "1" is left, so the children made on the
        // first pass are gone.
        EXPECT_EQ(EtiquetasPreorden(*i.d.raiz), c.arbol) << c.nombre;
        EXPECT_EQ(i.persona.candidatos.front(), c.candidatosRaiz) << c.nombre;
        // A root shown a second time must list 3 candidates again, not 6.
        for (std::size_t k = 0; k < i.persona.vistos.size(); ++k)
            if (i.persona.vistos[k] == "1") {
                EXPECT_EQ(i.persona.candidatos[k], 3u) << c.nombre << ": no duplicates";
            }
    }
}

TEST(SegmentacionInteractiva, AChosenRowSplitsByThatPartition) {
    // Row 2 is B's partition: the root splits by B instead of A.
    Interactiva i({{kContinuarSegmento, 2}});
    const Nodo& raiz = *i.d.raiz;
    EXPECT_EQ(raiz.elegida, 1);
    EXPECT_EQ(raiz.mejor, 0) << "the rule's choice stays known";
    EXPECT_EQ(raiz.izquierdo->variable, i.s.b);
    // Only B is used up on this path, so A is still on offer one level down.
    EXPECT_EQ(raiz.izquierdo->izquierdo->variable, i.s.a);

    // C's partition at 1.1 (row 2 there), which the rule refused: B then splits 1.1.1.
    Interactiva c({{kContinuarSegmento, -1}, {kContinuarSegmento, 2}});
    const Nodo& n11 = *c.d.raiz->izquierdo;
    EXPECT_EQ(n11.mejor, 0);
    EXPECT_EQ(n11.izquierdo->variable, c.s.c);
    EXPECT_EQ(n11.izquierdo->izquierdo->variable, c.s.b);
}

}  // namespace
