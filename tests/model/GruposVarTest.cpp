/*
 * Checks a table that gives each variable the index of its group, or -1 for none, next to an
 * ordered list of group names and texts. Since variables refer to groups by position, much of the
 * testing is about renumbering: deleting or moving a group must change the stored indices along
 * with the list. Grupos and Nombres flatten both halves into vectors, so one comparison shows the
 * whole state. The later tests fix the byte layout of the saved record and what happens when
 * reading it fails.
 */
#include "model/GruposVar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four bytes, lowest first, as the record stores its integers. Going through an unsigned type
// keeps the shifts well defined for negatives: -1 gives four FF bytes.
std::string I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>(u >> 24)};
}

std::vector<int> Grupos(const TGruposVar& g) {
    std::vector<int> out;
    for (int v = 0; v < g.NumVariables(); ++v) out.push_back(g.GrupoDeVariable(v));
    return out;
}

std::vector<std::string> Nombres(const TGruposVar& g) {
    std::vector<std::string> out;
    for (int i = 0; i < g.NumGrupos(); ++i) out.push_back(g.NombreGrupo(i));
    return out;
}

// Groups A, B, C and five variables: none, B, C, B, A.
class GruposVarTest : public ::testing::Test {
protected:
    // Groups are added before the assignments, because assigning a group that does not exist is
    // ignored. The starting state is {-1, 1, 2, 1, 0}, from which the expected vectors below are
    // derived.
    GruposVarTest() : g_(5) {
        g_.AnadirGrupo("A", "texto A");
        g_.AnadirGrupo("B", "texto B");
        g_.AnadirGrupo("C", "texto C");
        g_.AsignarGrupo(1, 1);
        g_.AsignarGrupo(2, 2);
        g_.AsignarGrupo(3, 1);
        g_.AsignarGrupo(4, 0);
    }
    TGruposVar g_;
};

TEST_F(GruposVarTest, CreatedWithoutGroups) {
    TGruposVar g(3);
    EXPECT_EQ(g.NumGrupos(), 0);
    EXPECT_EQ(Grupos(g), (std::vector<int>{-1, -1, -1}));
    // A negative count is taken as zero variables.
    EXPECT_EQ(TGruposVar(-2).NumVariables(), 0);
}

TEST_F(GruposVarTest, AnadirGrupoRefusesBlankAndTakenNames) {
    TGruposVar g(0);
    g.AnadirGrupo("MARCAS", "");
    g.AnadirGrupo("Marcas", "otro");
    g.AnadirGrupo("  ", "");
    g.AnadirGrupo("", "");
    // The spaces around a name are kept and count in comparisons, while case does not. " AÑO " is
    // therefore taken already, yet looking up "Año" without spaces finds nothing.
    g.AnadirGrupo(" Año ", "t");
    g.AnadirGrupo(" AÑO ", "t");
    EXPECT_EQ(Nombres(g), (std::vector<std::string>{"MARCAS", " Año "}));
    EXPECT_EQ(g.IndiceGrupo("marcas"), 0);
    EXPECT_EQ(g.PosicionGrupo(" año "), 1);
    EXPECT_EQ(g.IndiceGrupo("Año"), -1);
    EXPECT_FALSE(g.ExisteGrupo("otra"));
}

TEST_F(GruposVarTest, NamesAndTextsOutsideTheGroupsAreEmpty) {
    EXPECT_EQ(g_.NombreGrupo(2), "C");
    EXPECT_EQ(g_.TextoGrupo(1), "texto B");
    EXPECT_EQ(g_.NombreGrupo(3), "");
    EXPECT_EQ(g_.TextoGrupo(-1), "");
}

TEST_F(GruposVarTest, PonerGrupo) {
    g_.PonerGrupo(1, "B2", "nuevo");
    EXPECT_EQ(g_.NombreGrupo(1), "B2");
    EXPECT_EQ(g_.TextoGrupo(1), "nuevo");
    // An index equal to the number of groups appends. That makes four groups, so the 5 tried below
    // lies one past the next free position.
    g_.PonerGrupo(3, "D", "d");
    EXPECT_EQ(Nombres(g_), (std::vector<std::string>{"A", "B2", "C", "D"}));
    // Nothing when the group of that name already has that text, or outside 0..count.
    g_.PonerGrupo(0, "c", "texto C");
    g_.PonerGrupo(5, "E", "");
    g_.PonerGrupo(-1, "E", "");
    EXPECT_EQ(Nombres(g_), (std::vector<std::string>{"A", "B2", "C", "D"}));
    EXPECT_EQ(g_.TextoGrupo(0), "texto A");
}

