// "Anidar Variables" without its window: the node positions of the tree
// computed from the code counts, the codes in depth-first order with their
// groups and subgroups, each record's path (text levels classified as
// texts), the question above 5,000 codes, the checks and the settings text.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodigoList.h"
#include "restructure/AniVar.h"
#include "shell/ShellServices.h"

namespace {

// Sets up three coded variables over four records and nests them with TAniVar. REGION and EDAD
// hold numbers and SEXO holds texts, so paths through both kinds of level get tested. The tests
// check the position arithmetic of TArbolAnidado first, then the codes, groups and record answers
// that an accept builds on those positions, and last the refusals. Expected answers depend on the
// order in which codes are added here, because that order fixes each code's place in the tree.
class AniVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Codificada("REGION", 1, {{"North", "1"}, {"South", "2"}});
        // The definitions of a text variable carry quotes, while the records below hold the bare
        // letter: the value h has to match the code "h".
        Codificada("SEXO", 5, {{"Man", "\"h\""}, {"Woman", "\"m\""}});
        Codificada("EDAD", 1, {{"Young", "1"}, {"Middle", "2"}, {"Old", "3"}});
        Valores(IndiceVariable("REGION"), {"2", "1", "1", "2"});
        // Two records cannot complete a path: "+" is a mark and "x" matches no code. Both must end
        // with an empty answer, even though their REGION is valid.
        Valores(IndiceVariable("SEXO"), {"m", "+", "h", "x"});
        Valores(IndiceVariable("EDAD"), {"3", "1", "2", "1"});
    }
    void Codificada(const std::string& nombre, int tipo, std::vector<std::pair<std::string, std::string>> codigos) {
        const int i = Variable(nombre, tipo);
        for (const auto& [etiqueta, definicion] : codigos) VariablePorIndice(i)->Objeto->AnadirCodigo(etiqueta, definicion);
    }
    std::vector<std::string> Codigos(int variable) {
        std::vector<std::string> c;
        const TVariable& v = *VariablePorIndice(variable)->Objeto;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.DefinicionCodigo(i) + " " + v.EtiquetaCodigo(i));
        return c;
    }
};

// A node's position is zero-based and counts the nodes before it. With counts {2, 3, 2} a leaf
// takes 1 node, a middle node 1 + 2 = 3 and a top node 1 + 3 * 3 = 10, so the tree has 20. Path
// {1, 0} skips one top subtree and steps down once, 10 + 1 = 11; path {0, 0, 1} gives 0 + 1 + 1 +
// 1 = 3. A path may stop above the leaves, as {2} does.
TEST_F(AniVar, NodePositionsFollowTheDepthFirstOrderWhateverTheCodeCounts) {
    struct Caso {
        std::vector<int> codigos;
        std::vector<int> camino;
        long long posicion;
        long long nodos;
    } casos[] = {
        {{2, 2}, {1, 1}, 5, 6},     {{2, 3, 2}, {0, 0, 1}, 3, 20}, {{2, 3, 2}, {1, 0}, 11, 20},
        {{120, 2}, {119, 1}, 359, 360}, {{3, 150}, {2}, 302, 453},
    };
    for (const Caso& c : casos) {
        const TArbolAnidado a(c.codigos);
        EXPECT_EQ(a.Nodos(), c.nodos);
        EXPECT_EQ(a.Posicion(c.camino), c.posicion);
    }
}

