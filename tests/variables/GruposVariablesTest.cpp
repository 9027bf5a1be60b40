// The study's groups of variables edited as a grid and as a tree.
#include "EstudioVariables.h"
#include "study/ConsultasEstudio.h"
#include "variables/GruposVariables.h"

namespace {

// Each test starts from four variables and three groups: EDAD and SEXO in Perfil, nothing in
// Vacio, RENTA in Otro, and ZONA in no group. The tests count on these exact places, since they
// refer to groups and variables by index.
class GruposVariables : public EstudioVariables {
protected:
    void SetUp() override {
        EstudioVariables::SetUp();
        for (const char* n : {"EDAD", "SEXO", "RENTA", "ZONA"}) Crear(n, 1);
        AnadirGrupo(E(), "Perfil", "Datos del perfil");
        AnadirGrupo(E(), "Vacio", "");
        AnadirGrupo(E(), "Otro", "");
        // The arguments are the study, the variable's index and the group's index, all counted
        // from 0, so variable 2 (RENTA) goes to group 2 (Otro).
        AsignarGrupo(E(), 0, 0);
        AsignarGrupo(E(), 1, 0);
        AsignarGrupo(E(), 2, 2);
    }
    // Reads the names back from the study rather than from a dialog, in index order, so a
    // comparison with this list checks the order of the groups as well as their names.
    std::vector<std::string> Grupos() {
        std::vector<std::string> g;
        for (int i = 0; i < NumGrupos(E()); ++i) g.push_back(NombreGrupo(E(), i));
        return g;
    }
};

TEST_F(GruposVariables, ARenamedGroupKeepsItsPlaceAndItsVariables) {
    TGrpVar d;
    // The cell is given as column, then row. Column 1 is the name and column 2 the text, and rows
    // count from 1, so row 1 edits group 0.
    ASSERT_TRUE(d.GuardarCelda(1, 1, "Demografia"));
    // A second rename of the same row before Aceptar: the study ends with Socio and the name in
    // between leaves no trace.
    ASSERT_TRUE(d.GuardarCelda(1, 1, "Socio"));
    ASSERT_TRUE(d.GuardarCelda(2, 1, "Edad y sexo"));
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Grupos(), (std::vector<std::string>{"Socio", "Vacio", "Otro"}));
    EXPECT_EQ(TextoGrupo(E(), 0), "Edad y sexo");
    EXPECT_EQ(GrupoDeVariable(E(), 1), 0);
    EXPECT_EQ(GrupoDeVariable(E(), 2), 2);
}

TEST_F(GruposVariables, RefusedNamesStayInTheCellAndReachNothing) {
    struct Caso {
        int fila;
        const char* nombre;
        const char* mensaje;
    };
    // Names are compared without regard to case, against variables and against the other groups.
    // Row 4 is the empty row after the three groups, so its cell must stay empty where row 1 must
    // go on showing Perfil.
    const Caso casos[] = {
        {1, "  ", "Nombre de grupo incorrecto."},
        {1, "sexo", "Ya existe una variable con ese mismo nombre."},
        {1, "OTRO", "Ya existe un grupo con ese mismo nombre."},
        {4, "perfil", "Ya existe un grupo con ese mismo nombre."},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TGrpVar d;
        EXPECT_FALSE(d.GuardarCelda(1, c.fila, c.nombre)) << c.nombre;
        EXPECT_TRUE(Dijo(c.mensaje)) << c.nombre;
        EXPECT_EQ(d.Rejilla().Celda(1, c.fila), c.fila == 1 ? "Perfil" : "") << "the row keeps its group's name";
        EXPECT_EQ(d.Nombres()[0], "Perfil");
    }
    TGrpVar d;
    // The answer has to be waiting before Eliminar runs, because the deletion asks for
    // confirmation. Afterwards the rows are Perfil, Otro and the empty row 3, while Vacio still
    // exists in the study until Aceptar.
    shell_.AgregarRespuesta(kRespuestaSi);
    ASSERT_TRUE(d.Eliminar(2, 2));
    EXPECT_FALSE(d.GuardarCelda(1, 3, "Vacio")) << "a new row may not take the name of a group it will delete";
}

