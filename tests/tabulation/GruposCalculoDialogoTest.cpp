// What the calculation groups dialog edits: the lists and the two modes, the
// settings text "Grupos de cálculo" and the accept with its 500-combination
// limit; and the variable lists and picker items of the table dialogs.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "tabulation/DefinicionGruposCalculo.h"
#include "tabulation/ListaVariablesTabulacion.h"

namespace {

class GruposDialogo : public ::testing::Test {
protected:
    void SetUp() override {
        // The code counts are chosen around the limit: A with B gives 20 x 25 = 500 combinations,
        // just allowed, and C with B gives 21 x 25 = 525.
        a_ = p_.Categorica("A", 20);
        b_ = p_.Categorica("B", 25);
        c_ = p_.Categorica("C", 21);
        sin_ = p_.Variable("SINCOD", 3);
        p_.Registros({{"1", "1", "1", "5"}});
    }
    // Returns the texts of the recorded notices in order, counting from the last Limpiar of the
    // shell.
    std::vector<std::string> Avisos() {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : p_.Shell().Avisos()) r.push_back(a.texto);
        return r;
    }
    EstudioPrueba p_;
    int a_ = 0, b_ = 0, c_ = 0, sin_ = 0;
};

TEST_F(GruposDialogo, ModesFollowTheGroupList) {
    TDefinicionGruposCalculo d = TDefinicionGruposCalculo::DelEstudio();
    EXPECT_EQ(d.Variables, (std::vector<int>{a_, b_, c_})) << "variables without codes are in neither list";
    EXPECT_FALSE(d.UnitariosActivo);
    // The first variable moved into the group also switches the unit mode on.
    d.Pasar({a_});
    EXPECT_TRUE(d.Unitarios);
    EXPECT_FALSE(d.CombinadosActivo);
    d.MarcarCombinados(true);
    EXPECT_FALSE(d.Combinados) << "one group variable cannot combine";
    // The variables are passed as C, B but land in the order of the list they come from, not in
    // the order of the call.
    d.Pasar({c_, b_});
    EXPECT_EQ(d.Grupo, (std::vector<int>{a_, b_, c_})) << "moved in list order";
    EXPECT_TRUE(d.CombinadosActivo);
    d.MarcarCombinados(true);
    EXPECT_TRUE(d.Combinados);
    EXPECT_FALSE(d.Unitarios);
    d.Quitar({a_, b_});
    EXPECT_TRUE(d.Unitarios) << "combined falls back to unit with one variable left";
    EXPECT_FALSE(d.Combinados);
    EXPECT_FALSE(d.CombinadosActivo);
    // Empties the group, clears the modes and puts the variables back in study order.
    d.Restablecer();
    EXPECT_TRUE(d.Grupo.empty());
    EXPECT_FALSE(d.Unitarios);
    EXPECT_FALSE(d.UnitariosActivo);
    EXPECT_EQ(d.Variables, (std::vector<int>{a_, b_, c_}));
}

TEST_F(GruposDialogo, TheCombinationLimitStopsTheModesButKeepsTheMarks) {
    struct Caso {
        int primera;  // 20 or 21 codes, with B's 25
        bool aplicado;
    };
    for (const Caso& caso : {Caso{a_, true}, Caso{c_, false}}) {
        p_.Shell().Limpiar();
        FijarGruposCalculoCom(false);
        // Accepting leaves marks in the study, and DelEstudio starts from them. Without this reset
        // the second round would begin with A and B already in the group and count 20 x 25 x 21
        // combinations instead of 525.
        for (int v = 0; v < NumVariables(); ++v) p_.V(v).EnGrupoCalculo = false;
        TDefinicionGruposCalculo d = TDefinicionGruposCalculo::DelEstudio();
        d.Pasar({caso.primera, b_});
        d.MarcarCombinados(true);
        // When the limit is exceeded, accepting returns false, gives a notice and leaves the
        // combined mode off in the study.
        EXPECT_EQ(d.Aceptar(), caso.aplicado);
        EXPECT_EQ(GruposCalculoCom(), caso.aplicado);
        EXPECT_TRUE(p_.V(caso.primera).EnGrupoCalculo) << "marks are set before the check";
        if (!caso.aplicado) {
            ASSERT_EQ(Avisos().size(), 1u);
            EXPECT_NE(Avisos()[0].find("525"), std::string::npos) << Avisos()[0];
        }
    }
}