TEST_F(AniVar, TheCodesFormTheTreeAndEachRecordAnswersItsPath) {
    TAniVar a;
    a.Variables = {"REGION", "SEXO"};
    a.Destino = "NIDO";
    ASSERT_TRUE(a.Aceptar());
    const int n = IndiceVariable("NIDO");
    ASSERT_GE(n, 0);
    EXPECT_EQ(VariablePorIndice(n)->Objeto->TipoVisual(), 2);
    EXPECT_EQ(Codigos(n), (std::vector<std::string>{"1 North", "2 ^Man", "3 ^Woman", "4 South", "5 ^Man", "6 ^Woman"}));
    // A record answers with the code of each node on its path, the position plus one. South is at
    // 3 and its Woman at 3 + 1 + 1 = 5, which gives "4;6".
    EXPECT_EQ(Columna(n), (std::vector<std::string>{"4;6", "", "1;2", ""}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 95);

    TAniVar tres;
    tres.Variables = {"REGION", "EDAD", "SEXO"};
    tres.Destino = "NIDO";
    ASSERT_TRUE(tres.Aceptar());
    // NIDO exists from the first accept, so the second one takes a free name instead of replacing
    // it.
    const int t = IndiceVariable("NIDO_1");
    ASSERT_GE(t, 0);
    const TCodigoList& lista = VariablePorIndice(t)->Objeto->Codigos();
    ASSERT_EQ(lista.NumCodigos(), 20);
    // Each node with children makes a group: 2 regions and 2 * 3 ages. The leaves make none.
    EXPECT_EQ(lista.NumGrupos(), 2 + 6);
    EXPECT_EQ(lista.NombreGrupo(lista.GrupoCodigo(0)), "North");
    EXPECT_EQ(lista.GrupoPadre(lista.GrupoCodigo(0)), -1);
    // The node that heads a group belongs to it too: code 1 is ^Young itself, and 2 and 3 are the
    // sexes below it.
    for (const int c : {1, 2, 3}) EXPECT_EQ(lista.NombreGrupo(lista.GrupoCodigo(c)), "^Young") << c;
    EXPECT_EQ(lista.NombreGrupo(lista.GrupoPadre(lista.GrupoCodigo(3))), "North");
    // The first record is South, Old, Woman: positions 10, 10 + 1 + 2 * 3 = 17 and 17 + 1 + 1 =
    // 19, so codes 11, 18 and 20.
    EXPECT_EQ(Columna(t), (std::vector<std::string>{"11;18;20", "", "1;5;6", ""}));
}

TEST_F(AniVar, MoreThanFiveThousandCodesAreAskedForFirst) {
    const int grande = Variable("GRANDE", 1);
    // Nested with the two codes of REGION this makes 2600 + 2600 * 2 = 7800 nodes, the number
    // quoted in the question.
    for (int c = 1; c <= 2600; ++c) VariablePorIndice(grande)->Objeto->AnadirCodigo("G" + std::to_string(c), std::to_string(c));
    // The answer is queued before the accept, which asks while it runs. A No must leave neither a
    // variable nor a history entry.
    shell_.AgregarRespuesta(kRespuestaNo);
    TAniVar a;
    a.Variables = {"GRANDE", "REGION"};
    a.Destino = "NIDO";
    const int variables = NumVariables();
    EXPECT_FALSE(a.Aceptar());
    EXPECT_EQ(NumVariables(), variables);
    EXPECT_EQ(Avisos(TipoAviso::Pregunta).back(),
              "Número de códigos generados|Se van a generar 7800 códigos; esto puede tardar algunos minutos. "
              "¿Desea continuar?");
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(AniVar, ARefusedAcceptSaysWhyAndTheSettingsTextReadsBack) {
    Variable("SINCOD", 1);
    struct Caso {
        std::vector<std::string> variables;
        std::string error;
    } casos[] = {
        {{}, "Anidar|Debe definir variables a analizar"},
        {{"REGION"}, "Anidar|Debe definir al menos 2 variables a analizar"},
        {{"REGION", "SINCOD"}, "Anidar|Las variables deben estar codificadas"},
    };
    for (const Caso& c : casos) {
        TAniVar a;
        a.Variables = c.variables;
        a.Destino = "NIDO";
        EXPECT_FALSE(a.Aceptar());
        EXPECT_EQ(Errores().back(), c.error);
    }
    // Deselecting the records one by one needs the recount after it, since the check for active
    // records comes next.
    for (int r = 0; r < E().NumRegistros(); ++r) E().MarcarSeleccionado(r, false);
    E().RecontarSeleccionados();
    TAniVar sin;
    sin.Variables = {"REGION", "SEXO"};
    sin.Destino = "NIDO";
    EXPECT_FALSE(sin.Aceptar());
    EXPECT_EQ(Errores().back(), "Anidar Variables|No hay registros de datos activos");
    EXPECT_LT(IndiceVariable("NIDO"), 0);

    const std::string texto = "Anidar\n\nVariables de columnas\nREGION\nSEXO\n\nNIDO\n";
    EXPECT_EQ(sin.Texto(), texto);
    TAniVar leido;
    LectorParametros l;
    // The extra heading in the middle and the unknown OTRA both drop out of the text written back,
    // and REGION and SEXO keep their order.
    l.AbrirTexto("Anidar\n\nVariables de columnas\nREGION\nVariables de filas\nOTRA\nSEXO\n\nNIDO\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Anidar Variables|No se ha encontrado la variable de columna OTRA");
    LectorParametros m;
    m.AbrirTexto("Normalizar\n");
    EXPECT_FALSE(leido.Leer(m));
    EXPECT_EQ(Errores().back(), "Anidar Variables|El fichero no contiene información de normalización");
}

}  // namespace