TEST_F(GruposVarTest, VariableAssignments) {
    EXPECT_TRUE(g_.GrupoUsado(1));
    // Variable 0 holds -1, but that means no group and does not make -1 a used one.
    EXPECT_FALSE(g_.GrupoUsado(-1));
    g_.AsignarGrupo(0, 7);   // not a group: ignored
    g_.AsignarGrupo(-1, 0);  // not a variable: ignored
    EXPECT_EQ(g_.GrupoDeVariable(0), -1);
    // Variable 2 was the only member of group 2, so the group is unused from here on.
    g_.AsignarGrupo(2, -1);
    EXPECT_FALSE(g_.GrupoUsado(2));
    g_.AsignarGrupo(5, 2);  // the variable after the last one is appended
    EXPECT_EQ(g_.NumVariables(), 6);
    EXPECT_EQ(g_.GrupoDeVariable(5), 2);
    EXPECT_EQ(g_.GrupoDeVariable(6), -1);

    // Looking up by name ignores case too. The bool is false both for an unknown group and for a
    // variable outside the list.
    EXPECT_TRUE(g_.AsignarGrupoPorNombre(0, "c"));
    EXPECT_EQ(g_.GrupoDeVariable(0), 2);
    EXPECT_FALSE(g_.AsignarGrupoPorNombre(0, "Z"));
    EXPECT_FALSE(g_.AsignarGrupoPorNombre(9, "A"));

    g_.QuitarGrupoVariable(0);
    g_.QuitarGrupoVariable(40);
    EXPECT_EQ(g_.GrupoDeVariable(0), -1);
}

TEST_F(GruposVarTest, MismoGrupo) {
    struct Caso {
        std::vector<int> variables;
        bool mismo;
    };
    // Variables 1 and 3 share group 1. Having no group is not a shared group, so variable 0 fails
    // even alone, and so does an empty list. The unknown variable 9 is tried in both positions,
    // since the first element could be handled apart from the rest.
    for (const Caso& c : std::vector<Caso>{{{1, 3}, true},
                                           {{1}, true},
                                           {{1, 2}, false},
                                           {{0}, false},
                                           {{}, false},
                                           {{1, 9}, false},
                                           {{9, 1}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.variables));
        TIntegerList lista;
        for (int v : c.variables) lista.Anadir(v);
        EXPECT_EQ(g_.MismoGrupo(lista), c.mismo);
    }
}

TEST_F(GruposVarTest, BorrarYMoverVariable) {
    // Removing entry 1 from {-1, 1, 2, 1, 0} closes the gap; index 10 is ignored.
    g_.BorrarVariable(1);
    g_.BorrarVariable(10);
    EXPECT_EQ(Grupos(g_), (std::vector<int>{-1, 2, 1, 0}));
    g_.MoverVariable(3, 0);
    EXPECT_EQ(Grupos(g_), (std::vector<int>{0, -1, 2, 1}));
    // The target must be an existing position: with four variables left, 4 is outside and nothing
    // moves.
    g_.MoverVariable(0, 4);
    EXPECT_EQ(Grupos(g_), (std::vector<int>{0, -1, 2, 1}));
}

