#include "formula/EjeCodComp.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoList.h"
#include "model/CodigoVir.h"
#include "model/SpecialValues.h"
#include "model/VariableExpAri.h"
#include "model/VariableVirtual.h"
#include "shell/RecordingShell.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// The executor keeps its decoded program between runs; every run must still
// see the program, the variables and their types as they are now. The study:
// A (0) and B (1) numeric, record r holding A = r + 1 and B = 10 * (r + 1).
class EjeCodCompCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        E().CrearVariable("A", 3);
        E().CrearVariable("B", 3);
        for (int r = 0; r < 3; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, 0, std::to_string(r + 1));
            E().EscribirValor(r, 1, std::to_string(10 * (r + 1)));
        }
        compilador_ = std::make_unique<TCompiladorEstudio>(&E());
        compilador_->Ejecutor().SetMostrarProgreso(false);
    }
    void TearDown() override { compilador_.reset(); }

    static TEstudi& E() { return EstudioActual(); }
    void Compilar(const std::string& programa) {
        TCompExpAri& c = compilador_->Compilador();
        c.AsignarTexto(programa);
        c.Compilar();
        ASSERT_FALSE(c.TieneErrores()) << programa;
    }
    double Ejecutar(int registro) {
        compilador_->Ejecutor().EjecutarRegistros(registro, TEjeCodComp::kModoRegistro);
        return compilador_->Compilador().Resultado();
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
    std::unique_ptr<TCompiladorEstudio> compilador_;
};

TEST_F(EjeCodCompCacheTest, AnotherProgramRunsAsItself) {
    struct Caso {
        const char* programa;
        double registro0;
        double registro1;
    };
    // Same shapes with other constants, other variables and other lengths.
    const Caso casos[] = {
        {"RESULT:=A*2;", 2.0, 4.0},   {"RESULT:=A*3;", 3.0, 6.0},          {"RESULT:=B*3;", 30.0, 60.0},
        {"RESULT:=A+B;", 11.0, 22.0}, {"RESULT:=(A+B)*A-1;", 10.0, 43.0}, {"RESULT:=A*2;", 2.0, 4.0},
    };
    for (const Caso& c : casos) {
        Compilar(c.programa);
        EXPECT_EQ(Ejecutar(0), c.registro0) << c.programa;
        EXPECT_EQ(Ejecutar(1), c.registro1) << c.programa;
    }
}

TEST_F(EjeCodCompCacheTest, LoadedAndFreedProgramsRunAsStored) {
    Compilar("RESULT:=B-A;");
    ByteWriter w;
    compilador_->Compilador().GuardarEnStream(w);
    const std::string almacenado = w.Take();
    Compilar("RESULT:=A*100;");
    EXPECT_EQ(Ejecutar(2), 300.0);

    ByteReader r(almacenado);
    ASSERT_TRUE(compilador_->Compilador().CargarDeStream(r));
    EXPECT_EQ(Ejecutar(2), 27.0);

    compilador_->Compilador().LiberarCodigo();
    compilador_->Ejecutor().EjecutarRegistros(2, TEjeCodComp::kModoRegistro);
    EXPECT_EQ(compilador_->Ejecutor().ResultadoEjecucion(), 27.0);  // nothing ran: RESULT kept
}

// The program names B by its index, 1; without a recompile it reads whatever
// variable holds that index at the run.
TEST_F(EjeCodCompCacheTest, VariablesRemovedAndAddedAreReadWhereTheyAreNow) {
    Compilar("RESULT:=B*2;");
    EXPECT_EQ(Ejecutar(0), 20.0);

    E().EliminarVariable(0);  // B moves to index 0; index 1 is empty
    EXPECT_EQ(Ejecutar(0), kValorAusente);

    const int c = E().CrearVariable("C", 3);
    ASSERT_EQ(c, 1);
    E().EscribirValor(0, c, "7");
    EXPECT_EQ(Ejecutar(0), 14.0);
}

TEST_F(EjeCodCompCacheTest, ARetypedVariableIsReadThroughItsNewType) {
    Compilar("RESULT:=A*2;");
    EXPECT_EQ(Ejecutar(2), 6.0);
    ASSERT_TRUE(CambiarTipoVariable(E(), 0, 1, false, true, false));
    ASSERT_EQ(E().Variable(0)->TipoDato(), 1);
    E().EscribirValor(2, 0, "5");
    EXPECT_EQ(Ejecutar(2), 10.0);
}

TEST_F(EjeCodCompCacheTest, AnotherAccessIsReadFromTheNextRun) {
    Compilar("RESULT:=A*2;");
    EXPECT_EQ(Ejecutar(1), 4.0);
    TAccesoEstudio otro(nullptr);
    compilador_->Ejecutor().AsignarAcceso(&otro);
    EXPECT_EQ(Ejecutar(1), kValorAusente);
    TAccesoEstudio mismo(&E());
    compilador_->Ejecutor().AsignarAcceso(&mismo);
    EXPECT_EQ(Ejecutar(1), 4.0);
}

// An expression variable's executor is told of each new expression.
TEST_F(EjeCodCompCacheTest, AnExpressionVariableRunsItsLatestExpression) {
    auto propia = std::make_unique<TVariableExpAri>("X");
    propia->AsignarEstudio(&E());
    TVariableExpAri& x = *propia;
    E().AnadirVariable(std::move(propia));
    const char* expresiones[] = {"A*2", "A+5", "B-A", "A*2"};
    const double registro2[] = {6.0, 8.0, 27.0, 6.0};
    for (std::size_t i = 0; i < std::size(expresiones); ++i) {
        x.SetTexto2(expresiones[i]);
        EXPECT_EQ(x.Valor(2), registro2[i]) << expresiones[i];
    }
    x.SetTexto2("A+");  // does not compile: the expression becomes 0
    EXPECT_EQ(x.Valor(2), 0.0);
}

// A virtual variable keeps one executor per code: a changed condition is run
// as it is now.
TEST_F(EjeCodCompCacheTest, AVirtualCodeChangedBetweenRecordsIsRunAsItIsNow) {
    InstalarCompiladorCompartido();
    auto propia = std::make_unique<TVariableVirtual>("V");
    propia->AsignarEstudio(&E());
    TVariableVirtual& v = *propia;
    E().AnadirVariable(std::move(propia));
    v.AnadirCodigo("uno", "A=1");
    v.AnadirCodigo("grande", "B>15");
    EXPECT_EQ(v.TextoCodigos(0), "1");
    EXPECT_EQ(v.TextoCodigos(1), "2");

    ASSERT_TRUE(v.Codigos().Codigo(0).SetDefinicion("A=2"));
    EXPECT_EQ(v.TextoCodigos(0), "&");  // no code holds and A has a value
    EXPECT_EQ(v.TextoCodigos(1), "1;2");
}

}  // namespace