TEST_F(GruposVariables, PastedNamesBecomeUniqueAndVariableNamesAreRefusedAtAceptar) {
    TGrpVar d;
    d.Rejilla().FijarActual(1, 4);
    d.Pegar("PERFIL\tcopia\r\nperfil\tcopia 2\r\n");
    // PERFIL clashes with Perfil and becomes PERFIL_1. The next line clashes as well, and since _1
    // is now taken whatever the case, it becomes perfil_2. The typed case is kept.
    EXPECT_EQ(d.Rejilla().Celda(1, 4), "PERFIL_1");
    EXPECT_EQ(d.Rejilla().Celda(1, 5), "perfil_2");
    EXPECT_EQ(d.Rejilla().Celda(0, 5), "5");
    EXPECT_EQ(d.Copiar(4, 5), "PERFIL_1\t\r\nperfil_2\t\r\n");
    // A paste makes a name unique among groups but lets a variable's name through; Aceptar is what
    // refuses it, and it leaves the offending row 6 current.
    d.Pegar("ZONA\tzona\r\n");
    EXPECT_FALSE(d.Aceptar());
    EXPECT_TRUE(Dijo("Nombre de grupo incorrecto. Ya existe una variable con este nombre."));
    EXPECT_EQ(d.Rejilla().Fila(), 6);
    // The valid rows 4 and 5 were not written either: one bad row holds back the whole grid.
    EXPECT_EQ(NumGrupos(E()), 3);
}

TEST_F(GruposVariables, GroupsWithVariablesAreNotDeletedAndTheRestGoAtAceptar) {
    TGrpVar d;
    shell_.AgregarRespuesta(kRespuestaSi);
    // The range covers three rows, yet just the empty group goes. The call still returns true,
    // because one row was deleted although two were refused.
    ASSERT_TRUE(d.Eliminar(1, 3));
    EXPECT_TRUE(Dijo("El grupo Perfil contiene variables\rpor lo que no se puede borrar."));
    EXPECT_TRUE(Dijo("El grupo Otro contiene variables"));
    EXPECT_EQ(d.Rejilla().NumDefiniciones(), 2);
    ASSERT_TRUE(d.GuardarCelda(1, 3, "Nuevo"));
    d.GuardarCelda(2, 3, "añadido");
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Grupos(), (std::vector<std::string>{"Perfil", "Otro", "Nuevo"}));
    EXPECT_EQ(TextoGrupo(E(), 2), "añadido");
    // Otro moves from index 2 to 1 when Vacio goes, so RENTA's stored group must change from 2 to
    // 1 with it.
    EXPECT_EQ(GrupoDeVariable(E(), 2), 1) << "the variables followed their group's new number";
}

TEST_F(GruposVariables, TheTreeListsGroupsWithTheirVariablesThenTheUngrouped) {
    std::vector<std::string> textos;
    for (const TNodoGrupos& n : NodosArbolGrupos()) textos.push_back(n.texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"Variables", "Perfil", "EDAD", "SEXO", "Vacio", "Otro", "RENTA", "ZONA"}));
    EXPECT_EQ(PistaNodoGrupos(NodosArbolGrupos()[1]), "Datos del perfil");
}

TEST_F(GruposVariables, DroppingInTheTreeChangesTheStudyAtOnce) {
    // The nodes are taken once and used after each drop. This works because dropping variables
    // does not reorder the groups; the one drop that does comes last.
    const std::vector<TNodoGrupos> n = NodosArbolGrupos();
    EXPECT_TRUE(SoltarEnGrupo(n[7], n[4]));
    EXPECT_EQ(GrupoDeVariable(E(), 3), 1);
    EXPECT_TRUE(SoltarEnGrupo(n[2], n[0]));
    EXPECT_EQ(GrupoDeVariable(E(), 0), -1);
    EXPECT_FALSE(SoltarEnGrupo(n[2], n[0])) << "already out of any group";
    // A group dropped on another takes the place in front of it. Otro goes from 2 to 0 and Perfil
    // from 0 to 1, so RENTA must now report group 0 and SEXO group 1.
    EXPECT_TRUE(SoltarEnGrupo(n[5], n[1]));
    EXPECT_EQ(Grupos(), (std::vector<std::string>{"Otro", "Perfil", "Vacio"}));
    EXPECT_EQ(GrupoDeVariable(E(), 2), 0);
    EXPECT_EQ(GrupoDeVariable(E(), 1), 1);
}

TEST_F(GruposVariables, NodesAreRenamedOnlyWithNamesTheStudyAccepts) {
    const std::vector<TNodoGrupos> n = NodosArbolGrupos();
    EXPECT_FALSE(RenombrarNodo(n[2], "SEXO"));
    EXPECT_TRUE(Dijo("Nombre incorrecto"));
    EXPECT_TRUE(RenombrarNodo(n[2], "anos"));
    // The new name is stored in capitals, whatever was typed.
    EXPECT_EQ(E().NombreVariable(0), "ANOS");
    EXPECT_FALSE(RenombrarNodo(n[1], "RENTA"));
    EXPECT_TRUE(RenombrarNodo(n[1], "Persona"));
    EXPECT_EQ(NombreGrupo(E(), 0), "Persona");
    // The result is the new group's index, and the same number goes into its name: with groups 0
    // to 2 present, it is 3 and Grupo3.
    EXPECT_EQ(AnadirGrupoArbol(), 3);
    EXPECT_EQ(NombreGrupo(E(), 3), "Grupo3");
}

}  // namespace
