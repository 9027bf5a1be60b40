/*
 * Checks that Seleccionar compiles a condition and flags the records it holds on, both for the
 * current study and for one built beside it. SetUp creates the study, its two variables and the
 * condition compiler; tests then add records through Registros, select, and read the flags back
 * with Flags. TearDown replaces the compiler with an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// A current study with P1 categorical (0) and P2 numeric (1) over n records:
// P1 = r % 3, P2 = r.
class SeleccionTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("P1", 1);
        E().CrearVariable("P2", 3);
    }
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }
    // The study must hold no records yet, because r is both the loop count and the index of the
    // record just added.
    void Registros(TEstudi& e, int n) {
        for (int r = 0; r < n; ++r) {
            e.AnadirRegistro(true);
            e.EscribirValor(r, 0, std::to_string(r % 3));
            e.EscribirValor(r, 1, std::to_string(r));
        }
    }
    std::vector<int> Flags(const TEstudi& e) {
        std::vector<int> r;
        for (int i = 0; i < e.NumRegistros(); ++i)
            if (e.RegistroSeleccionado(i)) r.push_back(i);
        return r;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(SeleccionTest, ConditionsSelectTheRecordsTheyHoldOn) {
    Registros(E(), 10);
    struct Caso {
        const char* condicion;
        std::vector<int> registros;
    };
    // Over records 0 to 9, P1=1 holds on 1, 4 and 7, and P2>3 drops 1. P1=0 gives 0, 3, 6 and 9,
    // to which P2=5 adds 5.
    const Caso casos[] = {
        {"P1=1 Y P2>3", {4, 7}},
        {"P1=0 O P2=5", {0, 3, 5, 6, 9}},
        {"P2>=8", {8, 9}},
        {"P1<>(0;2)", {1, 4, 7}},
        {"P2>100", {}},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(E().Seleccionar(c.condicion, "d")) << c.condicion;
        EXPECT_EQ(Flags(E()), c.registros) << c.condicion;
        EXPECT_EQ(E().NumRegistrosSeleccionados(), static_cast<int>(c.registros.size())) << c.condicion;
        EXPECT_EQ(E().CondicionSeleccion, c.condicion);
    }
    // The last case, P2>100, left nothing selected, so the search fails and must leave the current
    // record at 3.
    E().FijarRegistroActual(3);
    EXPECT_FALSE(E().PrimerSeleccionado());
    EXPECT_EQ(E().RegistroActual(), 3);
}

TEST_F(SeleccionTest, AConditionThatDoesNotCompileChangesNothing) {
    Registros(E(), 6);
    ASSERT_TRUE(E().Seleccionar("P2<3", "primeros"));
    // Adding record 5 by hand to 0, 1 and 2 makes 4 flags, a state that rerunning "P2<3" could not
    // reproduce.
    E().MarcarSeleccionado(5, true);
    const std::vector<int> antes = Flags(E());
    for (const char* mala : {"P2<", "P2+1", "NOEXISTE=1", "P1=1 Y"}) {
        EXPECT_FALSE(E().Seleccionar(mala, "mala")) << mala;
        EXPECT_EQ(Flags(E()), antes) << mala;
        EXPECT_EQ(E().NumRegistrosSeleccionados(), 4) << mala;
        EXPECT_EQ(E().CondicionSeleccion, "P2<3");
        EXPECT_EQ(E().DescripcionSeleccion, "primeros");
    }
}

TEST_F(SeleccionTest, LockedRecordsStayOutOfAConditionalSelection) {
    Registros(E(), 9);
    E().Opciones.AplicarBloqueos = 1;
    // P2>=2 holds on 2 to 8; taking out the locked 3 and 4 leaves five.
    E().Opciones.BloqRegistros = {3, 4};
    ASSERT_TRUE(E().Seleccionar("P2>=2", ""));
    EXPECT_EQ(Flags(E()), (std::vector<int>{2, 5, 6, 7, 8}));
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 5);
}

TEST_F(SeleccionTest, AStudyThatIsNotCurrentSelectsOverItsOwnVariables) {
    TEstudi otro;
    otro.CrearVariable("Q", 3);
    Registros(otro, 0);
    for (int r = 0; r < 4; ++r) {
        otro.AnadirRegistro(true);
        otro.EscribirValor(r, 0, std::to_string(r * r));
    }
    Registros(E(), 2);
    ASSERT_TRUE(otro.Seleccionar("Q>3", ""));
    EXPECT_EQ(Flags(otro), (std::vector<int>{2, 3}));
    EXPECT_EQ(Flags(E()), (std::vector<int>{0, 1}));
    // P2 exists only in the current study, so failure here shows that names are looked up in otro.
    EXPECT_FALSE(otro.Seleccionar("P2>0", ""));
}

TEST_F(SeleccionTest, AStudyWithoutRecordsSelectsNothing) {
    // The result tells whether the condition compiled, not whether a record matched.
    EXPECT_TRUE(E().Seleccionar("P2>1", ""));
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 0);
}

}  // namespace
