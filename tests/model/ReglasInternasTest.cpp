#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "formula/AnaLex.h"
#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/Bases.h"
#include "model/CodigoVir.h"
#include "model/Saltos.h"
#include "platform/ByteStream.h"
#include "shell/RecordingShell.h"
#include "shell/TextosIdioma.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// The source text at the head of a compiled form; empty for none.
std::string Fuente(const std::string& compilado) {
    std::string fuente;
    ByteReader r(compilado);
    if (compilado.empty() || !r.ReadText(fuente)) return {};
    return fuente;
}

// One kind of rule: made holding a condition typed by the user, not compiled,
// and read back from its own record.
struct ClaseRegla {
    const char* nombre;
    std::function<std::unique_ptr<TCodigoCompiladoConMod>(const std::string& condicion)> crear;
    std::function<std::unique_ptr<TCodigoCompiladoConMod>()> vacia;
    // Condition codes and bases: the kind byte is read by their list.
    bool conTipo;
    bool soloLogicas;
};

const std::vector<ClaseRegla>& Clases() {
    static const std::vector<ClaseRegla> clases = {
        {"jump",
         [](const std::string& c) {
             auto s = std::make_unique<TSalto>(3);
             s->SetTextos("?", c);
             return s;
         },
         [] { return std::make_unique<TSalto>(3); }, false, true},
        {"check",
         [](const std::string& c) {
             auto k = std::make_unique<TControl>(3);
             k->SetTextoCondicion(c);
             return k;
         },
         [] { return std::make_unique<TControl>(3); }, false, true},
        {"condition code",
         [](const std::string& c) {
             auto v = std::make_unique<TCodigoVir>("A");
             v->SetTextoDefinicion(c);
             v->ProbarDefinicion(c);
             return v;
         },
         [] { return std::make_unique<TCodigoVir>(""); }, true, false},
        {"base",
         [](const std::string& c) {
             auto b = std::make_unique<TBase>("B");
             b->SetTextoDefinicion(c);
             b->ProbarDefinicion(c);
             return b;
         },
         [] { return std::make_unique<TBase>(""); }, true, false},
    };
    return clases;
}

// A current study with X numeric over two records (1 and 2), the shared
// compiler installed and the function names in English.
class ReglasInternasTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("X", 3);
        for (int r = 0; r < 2; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, 0, std::to_string(r + 1));
        }
        Idioma("en");
    }
    void TearDown() override {
        Idioma("es");
        InstalarCompiladorCondiciones({});
    }
    static void Idioma(const std::string& codigo) {
        CargarTextosIdioma(codigo);
        CargarPalabrasClave();
    }
    static TEstudi& E() { return EstudioActual(); }
    static std::uint8_t Tabla() { return CompiladorCompartido().Compilador().TablaPalabras(); }

    // The compiled form that the rule's record holds.
    static std::string CompiladoEscrito(const ClaseRegla& clase, TCodigoCompiladoConMod& regla) {
        ByteWriter w;
        regla.GuardarEnStream(w);
        ByteReader r(w.Bytes());
        std::uint8_t tipo = 0;
        if (clase.conTipo) r.ReadU8(tipo);
        std::unique_ptr<TCodigoCompiladoConMod> leida = clase.vacia();
        if (!leida->LeerDeStream(r)) return "unreadable";
        return leida->Bytes();
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(ReglasInternasTest, RecordsHoldTheCompileOfTheStoredForm) {
    for (const ClaseRegla& clase : Clases()) {
        SCOPED_TRACE(clase.nombre);
        std::unique_ptr<TCodigoCompiladoConMod> regla = clase.crear("not(X=1)");
        const std::string escrito = CompiladoEscrito(clase, *regla);
        EXPECT_EQ(Fuente(escrito), "RESULT:=NO(X=1);");
        // The rule keeps the compile in the user's language, and the shared
        // compiler is back on it.
        EXPECT_EQ(Fuente(regla->Bytes()), "RESULT:=not(X=1);");
        EXPECT_EQ(Tabla(), kTablaIdioma);
        // The code written runs: X is 1 at record 0, 2 at record 1.
        TEvaluador evaluador(&E());
        for (int r = 0; r < 2; ++r) {
            E().FijarRegistroActual(r);
            bool cumple = false;
            ASSERT_TRUE(evaluador.EvaluarCondicionCompilada(escrito, cumple, TEvaluador::kActual));
            EXPECT_EQ(cumple, r == 1) << r;
        }
    }
}

// A rule that holds a compiled form keeps it; where the stored form does not
// compile, or is not kept by the rule, that form is the one written.
TEST_F(ReglasInternasTest, ACompileThatIsRefusedKeepsTheFormHeld) {
    const std::string held = "held";
    struct Caso {
        const char* condicion;
        bool numerica;  // compiles, but not as a logical program
    };
    const Caso casos[] = {{"not(Z=1)", false}, {"X+1", true}, {"X=", false}};
    for (const ClaseRegla& clase : Clases()) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(clase.nombre) + " " + c.condicion);
            std::unique_ptr<TCodigoCompiladoConMod> regla = clase.crear(c.condicion);
            regla->SetBytes(held);
            const std::string escrito = CompiladoEscrito(clase, *regla);
            if (c.numerica && !clase.soloLogicas) {
                EXPECT_EQ(Fuente(escrito), "RESULT:=X+1;");
            } else {
                EXPECT_EQ(escrito, held);
            }
            EXPECT_EQ(regla->Bytes(), held);
            EXPECT_EQ(Tabla(), kTablaIdioma);
        }
    }
}

