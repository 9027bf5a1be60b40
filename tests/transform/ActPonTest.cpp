// "Ponderación" headless: the weight candidates, the settings text, the reader
// (a variable no longer there is reported and changes nothing), the accept
// with the expression check and the new expression variables.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/ActPon.h"

namespace {

// Gives every test a study of five variables, one each of types 1, 3, 4, 5 and 13, and takes a
// weight through its stages. Elegir, Leer and CrearVariableExpresion set a pending choice together
// with its Expresion. Aceptar checks that expression, stores it in the variable, sets Resultado
// and leaves the history entry. AplicarPonderacion comes after a successful accept and makes the
// result the study's weight. An index of -1 stands for no weighting at each stage.
class ActPon : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        cat_ = Variable("CAT", 1);
        peso_ = Variable("PESO", 3);
        ord_ = Variable("ORD", 4);
        alfa_ = Variable("ALFA", 5);
        exp_ = Variable("EXPR", 13);
        VariablePorIndice(exp_)->Objeto->SetTexto2("PESO*2");
        Valores(peso_, {"1", "2", "3"});
    }
    // The reader quotes the name p.txt when it refuses a text with another header.
    bool LeerTexto(TActPon& p, const std::string& texto) {
        LectorParametros lector;
        lector.AbrirTexto(texto, "p.txt");
        return p.Leer(lector);
    }
    int cat_ = -1, peso_ = -1, ord_ = -1, alfa_ = -1, exp_ = -1;
};

TEST_F(ActPon, TheCandidatesAreTheNumericAndExpressionVariablesInStudyOrder) {
    // CAT (type 1) and ALFA (type 5) are left out; types 3, 4 and 13 stay, in the order SetUp made
    // them.
    EXPECT_EQ(CandidatasPonderacion(), (std::vector<int>{peso_, ord_, exp_}));
    EXPECT_TRUE(HayVariablesPonderables());
}

TEST_F(ActPon, TheTextNamesTheChosenVariableOrNoWeighting) {
    TActPon p(peso_);
    EXPECT_EQ(p.Eleccion(), peso_);
    EXPECT_EQ(p.Texto(), "Ponderación\n\nVAR=PESO\n\nFIN\n");
    p.Elegir(-1);
    EXPECT_EQ(p.Texto(), "Ponderación\n\nNOPON=\n\nFIN\n");
    TActPon sinPeso(cat_);  // a weight that is no candidate is not chosen
    EXPECT_EQ(sinPeso.Eleccion(), -1);
}

TEST_F(ActPon, TheReaderChoosesByNameAnyCaseAndReportsAVariableNoLongerThere) {
    TActPon p(-1);
    // Blank lines, spaces around the line and lower case in VAR and in the name are accepted, and
    // choosing EXPR also loads its stored expression.
    ASSERT_TRUE(LeerTexto(p, "\nPonderación\n\n var=expr \n\nFIN\n"));
    EXPECT_EQ(p.Eleccion(), exp_);
    EXPECT_EQ(p.Expresion, "PESO*2");
    ASSERT_TRUE(LeerTexto(p, "Ponderación\nNOPON=\nFIN\n"));
    EXPECT_EQ(p.Eleccion(), -1);
    ASSERT_TRUE(LeerTexto(p, "Ponderación\nVAR=ORD\n"));  // a line the file ends after is not applied
    EXPECT_EQ(p.Eleccion(), -1);
    // A known choice is set first, so that the three refused reads below can be seen to leave it
    // alone.
    p.Elegir(peso_);
    EXPECT_FALSE(LeerTexto(p, "Ponderación\n\nVAR=BORRADA\n\nFIN\n"));
    // ALFA exists but is no candidate, so it is reported as if it were missing.
    EXPECT_FALSE(LeerTexto(p, "Ponderación\n\nVAR=ALFA\n\nFIN\n"));
    EXPECT_EQ(p.Eleccion(), peso_);
    // The header, unlike the key and the name, must match in case.
    EXPECT_FALSE(LeerTexto(p, "PONDERACIÓN\nNOPON=\n\nFIN\n"));
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Ponderación|No se encuentra la variable BORRADA",
                                                   "Ponderación|No se encuentra la variable ALFA",
                                                   "Ponderación|El archivo p.txt no contiene información de ponderación"}));
    EXPECT_EQ(p.Eleccion(), peso_);
}

TEST_F(ActPon, TheAcceptGivesTheChoiceAndStoresACorrectExpression) {
    TActPon p(peso_);
    p.Elegir(-1);
    ASSERT_TRUE(p.Aceptar());
    EXPECT_EQ(p.Resultado(), -1);

    p.Elegir(exp_);
    p.Expresion = "PESO+";
    EXPECT_FALSE(p.Aceptar());
    EXPECT_EQ(Errores(), std::vector<std::string>{"Ponderación|La expresión aritmética no es correcta"});
    EXPECT_EQ(p.Resultado(), -1);  // the refused accept leaves the result as it was
    EXPECT_EQ(VariablePorIndice(exp_)->Objeto->Expresion(), "PESO*2");

    p.Expresion = "PESO+1";
    ASSERT_TRUE(p.Aceptar());
    EXPECT_EQ(p.Resultado(), exp_);
    EXPECT_EQ(VariablePorIndice(exp_)->Objeto->Expresion(), "PESO+1");
    AplicarPonderacion(p);
    EXPECT_EQ(VariablePonderacion(), exp_);
    // Two accepts passed, so there are two entries; the refused one between them left none.
    ASSERT_EQ(historico_->Acciones().size(), 2u);
    EXPECT_EQ(historico_->Acciones()[1].codigo, 0);
    EXPECT_EQ(Leer(historico_->Acciones()[1].fichero), "Ponderación\n\nVAR=EXPR\n\nFIN\n");
}

TEST_F(ActPon, NewExpressionVariablesGetDistinctNamesAndTheExpressionZero) {
    TActPon p(-1);
    const int a = p.CrearVariableExpresion();
    const int b = p.CrearVariableExpresion();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(VariablePorIndice(a)->Objeto->Nombre(), VariablePorIndice(b)->Objeto->Nombre());
    // rfind from position 0 gives 0 only when the name starts with the prefix.
    EXPECT_EQ(VariablePorIndice(a)->Objeto->Nombre().rfind("$PONDERAR_", 0), 0u);
    EXPECT_EQ(VariablePorIndice(b)->Objeto->TipoDato(), 13);
    EXPECT_EQ(VariablePorIndice(b)->Objeto->Decimales(), 2);
    // Creating a variable also chooses it, so the second one made is the pending choice.
    EXPECT_EQ(p.Eleccion(), b);
    EXPECT_EQ(p.Expresion, "0");
}

TEST_F(ActPon, AReplayedEntryOfAnExpressionWeightKeepsItsStoredExpression) {
    TActPon aMano(-1);
    aMano.Elegir(exp_);
    ASSERT_TRUE(aMano.Aceptar());
    AplicarPonderacion(aMano);
    FijarVariablePonderacion(-1);
    TActPon repetida(VariablePonderacion());
    // The entry says only VAR=EXPR, so the read has to load PESO*2 from the variable for the
    // accept to store the same expression again.
    ASSERT_TRUE(repetida.AbrirInformacion(historico_->Acciones()[0].fichero));
    ASSERT_TRUE(repetida.Aceptar());
    AplicarPonderacion(repetida);
    EXPECT_EQ(VariablePonderacion(), exp_);
    EXPECT_EQ(VariablePorIndice(exp_)->Objeto->Expresion(), "PESO*2");
}

}  // namespace
