// The chi-square segmentation of a table: the chi-square of every candidate
// at every node against a basic table of the node's records computed
// through TTabBas (weighted and not, with special answers out of the base),
// the expected counts left unrounded, the best-candidate rule with its ties,
// the stop rules, the terminal children, nodes kept inside the active
// selection, the segment variable in post-order, the page "Resultados" and
// the outline, the settings text with the two flags written after the old
// lines, and the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../support/EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/Variable.h"
#include "multivariate/ArbolJhiTabla.h"
#include "multivariate/ResultadoArbolJhi.h"
#include "multivariate/SegmenTabla.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/TablaBasica.h"

namespace {

// 240 records: X1 (2 codes), X2 (3), X3 (2) cycle independently over 12
// records; DEP follows X2 except on every fifth record; COPIA repeats DEP.
struct EstudioTabla {
    // Builds the study the tests share. The data come from the record number, so expected counts
    // can be worked out by hand: X2 codes cover 80 records each before the special answers are
    // written.
    EstudioTabla() {
        dep = p.Categorica("DEP", 3);
        x1 = p.Categorica("X1", 2);
        x2 = p.Categorica("X2", 3);
        x3 = p.Categorica("X3", 2);
        copia = p.Categorica("COPIA", 3);
        peso = p.Variable("PESO", 3);
        for (int r = 0; r < 240; ++r) {
            const int v2 = (r / 2) % 3;
            // Every fifth record moves DEP to the next code in a circle. Record 5 has v2 = 2, so
            // (2 + 1) % 3 = 0 gives DEP code 1 while X2 has code 3; record 6 has v2 = 0 and code 1
            // in both.
            const int d = (r % 5 == 0 ? (v2 + 1) % 3 : v2) + 1;
            const int k = p.E().AnadirRegistro(true);
            p.E().EscribirValorNumerico(k, dep, d);
            p.E().EscribirValorNumerico(k, copia, d);
            p.E().EscribirValorNumerico(k, x1, r % 2 + 1);
            p.E().EscribirValorNumerico(k, x2, v2 + 1);
            p.E().EscribirValorNumerico(k, x3, (r / 6) % 2 + 1);
            p.E().EscribirValorNumerico(k, peso, 1 + r % 3);
        }
        // One special answer in each of three variables, on different records. COPIA keeps its
        // code on record 3, so there it differs from DEP.
        p.E().EscribirValor(3, dep, "&");
        p.E().EscribirValor(7, x1, "-");
        p.E().EscribirValor(11, x2, "");
        p.E().RecontarSeleccionados();
        TPropietats& o = p.E().Opciones;
        // The three options take special answers out of the base. The tree and the basic table
        // must both follow them, or their chi-squares would differ.
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = true;
    }
    // A low minimum and a loose maximum probability, so that the tree splits unless a test
    // tightens one of them.
    AjustesSegmenTabla Ajustes(std::vector<int> independientes) const {
        return {.dependiente = dep, .independientes = std::move(independientes), .casosMinimos = 10, .significacion = 0.5};
    }
    EstudioPrueba p;
    int dep = -1, x1 = -1, x2 = -1, x3 = -1, copia = -1, peso = -1;
};

// The code of the record's value, -1 for none.
int Codigo(int registro, int variable) { return BuscarCodigoDeValor(variable, 0, LeerValor(registro, variable)); }

// Every examined node with its records: those of the selection on its path.
void Recorrer(const NodoJhiTab& n, std::vector<int> registros,
              const std::function<void(const NodoJhiTab&, const std::vector<int>&)>& visita) {
    visita(n, registros);
    for (const auto& h : n.hijos) {
        // Terminal children carry no statistics and have nothing to compare.
        if (h->terminal) continue;
        const int v = IndiceVariable(h->variable);
        // The last part of the label is the code's position in the splitting variable: "1.2" gives
        // 2 - 1 = 1, the second code. A record without a code gives -1 and goes to no child.
        const int c = std::stoi(h->etiqueta.substr(h->etiqueta.rfind('.') + 1)) - 1;
        std::vector<int> parte;
        for (int r : registros)
            if (Codigo(r, v) == c) parte.push_back(r);
        Recorrer(*h, parte, visita);
    }
}

std::vector<int> Seleccionados() {
    std::vector<int> r;
    for (int k = 0; k < NumRegistros(); ++k)
        if (RegistroSeleccionado(k)) r.push_back(k);
    return r;
}

// A basic table of the candidate by the dependent over exactly these records.
PruebaJhi PorTablaBasica(int dependiente, int candidata, const std::vector<int>& registros) {
    TEstudi& e = EstudioActual();
    // The basic table works on the study's selection, so the selection is replaced by the node's
    // records for the calculation and then put back record by record. A recount follows each
    // change, because marking single records does not update the total by itself in this helper.
    std::vector<bool> antes;
    for (int k = 0; k < e.NumRegistros(); ++k) antes.push_back(e.RegistroSeleccionado(k));
    for (int k = 0; k < e.NumRegistros(); ++k) e.MarcarSeleccionado(k, false);
    for (int r : registros) e.MarcarSeleccionado(r, true);
    e.RecontarSeleccionados();
    TTabBas t;
    EXPECT_TRUE(t.Calcular({dependiente}, {TFilaBasica{candidata, {-1}}}, -1, -1, 0));
    const PruebaJhi p = JhiCuadradoTabla(t);
    for (int k = 0; k < e.NumRegistros(); ++k) e.MarcarSeleccionado(k, antes[static_cast<std::size_t>(k)]);
    e.RecontarSeleccionados();
    return p;
}

void CompararConTablasBasicas(const EstudioTabla& s, const ArbolJhiTabla& arbol, int& comparados) {
    Recorrer(*arbol.raiz, Seleccionados(), [&](const NodoJhiTab& n, const std::vector<int>& registros) {
        // `casos` counts records, also when a weight is active, so it equals the size of the list
        // and not the sum of weights.
        EXPECT_EQ(n.casos, static_cast<int>(registros.size())) << n.etiqueta;
        for (std::size_t k = 0; k < n.jhiCandidatas.size(); ++k) {
            const PruebaJhi esperada = PorTablaBasica(s.dep, n.candidatas[k], registros);
            // The tolerance is relative for large chi-squares and absolute below 1, where a
            // relative one would be too strict. `candidatas`, `jhiCandidatas` and
            // `significacionesCandidatas` share the index k.
            EXPECT_NEAR(n.jhiCandidatas[k], esperada.jhi, 1e-12 * std::max(1.0, esperada.jhi)) << n.etiqueta << " " << k;
            EXPECT_NEAR(n.significacionesCandidatas[k], esperada.significacion, 1e-14) << n.etiqueta << " " << k;
            ++comparados;
        }
    });
}

TEST(SegmentacionTabla, EveryCandidatesChiSquareIsTheBasicTablesOfTheNode) {
    EstudioTabla s;
    for (bool ponderado : {false, true}) {
        SCOPED_TRACE(ponderado ? "weighted" : "unweighted");
        FijarVariablePonderacion(ponderado ? s.peso : -1);
        const ArbolJhiTabla arbol = CalcularArbolJhi(s.Ajustes({s.x1, s.x2, s.x3}));
        ASSERT_EQ(arbol.raiz->hijos.size(), 3u) << "X2 splits the root";
        int comparados = 0;
        CompararConTablasBasicas(s, arbol, comparados);
        // Three candidates at the root and, after X2 is used up, two at each of its three
        // children: 3 + 6 = 9. The count also guards against a walk that visits nothing and so
        // passes without comparing.
        EXPECT_EQ(comparados, 3 + 3 * 2);
    }
    // The weight belongs to the study and not to the settings, so it must be cleared before the
    // unweighted part that follows.
    FijarVariablePonderacion(-1);
    s.p.E().Opciones.MulPerBR = false;
    // A multiple dependent: a record counts in each of its codes' columns.
    const int multiple = s.p.Variable("MULT", 2, EstudioPrueba::CodigosDel1Al(3));
    // Every fourth record answers both 1 and 3 and so counts in two columns. The column totals
    // then add up to more than the number of records, and the tree must use the same base as the
    // basic table.
    for (int r = 0; r < 240; ++r) s.p.E().EscribirValor(r, multiple, r % 4 == 0 ? "1;3" : std::to_string(r % 3 + 1));
    AjustesSegmenTabla a = s.Ajustes({s.x1, s.x2, s.x3});
    a.dependiente = multiple;
    const ArbolJhiTabla arbol = CalcularArbolJhi(a);
    Recorrer(*arbol.raiz, Seleccionados(), [&](const NodoJhiTab& n, const std::vector<int>& registros) {
        for (std::size_t k = 0; k < n.jhiCandidatas.size(); ++k)
            EXPECT_NEAR(n.jhiCandidatas[k], PorTablaBasica(multiple, n.candidatas[k], registros).jhi, 1e-9) << n.etiqueta;
    });
}

TEST(SegmentacionTabla, ExpectedCountsAreNotRounded) {
    struct Caso {
        std::vector<double> o, r, c;
        double n, jhi, p;
    };
    // chisq.test(correct = FALSE): expected 0.4, 0.6, 1.6, 2.4; then 2.5 and 3.5.
    const Caso casos[] = {{{1, 0, 1, 3}, {1, 4}, {2, 3}, 5, 1.875, 0.17090352023079752},
                          {{4, 1, 2, 5}, {5, 7}, {6, 6}, 12, 3.0857142857142859, 0.078982579263783173}};
    for (const Caso& c : casos) {
        const PruebaJhi p = JhiCuadradoCruce({.filas = 2, .columnas = 2, .o = c.o, .r = c.r, .c = c.c, .n = c.n});
        EXPECT_NEAR(p.jhi, c.jhi, 1e-14);
        EXPECT_NEAR(p.significacion, c.p, 1e-14);
        EXPECT_EQ(p.grados, 1);
    }
    // Only rows and columns with cases count towards the degrees of freedom, here (1 - 1) * (1 -
    // 1) = 0. The probability is then set to 1, so such a candidate cannot look significant.
    const PruebaJhi vacia = JhiCuadradoCruce({.filas = 2, .columnas = 2, .o = {3, 0, 0, 0}, .r = {3, 0}, .c = {3, 0}, .n = 3});
    EXPECT_EQ(vacia.grados, 0) << "one row and one column with cases";
    EXPECT_EQ(vacia.significacion, 1.0);
}

TEST(SegmentacionTabla, TheTreeStopsOnTwoCandidatesTheMinimumAndTheSignificance) {
    EstudioTabla s;
    // With exactly two candidates the node is not split. It gets one terminal child that names the
    // best candidate.
    const ArbolJhiTabla dos = CalcularArbolJhi(s.Ajustes({s.x1, s.x2}));
    ASSERT_EQ(dos.raiz->hijos.size(), 1u) << "two candidates: a terminal child";
    const NodoJhiTab& terminal = *dos.raiz->hijos.front();
    EXPECT_TRUE(terminal.terminal);
    EXPECT_EQ(terminal.etiqueta, "1.1");
    EXPECT_EQ(terminal.variable, "X2") << "the best candidate's name";
    // A terminal child is never examined, so its case count stays 0, while `registrosSegmento`
    // does hold the records that reached it, here the whole study.
    EXPECT_EQ(terminal.casos, 0);
    EXPECT_EQ(terminal.registrosSegmento.size(), 240u);
    EXPECT_EQ(dos.raiz->mejorCandidata, 1);

    const ArbolJhiTabla tres = CalcularArbolJhi(s.Ajustes({s.x1, s.x2, s.x3}));
    const NodoJhiTab& raiz = *tres.raiz;
    EXPECT_EQ(raiz.variable, "DEP");
    ASSERT_EQ(raiz.hijos.size(), 3u);
    // The root is level 0 and the terminal children are not counted. Labels such as 1.2.1 exist,
    // yet the deepest level is 1.
    EXPECT_EQ(tres.nivelMaximo, 1);
    EXPECT_EQ(tres.maximoHijos, 3);
    const NodoJhiTab& hijo = *raiz.hijos[1];
    EXPECT_EQ(hijo.etiqueta, "1.2");
    EXPECT_EQ(hijo.variable, "X2");
    EXPECT_EQ(hijo.codigo, "2");
    EXPECT_EQ(hijo.condicion, "X2=(2)");
    // The variable that made the split is no longer a candidate below it. Two remain, so each
    // child ends in a single terminal child, as in the tree above.
    EXPECT_EQ(hijo.nombresCandidatas, (std::vector<std::string>{"X1", "X3"}));
    ASSERT_EQ(hijo.hijos.size(), 1u);
    EXPECT_EQ(hijo.hijos.front()->etiqueta, "1.2.1");

    AjustesSegmenTabla a = s.Ajustes({s.x1, s.x2, s.x3});
    // The root has 240 records and splits. Its children have at most 80, below 100, so they are
    // kept as nodes but without statistics.
    a.casosMinimos = 100;
    const ArbolJhiTabla minimo = CalcularArbolJhi(a);
    for (const auto& h : minimo.raiz->hijos) {
        EXPECT_TRUE(h->hijos.empty()) << "below the minimum: no statistics, no children";
        EXPECT_TRUE(h->jhiCandidatas.empty());
    }
    a.casosCheck = false;
    EXPECT_FALSE(CalcularArbolJhi(a).raiz->hijos.front()->jhiCandidatas.empty()) << "unticked: every node examined";

    a = s.Ajustes({s.x1, s.x2, s.x3});
    // The root's own probability is used as the limit, which tests the comparison exactly at its
    // edge. Half of it makes the same root stop with a terminal child, and turning the check off
    // splits it again whatever the limit is.
    a.significacion = raiz.significacion;
    EXPECT_EQ(CalcularArbolJhi(a).raiz->hijos.size(), 3u) << "a probability equal to the maximum splits";
    a.significacion = raiz.significacion * 0.5;
    EXPECT_TRUE(CalcularArbolJhi(a).raiz->hijos.front()->terminal);
    a.sigCheck = false;
    EXPECT_EQ(CalcularArbolJhi(a).raiz->hijos.size(), 3u);
}

TEST(SegmentacionTabla, TiesOfProbabilityGoToTheLargerChiSquareAndANodeWithoutCandidatesIsALeaf) {
    EstudioTabla s;
    FijarVariablePonderacion(s.peso);
    // Chi-square grows in proportion to the weight, so 200 for each record drives the
    // probabilities of X2 and COPIA down to 0. COPIA repeats DEP and reaches about 2 * 240 * 200 =
    // 96000, the largest value possible, so the second candidate must win the tie.
    for (int r = 0; r < 240; ++r) s.p.E().EscribirValorNumerico(r, s.peso, 200);
    const ArbolJhiTabla arbol = CalcularArbolJhi(s.Ajustes({s.x2, s.copia, s.x1}));
    const NodoJhiTab& raiz = *arbol.raiz;
    ASSERT_EQ(raiz.significacionesCandidatas[0], 0.0) << "the probabilities saturate";
    ASSERT_EQ(raiz.significacionesCandidatas[1], 0.0);
    EXPECT_GT(raiz.jhiCandidatas[1], raiz.jhiCandidatas[0]);
    EXPECT_EQ(raiz.mejorCandidata, 1) << "the larger chi-square among equal probabilities";
    FijarVariablePonderacion(-1);

    AjustesSegmenTabla una = s.Ajustes({s.x1});
    // X1 follows the parity of the record and says little about DEP, so the probability check is
    // turned off to make sure the root splits.
    una.sigCheck = false;
    const ArbolJhiTabla sola = CalcularArbolJhi(una);
    // One candidate does split, unlike two. Its children have none left and become plain leaves:
    // no best candidate (-1), no children, and not marked as terminal.
    ASSERT_EQ(sola.raiz->hijos.size(), 2u) << "one candidate splits the root";
    for (const auto& h : sola.raiz->hijos) {
        EXPECT_TRUE(h->hijos.empty()) << "no candidate left: a leaf";
        EXPECT_EQ(h->mejorCandidata, -1);
        EXPECT_FALSE(h->terminal);
    }
}

TEST(SegmentacionTabla, NodesStayInsideTheActiveSelection) {
    EstudioTabla s;
    s.p.Seleccionar("X3 = 1");
    const int seleccionados = NumRegistrosSeleccionados();
    const ArbolJhiTabla arbol = CalcularArbolJhi(s.Ajustes({s.x1, s.x2, s.x3}));
    EXPECT_EQ(arbol.raiz->casos, seleccionados);
    int suma = 0;
    // The children may add up to less than the root, because a record without a code in the
    // splitting variable belongs to none of them.
    for (const auto& h : arbol.raiz->hijos) suma += h->casos;
    EXPECT_LE(suma, seleccionados);
    int comparados = 0;
    CompararConTablasBasicas(s, arbol, comparados);
    EXPECT_GT(comparados, 0);
    // The comparison above also changes the marks of the records for a while, so this covers the
    // helper as well as the tree.
    EXPECT_EQ(CondicionSeleccion(), "X3 = 1") << "the selection is left alone";
}

// Writes each code as "label (definition)", so the numbering and the codes a node gathers can be
// checked together.
std::vector<std::string> Codigos(int variable) {
    std::vector<std::string> c;
    const TVariable& v = *EstudioActual().Variable(variable);
    for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + " (" + v.DefinicionCodigo(i) + ")");
    return c;
}

