/*
 * Drives the text interface to the current study: free functions that set and read properties by
 * keyword, and add, move, rename and delete variables, codes, records and values. None of them
 * receives the study as an argument, so they meet only through the current one, which is created
 * anew before each test. Within a test the calls build on each other, and their order matters. The
 * tables write a text and compare what is read back, which may differ from what was written.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/InterfazClaves.h"
#include "study/Workspace.h"

namespace {

// A current study with P1 categorical and P2 numeric.
class InterfazClavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        // AddVariable returns the index of the new variable. The tests use 0 and 1 as literals, so
        // a different index here stops the test before its body runs.
        ASSERT_EQ(AddVariable("P1", "Categoría/Nominal"), 0);
        ASSERT_EQ(AddVariable("P2", "Numérica métrica"), 1);
    }
    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Declared after shell_, which it refers to, so that it is destroyed first.
    ScopedShell scoped_{shell_};
};

TEST_F(InterfazClavesTest, StudyKeywordsReadAndSetTheirProperty) {
    struct Caso {
        const char* clave;
        const char* valor;
        const char* leido;
    };
    // Keywords match in any case and with blanks around them, as "codigo" and " FONT " show.
    // Decimals use a comma. Values outside what a property accepts do not read back as written:
    // "sí" for LINVER and "7" for TIPOEXP both give "0".
    const Caso casos[] = {
        {"DESCRI", "Encuesta", "Encuesta"}, {"codigo", "E1", "E1"},     {" FONT ", "Arial", "Arial"},
        {"FONTTAM", "12", "12"},            {"LINHOR", "1", "1"},       {"LINVER", "sí", "0"},
        {"MARGEESQ", "2,5", "2,5"},         {"MARGESUP", "0,1", "0,1"}, {"PRIPAG", "3", "3"},
        {"COLMANUAL", "1", "1"},            {"TIPOEXP", "7", "0"},      {"NUMTARJ", "4", "4"},
        {"CAPTAU", "cabecera", "cabecera"}, {"ALINPEU", "2", "2"},      {"CELELIAMBZERO", "1", "1"},
    };
    for (const Caso& c : casos) {
        SetPropEstudio(c.clave, c.valor);
        EXPECT_EQ(GetPropEstudio(c.clave), c.leido) << c.clave;
    }
    EXPECT_EQ(GetPropEstudio("NOEXISTE"), "");
    // An unknown keyword reads as empty text, and setting it need only return without failing.
    SetPropEstudio("NOEXISTE", "1");
}

TEST_F(InterfazClavesTest, NumbersThatDoNotReadLeaveTheProperty) {
    SetPropEstudio("PRIPAG", "5");
    SetPropEstudio("PRIPAG", "cinco");
    SetPropEstudio("PRIPAG", "5x");
    EXPECT_EQ(GetPropEstudio("PRIPAG"), "5");
    SetPropEstudio("MARGEINF", "1,5");
    SetPropEstudio("MARGEINF", "uno");
    EXPECT_EQ(GetPropEstudio("MARGEINF"), "1,5");
}

TEST_F(InterfazClavesTest, TheModifiedFlagTakesOnlyOneOrZero) {
    // Starting from "0" makes the refusal of "2" visible: were it taken as true, the flag would
    // read "1".
    SetPropEstudio("MODIFICADO", "0");
    EXPECT_EQ(GetPropEstudio("modificado"), "0");
    SetPropEstudio("MODIFICADO", "2");
    EXPECT_EQ(GetPropEstudio("MODIFICADO"), "0");
    SetPropEstudio("MODIFICADO", "1");
    EXPECT_EQ(GetPropEstudio("MODIFICADO"), "1");
}

TEST_F(InterfazClavesTest, LongTextsReadBackCutTo255Characters) {
    const std::string largo(300, 'x');
    SetPropEstudio("DESCRI", largo);
    EXPECT_EQ(GetPropEstudio("DESCRI"), std::string(255, 'x'));
    // Only the keyword read is cut; the study still holds all 300 characters.
    EXPECT_EQ(DescripcionEstudio(), largo);
}

TEST_F(InterfazClavesTest, VariableKeywordsReadAndSetTheirProperty) {
    struct Caso {
        const char* clave;
        const char* valor;
        const char* leido;
    };
    // The keyword is trimmed and caseless but the value is not: "true" leaves SENSON at "FALSE",
    // and only "TRUE" sets it. VAL0 keeps one character, so "abc" reads "a".
    const Caso casos[] = {
        {"TEXEXT", "Sexo", "Sexo"},  {" senson ", "true", "FALSE"}, {"SENSON", "TRUE", "TRUE"},
        {"MARCAMPAG", "TRUE", "TRUE"}, {"LON1", "6", "6"},          {"TAMCAM", "3", "3"},
        {"COLINI", "10", "10"},      {"COLFI", "12", "12"},         {"ALIAS", "sx", "sx"},
        {"CUOTAS", "4", "4"},        {"VAL0", "abc", "a"},          {"VALX", "", ""},
        {"RECOLAUTO", "1", "1"},     {"BLOCGRAV", "B1", "B1"},
    };
    for (const Caso& c : casos) {
        SetPropVariable(0, c.clave, c.valor);
        EXPECT_EQ(GetPropVariable(0, c.clave), c.leido) << c.clave;
    }
    // TIPOEXPORT and TIPOGRAB reach the same property, so a write through one is read through the
    // other.
    SetPropVariable(0, "TIPOEXPORT", "2");
    EXPECT_EQ(GetPropVariable(0, "TIPOGRAB"), "2");
    EXPECT_EQ(GetPropVariable(0, "TIPO"), "Categoría/Nominal");
    EXPECT_EQ(GetPropVariable(0, "NOEXISTE"), "");
    EXPECT_EQ(GetPropVariable(5, "TEXEXT"), "");
    SetPropVariable(5, "TEXEXT", "x");
}

TEST_F(InterfazClavesTest, ANameTakenByAnotherVariableIsRefused) {
    SetPropVariable(1, "NOMBRE", "P1");
    EXPECT_EQ(GetNombreVariable(1), "P2");
    SetPropVariable(1, "NOMBRE", "EDAD");
    EXPECT_EQ(GetNombreVariable(1), "EDAD");
    EXPECT_EQ(GetIndiceVariable("edad"), 1);
}

TEST_F(InterfazClavesTest, VariablesCodesAndValuesThroughTheInterface) {
    EXPECT_EQ(GetNumVariables(), 2);
    EXPECT_EQ(AddVariable("P3", "No existe"), -1);
    EXPECT_EQ(GetIndiceVariable("NADA"), -1);
    EXPECT_TRUE(AddCodigo(0, "Hombre", "1"));
    EXPECT_TRUE(AddCodigo(0, "Mujer", "2"));
    EXPECT_FALSE(AddCodigo(0, "Mujer", "2"));
    EXPECT_EQ(GetNumCodigos(0), 2);
    // Codes are numbered from 0, so position 1 is the second one added.
    EXPECT_EQ(GetDefCodigo(0, 1), "2");
    EXPECT_EQ(GetNumCodigos(9), -1);

    EXPECT_EQ(AddRegistro(), 0);
    EXPECT_EQ(AddRegistro(), 1);
    // The order is variable, record, value, whereas CheckValor takes the value first.
    SetValor(0, 1, "2");
    SetValor(1, 1, "3,5");
    EXPECT_EQ(GetValor(0, 1), "2");
    EXPECT_EQ(GetNumRegistros(), 2);
    // The walk moves the current record: First puts it on 0, Next on 1, and the next call returns
    // false because there are two records.
    EXPECT_TRUE(FirstSeleccionado());
    EXPECT_TRUE(NextSeleccionado());
    EXPECT_EQ(GetRegistroActual(), 1);
    EXPECT_FALSE(NextSeleccionado());
    EXPECT_TRUE(CheckValor("1", 0));
    EXPECT_FALSE(CheckValor("abc", 1));

    // Deleting P1 shifts P2 down to index 0, which is why the numeric type is now found there.
    DelVariable(0);
    EXPECT_EQ(GetNumVariables(), 1);
    EXPECT_EQ(GetNombreTipo(0), "Numérica métrica");
    EXPECT_EQ(GetTipoVariable(0), 3);
    ClearEstudio();
    EXPECT_EQ(GetNumVariables(), 0);
}

TEST_F(InterfazClavesTest, TypeAndPlaceChangeThroughTheStudy) {
    AddRegistro();
    SetValor(1, 0, "3");
    SetPropVariable(1, "TIPO", "Categoría/Nominal");
    EXPECT_EQ(GetPropVariable(1, "TIPO"), "Categoría/Nominal");
    EXPECT_EQ(GetValor(1, 0), "3");
    SetPropVariable(1, "TIPO", "Cosa");
    // An unknown type name changes nothing, so the variable stays categorical, type 1.
    EXPECT_EQ(GetTipoVariable(1), 1);
    MoveVariable(1, 0, false);
    EXPECT_EQ(GetNombreVariable(0), "P2");
    EXPECT_TRUE(SetNombreVariable(0, "Q2"));
    EXPECT_FALSE(SetNombreVariable(0, "P1"));
    EXPECT_EQ(GetIndiceVariable("Q2"), 0);
}

TEST_F(InterfazClavesTest, TypeNamesOfTheCurrentLanguageOnly) {
    EXPECT_EQ(TipoVariableDeTexto("Múltiple"), 2);
    EXPECT_EQ(TipoVariableDeTexto("Lógica"), 16);
    EXPECT_EQ(TipoVariableDeTexto("Multiple response"), 0);
    EXPECT_EQ(TipoVariableDeTexto(""), 0);
}

TEST_F(InterfazClavesTest, IntegerConversion) {
    struct Caso {
        const char* texto;
        bool ok;
        int valor;
    };
    // The whole text must be an integer: a leading blank or sign is accepted, a trailing blank is
    // not. 99999999999 fails because it exceeds the 32-bit maximum, 2147483647.
    const Caso casos[] = {{"12", true, 12},  {" -7", true, -7}, {"+3", true, 3},      {"", false, 0},
                          {"1,5", false, 0}, {"3 ", false, 0},  {"99999999999", false, 0}};
    for (const Caso& c : casos) {
        std::int32_t n = 0;
        EXPECT_EQ(TextoAEntero(c.texto, n), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(n, c.valor) << c.texto;
        }
    }
}

}  // namespace
