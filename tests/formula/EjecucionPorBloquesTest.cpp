// Programs run over blocks of records give what they give record by record:
// every program of the table runs on two equal studies, once each way, and
// the studies must end with the same bytes, flags and run result. The table
// also states which programs carry something from one record to the next and
// so stay on the record-by-record way.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/EntornoEstudios.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "model/SpecialValues.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "platform/ByteStream.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kRegistros = 700;  // more than two blocks, the last one short

std::string Bytes(TVariable& v) {
    ByteWriter w;
    v.GuardarEnStream(w, true);
    return w.Take();
}

// A (0) numeric with marks, blanks and zeros, B (1) categorical with marks,
// C (2) numeric, K (3) categorical, D (4) numeric with fractions, E (5)
// numeric 0 to 3, G (6) numeric of 200 values, H (7) numeric 0 to 9 with 9
// standing for "+", F (8) numeric of 700 values (full storage) with marks and
// numbers at or below the missing value, J (9) numeric of 700 values (full
// storage) with 7 standing for "+"; every third record deselected.
// The study is the current one, as the compiler asks of assigned variables.
TEstudi* Estudio() {
    LiberarEstudios();
    CrearEstudio();
    TEstudi* e = &EstudioActual();
    for (const auto& [nombre, tipo] : {std::pair{"A", 3}, {"B", 1}, {"C", 3}, {"K", 1}, {"D", 3}, {"E", 3}, {"G", 3}, {"H", 3}, {"F", 3}, {"J", 3}})
        e->CrearVariable(nombre, tipo);
    dynamic_cast<TVariableValores<double>&>(*e->Variable(7)).SetValorMas("9");
    dynamic_cast<TVariableValores<double>&>(*e->Variable(9)).SetValorMas("7");
    const char* marcas[] = {"-", "", "&", "+"};
    e->AnadirRegistros(kRegistros);
    for (int r = 0; r < kRegistros; ++r) {
        e->EscribirValor(r, 0, r % 11 == 0 ? marcas[(r / 11) % 4] : std::to_string(r % 7));
        e->EscribirValor(r, 1, r % 13 == 0 ? marcas[(r / 13) % 4] : std::to_string(r % 5));
        e->EscribirValorNumerico(r, 4, r * 0.37 - 40.0);
        e->EscribirValorNumerico(r, 5, r % 4);
        e->EscribirValorNumerico(r, 6, (r * 7) % 200 * 0.25);
        e->EscribirValorNumerico(r, 7, r % 10);
        if (r % 17 == 0) e->EscribirValor(r, 8, marcas[(r / 17) % 4]);
        else e->EscribirValorNumerico(r, 8, r % 23 == 0 ? -5.0E300 * (r % 3) : r * 0.5);
        e->EscribirValorNumerico(r, 9, r % 10 == 7 ? 7.0 : r * 0.75);
    }
    for (int r = 0; r < kRegistros; r += 3) e->MarcarSeleccionado(r, false);
    return e;
}

struct Resultado {
    std::vector<std::string> variables;
    std::string seleccion;
    int seleccionados = 0;
    std::uint64_t resultado = 0;
    bool porBloques = false;
};

Resultado Ejecutar(const std::string& programa, int modo, bool bloques) {
    TEstudi* e = Estudio();
    TCompiladorEstudio compilador(e);
    compilador.Compilador().AsignarProgreso(false);
    compilador.Compilador().AsignarTexto(programa);
    compilador.Compilador().Compilar();
    EXPECT_FALSE(compilador.Compilador().TieneErrores()) << programa << " " << compilador.Compilador().TextoResumen();
    TEjeCodComp& ejecutor = compilador.Ejecutor();
    ejecutor.UsarBloques(bloques);
    ejecutor.EjecutarRegistros(0, modo);
    Resultado r;
    for (int v = 0; v < e->NumVariables(); ++v) r.variables.push_back(Bytes(*e->Variable(v)));
    r.seleccion = Bytes(e->Seleccion());
    r.seleccionados = e->NumRegistrosSeleccionados();
    r.resultado = std::bit_cast<std::uint64_t>(ejecutor.ResultadoEjecucion());
    r.porBloques = ejecutor.PorBloques();
    return r;
}

class EjecucionPorBloquesTest : public EntornoEstudiosTest {};

