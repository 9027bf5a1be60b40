// The tree of code groups over a working copy, the information of one code
// and the visible codes.
#include "EstudioVariables.h"
#include "model/CodigoList.h"
#include "variables/ArbolCodigos.h"
#include "variables/CodVis.h"

namespace {

// Tests the tree of code groups on a working copy of one variable's codes. The setup gives five
// codes, C1 to C5, and three groups: A holding C1, its sub-group A1 holding C2, and B holding C3;
// C4 and C5 stay ungrouped. The tree tests look nodes up by their text, hand them to the functions
// that drop, create or delete, and then read the copy again. The variable itself is read only
// after Escribir. The last two tests leave the tree aside: one checks the name and definition of a
// single code, the other the lists of visible codes.
class ArbolCodigos : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        v_ = Crear("P1", 1);
        Codigos(v_, 5);
        // The copy is taken once the variable has its five codes; taken earlier it would lack
        // them.
        copia_ = TCodigosEditados(V(v_));
        // AnadirGrupo returns the group's position in Grupos, and a parent of -1 means the top
        // level. A, B and A1 get 0, 1 and 2.
        a_ = copia_.AnadirGrupo("A", -1);
        b_ = copia_.AnadirGrupo("B", -1);
        sub_ = copia_.AnadirGrupo("A1", a_);
        // Codes are addressed by position from 0, so 0 is C1.
        copia_.SetGrupoCodigo(0, a_);
        copia_.SetGrupoCodigo(1, sub_);
        copia_.SetGrupoCodigo(2, b_);
    }
    // Builds the nodes again on every call, so the texts follow the latest change to the copy.
    std::vector<std::string> Textos() const {
        std::vector<std::string> t;
        for (const TNodoCodigos& n : NodosArbolCodigos(copia_)) t.push_back(n.texto);
        return t;
    }
    // Returns a copy of the first node with that text, so groups and codes in these tests need
    // different texts.
    TNodoCodigos Nodo(const std::string& texto) const {
        for (const TNodoCodigos& n : NodosArbolCodigos(copia_))
            if (n.texto == texto) return n;
        // A missing node fails the test, yet the test goes on with a default node.
        ADD_FAILURE() << texto;
        return {};
    }
    int v_ = -1, a_ = -1, b_ = -1, sub_ = -1;
    TCodigosEditados copia_;
};

TEST_F(ArbolCodigos, TheTreeShowsUngroupedCodesFirstThenEachGroupWithItsSubGroups) {
    // A group's own codes come before its sub-groups: A, then C1, then A1 with C2.
    EXPECT_EQ(Textos(), (std::vector<std::string>{"Códigos", "C4", "C5", "A", "C1", "A1", "C2", "B", "C3"}));
    const std::vector<TNodoCodigos> nodos = NodosArbolCodigos(copia_);
    // The parent is a position in the node list, not in Grupos: A is node 3 but group 0.
    EXPECT_EQ(nodos[5].padre, 3) << "the sub-group hangs from its group";
    TCodigosEditados sinGrupos(V(v_));
    // Without groups there are the root and five codes, six nodes.
    EXPECT_EQ(NodosArbolCodigos(sinGrupos).size(), 6u);
}

TEST_F(ArbolCodigos, DroppingRegroupsAndReordersCodes) {
    EXPECT_TRUE(SoltarNodos(copia_, {Nodo("C4")}, Nodo("B")));
    EXPECT_EQ(copia_.Codigos[3].grupo, b_);
    EXPECT_TRUE(SoltarNodos(copia_, {Nodo("C1")}, Nodo("Códigos")));
    EXPECT_EQ(copia_.Codigos[0].grupo, -1);
    // C5 moves from position 4 to 1 and pushes C2 to 2, giving C1, C5, C2, C3, C4.
    EXPECT_TRUE(SoltarNodos(copia_, {Nodo("C5")}, Nodo("C2")));
    EXPECT_EQ(copia_.Codigos[1].etiqueta, "C5");
    EXPECT_EQ(copia_.Codigos[1].grupo, -1) << "a code onto a code takes its place, not its group";
    EXPECT_EQ(copia_.Codigos[2].etiqueta, "C2");
    EXPECT_EQ(copia_.Codigos[2].grupo, sub_);
}