TEST_F(GruposVarTest, BorrarGrupo) {
    // Variables 1 and 3 lose their group, and variable 2 goes from 2 to 1 because C moved down one
    // place. Without that shift it would point past the end of the list.
    g_.BorrarGrupo(1);
    EXPECT_EQ(Nombres(g_), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(g_.TextoGrupo(1), "texto C");
    EXPECT_EQ(Grupos(g_), (std::vector<int>{-1, -1, 1, -1, 0}));
    g_.BorrarGrupo(2);
    EXPECT_EQ(g_.NumGrupos(), 2);
}

// Moving a group keeps every variable in its own group, for any distance.
TEST_F(GruposVarTest, MoverGrupo) {
    struct Caso {
        int a, b;
        std::vector<std::string> nombres;
        std::vector<int> grupos;
    };
    // Moving 0 to 2 gives B, C, A: the groups passed over each drop by one and A becomes 2, so
    // {-1, 1, 2, 1, 0} turns into {-1, 0, 1, 0, 2}. A target of 3 is outside the list and leaves
    // everything as it was.
    for (const Caso& c : std::vector<Caso>{{0, 1, {"B", "A", "C"}, {-1, 0, 2, 0, 1}},
                                           {2, 1, {"A", "C", "B"}, {-1, 2, 1, 2, 0}},
                                           {0, 2, {"B", "C", "A"}, {-1, 0, 1, 0, 2}},
                                           {2, 0, {"C", "A", "B"}, {-1, 2, 0, 2, 1}},
                                           {0, 3, {"A", "B", "C"}, {-1, 1, 2, 1, 0}},
                                           {1, 1, {"A", "B", "C"}, {-1, 1, 2, 1, 0}}}) {
        SCOPED_TRACE(std::to_string(c.a) + " to " + std::to_string(c.b));
        // A copy for each case, so that the moves do not add up.
        TGruposVar g = g_;
        g.MoverGrupo(c.a, c.b);
        EXPECT_EQ(Nombres(g), c.nombres);
        EXPECT_EQ(Grupos(g), c.grupos);
        for (int i = 0; i < g.NumGrupos(); ++i) EXPECT_EQ(g.TextoGrupo(i), "texto " + g.NombreGrupo(i));
    }
}

TEST_F(GruposVarTest, VaciarKeepsTheEntries) {
    g_.Vaciar();
    EXPECT_EQ(g_.NumGrupos(), 0);
    EXPECT_EQ(Grupos(g_), (std::vector<int>(5, -1)));
}

TEST_F(GruposVarTest, RecordWithoutGroupsIsByteExact) {
    ByteWriter w;
    TGruposVar(3).GuardarEnStream(w);
    // Length of the names block, length of the texts block, number of variables, then one group
    // index for each variable.
    EXPECT_EQ(w.Bytes(), I32(0) + I32(0) + I32(3) + I32(-1) + I32(-1) + I32(-1));
}

// Two groups "Año" and "B" (texts "t" and empty), variables in 1 and none.
const std::string kRegistro =
    I32(8) + "A\xF1o\r\nB\r\n" + I32(5) + "t\r\n\r\n" + I32(2) + I32(1) + I32(-1);

TEST_F(GruposVarTest, RecordIsByteExact) {
    TGruposVar g(2);
    g.AnadirGrupo("Año", "t");
    g.AnadirGrupo("B", "");
    g.AsignarGrupo(0, 1);
    ByteWriter w;
    g.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), kRegistro);

    // Starts with seven variables and a group of its own, to show that reading replaces both
    // instead of adding to them.
    TGruposVar leido(7);
    leido.AnadirGrupo("viejo", "");
    ByteReader r(kRegistro);
    ASSERT_TRUE(leido.LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Nombres(leido), (std::vector<std::string>{"Año", "B"}));
    EXPECT_EQ(leido.TextoGrupo(0), "t");
    EXPECT_EQ(leido.TextoGrupo(1), "");
    EXPECT_EQ(Grupos(leido), (std::vector<int>{1, -1}));
}

// Names are stored as lines, so a break inside one splits it on reading. There are then two names
// but one text, and the second group gets an empty text.
TEST_F(GruposVarTest, LineBreaksInsideANameMakeTwoGroups) {
    TGruposVar g(0);
    g.AnadirGrupo("uno\ndos", "x");
    ByteWriter w;
    g.GuardarEnStream(w);
    TGruposVar leido(0);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(leido.LeerDeStream(r));
    EXPECT_EQ(Nombres(leido), (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(leido.TextoGrupo(0), "x");
    EXPECT_EQ(leido.TextoGrupo(1), "");
}

TEST_F(GruposVarTest, RoundTrip) {
    ByteWriter w;
    g_.GuardarEnStream(w);
    TGruposVar leido(0);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(leido.LeerDeStream(r));
    EXPECT_EQ(Nombres(leido), Nombres(g_));
    EXPECT_EQ(leido.TextoGrupo(2), "texto C");
    EXPECT_EQ(Grupos(leido), Grupos(g_));
}

// Every cut of the record is refused and leaves the groups as they were.
TEST_F(GruposVarTest, TruncatedRecordIsRefused) {
    for (std::size_t n = 0; n < kRegistro.size(); ++n) {
        SCOPED_TRACE(n);
        TGruposVar g = g_;
        // A view into kRegistro and not a temporary string, so the bytes outlive the reader.
        ByteReader r(std::string_view(kRegistro).substr(0, n));
        EXPECT_FALSE(g.LeerDeStream(r));
        EXPECT_EQ(Nombres(g), Nombres(g_));
        EXPECT_EQ(Grupos(g), Grupos(g_));
    }
    // Sizes that cannot be true: a negative number of variables, a huge one with no entries behind
    // it, and a names block far longer than the two bytes present.
    for (const std::string& bytes :
         {I32(0) + I32(0) + I32(-1), I32(0) + I32(0) + I32(0x7FFFFFFF), I32(0x7FFFFFFF) + "ab"}) {
        TGruposVar g(1);
        ByteReader r(bytes);
        EXPECT_FALSE(g.LeerDeStream(r));
    }
}

}  // namespace