TEST_F(EjecucionPorBloquesTest, EveryProgramGivesWhatItGivesRecordByRecord) {
    struct Caso {
        std::string programa;
        bool porBloques;
    };
    // D to the power 150 overflows where D is large.
    std::string potencia = "C:=D";
    for (int k = 1; k < 150; ++k) potencia += "*D";
    std::string potenciaF = "C:=F";  // overflows too
    for (int k = 1; k < 150; ++k) potenciaF += "*F";
    const Caso casos[] = {
        {"C:=(A+E)*2;", true},
        {"C:=A/E;", true},                    // division by zero gives the missing value
        {"C:=A-E*3+1.5;", true},
        {potencia + ";", true},               // overflow gives the missing value
        {"C:=LN(A)+ABS(D);", true},
        {"C:=(TRUNCA(B)+TRUNCA(K))*2;", true},  // codes and marks of categorical variables
        {"C:=REDONDEA(D;1)-TRUNCA(D/E);", true},
        {"C:=RAIZ.C(D)+POWER(E;D)-REDONDEA(A;E);", true},
        {"C:=A; C:=C+D;", true},
        {"K:=B;", true},                      // codes and marks into a categorical variable
        {"RESULT:=A+D;", true},
        {"RESULT:=A>2 Y B<3;", true},
        {"REG_ACT:=A>2 Y B<3;", true},
        {"REG_ACT:=A=1 O (B=4 Y NO (D>10));", true},
        {"C:=A>=E;", true},
        {"C:=A=3;", true},                    // one comparison with a constant, marks included
        {"REG_ACT:=B<>2;", true},
        {"C:=D=-2.9999999;", true},           // a difference within the tolerance decides exactly
        {"C:=D<>-2.9999999;", true},
        {"RESULT:=D<=-3;", true},
        {"C:=F+1;", true},                    // marks of a column in full storage
        // Full columns only calculations read, read where they are stored.
        {"C:=F*2-D;", true},
        {"C:=F+F;", true},
        {"C:=F; C:=C*F;", true},
        {potenciaF + ";", true},
        {"C:=(F+1)*(J-2);", true},            // J has an equivalent of a mark
        {"C:=F/E+J;", true},
        {"F:=F*2;", true},                    // read and written
        {"C:=F>A; C:=C+F;", true},            // compared as well
        {"C:=F=+; C:=C+F;", true},
        {"C:=F; F:=F+1; C:=C+F;", true},      // another entry written in the program
        {"RESULT:=F>100 Y B<3;", true},
        {"A:=A+1;", true},                    // a variable read and then written
        {"D:=D=-2.9999999;", true},           // a comparison written over the variable it reads
        {"D:=D>=E;", true},
        {"D:=D=E;", true},
        // Programs over columns of few values: what each combination gives.
        {"C:=E;", true},
        {"C:=A*1000+G;", true},               // results past 255 values turn C full part-way
        {"C:=TRUNCA(G)-TRUNCA(B);", true},
        {"C:=H+E;", true},                    // H has an equivalent of a mark
        {"C:=A+TRUNCA(B)+E;", true},          // three variables
        {"C:=E+G; C:=C/(A-3);", true},
        {"C:=ACUMULADO(A);", false},          // the last written value of the record before
        {"C:=NUMERAR(3);", false},
        {"C:=RESULT+A;", false},              // RESULT as the record before left it
        {"C:=MEDIA(A;E;D);", false},
    };
    for (const Caso& c : casos) {
        for (int modo : {TEjeCodComp::kModoTodos, TEjeCodComp::kModoSeleccionados}) {
            const std::string nombre = c.programa.substr(0, 40) + " mode " + std::to_string(modo);
            const Resultado bloques = Ejecutar(c.programa, modo, true);
            const Resultado registros = Ejecutar(c.programa, modo, false);
            EXPECT_EQ(bloques.porBloques, c.porBloques) << nombre;
            EXPECT_FALSE(registros.porBloques) << nombre;
            EXPECT_EQ(bloques.variables, registros.variables) << nombre;
            EXPECT_EQ(bloques.seleccion, registros.seleccion) << nombre;
            EXPECT_EQ(bloques.seleccionados, registros.seleccionados) << nombre;
            EXPECT_EQ(bloques.resultado, registros.resultado) << nombre;
        }
    }
}

// A run over a stretch of records, some of them flagged inactive, gives what
// the same stretch gives record by record: the study's bytes and the run
// result. Stretches inside the study, running past its end or wholly past
// it; flags all set, set in the first part only, or every third one clear.
struct Tramo {
    std::vector<std::string> variables;
    std::uint64_t resultado = 0;
};