TEST_F(GruposDialogo, TheTextReadsBackAndAddsToTheMarksOfTheStudy) {
    TDefinicionGruposCalculo d = TDefinicionGruposCalculo::DelEstudio();
    d.Pasar({b_, a_});
    d.MarcarCombinados(true);
    // ACT carries the unit mode and ACTCOM the combined one. The variables are written in group
    // order, which is list order here although B was passed first.
    EXPECT_EQ(d.Texto(), "Grupos de cálculo\n\nACT=FALSE\nACTCOM=TRUE\nVAR=A\nVAR=B\n\nFIN\n");

    p_.V(c_).EnGrupoCalculo = true;
    TDefinicionGruposCalculo leida = TDefinicionGruposCalculo::DelEstudio();
    // Keys and variable names are read regardless of case and of the spaces around them. A name
    // that is not found, or one without codes, gives a notice and reading goes on, while the
    // unknown key OTRA passes without one.
    ASSERT_TRUE(leida.LeerTexto("Grupos de cálculo\n  act = false \nactcom=TRUE\nvar=b\nVAR=A\nVAR=NADA\nVAR=SINCOD\n"
                                "OTRA=1\nFIN\nVAR=C\n",
                                "g.txt"));
    // C comes first because its mark was already in the study; the variables read are appended in
    // the order of the text, so B precedes A.
    EXPECT_EQ(leida.Grupo, (std::vector<int>{c_, b_, a_}));
    EXPECT_TRUE(leida.Variables.empty());
    EXPECT_TRUE(leida.Combinados);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se encuentra la variable NADA",
                                                  "No se encuentra la variable SINCOD"}));

    TDefinicionGruposCalculo otra = TDefinicionGruposCalculo::DelEstudio();
    // A text with another heading is refused with a notice, and the group stays as taken from the
    // study.
    EXPECT_FALSE(otra.LeerTexto("Tabulación nueva\n", "t.txt"));
    EXPECT_EQ(Avisos().back(), "El archivo t.txt no contiene información de Grupos de cálculo");
    EXPECT_EQ(otra.Grupo, std::vector<int>{c_});
}

TEST_F(GruposDialogo, AReopenedEntryShowsOnlyItsGroupsWithTheOtherVariables) {
    p_.V(c_).EnGrupoCalculo = true;
    TDefinicionGruposCalculo d = TDefinicionGruposCalculo::DelEstudio();
    // Drops C, which DelEstudio took from its mark; otherwise the entry would show it together
    // with its own B. CompletarVariables has to come after the text is read, since it lists the
    // coded variables that are not in the group.
    d.Vaciar();
    ASSERT_TRUE(d.LeerTexto("Grupos de cálculo\nACT=TRUE\nVAR=B\n", "g.txt"));
    d.CompletarVariables();
    EXPECT_EQ(d.Grupo, std::vector<int>{b_});
    EXPECT_EQ(d.Variables, (std::vector<int>{a_, c_}));
    EXPECT_TRUE(d.Unitarios);
}

TEST_F(GruposDialogo, VariableListsByOrderAndByGroups) {
    const int texto = p_.Variable("ALFA", 5);
    p_.E().Grupos.AnadirGrupo("G1", "");
    p_.E().Grupos.AnadirGrupo("SOLO TEXTO", "");
    p_.E().Grupos.AsignarGrupo(b_, 0);
    p_.E().Grupos.AsignarGrupo(texto, 1);
    // Joins each item's text and image number, so one string checks content, order and icon
    // together.
    auto textos = [](const std::vector<ElementoListaVariables>& l) {
        std::string s;
        for (const auto& e : l) s += e.Texto + "/" + std::to_string(e.Imagen) + " ";
        return s;
    };
    // The set covers types 1 to 4, which leaves out ALFA, of type 5.
    const TTiposTabulacion tipos = TiposTabulacion(1, 4);
    EXPECT_EQ(textos(ElementosListaVariables(tipos, kListaOrdenEstudio)), "A/8 B/8 C/8 SINCOD/10 ");
    EXPECT_EQ(textos(ElementosListaVariables(tipos, kListaOrdenada)), "A/8 B/8 C/8 SINCOD/10 ");
    // B belongs to G1 and shows up through the group's item, so it is not repeated among the loose
    // variables that follow.
    EXPECT_EQ(textos(ElementosListaVariables(tipos, kListaGrupos)), "G1/24 A/8 C/8 SINCOD/10 ")
        << "a group whose variables are all of other types is not listed, nor are they";
    // The members of a group are given without any filter by type, so ALFA appears here though the
    // lists above leave it out.
    EXPECT_EQ(VariablesDeGrupo(1), std::vector<int>{texto});
    p_.V(a_).SetTexto("Edad del entrevistado");
    const std::vector<ElementoListaVariables> grupos = ElementosListaVariables(tipos, kListaGrupos);
    EXPECT_EQ(grupos[0].Pista, "G1") << "a group item's hint is the group's name";
    EXPECT_EQ(grupos[1].Pista, "Edad del entrevistado") << "a variable item's hint is its long text";
    // The double negation expects type 0 to be in the set.
    EXPECT_FALSE(TiposTabulacion(0, 40).test(0) == false);
}

TEST_F(GruposDialogo, PickerItems) {
    EXPECT_EQ(ElementosSelectorBases(), std::vector<std::string>{"- BASE TOTAL -"});
    p_.Base("B1", "A=1");
    p_.Base("B2", "A=2");
    TIntegerList bases;
    bases.Anadir(1);
    bases.Anadir(-1);
    // Item 0 is the total base, index -1, and item n is base n - 1. The items come out ascending,
    // so bases given as 1, -1 turn into -1, 1 after the round trip.
    EXPECT_EQ(ItemsDeBases(bases), (std::vector<int>{0, 2}));
    EXPECT_EQ(BasesDeItems({0, 2}).Items(), (std::vector<int>{-1, 1}));
    EXPECT_EQ(ElementosSelectorEstadisticos(false).size(), 13u);
    // The extra percentage entry is appended at the end, so the positions of the other statistics
    // do not depend on the flag.
    EXPECT_EQ(ElementosSelectorEstadisticos(true).back(), "% Suma");
    EXPECT_EQ(ElementosSelectorEstadisticos(false)[2], "Media ");
}

}  // namespace