TEST(SegmentacionTabla, TheSegmentVariableNumbersTheNodesInPostOrder) {
    EstudioTabla s;
    s.p.Seleccionar("X1 = 1");
    const ArbolJhiTabla tres = CalcularArbolJhi(s.Ajustes({s.x1, s.x2, s.x3}));
    // Nodes are numbered after their children: 1.1.1 is 1, 1.1 is 2, and the root comes last with
    // 7. A parent's definition holds the codes below it and its own, so choosing 1.1 finds the
    // records stored as 1 or 2. The root lists its branches from last to first.
    const int v = CrearVariableSegmentosJhi(tres, "DEP");
    const TVariable& var = *EstudioActual().Variable(v);
    EXPECT_EQ(var.Nombre(), "$SEGMEN_1");
    EXPECT_EQ(var.Texto(), "Segmentación de la variable DEP");
    EXPECT_EQ(Codigos(v), (std::vector<std::string>{"1.1.1 (1)", "1.1 (1;2)", "1.2.1 (3)", "1.2 (3;4)", "1.3.1 (5)",
                                                    "1.3 (5;6)", "1 (5;6;3;4;1;2;7)"}));
    // The record stores the number of the deepest node it reaches. Record 0 has X2 = 1, goes
    // through 1.1 and ends in 1.1.1, which is code 1.
    EXPECT_EQ(LeerValor(0, v), "1") << "X2 = 1";
    EXPECT_EQ(LeerValor(2, v), "3") << "X2 = 2";
    EXPECT_EQ(LeerValor(4, v), "5") << "X2 = 3";
    EXPECT_EQ(LeerValor(1, v), "") << "out of the selection";
    EXPECT_EQ(LeerValor(11, v), "") << "no code in the splitting variable";

    // Two candidates give only the root and its terminal child, so the variable has two codes and
    // the selected records are stored in the first.
    const ArbolJhiTabla nunca = CalcularArbolJhi(s.Ajustes({s.x2, s.x3}));
    const int w = CrearVariableSegmentosJhi(nunca, "DEP");
    EXPECT_EQ(Codigos(w), (std::vector<std::string>{"1.1 (1)", "1 (1;2)"})) << "a root that never splits";
    EXPECT_EQ(LeerValor(0, w), "1");
}