Tramo EjecutarTramo(const std::string& programa, int desde, const std::vector<std::uint8_t>& activos, bool bloques) {
    TEstudi* e = Estudio();
    TCompiladorEstudio compilador(e);
    compilador.Compilador().AsignarProgreso(false);
    compilador.Compilador().AsignarTexto(programa);
    compilador.Compilador().Compilar();
    EXPECT_FALSE(compilador.Compilador().TieneErrores()) << programa;
    TEjeCodComp& ejecutor = compilador.Ejecutor();
    ejecutor.UsarBloques(bloques);
    ejecutor.EjecutarTramo(desde, static_cast<int>(activos.size()), activos.data());
    Tramo t;
    for (int v = 0; v < e->NumVariables(); ++v) t.variables.push_back(Bytes(*e->Variable(v)));
    t.resultado = std::bit_cast<std::uint64_t>(ejecutor.ResultadoEjecucion());
    return t;
}

TEST_F(EjecucionPorBloquesTest, AStretchGivesWhatItGivesRecordByRecord) {
    const auto flags = [](int cuenta, int hasta, int cada) {
        std::vector<std::uint8_t> f(static_cast<std::size_t>(cuenta));
        for (int k = 0; k < cuenta; ++k) f[static_cast<std::size_t>(k)] = k < hasta && (cada == 0 || k % cada != 0);
        return f;
    };
    const std::pair<int, std::vector<std::uint8_t>> tramos[] = {
        {0, flags(kRegistros, kRegistros, 0)},  // every record
        {0, flags(kRegistros, 600, 0)},         // the last blocks inactive
        {100, flags(500, 500, 3)},
        {650, flags(100, 100, 0)},              // past the end
        {800, flags(50, 50, 0)},                // wholly past the end
    };
    for (const std::string programa : {"C:=F*2-D;", "C:=(A+E)*2;", "C:=A/E;", "D:=D>=E;"}) {
        for (const auto& [desde, activos] : tramos) {
            const std::string nombre = programa + " from " + std::to_string(desde);
            const Tramo bloques = EjecutarTramo(programa, desde, activos, true);
            const Tramo registros = EjecutarTramo(programa, desde, activos, false);
            EXPECT_EQ(bloques.variables, registros.variables) << nombre;
            EXPECT_EQ(bloques.resultado, registros.resultado) << nombre;
        }
    }
}

// A condition over records desde .. desde + cuenta - 1 as the plan over the
// columns, the block road without it and record by record each give it: the
// flags, the run result and the record the run ends on.
struct Evaluacion {
    std::vector<std::uint8_t> cumple;
    std::uint64_t resultado = 0;
    int registro = 0;
    bool porPlan = false;
    bool operator==(const Evaluacion& o) const {
        return cumple == o.cumple && resultado == o.resultado && registro == o.registro;
    }
};

Evaluacion Evaluar(const std::string& condicion, int desde, int cuenta, bool planes, bool bloques) {
    TEstudi* e = Estudio();
    TCompiladorEstudio compilador(e);
    compilador.Compilador().AsignarProgreso(false);
    compilador.Compilador().AsignarTexto("RESULT:=" + condicion + ";");
    compilador.Compilador().Compilar();
    EXPECT_FALSE(compilador.Compilador().TieneErrores()) << condicion;
    TEjeCodComp& ejecutor = compilador.Ejecutor();
    TEjeCodComp::UsarPlanes(planes);
    ejecutor.UsarBloques(bloques);
    Evaluacion r;
    r.cumple.assign(static_cast<std::size_t>(cuenta), 7);
    ejecutor.EvaluarRegistros(desde, cuenta, r.cumple.data());
    TEjeCodComp::UsarPlanes(true);
    r.resultado = std::bit_cast<std::uint64_t>(ejecutor.ResultadoEjecucion());
    r.registro = ejecutor.Registro();
    r.porPlan = ejecutor.PorPlan();
    return r;
}

