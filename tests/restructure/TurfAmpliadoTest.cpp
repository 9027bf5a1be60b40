// "Turf ampliado" without its window: each size extends every combination of
// the size before by the output items it lacks, ordered combinations kept
// apart; the checks (an output per combination variable, integer items),
// the settings text with its outputs and counts read back, and its own
// history code.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/TurfAmpliado.h"

namespace {

// Runs extension requests over a small three-record study and compares the variables they create
// with lists worked out by hand. SetUp gives P three integer codes and T one text code, so P can
// serve as an output and T cannot. Peticion builds the request, Aceptar carries it out, and the
// results are read back through the study itself: codes, columns, variable count, history and
// error list. Settings text goes the other way, from Texto through a LectorParametros into Leer.
class TurfAmpliado : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        const int p = Variable("P", 1);
        for (const char* c : {"A", "B", "C"})
            VariablePorIndice(p)->Objeto->AnadirCodigo(c, std::to_string(c[0] - 'A' + 1));
        Valores(p, {"1", "3", "&"});
        // The code's definition is a quoted text rather than a number, which is what makes T fail
        // as an output in the refusal test.
        const int t = Variable("T", 5);
        VariablePorIndice(t)->Objeto->AnadirCodigo("Uno", "\"uno\"");
    }
    std::vector<std::string> Codigos(const std::string& nombre) {
        std::vector<std::string> c;
        const TVariable& v = *VariablePorIndice(IndiceVariable(nombre))->Objeto;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + "=" + v.DefinicionCodigo(i));
        return c;
    }
    // Combinados is the size already combined and Maximo the size to reach, so (1, 3) creates P_2C
    // and P_3C, while (0, 1) creates P_1C.
    TTurfAmpliado Peticion(int combinados, int maximo) {
        TTurfAmpliado t;
        t.Variables = {"P"};
        t.Salidas = {"P"};
        t.Combinados = combinados;
        t.Maximo = maximo;
        return t;
    }
};

TEST_F(TurfAmpliado, EachSizeExtendsTheCombinationsBeforeByTheItemsTheyLack) {
    TTurfAmpliado t = Peticion(1, 3);
    ASSERT_TRUE(t.Aceptar());
    // Order matters here: A/B and B/A are separate codes, giving 3 x 2 = 6. Each pair then lacks
    // just one item, so size 3 also has 6.
    EXPECT_EQ(Codigos("P_2C"),
              (std::vector<std::string>{"A/B=1;2", "A/C=1;3", "B/A=2;1", "B/C=2;3", "C/A=3;1", "C/B=3;2"}));
    EXPECT_EQ(Codigos("P_3C"), (std::vector<std::string>{"A/B/C=1;2;3", "A/C/B=1;3;2", "B/A/C=2;1;3", "B/C/A=2;3;1",
                                                         "C/A/B=3;1;2", "C/B/A=3;2;1"}));
    EXPECT_EQ(Columna(IndiceVariable("P_3C")), (std::vector<std::string>{"1", "3", "&"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 134);

    // With no items combined yet every pair is made, equal items included.
    TTurfAmpliado cero = Peticion(0, 1);
    ASSERT_TRUE(cero.Aceptar());
    // Three items times three outputs gives 9 codes, because A/A, B/B and C/C are kept at this
    // size.
    EXPECT_EQ(Codigos("P_1C").size(), 9U);
    EXPECT_EQ(Codigos("P_1C").front(), "A/A=1;1");

    // When the size reached equals the size already combined there is nothing to build: the accept
    // succeeds and the variable count stays put.
    const int variables = NumVariables();
    TTurfAmpliado nada = Peticion(2, 2);
    ASSERT_TRUE(nada.Aceptar());
    EXPECT_EQ(NumVariables(), variables);
}

TEST_F(TurfAmpliado, ARefusedAcceptSaysWhyAndTheSettingsTextKeepsTheOutputs) {
    struct Caso {
        std::vector<std::string> variables;
        std::vector<std::string> salidas;
        std::string error;
    } casos[] = {
        {{}, {"P"}, "Debe definir variables a analizar"},
        {{"P", "P"}, {"P"}, "Cada variable a combinar necesita su variable de salida"},
        {{"P"}, {"T"}, "Los códigos de la variable de salida T han de ser números enteros"},
    };
    // Taken once before the loop, so a variable left behind by one refused case would also fail
    // the cases after it.
    const int variables = NumVariables();
    for (const Caso& c : casos) {
        TTurfAmpliado t = Peticion(1, 2);
        t.Variables = c.variables;
        t.Salidas = c.salidas;
        EXPECT_FALSE(t.Aceptar());
        EXPECT_EQ(Errores().back(), "Turf ampliado|" + c.error);
        EXPECT_EQ(NumVariables(), variables);
    }

    TTurfAmpliado t = Peticion(1, 3);
    t.NombreOculto = "$AGRBIN_1";
    const std::string texto =
        "Ampliar Turf\n\nVariables de columnas\nP\n\n$AGRBIN_1\n\nVariables de salida\nP\n\nCOMBINADOS=1\nELEMENTOS=3\n";
    EXPECT_EQ(t.Texto(), texto);
    TTurfAmpliado leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);

    // NADA is dropped with a notice and the outputs section is absent, yet the read succeeds and
    // leaves Salidas empty.
    TTurfAmpliado corto;
    LectorParametros c;
    c.AbrirTexto("Ampliar Turf\n\nVariables de columnas\nP\nNADA\n\nX\n\n");
    ASSERT_TRUE(corto.Leer(c));
    EXPECT_EQ(corto.Variables, (std::vector<std::string>{"P"}));
    EXPECT_TRUE(corto.Salidas.empty());
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Turf ampliado|No se ha encontrado la variable de columna NADA");
    // The plain Turf heading is refused, so the two kinds of settings text cannot be loaded into
    // each other's request by mistake.
    LectorParametros m;
    m.AbrirTexto("Agrupar binarias\n");
    EXPECT_FALSE(corto.Leer(m));
    EXPECT_EQ(Errores().back(), "Turf ampliado|El fichero no contiene información de ampliar Turf");
}

}  // namespace