TEST(SegmentacionTabla, TheResultsPageAndTheOutline) {
    EstudioTabla s;
    TResultadoArbolSegTabla r(CalcularArbolJhi(s.Ajustes({s.x1, s.x2, s.x3})), 240, "DEP", {s.x1, s.x2, s.x3}, 10);
    const std::vector<std::string>& l = r.resultados;
    ASSERT_GE(l.size(), 9u);
    const std::string raya(30, '-');
    // The segment's heading stands between two rules of 30 dashes. The profile names the dependent
    // and the best candidate, and the lone "-" is the root's condition, which is empty. The
    // percentage is taken over the 240 records passed in.
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 6),
              (std::vector<std::string>{raya, "Segmento 1", raya, "Perfil: DEP/X2", "-", "Número de casos    240"}));
    EXPECT_EQ(l[6], "% Casos 100,00");
    EXPECT_EQ(l[7].rfind("Jhi² de Pearson ", 0), 0u) << l[7];
    EXPECT_EQ(l[9], "");
    EXPECT_EQ(std::count(l.begin(), l.end(), "-X2=(2)"), 1) << "the second level's conditions";
    EXPECT_EQ(std::count(l.begin(), l.end(), "Segmento 1.2.1"), 0) << "terminal children below the deepest level";
    // One root, three children and three terminal children, listed from the top down with each
    // branch complete before the next. Unlike the results page, the outline does show the terminal
    // ones, with icon 1 and an asterisk.
    ASSERT_EQ(r.esquema.size(), 7u);
    EXPECT_EQ(r.esquema[0].icono, 0);
    EXPECT_EQ(r.esquema[0].texto.rfind("1 [Variable DEP, código , Jhi² de Pearson=", 0), 0u) << r.esquema[0].texto;
    EXPECT_EQ(r.esquema[1].nivel, 1);
    EXPECT_EQ(r.esquema[1].texto.rfind("1.1 [Variable X2, código C1, ", 0), 0u) << r.esquema[1].texto;
    EXPECT_EQ(r.esquema[2].texto, "1.1.1 [Variable X1, código ] *");
    EXPECT_EQ(r.esquema[2].icono, 1);
    // The plain text form puts one tab before the line for each level, so a terminal child at
    // level 2 gets two.
    EXPECT_EQ(TextoEsquema(r.esquema)[2], "\t\t1.1.1 [Variable X1, código ] *");
    EXPECT_EQ(r.tablaCodigos.Celda(0, 1), "X1");
    EXPECT_EQ(r.tablaCodigos.Celda(2, 2), "C2");
}