TEST_F(ArbolCodigos, SeveralCodesOfOneParentMoveTogetherAndMixedSelectionsDoNot) {
    // Puts C5 beside C1 in A, while C4 stays ungrouped.
    copia_.SetGrupoCodigo(4, a_);
    // Three drags are refused: a code together with a group, codes of two parents, and the root.
    EXPECT_FALSE(ArrastreValido({Nodo("C4"), Nodo("A")}));
    EXPECT_FALSE(ArrastreValido({Nodo("C4"), Nodo("C1")}));
    EXPECT_FALSE(ArrastreValido({Nodo("Códigos")}));
    EXPECT_TRUE(SoltarNodos(copia_, {Nodo("C1"), Nodo("C5")}, Nodo("B")));
    EXPECT_EQ(copia_.Codigos[0].grupo, b_);
    EXPECT_EQ(copia_.Codigos[4].grupo, b_);
}

TEST_F(ArbolCodigos, GroupsNeverReachAThirdLevel) {
    EXPECT_FALSE(SoltarNodos(copia_, {Nodo("A")}, Nodo("B"))) << "a group with sub-groups stays";
    EXPECT_FALSE(SoltarNodos(copia_, {Nodo("B")}, Nodo("A1"))) << "a sub-group takes no groups";
    EXPECT_FALSE(SoltarNodos(copia_, {Nodo("B")}, Nodo("B")));
    // B has no sub-groups, so under A it is still at the second level.
    EXPECT_TRUE(SoltarNodos(copia_, {Nodo("B")}, Nodo("A")));
    EXPECT_EQ(copia_.Grupos[static_cast<std::size_t>(b_)].padre, a_);
    EXPECT_EQ(NuevoGrupo(copia_, Nodo("A1"), "Nuevo"), -1);
    EXPECT_EQ(NuevoGrupo(copia_, Nodo("C2"), "Nuevo"), -1) << "a grouped code";
    // The name differs from A1 in case alone, so names are compared without regard to case.
    EXPECT_EQ(NuevoGrupo(copia_, Nodo("A"), "a1"), -1) << "a taken name";
    EXPECT_EQ(NombreGrupoPropuesto(copia_), "Grupo4");
    const int g = NuevoGrupo(copia_, Nodo("A"), "Grupo4");
    EXPECT_EQ(copia_.Grupos[static_cast<std::size_t>(g)].padre, a_);
    // A new group made from an ungrouped code goes to the top level.
    EXPECT_EQ(copia_.Grupos[static_cast<std::size_t>(NuevoGrupo(copia_, Nodo("C4"), "Alto"))].padre, -1);
    EXPECT_TRUE(SoltarNodos(copia_, {Nodo("B")}, Nodo("Códigos")));
    EXPECT_EQ(copia_.Grupos[static_cast<std::size_t>(b_)].padre, -1);
}

TEST_F(ArbolCodigos, DeletingAGroupFreesItsCodesAndLiftsItsSubGroups) {
    // The answer is queued before the call that asks; after No the group must still be found by
    // the next call.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(BorrarNodo(copia_, Nodo("A")));
    EXPECT_TRUE(Dijo("¿Desea borrar el grupo A?"));
    shell_.AgregarRespuesta(kRespuestaSi);
    // Removing group 0 shifts the rest down: B goes from 1 to 0 and A1 from 2 to 1, and the codes'
    // group numbers follow. From here a_, b_ and sub_ no longer match, so plain numbers are used.
    ASSERT_TRUE(BorrarNodo(copia_, Nodo("A")));
    ASSERT_EQ(copia_.Grupos.size(), 2u);
    EXPECT_EQ(copia_.Grupos[1].nombre, "A1");
    EXPECT_EQ(copia_.Grupos[1].padre, -1);
    EXPECT_EQ(copia_.Codigos[0].grupo, -1);
    EXPECT_EQ(copia_.Codigos[1].grupo, 1);
    EXPECT_EQ(copia_.Codigos[2].grupo, 0) << "the others keep their codes";
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(BorrarNodo(copia_, Nodo("C3")));
    EXPECT_EQ(copia_.Codigos.size(), 4u);
    EXPECT_FALSE(BorrarNodo(copia_, Nodo("Códigos")));
}

