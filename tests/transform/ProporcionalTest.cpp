// Proportionalising: the settings text, the checks, the shares of each
// record with their special-value rules, sources paired with their own
// destinations, and records outside the condition.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/Proporcional.h"

namespace {

// SetUp lays out seven records, each chosen for one rule, and Sobre prepares a dialog from sources
// and destinations paired by position. The tests then read or accept it and compare the columns
// with shares worked out by hand.
class Proporcional : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        a_ = Variable("A", 3);
        b_ = Variable("B", 3);
        c_ = Variable("C", 3);
        total_ = Variable("TOTAL", 3);
        VariablePorIndice(a_)->Objeto->SetTexto("Gasto A");
        // Read downwards, the records are: one special value, one empty, all "-", "-" mixed with
        // "&", all zero, and two with plain numbers. TOTAL is empty in the sixth.
        Valores(a_, {"1", "1", "-", "-", "0", "7", "3"});
        Valores(b_, {"3", "2", "-", "&", "0", "1", "1"});
        Valores(c_, {"&", "", "-", "-", "0", "2", "1"});
        Valores(total_, {"50", "50", "50", "50", "50", "", "10"});
    }
    // Base, decimals and condition keep the dialog's own initial values unless a test changes
    // them.
    TProporcional Sobre(const std::vector<std::string>& variables, const std::vector<std::string>& destinos) {
        TProporcional p;
        p.Variables = variables;
        p.Destinos = destinos;
        return p;
    }
    int a_ = -1, b_ = -1, c_ = -1, total_ = -1;
};

TEST_F(Proporcional, TheSettingsTextReadsBackAndAMissingVariableIsReported) {
    // The empty destination of B is written as a blank line, so the pairs still match by position
    // when the text is read back.
    TProporcional p = Sobre({"A", "B"}, {"PA", ""});
    p.Decimales = "2";
    p.Base = "TOTAL";
    p.Nuevas = false;
    p.Condicion = "A>0";
    const std::string texto = "PROPORCIONAR VARIABLES\n\nVariables a proporcionar\nA\nB\n#\nOpciones\n2\nTOTAL\nFalse\n"
                              "Nuevas variables a proporcionar\nPA\n\n#\nCondición\nA>0\n";
    EXPECT_EQ(p.Texto(), texto);
    TProporcional leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);

    TProporcional falta;
    LectorParametros l2;
    l2.AbrirTexto("PROPORCIONAR VARIABLES\n\nVariables a proporcionar\nNADA\nA\nA\n#\nOpciones\n5\n100\nTrue\n#\n");
    ASSERT_TRUE(falta.Leer(l2));
    // The unknown NADA is reported and left out, yet the reading succeeds, and the repeated A is
    // kept twice.
    EXPECT_EQ(falta.Variables, (std::vector<std::string>{"A", "A"}));
    EXPECT_TRUE(falta.Condicion.empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "La variable NADA no existe");

    struct Caso {
        std::string texto, error;
    } casos[] = {
        {"PROPORCIONAR\n", "Proporcionalizar|El archivo  no contiene información de proporcionar variables"},
        {"PROPORCIONAR VARIABLES\n\nVariables\n", "Proporcionalizar|No se encuentran las variables"},
        {"PROPORCIONAR VARIABLES\n\nVariables a proporcionar\nA\n#\nOtras\n", "Proporcionalizar|No se encuentran las opciones"},
    };
    for (const Caso& c : casos) {
        TProporcional t;
        LectorParametros lc;
        lc.AbrirTexto(c.texto);
        EXPECT_FALSE(t.Leer(lc));
        EXPECT_EQ(Errores().back(), c.error);
    }
}

TEST_F(Proporcional, ChecksRefuseInTheirOrder) {
    // A base must be a number or a variable that is not itself being shared out, so A is refused
    // as a base for A.
    struct Caso {
        std::vector<std::string> variables;
        std::string base, condicion, mensaje;
    } casos[] = {
        {{"A"}, "X1", "", "Debe de introducir un valor correcto en la base"},
        {{"A"}, "A", "", "Debe de introducir un valor correcto en la base"},
        {{}, "100", "", "Debe de introducir al menos una variable a proporcionalizar"},
        {{"A"}, "100", "A>>", "La condición no es correcta"},
    };
    for (const Caso& c : casos) {
        TProporcional p = Sobre(c.variables, {"PA"});
        p.Base = c.base;
        p.Condicion = c.condicion;
        EXPECT_FALSE(p.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Proporcionalizar|" + c.mensaje);
        // PA is not created when a check refuses.
        EXPECT_EQ(NumVariables(), 4);
    }
}

TEST_F(Proporcional, EachRecordsSharesFollowTheSpecialValueRules) {
    // With the initial base of 100, the first record gives 1/4 and 3/4, so 25 and 75, and its "&"
    // counts as 0. All "-" stays "-", but "-" mixed with "&" gives "&". A record that adds up to
    // zero also gives "&", as there is nothing to divide by.
    TProporcional p = Sobre({"A", "B", "C"}, {"PA", "PB", "PC"});
    ASSERT_TRUE(p.Aceptar());
    ASSERT_EQ(NumVariables(), 7);
    // The new variables show 4 decimals of the 5 written.
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"25", "33,3333", "-", "&", "&", "70", "60"}));
    EXPECT_EQ(Columna(5), (std::vector<std::string>{"75", "66,6667", "-", "&", "&", "10", "20"}));
    // The stored share of 2/3 has five decimals, while the column shows 66,6667.
    EXPECT_DOUBLE_EQ(ValorNumerico(1, 5), 66.66667);
    EXPECT_EQ(Columna(6), (std::vector<std::string>{"0", "0", "-", "&", "&", "20", "20"}));
    const TVariable& pa = *VariablePorIndice(4)->Objeto;
    EXPECT_EQ(pa.Texto(), "Gasto A");
    EXPECT_EQ(pa.Decimales(), 4);
    EXPECT_EQ(historico_->Acciones().size(), 1U);
}

TEST_F(Proporcional, ABaseVariableAndAConditionLeaveSourcesOutsideItUnchanged) {
    TProporcional p = Sobre({"A", "B"}, {});
    // Without new variables the shares are written over A and B themselves.
    p.Nuevas = false;
    p.Base = "TOTAL";
    p.Decimales = "0";
    p.Condicion = "C>0";
    ASSERT_TRUE(p.Aceptar());
    EXPECT_EQ(NumVariables(), 4);
    // C is above 0 only in the last two records. The first of them has no TOTAL and gets "&". In
    // the other, 3 of 4 over a base of 10 is 7.5 and becomes 8, and for B 2.5 becomes 3, so halves
    // round up.
    EXPECT_EQ(Columna(a_), (std::vector<std::string>{"1", "1", "-", "-", "0", "&", "8"}));
    EXPECT_EQ(Columna(b_), (std::vector<std::string>{"3", "2", "-", "&", "0", "&", "3"}));
}

TEST_F(Proporcional, APairWithoutItsDestinationIsDroppedWholeAndTheOthersKeepTheirOwn) {
    TProporcional p = Sobre({"A", "B", "C"}, {"PA", "", "PC"});
    ASSERT_TRUE(p.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A", "B", "C", "TOTAL", "PA", "PC"}));
    // B takes part in no sum and is written nowhere; C goes to PC, not to a neighbour's.
    EXPECT_DOUBLE_EQ(ValorNumerico(5, 4), 77.77778);
    EXPECT_DOUBLE_EQ(ValorNumerico(5, 5), 22.22222);
    EXPECT_EQ(Columna(b_)[5], "1");
}

}  // namespace