TEST(SegmentacionTabla, SettingsTextAndChecks) {
    EstudioTabla s;
    TSegmenTabla d;
    d.AnadirIndependiente(s.x1);
    d.AnadirIndependiente(s.x2);
    EXPECT_FALSE(d.AnadirIndependiente(s.x1));
    d.Dependiente = s.dep;
    d.SigCheck = false;
    const std::string texto =
        "Segmentación de tabla\n\nVariables independientes\nX1\nX2\n\nDEP\n30\n0,05\nTrue\n3\nFalse\nTrue\nFalse\n";
    EXPECT_EQ(d.Texto(), texto);
    TSegmenTabla leido;
    LectorParametros l;
    l.AbrirTexto(texto, "paso.txt");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Independientes, (std::vector<int>{s.x1, s.x2}));
    EXPECT_FALSE(leido.SigCheck) << "the flags written after the old lines";
    TSegmenTabla antiguo;
    // The flag is set by hand before reading, so that finding it unchanged proves that a text
    // without the last lines does not touch it.
    antiguo.SigCheck = false;
    LectorParametros v;
    v.AbrirTexto("Segmentación de tabla\n\nVariables independientes\nX1\n\nDEP\n20\n0,1\nFalse\nFalse\nTrue\n", "v.txt");
    ASSERT_TRUE(antiguo.Leer(v));
    EXPECT_TRUE(antiguo.Mostrar);
    EXPECT_FALSE(antiguo.DivCheck);
    EXPECT_TRUE(antiguo.CreaVar);
    EXPECT_FALSE(antiguo.SigCheck) << "an older text leaves the flags as they were";
    LectorParametros malo;
    malo.AbrirTexto("Segmentación AID\n", "m.txt");
    EXPECT_FALSE(antiguo.Leer(malo));

    struct Caso {
        std::function<void(TSegmenTabla&)> cambio;
        std::string mensaje;
    };
    const int sinCodigos = s.p.Variable("SINCOD", 1);
    // Each case changes one setting of a dialog that is otherwise valid. The limit on cases is
    // tested from both sides: 120, half of the 240 records, is accepted and 121 is refused. The
    // last case, with an empty message, must pass.
    const Caso casos[] = {
        {[](TSegmenTabla& t) { t.Independientes.clear(); }, "Debe definir al menos 1 variable independiente"},
        {[](TSegmenTabla& t) { t.Dependiente = -1; }, "Se debe de introducir la variable dependiente"},
        {[&](TSegmenTabla& t) { t.AnadirIndependiente(sinCodigos); }, "La variable SINCOD no está codificada"},
        {[](TSegmenTabla& t) { t.EditCasos = "121"; },
         "El porcentaje del número de registros no está dentro del rango permitido."},
        {[](TSegmenTabla& t) { t.EditCasos = "x"; }, "El porcentaje del número de registros es erróneo"},
        {[](TSegmenTabla& t) { t.SigCheck = true, t.EditSig = "0,6"; }, "La significación máxima es errónea"},
        {[](TSegmenTabla& t) { t.EditCasos = "120"; }, ""},
    };
    for (const Caso& c : casos) {
        TSegmenTabla t;
        t.AnadirIndependiente(s.x1);
        t.Dependiente = s.dep;
        c.cambio(t);
        // Messages of earlier cases are removed first, so they do not pile up in the shell.
        s.p.Shell().Limpiar();
        const auto r = t.Validar();
        EXPECT_EQ(r ? r->mensaje : std::string(), c.mensaje);
        if (r) {
            EXPECT_EQ(r->titulo, "Segmentación Jhi² de tabla");
        }
    }
}

TEST(SegmentacionTabla, TheRunSendsItsResultsAndOpensItsWindow) {
    EstudioTabla s;
    TSegmenTabla d;
    for (int v : {s.x1, s.x2, s.x3}) d.AnadirIndependiente(v);
    d.Dependiente = s.dep;
    // The minimum is lowered from its initial 30, and the variable is asked for explicitly. One
    // run must then leave three results: the recorded output, one window of the tree's class and
    // the segment variable in the study.
    d.EditCasos = "10";
    d.CreaVar = true;
    SalidaGrabada salida;
    d.Salida = &salida;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(salida.Lineas()[1], "titulo Resultados segmentación");
    EXPECT_EQ(salida.Lineas()[3], "texto Segmento 1");
    ASSERT_EQ(s.p.Shell().Ventanas().size(), 1u);
    EXPECT_EQ(s.p.Shell().Ventanas()[0].clase, "TFormArbolSegTabla");
    EXPECT_GE(IndiceVariable("$SEGMEN_1"), 0);
}

}  // namespace