TEST_F(ReglasInternasTest, AWriteThatThrowsRestoresTheLanguageAndTheRule) {
    TSalto salto(3);
    salto.SetBytes("held");
    std::uint8_t tablaDurante = kTablaIdioma;
    std::string codigoDurante;
    EXPECT_THROW(EscribirConCondicionAlmacenada(salto, "not(X=1)", EsCompiladoLogico,
                                                [&](bool) {
                                                    tablaDurante = Tabla();
                                                    codigoDurante = salto.Bytes();
                                                    throw std::runtime_error("disk full");
                                                }),
                 std::runtime_error);
    EXPECT_EQ(tablaDurante, kTablaInterna);
    EXPECT_EQ(Fuente(codigoDurante), "RESULT:=NO(X=1);");
    EXPECT_EQ(Tabla(), kTablaIdioma);
    EXPECT_EQ(salto.Bytes(), "held");
}

// A study written and read back shows its conditions in the user's language
// and runs the codes it read; a base held as text only stays so.
TEST_F(ReglasInternasTest, ListsRoundTripInTheUsersLanguage) {
    TSaltoList saltos(3);
    auto s = std::make_unique<TSalto>(3);
    s->SetTextos("?", "not(X=1)");
    saltos.Agregar(std::move(s));
    TBaseList bases(1);
    auto b = std::make_unique<TBase>("B");
    ASSERT_TRUE(b->SetDefinicion("X=1 or X=3"));
    bases.Agregar(std::move(b));
    auto texto = std::make_unique<TBase>("T");
    texto->SetTextoDefinicion("X=2");
    bases.Agregar(std::move(texto));
    ByteWriter w;
    saltos.GuardarEnStream(w);
    bases.GuardarEnStream(w);

    TSaltoList saltosLeidos(3);
    TBaseList basesLeidas(1);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(saltosLeidos.LeerDeStream(r));
    ASSERT_TRUE(basesLeidas.LeerDeStream(r));
    EXPECT_EQ(saltosLeidos.Salto(0).Condicion(), "NOT(X=1)");
    EXPECT_EQ(basesLeidas.Base(0).GetDefinicion(), "X=1 OR X=3");
    EXPECT_EQ(Fuente(basesLeidas.Base(0).Bytes()), "RESULT:=X=1 O X=3;");
    EXPECT_TRUE(basesLeidas.Base(0).Compilado());
    EXPECT_EQ(basesLeidas.Base(1).GetDefinicion(), "X=2");
    EXPECT_FALSE(basesLeidas.Base(1).Compilado());
    EXPECT_TRUE(basesLeidas.Base(1).Empty());
    EXPECT_FALSE(bases.Base(1).Compilado());
    E().FijarRegistroActual(0);
    bool cumple = false;
    ASSERT_TRUE(EvaluarCondicionCompiladaActual(basesLeidas.Base(0).Bytes(), cumple));
    EXPECT_TRUE(cumple);
}

}  // namespace
