#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/CodigoVir.h"
#include "model/VariableExpAri.h"
#include "shell/RecordingShell.h"
#include "study/ConsultasEstudio.h"
#include "study/DefinicionesVariables.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"

namespace {

// A current study bound to the shared compiler: A (0) and B (1) numeric over
// four records, A = 1..4 and B = 10 * A, and E (2) the expression given.
class FormulasEstudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstalarCompiladorCompartido();
        NuevoEstudio();
    }
    // Makes a new current study with A, B and E.
    static void NuevoEstudio() {
        CrearEstudio();
        E().CrearVariable("A", 3);
        E().CrearVariable("B", 3);
        E().CrearVariable("E", 13);
        Registros(4);
    }
    // Records up to n, A = r + 1 and B = 10 * A.
    static void Registros(int n) {
        for (int r = E().NumRegistros(); r < n; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, 0, std::to_string(r + 1));
            E().EscribirValor(r, 1, std::to_string(10 * (r + 1)));
        }
    }
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    static TEstudi& E() { return EstudioActual(); }
    static void Expresion(int indice, const std::string& texto) { E().Variable(indice)->SetTexto2(texto); }
    static std::vector<int> Seleccionados() {
        std::vector<int> r;
        for (int i = 0; i < E().NumRegistros(); ++i)
            if (E().RegistroSeleccionado(i)) r.push_back(i);
        return r;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

// ---- moving a variable

TEST_F(FormulasEstudioTest, AMoveRecompilesTheFormulasOnlyWhenAsked) {
    struct Caso {
        bool recompilar;
        bool baseCorrecta;  // the base's code reads A at its new index
    };
    for (const Caso c : {Caso{true, true}, Caso{false, false}}) {
        SCOPED_TRACE(c.recompilar);
        NuevoEstudio();
        ASSERT_TRUE(E().AnadirBase("UNO", "A=1"));
        MoverVariable(E(), 0, 1, c.recompilar);
        ASSERT_EQ(E().NombreVariable(1), "A");
        E().FijarRegistroActual(0);
        bool cumple = false;
        ASSERT_TRUE(EvaluarCondicionCompiladaActual(E().Bases.Base(0).Bytes(), cumple));
        EXPECT_EQ(cumple, c.baseCorrecta);
        EXPECT_TRUE(E().Modificado);
    }
}

// ---- selecting with expression variables

// Over several blocks of records, so that the run has rewritten the flags of
// the first records before it reaches the last ones.
TEST_F(FormulasEstudioTest, SelectionComputesTheExpressionsItNamesOverEveryRecordFirst) {
    constexpr int n = 700;
    Registros(n);
    struct Caso {
        const char* expresion;
        const char* condicion;
        bool (*cumple)(int registro);
    };
    // The mean of A over the selected records is 350.5 while every record is selected.
    const Caso casos[] = {
        {"A-VALOR.MEDIA(A)", "E>0", [](int r) { return r + 1 > 350; }},
        {"A-VALOR.MEDIA(A)", "E<0 O B=7000", [](int r) { return r + 1 <= 350 || r == 699; }},
        {"B/A", "E=10 Y A>698", [](int r) { return r >= 698; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicion);
        Expresion(2, c.expresion);
        ASSERT_TRUE(E().Seleccionar(c.condicion, ""));
        std::vector<int> esperados;
        for (int r = 0; r < n; ++r)
            if (c.cumple(r)) esperados.push_back(r);
        EXPECT_EQ(Seleccionados(), esperados);
        EXPECT_FALSE(dynamic_cast<TVariableExpAri&>(*E().Variable(2)).CacheActiva()) << "the cache is dropped";
    }
}

// ---- pasting copied definitions

TEST_F(FormulasEstudioTest, PastedFormulasNameThePastedVariablesByTheirNewNames) {
    Expresion(2, "A*2");
    const std::string copia = CopiarVariablesTexto(E(), 0) + CopiarVariablesTexto(E(), 2);

    const std::vector<std::string> creadas = PegarVariables(E(), copia);
    ASSERT_EQ(creadas.size(), 2U);
    EXPECT_NE(creadas[0], "A");
    EXPECT_EQ(E().IndiceVariable(creadas[0]), 3);
    EXPECT_EQ(E().Variable(4)->Expresion(), " " + creadas[0] + "*2");
    EXPECT_EQ(E().Variable(2)->Expresion(), "A*2") << "the variables that were there stay";

    // Into a study without those names nothing is renamed.
    CrearEstudio();
    TEstudi& otro = E();
    otro.CrearVariable("Z", 3);
    EXPECT_EQ(PegarVariables(otro, copia), (std::vector<std::string>{"A", "E"}));
    EXPECT_EQ(otro.Variable(2)->Expresion(), "A*2");

    EXPECT_TRUE(PegarVariables(otro, "NOMBRE=X\r\nFIN=\r\n").empty());
    EXPECT_EQ(otro.NumVariables(), 3);
}

}  // namespace
