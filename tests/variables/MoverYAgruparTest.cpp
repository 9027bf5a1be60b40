// Moving variables, combining bases with variables, the groups tree and the
// small dialogs over chosen variables, without their windows.
#include <gmock/gmock.h>

#include "EstudioVariables.h"
#include "study/ConsultasEstudio.h"
#include "variables/AsociarVariables.h"
#include "variables/CombBasVar.h"
#include "variables/GesGrpVar.h"
#include "variables/MoverVar.h"

namespace {

using ::testing::ElementsAre;

// The helpers rebuild the list of variables and read its order, so that one test can run many
// moves from the same start. The functions under test work on the active study and take variables
// by index.
class MoverYAgrupar : public EstudioVariables {
protected:
    // Removing index 0 until none is left works because the later variables move down. V1 to V5
    // then stand at indexes 0 to 4, whatever the case before did to the order.
    void Cinco() {
        while (E().NumVariables() > 0) E().EliminarVariable(0);
        for (const char* n : {"V1", "V2", "V3", "V4", "V5"}) Crear(n, 3);
    }
    std::vector<std::string> Orden() {
        std::vector<std::string> o;
        for (int i = 0; i < E().NumVariables(); ++i) o.push_back(E().NombreVariable(i));
        return o;
    }
};

TEST_F(MoverYAgrupar, VariablesMoveTogetherInTheirOrder) {
    struct Caso {
        std::vector<int> seleccion;
        DestinoMover destino;
        // The index, before the move, of the variable to go in front of. It counts with Delante;
        // the other destinations pass -1.
        int delante;
        std::vector<std::string> orden;
    };
    // The order of the selection does not matter: {4, 3} in front of index 1 puts V4 before V5,
    // both ahead of V2. Moving V5 to the end where it already stands still succeeds and marks the
    // study as changed.
    const Caso casos[] = {
        {{2, 4}, DestinoMover::Primero, -1, {"V3", "V5", "V1", "V2", "V4"}},
        {{0, 2}, DestinoMover::Ultimo, -1, {"V2", "V4", "V5", "V1", "V3"}},
        {{4}, DestinoMover::Ultimo, -1, {"V1", "V2", "V3", "V4", "V5"}},
        {{0, 4}, DestinoMover::Delante, 2, {"V2", "V5", "V1", "V3", "V4"}},
        {{4, 3}, DestinoMover::Delante, 1, {"V1", "V4", "V5", "V2", "V3"}},
    };
    for (const Caso& c : casos) {
        Cinco();
        E().Modificado = false;
        ASSERT_TRUE(MoverVariables(c.seleccion, c.destino, c.delante));
        EXPECT_EQ(Orden(), c.orden);
        EXPECT_TRUE(E().Modificado);
    }
    Cinco();
    // The target is given by name rather than by index. V1 and V2 end up behind V4, with V5 after
    // them.
    ASSERT_TRUE(MoverDetras({0, 1}, "V4"));
    EXPECT_EQ(Orden(), (std::vector<std::string>{"V3", "V4", "V1", "V2", "V5"}));
    ASSERT_TRUE(MoverDetras({0}, "V5"));
    EXPECT_EQ(Orden(), (std::vector<std::string>{"V4", "V1", "V2", "V5", "V3"}));
}

TEST_F(MoverYAgrupar, RefusedMovesLeaveTheOrder) {
    Cinco();
    const int s = E().CrearSinonimo("SIN", true, E().VariablePorIndice(0));
    // The synonym is created at the end and then moved to second place. From there, moving V1 to
    // the end would make it the study's first variable, which is what the last case tries.
    ASSERT_TRUE(MoverVariables({s}, DestinoMover::Delante, 1));
    const std::vector<std::string> antes = Orden();
    struct Caso {
        std::vector<int> seleccion;
        DestinoMover destino;
        int delante;
        std::string mensaje;
    };
    // Delante without a target gives the same message as an empty selection. In the third case the
    // target, index 3, is itself among the variables to be moved.
    const Caso casos[] = {
        {{}, DestinoMover::Primero, -1, "No hay variables seleccionadas"},
        {{2}, DestinoMover::Delante, -1, "No hay variables seleccionadas"},
        {{2, 3}, DestinoMover::Delante, 3, "Ha seleccionado la misma variable"},
        {{0}, DestinoMover::Ultimo, -1, "La primera variable del estudio no puede ser de tipo sinónimo"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(MoverVariables(c.seleccion, c.destino, c.delante)) << c.mensaje;
        EXPECT_TRUE(Dijo(c.mensaje)) << c.mensaje;
        EXPECT_EQ(Orden(), antes);
    }
    EXPECT_FALSE(MoverDetras({2}, "NADA"));
    EXPECT_TRUE(Dijo("Posición de destino incorrecta"));
}

TEST_F(MoverYAgrupar, TypingFindsAVariableByItsStart) {
    const std::vector<std::string> nombres = {"EDAD", "EDADES", "SEXO"};
    // Each key comes with its time in seconds, and the result is the index of the name found.
    // Letters are turned into capitals before they join the prefix.
    TBusquedaTecleada b;
    EXPECT_EQ(b.Tecla(U'e', 10.0, nombres), 0);
    EXPECT_EQ(b.Tecla(U'd', 10.5, nombres), 0);
    EXPECT_EQ(b.Prefijo(), "ED");
    for (char32_t c : {U'A', U'D', U'E', U'S'}) b.Tecla(c, 11, nombres);
    EXPECT_EQ(b.Prefijo(), "EDADES");
    // The prefix is now EDADESX. Names are compared over the shorter of the two lengths, so EDAD
    // agrees with its first four letters and wins over EDADES because it comes first in the list.
    EXPECT_EQ(b.Tecla(U'X', 11.9, nombres), 0) << "a shorter name only agrees with the prefix's start";
    // The pause runs from the previous key and its fraction is dropped: 14.5 less 11.9 is 2.6,
    // which counts as 2 and keeps the prefix. The next pause, 3.1, counts as 3 and starts a new
    // one.
    EXPECT_EQ(b.Tecla(U's', 14.5, nombres), 0) << "two whole seconds and a bit keep the prefix";
    EXPECT_EQ(b.Tecla(U's', 17.6, nombres), 2) << "after more than two whole seconds the prefix starts again";
    EXPECT_EQ(b.Prefijo(), "S");
}

TEST_F(MoverYAgrupar, BasesAreCombinedByTheRelation) {
    const std::vector<std::string> v2 = {"A", "B"};
    const std::vector<std::string> b6 = {"b1", "b2", "b3", "b4", "b5", "b6"};
    TCombinacionBases c;
    // The first two numbers are the relation, variables to bases. With 1 to 3, A takes b1 to b3
    // and B takes b4 to b6, in the order of the lists.
    ASSERT_TRUE(c.Combinar(1, 3, v2, b6));
    EXPECT_THAT(c.Lineas(), ElementsAre("A\tb1", "A\tb2", "A\tb3", "B\tb4", "B\tb5", "B\tb6"));
    ASSERT_TRUE(c.Combinar(1, 3, v2, b6));
    EXPECT_EQ(c.Lineas().size(), 6U) << "no line twice";
    c.BorrarTodas();
    ASSERT_TRUE(c.Combinar(2, 1, {"A", "B", "C", "D"}, {"b1", "b2"}));
    EXPECT_THAT(c.Lineas(), ElementsAre("A\tb1", "B\tb1", "C\tb2", "D\tb2"));
    c.BorrarSeleccionadas({0, 3});
    EXPECT_THAT(c.Lineas(), ElementsAre("B\tb1", "C\tb2"));
    c.BorrarTodas();
    // Here the lists may differ in length and C is simply left over. In the other relations the
    // counts have to fit exactly.
    ASSERT_TRUE(c.Combinar(1, 1, {"A", "B", "C"}, {"b1", "b2"}));
    EXPECT_THAT(c.Lineas(), ElementsAre("A\tb1", "B\tb2")) << "one to one until a list runs out";

    struct Caso {
        int v, b;
        std::vector<std::string> variables, bases;
        std::string mensaje;
    };
    // One side of the relation must be 1, so 2 to 2 is refused. The number in a message comes from
    // a whole division: five bases at three each ask for 1 variable, and two variables at three
    // for each base ask for 0 bases.
    const Caso casos[] = {
        {2, 2, v2, b6, "1->1 // n->1 // 1->n"},
        {1, 1, {}, b6, "Debe seleccionar variables para combinar"},
        {1, 3, v2, {"b1", "b2", "b3", "b4", "b5"}, "Debe seleccionar 1 variables para combinar"},
        {1, 1, v2, {}, "Debe seleccionar bases para combinar"},
        {3, 1, v2, b6, "Debe seleccionar 0 bases para combinar"},
    };
    for (const Caso& k : casos) {
        TCombinacionBases d;
        EXPECT_FALSE(d.Combinar(k.v, k.b, k.variables, k.bases)) << k.mensaje;
        EXPECT_TRUE(Dijo(k.mensaje)) << k.mensaje;
        EXPECT_TRUE(d.Lineas().empty());
    }
}

TEST_F(MoverYAgrupar, CombiningBasesWritesThemAndMarksTheStudy) {
    const int a = Crear("A", 3);
    ASSERT_TRUE(E().AnadirBase("Hombres", "A>1"));
    ASSERT_TRUE(E().AnadirBase("Mujeres", "A<1"));
    // Gives A the base Mujeres, index 1, beforehand. The combination names both bases, so Mujeres
    // must not be added twice and Hombres, index 0, goes behind it.
    V(a).AnadirBase(1);
    TCombinacionBases c;
    EXPECT_FALSE(c.Aceptar());
    EXPECT_TRUE(Dijo("Debe seleccionar alguna combinación"));
    ASSERT_TRUE(c.Combinar(1, 2, {"A"}, {"Hombres", "Mujeres"}));
    // Creating the bases may have set the mark already, so it is cleared to show that Aceptar sets
    // it.
    E().Modificado = false;
    ASSERT_TRUE(c.Aceptar());
    EXPECT_THAT(V(a).Bases().Items(), ElementsAre(1, 0));
    EXPECT_TRUE(E().Modificado) << "the change would otherwise be lost at shut-down";
}

TEST_F(MoverYAgrupar, RecordingBlockAndGroupOfSeveralVariables) {
    const int a = Crear("P1", 3);
    const int b = Crear("P2", 3);
    const int c = Crear("P3", 3);
    V(a).SetBloqueGrabacion("B1");
    V(b).SetBloqueGrabacion("B1");
    V(c).SetBloqueGrabacion("B2");
    // A block is proposed when the chosen variables share it; as soon as one differs, the proposal
    // is empty.
    EXPECT_EQ(BloquePropuesto({a, b}), "B1");
    EXPECT_EQ(BloquePropuesto({a, b, c}), "");
    E().Modificado = false;
    // Blanks at both ends are removed, and the result is the name as it was stored.
    EXPECT_EQ(AsignarBloque({a, b, c}, "  Nuevo  "), "Nuevo");
    EXPECT_EQ(V(c).BloqueGrabacion(), "Nuevo");
    EXPECT_TRUE(E().Modificado);
    AsignarBloque({a, b, c}, "");
    EXPECT_EQ(V(a).BloqueGrabacion(), "");

    AnadirGrupo(E(), "G1", "uno");
    AnadirGrupo(E(), "G2", "dos");
    AsignarGrupo(E(), a, 0);
    AsignarGrupo(E(), b, 1);
    EXPECT_THAT(EntradasGrupos(), ElementsAre("- Ninguno -", "G1", "G2"));
    // Entry 0 stands for no group, so group g is entry g + 1. The result is -1 when the variables
    // are in different groups, and b, in group 1, gives entry 2.
    EXPECT_EQ(EntradaGrupoInicial({a, b}), -1);
    EXPECT_EQ(EntradaGrupoInicial({b}), 2);
    EXPECT_EQ(EntradaGrupoInicial({c}), 0);
    // The title names the first and the last of the chosen variables, so P2 is not mentioned.
    EXPECT_EQ(TituloAsociarGrupo({a, b, c}), "Asociar grupo a P1-P3");
    EXPECT_EQ(TituloAsociarGrupo({a}), "Asociar grupo a P1");
    // Entry -1 takes the variables out of their groups, just as a lookup of the group then reports
    // -1.
    AsignarGrupoVariables({a, b}, -1);
    EXPECT_EQ(GrupoDeVariable(E(), a), -1);
    EXPECT_EQ(GrupoDeVariable(E(), b), -1);
    // An entry is passed here, not a group index, so 2 means group 1.
    AsignarGrupoVariables({a, c}, 2);
    EXPECT_EQ(GrupoDeVariable(E(), c), 1);
}

TEST_F(MoverYAgrupar, TheGroupsTreeAndItsChanges) {
    Cinco();
    AnadirGrupo(E(), "G1", "uno");
    AnadirGrupo(E(), "G2", "dos");
    AnadirGrupo(E(), "G3", "tres");
    AsignarGrupo(E(), 1, 0);
    AsignarGrupo(E(), 3, 1);
    const TNodoArbolGrupos raiz = ArbolGruposVariables();
    // Three groups come first, followed by the ungrouped V1, V3 and V5. V2 and V4 hang under their
    // groups and are not counted among the root's children.
    ASSERT_EQ(raiz.hijos.size(), 6U);
    EXPECT_EQ(raiz.hijos[0].texto, "G1");
    EXPECT_EQ(raiz.hijos[0].hijos.front().texto, "V2");
    EXPECT_EQ(raiz.hijos[2].hijos.size(), 0U);
    EXPECT_EQ(raiz.hijos[3].texto, "V1");
    EXPECT_EQ(raiz.hijos[3].imagen, 3 + 7);

    E().Modificado = false;
    EXPECT_FALSE(SoltarNodo(kNodoVariable, 0, kNodoRaiz, -1)) << "an ungrouped variable on the root changes nothing";
    EXPECT_FALSE(E().Modificado);
    // The group goes in front of the one it is dropped on, which gives G3, G1, G2. V2 and V4 stay
    // with G1 and G2, whose indexes rise by one.
    ASSERT_TRUE(SoltarNodo(kNodoGrupo, 2, kNodoGrupo, 0));
    EXPECT_EQ(NombreGrupo(E(), 0), "G3");
    EXPECT_EQ(NombreGrupo(E(), 1), "G1");
    EXPECT_EQ(NombreGrupo(E(), 2), "G2");
    EXPECT_EQ(GrupoDeVariable(E(), 1), 1) << "the variables keep their groups";
    EXPECT_EQ(GrupoDeVariable(E(), 3), 2);
    // V1 has to be in a group first, so that dropping it on the root is a real change this time,
    // unlike the drop above.
    ASSERT_TRUE(SoltarNodo(kNodoVariable, 0, kNodoGrupo, 0));
    EXPECT_EQ(GrupoDeVariable(E(), 0), 0);
    ASSERT_TRUE(SoltarNodo(kNodoVariable, 0, kNodoRaiz, -1));
    EXPECT_EQ(GrupoDeVariable(E(), 0), -1);
    EXPECT_TRUE(E().Modificado);

    EXPECT_FALSE(RenombrarNodoVariable(0, "V2"));
    EXPECT_TRUE(Dijo("Nombre incorrecto"));
    EXPECT_EQ(E().NombreVariable(0), "V1");
    ASSERT_TRUE(RenombrarNodoVariable(0, "PRIMERA"));
    EXPECT_EQ(E().NombreVariable(0), "PRIMERA");
    EXPECT_FALSE(RenombrarNodoGrupo(0, "G1"));
    ASSERT_TRUE(RenombrarNodoGrupo(0, "Otro"));
    EXPECT_EQ(NombreGrupo(E(), 0), "Otro");

    // The result is the new group's index, and both its name and its text are made from that
    // number.
    EXPECT_EQ(NuevoGrupoVariables(), 3);
    EXPECT_EQ(NombreGrupo(E(), 3), "Grupo3");
    EXPECT_EQ(TextoGrupo(E(), 3), "Grupo3");
    // Group 0 goes and G1 drops from index 1 to 0, so V2 must now report group 0. Four groups less
    // one leaves three.
    EliminarGrupoVariables(0);
    EXPECT_EQ(NumGrupos(E()), 3);
    EXPECT_EQ(GrupoDeVariable(E(), 1), 0) << "the later groups move down";
}

}  // namespace
