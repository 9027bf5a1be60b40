#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "formula/Evaluador.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A condition over a block of records gives what it gives at each record on
// its own. The study: A (0) numeric 0..6 with marks and blanks, B (1)
// categorical 0..4 with marks, over 600 records (more than one block).
class BloquesTest : public ::testing::Test {
protected:
    static constexpr int kRegistros = 600;

    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("A", 3);
        E().CrearVariable("B", 1);
        const char* marcas[] = {"-", "", "&", "+"};
        for (int r = 0; r < kRegistros; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, 0, r % 11 == 0 ? marcas[(r / 11) % 4] : std::to_string(r % 7));
            E().EscribirValor(r, 1, r % 13 == 0 ? marcas[(r / 13) % 4] : std::to_string(r % 5));
        }
        for (int r = 0; r < kRegistros; r += 3) E().MarcarSeleccionado(r, false);
    }

    static TEstudi& E() { return EstudioActual(); }
    // The condition at each record, run on that record alone.
    static Bytes PorRegistro(const std::string& condicion) {
        TEvaluador evaluador(&E());
        Bytes cumple;
        for (int r = 0; r < kRegistros; ++r) {
            E().FijarRegistroActual(r);
            bool si = false;
            EXPECT_TRUE(evaluador.EvaluarCondicion(condicion, si, TEvaluador::kActual)) << condicion;
            cumple.push_back(si ? 1 : 0);
        }
        return cumple;
    }
    static Bytes Flags() {
        Bytes flags;
        for (int r = 0; r < kRegistros; ++r) flags.push_back(E().RegistroSeleccionado(r) ? 1 : 0);
        return flags;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

// Conditions of one column that hold for none, one, up to four and more of
// its values, and of two columns.
const char* const kCondiciones[] = {
    "A=1", "A>2 Y B<3", "A<>3", "NO (B=2)", "A*2>5", "A=1 O B=4", "REG_ACT=1 Y A<4", "A>=0", "B=9",
    "A<=1", "A>=4", "A>=3", "A>=2", "B<>0",
};

TEST_F(BloquesTest, ABlockGivesWhatEachRecordGives) {
    for (const char* condicion : kCondiciones) {
        TEvaluador evaluador(&E());
        Bytes cumple;
        ASSERT_TRUE(evaluador.EvaluarCondicionRegistros(condicion, 0, kRegistros, cumple)) << condicion;
        EXPECT_EQ(cumple, PorRegistro(condicion)) << condicion;
        // Answers written over a vector that held others, longer and all ones.
        Bytes usado(kRegistros + 7, 1);
        ASSERT_TRUE(evaluador.EvaluarCondicionRegistros(condicion, 0, kRegistros, usado)) << condicion;
        EXPECT_EQ(usado, cumple) << condicion;
    }
}

TEST_F(BloquesTest, AStretchInsideTheStudyGivesWhatEachOfItsRecordsGives) {
    for (const char* condicion : kCondiciones) {
        const Bytes todos = PorRegistro(condicion);
        TEvaluador evaluador(&E());
        Bytes cumple;
        ASSERT_TRUE(evaluador.EvaluarCondicionRegistros(condicion, 137, 301, cumple)) << condicion;
        EXPECT_EQ(cumple, Bytes(todos.begin() + 137, todos.begin() + 438)) << condicion;
    }
}

TEST_F(BloquesTest, RecordsTheStudyLacksGiveNothingAndNothingIsWritten) {
    const Bytes flags = Flags();
    const int seleccionados = E().NumRegistrosSeleccionados();
    const Bytes todos = PorRegistro("A>=0");
    TEvaluador evaluador(&E());
    Bytes cumple;
    ASSERT_TRUE(evaluador.EvaluarCondicionRegistros("A>=0", kRegistros - 4, 8, cumple));
    EXPECT_EQ(cumple, (Bytes{todos[kRegistros - 4], todos[kRegistros - 3], todos[kRegistros - 2],
                             todos[kRegistros - 1], 0, 0, 0, 0}));
    ASSERT_TRUE(evaluador.EvaluarCondicionRegistros("A>=0", -2, 4, cumple));
    EXPECT_EQ(cumple, (Bytes{0, 0, todos[0], todos[1]}));
    ASSERT_TRUE(evaluador.EvaluarCondicionRegistros("A>=0", 0, 0, cumple));
    EXPECT_TRUE(cumple.empty());
    EXPECT_EQ(Flags(), flags);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), seleccionados);
}