TEST_F(EjecucionPorBloquesTest, ConditionsRunAsAPlanFlagWhatTheOtherRoadsFlag) {
    struct Caso {
        std::string condicion;
        bool porPlan;
    };
    const Caso casos[] = {
        // Each operator on a compact column with marks and blanks (A), the
        // marks as constants too; D>1000 never holds, and a full column
        // beside compact ones keeps them off the road by entries.
        {"A=3 O D>1000", true},
        {"A<>3 O D>1000", true},
        {"A<3 O D>1000", true},
        {"A<=3 O D>1000", true},
        {"A>3 O D>1000", true},
        {"A>=3 O D>1000", true},
        {"A==3 O D>1000", true},
        {"A!=3 O D>1000", true},
        {"A=+ O D>1000", true},
        {"A<>- O D>1000", true},
        {"A!=& O D>1000", true},
        {"A=3", true},         // compact alone: by its entries
        {"B<2 O B=4 O D>1000", true},  // codes and marks of a categorical column
        {"A=1;3 O D>1000", true},      // a list of codes
        // Full columns: with marks (F), with fractions near the tolerance (D).
        {"F>100 Y F<=200", true},
        {"F=-", true},
        {"F<>&", true},
        {"F==50.5 O F!=100", true},
        {"D=-2.9999999", true},
        {"D<>-2.9999999", true},
        {"D<=-3 O D>=200", true},
        {"H>5", true},         // an equivalent of a mark: read through its numbers
        // AND, OR and NOT mixing compact and full columns.
        {"F>100 Y B<3", true},
        {"A=1 O (B=4 Y NO (D>10))", true},
        {"NO (A=2 O F<50)", true},
        {"NO (NO (E=1))", true},
        {"(A=1 O A=2) Y (F<100 O D>50) Y NO B=3", true},
        // Not comparisons of a variable with a constant.
        {"A>E", false},
        {"A+1>3", false},
        {"ABS(D)>3", false},
        {"3<A", false},
        {"RESULT=1", false},
        {"A=2_4;6 O D>1000", false},  // ranges
        {"F=10_100;300", false},
    };
    const std::pair<int, int> tramos[] = {{0, kRegistros}, {250, 300}, {650, 100}};
    for (const Caso& c : casos) {
        for (const auto& [desde, cuenta] : tramos) {
            const std::string nombre = c.condicion + " from " + std::to_string(desde);
            const Evaluacion plan = Evaluar(c.condicion, desde, cuenta, true, true);
            EXPECT_EQ(plan.porPlan, c.porPlan) << nombre;
            EXPECT_EQ(plan, Evaluar(c.condicion, desde, cuenta, false, true)) << nombre;
            EXPECT_EQ(plan, Evaluar(c.condicion, desde, cuenta, true, false)) << nombre;
        }
    }
}

// A loader that fails once the run reaches a record.
class CargadorQueFalla : public CargadorVariable {
public:
    explicit CargadorQueFalla(int falla) : falla_(falla) {}
    double Numero(int registro) const override {
        if (registro >= falla_) throw std::runtime_error("read failed");
        return registro;
    }
    void Texto(int, std::string& destino) const override { destino.clear(); }
    void Codigos(int, TIntegerList&) const override {}
    int NumRespuestas(int) const override { return 0; }
    int BuscarCodigoDeValor(const std::string&, int) const override { return -1; }
    std::string ValorNumericoCodigo(int) const override { return {}; }
    int CodigoDeValorNumerico(const std::string&) const override { return -1; }

private:
    int falla_;
};

class AccesoQueFalla : public AccesoValores {
public:
    int escrituras = 0;
    int NumRegistros() const override { return kRegistros; }
    int NumRegistrosSeleccionados() const override { return kRegistros; }
    bool RegistroSeleccionado(int) const override { return true; }
    void MarcarSeleccionado(int, bool) override { ++escrituras; }
    int RegistroActual() const override { return 0; }
    void FijarRegistroActual(int) override {}
    const CargadorVariable* Cargador(int variable) override { return variable <= 1 ? &lector_ : nullptr; }
    void EscribirTexto(int, int, const std::string&) override { ++escrituras; }
    void EscribirEntero(int, int, std::int32_t) override { ++escrituras; }
    void EscribirNumero(int, int, double) override { ++escrituras; }
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string&) override { return nullptr; }

private:
    CargadorQueFalla lector_{kRegistros - 10};
};

TEST(EjecucionPorBloquesFalloTest, ARunThatFailsPartWayWritesNothingBack) {
    ScopedWorkspace ws;
    AccesoQueFalla acceso;
    TEjeCodComp ejecutor(nullptr, &acceso);
    ejecutor.SetMostrarProgreso(false);
    ejecutor.Iniciar();
    // V0 := V1 * 2, V1 failing to load ten records before the end.
    ejecutor.DeclararVariable("V0", 0, 3);
    ejecutor.DeclararVariable("V1", 1, 3);
    ejecutor.Emitir(codop::RMULT, OperandoCompilado::Variable(1), OperandoCompilado::Variable(0),
                    OperandoCompilado::Entero(2));
    ejecutor.Terminar();
    EXPECT_THROW(ejecutor.EjecutarRegistros(0, TEjeCodComp::kModoTodos), std::runtime_error);
    EXPECT_TRUE(ejecutor.PorBloques());
    EXPECT_EQ(acceso.escrituras, 0);
}

}  // namespace