TEST_F(ArbolCodigos, TheTreeIsWrittenBackWithItsGroups) {
    copia_.Escribir(E(), {v_});
    const TCodigoList& l = V(v_).Codigos();
    ASSERT_EQ(l.NumGrupos(), 3);
    EXPECT_EQ(l.GrupoPadre(2), 0);
    EXPECT_EQ(l.GrupoCodigo(1), 2);
    EXPECT_EQ(PistaNodo(copia_, Nodo("C2")), "C2 = 2");
}

TEST_F(ArbolCodigos, TheInformationOfOneCodeIsCheckedForTheVariablesType) {
    // The field is 0 when the input is accepted, 1 for the name and 2 for the definition.
    struct Caso {
        int tipo;
        std::string nombre, definicion;
        int campo;
        const char* mensaje;
    };
    // The type decides: "1,5" is refused for type 1 and accepted for type 3. A name of blanks
    // counts as missing.
    const Caso casos[] = {
        {1, " ", "1", 1, "No se ha introducido en nombre del código"},
        {1, "Uno", "", 2, "No se ha introducido la definción del código"},
        {1, "Uno", "1,5", 2, "Definición de código incorrecta"},
        {3, "Uno", "1,5", 0, nullptr},
        {5, "Uno", "\"A\"_\"C\"", 0, nullptr},
        {6, "Uno", "32/13/2020", 2, "Definición de código incorrecta"},
    };
    for (const Caso& c : casos) {
        // Two cases expect the same message, so the earlier one must not be left to satisfy the
        // later check.
        shell_.Limpiar();
        EXPECT_EQ(ComprobarInfoCodigo(c.tipo, c.nombre, c.definicion), c.campo) << c.definicion;
        if (c.mensaje) {
            EXPECT_TRUE(Dijo(c.mensaje)) << c.definicion;
        }
    }
    TCodigoEditado k{"Viejo", "1", "", true, -1, 0};
    // A label one character too long is dropped alone; the definition and value of the same call
    // are still taken.
    CambiarInfoCodigo(k, 1, std::string(256, 'x'), "2", "3");
    EXPECT_EQ(k.etiqueta, "Viejo") << "a label of more than 255 characters is not taken";
    EXPECT_EQ(k.definicion, "2");
    EXPECT_EQ(k.valor, "3");
}

TEST_F(ArbolCodigos, VisibleCodesMoveInReverseOrderAndSetEveryVariableByLabel) {
    const int otra = Crear("P2", 1);
    Codigos(otra, 5);
    // C2 is hidden in the first variable and visible in the second, so the dialog starts from
    // variables that differ.
    V(v_).SetCodigoVisible(1, false);
    TCodVis d({v_, otra});
    ASSERT_TRUE(d.Abrir());
    EXPECT_EQ(d.Invisibles, (std::vector<std::string>{"C2"}));
    // The visible list is C1, C3, C4, C5, so positions 0 and 2 are C1 and C4. The last one moves
    // first, hence C4 before C1.
    d.Ocultar({0, 2});
    EXPECT_EQ(d.Invisibles, (std::vector<std::string>{"C2", "C4", "C1"}));
    EXPECT_EQ(d.Visibles, (std::vector<std::string>{"C3", "C5"}));
    d.Mostrar({0});
    EXPECT_EQ(d.Pista("C3"), "C3=3");
    d.Aceptar();
    // C1 and C4 end hidden in both variables, and C2, shown again from position 0, is visible in
    // both.
    for (int v : {v_, otra}) {
        EXPECT_FALSE(V(v).CodigoVisible(0));
        EXPECT_TRUE(V(v).CodigoVisible(1));
        EXPECT_FALSE(V(v).CodigoVisible(3));
        EXPECT_TRUE(V(v).CodigoVisible(4));
    }
    EXPECT_TRUE(E().Modificado);
}

}  // namespace