TEST_F(BloquesTest, AConditionThatDoesNotCompileOrIsNotLogicalGivesNothing) {
    TEvaluador evaluador(&E());
    Bytes cumple{1, 1};
    for (const char* condicion : {"A=", "A+1", "NOEXISTE=1"}) {
        EXPECT_FALSE(evaluador.EvaluarCondicionRegistros(condicion, 0, kRegistros, cumple)) << condicion;
        EXPECT_TRUE(cumple.empty()) << condicion;
        cumple = {1};
        EXPECT_FALSE(RegistrosQueCumplen(E(), condicion, cumple)) << condicion;
        EXPECT_TRUE(cumple.empty()) << condicion;
    }
}

TEST_F(BloquesTest, RecordsThatHoldLeaveTheSelectionAsItWas) {
    const Bytes flags = Flags();
    for (const char* condicion : kCondiciones) {
        Bytes cumple;
        ASSERT_TRUE(RegistrosQueCumplen(E(), condicion, cumple)) << condicion;
        EXPECT_EQ(cumple, PorRegistro(condicion)) << condicion;
        EXPECT_EQ(Flags(), flags) << condicion;
    }
}

TEST_F(BloquesTest, ASelectionSetsTheFlagsOfTheRecordsThatHold) {
    for (const char* condicion : kCondiciones) {
        E().Seleccionar("", "");
        const Bytes esperado = PorRegistro(condicion);
        ASSERT_TRUE(E().Seleccionar(condicion, "")) << condicion;
        EXPECT_EQ(Flags(), esperado) << condicion;
        int cuenta = 0;
        for (std::uint8_t b : esperado) cuenta += b;
        EXPECT_EQ(E().NumRegistrosSeleccionados(), cuenta) << condicion;
    }
    const Bytes flags = Flags();
    EXPECT_FALSE(E().Seleccionar("A=", ""));
    EXPECT_EQ(Flags(), flags);
}

// The program names the variable by its index; the one there now is read
// through its own type, also when the new object may sit where the old was.
TEST_F(BloquesTest, ANewVariableOfAnotherTypeAtADeletedOnesIndexIsReadAsItself) {
    ASSERT_EQ(E().CrearVariable("N", 3), 2);
    E().EscribirValor(1, 2, "1,5");
    TCompiladorEstudio compilador(&E());
    compilador.Ejecutor().SetMostrarProgreso(false);
    TCompExpAri& c = compilador.Compilador();
    c.AsignarTexto("RESULT:=N*2;");
    c.Compilar();
    ASSERT_FALSE(c.TieneErrores());
    const auto Ejecutar = [&] {
        compilador.Ejecutor().EjecutarRegistros(1, TEjeCodComp::kModoRegistro);
        return c.Resultado();
    };
    EXPECT_EQ(Ejecutar(), 3.0);

    const std::uint64_t antes = E().CambiosVariables();
    E().EliminarVariable(2);
    ASSERT_EQ(E().CrearVariable("C", 1), 2);
    EXPECT_EQ(E().CambiosVariables(), antes + 2);
    E().EscribirValor(1, 2, "4");
    EXPECT_EQ(Ejecutar(), 8.0);

    E().EliminarVariable(2);
    ASSERT_EQ(E().CrearVariable("R", 3), 2);
    E().EscribirValor(1, 2, "2,5");
    EXPECT_EQ(Ejecutar(), 5.0);
}

// Under a memory checker freed addresses are not reused, so the case above
// cannot show a stale loader; a list change must renew them all the same.
TEST_F(BloquesTest, AChangedVariableListRenewsEveryLoader) {
    TAccesoEstudio acceso(&E());
    const CargadorVariable* antes = acceso.Cargador(0);
    EXPECT_EQ(acceso.Cargador(0), antes);
    E().CrearVariable("Z", 3);
    EXPECT_NE(acceso.Cargador(0), antes);
    EXPECT_EQ(acceso.Cargador(0)->Numero(1), 1.0);
}

}  // namespace
