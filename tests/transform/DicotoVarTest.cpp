// Dichotomising: the settings text as written and read back, the checks with
// their messages, and the pass that gives each code its yes/no variable.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/DicotoVar.h"

namespace {

// One categorical variable with a single-value code and a range, over eight records: three coded
// values, the marks, a blank, and a 9 that belongs to no code.
class DicotoVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        zona_ = Variable("ZONA", 1);
        TVariable& z = *VariablePorIndice(zona_)->Objeto;
        z.SetTexto("Zona de residencia");
        // AnadirCodigo gives a negative result on failure. A failed ASSERT in SetUp keeps the test
        // body from running.
        ASSERT_GE(z.AnadirCodigo("Norte", "1"), 0);
        ASSERT_GE(z.AnadirCodigo("Sur", "2_3"), 0);
        Valores(zona_, {"1", "2", "3", "-", "+", "&", "", "9"});
    }
    int Indice(const std::string& nombre) { return IndiceVariable(nombre); }
    int zona_ = -1;
};

TEST_F(DicotoVar, TheSettingsTextReadsBackAndAMissingVariableIsReportedAndSkipped) {
    TDicotoVar d;
    d.Variables = {"ZONA"};
    d.Si = "5";
    // An empty value for No is still written as a line of its own, so two blank lines follow the
    // 5: the value and the separator.
    d.No = "";
    d.Sustituir = true;
    d.Negar = true;
    EXPECT_EQ(d.Texto(), "Dicotomizar\n\nVariables\nZONA\n\n5\n\n\nSUSTIT=1\n\nNEGAR=1\n");

    TDicotoVar leido;
    LectorParametros l;
    l.AbrirTexto("Dicotomizar\n\nVariables\nNADA\nZONA\n\n5\n\n\nSUSTIT=1\n\nNEGAR=1\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), d.Texto());
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_NE(shell_.Avisos()[0].texto.find("No se ha encontrado la variable NADA"), std::string::npos);

    TDicotoVar otro;
    LectorParametros ajeno;
    ajeno.AbrirTexto("Binarizar\n\nVariables\nZONA\n");
    EXPECT_FALSE(otro.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Dicotomizar variables|El fichero no contiene información sobre dicotomizar");
}

TEST_F(DicotoVar, ChecksRefuseWithTheirMessagesAndLeaveTheStudyUnchanged) {
    struct Caso {
        std::vector<std::string> variables;
        std::string si, no, mensaje;
    } casos[] = {
        {{}, "1", "0", "Debe definir variables a analizar"},
        {{"ZONA"}, "x", "0", "valores incorrectos"},
        {{"ZONA"}, "2E300", "0", "Valor incorrecto para el Sí"},
        {{"ZONA"}, "1", "-1E301", "Valor incorrecto para el No"},
    };
    for (const Caso& c : casos) {
        TDicotoVar d;
        d.Variables = c.variables;
        d.Si = c.si;
        d.No = c.no;
        EXPECT_FALSE(d.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Dicotomizar variables|" + c.mensaje);
        EXPECT_EQ(NumVariables(), 1);
    }
}

TEST_F(DicotoVar, EachCodeGetsAYesNoVariableAndADashLeavesItEmpty) {
    // Record 8 is left out of the selection, so it stays empty in the new variables; it does not
    // get the value for No.
    MarcarSeleccionado(7, false);
    E().RecontarSeleccionados();
    TDicotoVar d;
    d.Variables = {"ZONA"};
    d.Negar = true;
    MarcarModificado(false);
    ASSERT_TRUE(d.Aceptar());
    EXPECT_TRUE(EstudioModificado());
    const int norte = Indice("ZONA_1");
    const int sur = Indice("ZONA_2");
    ASSERT_GE(norte, 0);
    ASSERT_GE(sur, 0);
    // The dash gives an empty value, while the plus, the ampersand and the blank count as No.
    EXPECT_EQ(Columna(norte), (std::vector<std::string>{"1", "0", "0", "", "0", "0", "0", ""}));
    EXPECT_EQ(Columna(sur), (std::vector<std::string>{"0", "1", "1", "", "0", "0", "0", ""}));
    const TVariable& v = *VariablePorIndice(sur)->Objeto;
    // The new variable keeps the text of its source and takes the label of its code as alias. With
    // Negar on, the No code is labelled with the same name after a No.
    EXPECT_EQ(v.Texto(), "Zona de residencia");
    EXPECT_EQ(v.Alias, "Sur");
    EXPECT_EQ(v.EtiquetaCodigo(0), "Sur");
    EXPECT_EQ(v.EtiquetaCodigo(1), "No Sur");
}

// ZONA_1 exists but ZONA_2 does not, so replacing is given up and the flag is cleared. The old
// ZONA_1 stays untouched and the first code goes to ZONA_1_1.
TEST_F(DicotoVar, ReplacingNeedsEveryVariableAndOtherwiseFreeNamesAreMade) {
    const int viejo = Variable("ZONA_1", 3);
    TDicotoVar d;
    d.Variables = {"ZONA"};
    d.Sustituir = true;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_FALSE(d.Sustituir);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"ZONA", "ZONA_1", "ZONA_1_1", "ZONA_2"}));
    EXPECT_EQ(Columna(viejo)[0], "");

    // After the first pass both names exist, so this one writes into them and adds no variable. It
    // needs its own object, since the other lost its flag.
    TDicotoVar otra;
    otra.Variables = {"ZONA"};
    otra.Sustituir = true;
    otra.Si = "7";
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_TRUE(otra.Sustituir);
    EXPECT_EQ(NumVariables(), 4);
    EXPECT_EQ(Columna(viejo)[0], "7");
    EXPECT_EQ(Columna(Indice("ZONA_2"))[1], "7");
}

}  // namespace
