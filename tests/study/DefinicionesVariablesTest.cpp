/*
 * Checks how a variable's definition is turned into a text block of KEY=value lines and how such a
 * block is pasted back as a new variable. The block opens with a marker and closes with FIN;
 * between them come the settings, codes, groups, ranges, contrasts and rules. The fixture supplies
 * one richly defined categorical variable and one numeric one with rules. Tests copy them, paste
 * the text into the same study or another, and compare the results, or edit the text by hand to
 * see what the reader takes, limits or refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/CodigoList.h"
#include "model/VariableFisica.h"
#include "shell/RecordingShell.h"
#include "study/ConsultasEstudio.h"
#include "study/DefinicionesVariables.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

// A study with SEXO categorical (two codes in a group, a numeric value) and
// EDAD numeric with valid values, a check and a jump.
class DefinicionesVariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        e_.CrearVariable("SEXO", 1);
        e_.CrearVariable("EDAD", 3);
        TVariable& sexo = *e_.Variable(0);
        sexo.SetTexto("Sexo del entrevistado");
        ASSERT_TRUE(AnadirCodigo(e_, 0, "Hombre", "1"));
        ASSERT_TRUE(AnadirCodigo(e_, 0, "Mujer", "2"));
        // Only the second code, Mujer, gets a numeric value and, below, a group; Hombre stays
        // without either, so both situations pass through the block.
        FijarValorNumericoCodigo(e_, 0, 1, "2,5");
        // The group has to exist before a code can be put in it, and its index 0 is what the next
        // call passes.
        ASSERT_EQ(AnadirGrupoCodigos(e_, 0, "Todos", -1), 0);
        SetGrupoDeCodigo(e_, 0, 1, 0);
        sexo.MosTexVar = true;
        sexo.MosGuionFil = true;
        sexo.MosNomVar = false;
        sexo.MinRegCols = 7;
        sexo.AnchoColumna = 40;
        sexo.AnadirRango("Bajo", "_5");
        sexo.AnadirContraste("C1", "1-2", 1);
        TVariable& edad = *e_.Variable(1);
        edad.SetValoresValidos("18_99");
        ASSERT_TRUE(e_.AnadirControl(1, "EDAD>90", false, "mayor", 0));
        ASSERT_TRUE(e_.AnadirSalto(1, "SEXO", "EDAD<18", false, "menor"));
    }
    std::string Linea(const std::string& bloque, const std::string& clave) const {
        const std::size_t p = bloque.find("\r\n" + clave + "=");
        if (p == std::string::npos) return "<none>";
        const std::size_t inicio = p + 3 + clave.size();
        return bloque.substr(inicio, bloque.find("\r\n", inicio) - inicio);
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    TEstudi e_;
};

TEST_F(DefinicionesVariablesTest, TheBlockHasTheMarkerTheKeysInOrderAndTheEnd) {
    const std::string b = CopiarVariablesTexto(e_, 0);
    // A search from the end limited to position 0 can match only at the start of the block, so
    // this is a test for its first lines.
    EXPECT_EQ(b.rfind("@QTVVAR\r\nNOMBRE=SEXO\r\nTIPO=Categoría/Nominal\r\nTEXEXT=Sexo del entrevistado\r\n", 0), 0U);
    EXPECT_TRUE(b.ends_with("\r\nFIN=\r\n"));
    EXPECT_EQ(Linea(b, "MOSTEXVAR"), "True");
    EXPECT_EQ(Linea(b, "MOSGUIFIL"), "True");
    EXPECT_EQ(Linea(b, "MOSNOMVAR"), "False");
    EXPECT_EQ(Linea(b, "MINREGCOLS"), "7");
    // The fixture sets no alias, and then the key is left out altogether instead of being written
    // empty.
    EXPECT_EQ(Linea(b, "ALIAS"), "<none>");
    EXPECT_LT(b.find("DECEST="), b.find("COLFIN="));
    EXPECT_LT(b.find("COLFIN="), b.find("NOMRANG=Bajo\r\nDEFRANG="));
    EXPECT_LT(b.find("NOMCOD=Hombre\r\nDEFCOD=1\r\nNOMCOD=Mujer\r\nDEFCOD=2\r\nPESCOD="), b.find("NOMBAL=C1"));
    EXPECT_NE(b.find("NOMBAL=C1\r\nEXPBAL=1-2\r\nVISBAL=TRUE\r\nNOMGRP=Todos\r\nVALGRP=-1\r\n"), std::string::npos);
    // Group links come last, as pairs: code 0 has group -1, which means none, and code 1 has group
    // 0. They can only be applied once the codes and groups above have been read.
    EXPECT_NE(b.find("CODGRUP=-1\r\nINDCOD=0\r\nCODGRUP=0\r\nINDCOD=1\r\nFIN="), std::string::npos);
    // Index 2 is one past the last variable; it and -1 both give an empty text.
    EXPECT_EQ(CopiarVariablesTexto(e_, 2), "");
    EXPECT_EQ(CopiarVariablesTexto(e_, -1), "");
}

TEST_F(DefinicionesVariablesTest, PastingIntoTheSameStudyGivesANewNameWithCodesGroupsAndValues) {
    bool existia = false;
    std::string nombre;
    ASSERT_TRUE(PegarVariablesTexto(e_, CopiarVariablesTexto(e_, 0), existia, nombre));
    EXPECT_TRUE(existia);
    // The name handed back is the one in the block, not the free name given to the copy. A caller
    // that needs the new name has to take it from the variable, which is added at the end.
    EXPECT_EQ(nombre, "SEXO");
    ASSERT_EQ(e_.NumVariables(), 3);
    const TVariable& copia = *e_.Variable(2);
    EXPECT_NE(copia.Nombre(), "SEXO");
    EXPECT_EQ(copia.Texto(), "Sexo del entrevistado");
    ASSERT_EQ(copia.NumCodigos(), 2);
    EXPECT_EQ(copia.EtiquetaCodigoDirecta(1), "Mujer");
    EXPECT_EQ(copia.DefinicionCodigo(1), "2");
    EXPECT_EQ(ValorNumericoCodigo(e_, 2, 1), ValorNumericoCodigo(e_, 0, 1));
    EXPECT_EQ(copia.Codigos().NumGrupos(), 1);
    EXPECT_EQ(copia.Codigos().GrupoCodigo(1), 0);
    EXPECT_EQ(copia.Codigos().GrupoCodigo(0), -1);
    EXPECT_TRUE(copia.MosTexVar);
    EXPECT_TRUE(copia.MosGuionFil);
    EXPECT_EQ(copia.MinRegCols, 7);
    EXPECT_EQ(copia.NumRangos(), 1);
    EXPECT_EQ(copia.NumContrastes(), 1);
    EXPECT_EQ(copia.TipoContraste(0), 1);
    // The copy writes the same block but for its name.
    std::string a = CopiarVariablesTexto(e_, 0);
    std::string b = CopiarVariablesTexto(e_, 2);
    // The names are bound to differ, so both are cut out before comparing: 11 characters for
    // NOMBRE=SEXO, and 7 plus the name's length for the copy.
    a.replace(a.find("NOMBRE=SEXO"), 11, "");
    b.replace(b.find("NOMBRE=" + copia.Nombre()), 7 + copia.Nombre().size(), "");
    EXPECT_EQ(a, b);
}

TEST_F(DefinicionesVariablesTest, ValidValuesAndChecksComeBackOnceAndRulesUncompiled) {
    TEstudi otro;
    // Starts as true so that the false expected below must have been written by the call.
    bool existia = true;
    std::string nombre;
    ASSERT_TRUE(PegarVariablesTexto(otro, CopiarVariablesTexto(e_, 1), existia, nombre));
    EXPECT_FALSE(existia);
    const auto& f = dynamic_cast<const TVariableFisica&>(*otro.Variable(0));
    EXPECT_EQ(f.ValoresValidos(), "18_99");
    ASSERT_EQ(f.Controles.Count(), 1);
    EXPECT_EQ(otro.CondicionControl(0, 0), e_.CondicionControl(1, 0));
    ASSERT_EQ(f.Saltos.Count(), 1);
    // The other study has no SEXO, yet the jump keeps it as its destination, since the target is
    // held by name.
    EXPECT_EQ(otro.VariableDestinoSalto(0, 0), "SEXO");
    // The jump was made with the comment menor, which does not survive the trip.
    EXPECT_EQ(otro.ComentarioSalto(0, 0), "");
}

// A width of 90 is taken over, while 2000 and 20 fall outside the limits and leave the width a new
// variable starts with.
TEST_F(DefinicionesVariablesTest, TheColumnWidthGrowsOnlyWithinItsBounds) {
    for (const char* ancho : {"90", "2000", "20"}) {
        TEstudi otro;
        std::string b = CopiarVariablesTexto(e_, 0);
        b.replace(b.find("ANCHO=40"), 8, std::string("ANCHO=") + ancho);
        bool existia = false;
        std::string nombre;
        ASSERT_TRUE(PegarVariablesTexto(otro, b, existia, nombre));
        otro.CrearVariable("NUEVA", 1);
        // The starting width is read from a freshly created variable, so the test does not depend
        // on its number.
        const int inicial = otro.Variable(1)->AnchoColumna;
        EXPECT_EQ(otro.Variable(0)->AnchoColumna, std::string(ancho) == "90" ? 90 : inicial) << ancho;
    }
}

TEST_F(DefinicionesVariablesTest, BadBlocksCreateNothing) {
    struct Caso {
        const char* nombre;
        const char* texto;
    };
    // The marker must be the very first thing in the text, so one leading blank is enough to
    // refuse it. In the sixth row a line without an = ends the reading before the type is known.
    // No variable can be created until both name and type have been read.
    const Caso casos[] = {
        {"no marker", "NOMBRE=A\r\nTIPO=Categoría/Nominal\r\nFIN=\r\n"},
        {"marker later", " @QTVVAR\r\nNOMBRE=A\r\nTIPO=Categoría/Nominal\r\nFIN=\r\n"},
        {"no name", "@QTVVAR\r\nTIPO=Categoría/Nominal\r\nFIN=\r\n"},
        {"no type", "@QTVVAR\r\nNOMBRE=A\r\nTEXEXT=x\r\nFIN=\r\n"},
        {"unknown type", "@QTVVAR\r\nNOMBRE=A\r\nTIPO=Cosa\r\nFIN=\r\n"},
        {"end before the type", "@QTVVAR\r\nNOMBRE=A\r\nsin igual\r\nTIPO=Categoría/Nominal\r\n"},
        {"empty", ""},
    };
    for (const Caso& c : casos) {
        TEstudi otro;
        bool existia = true;
        std::string nombre;
        EXPECT_FALSE(PegarVariablesTexto(otro, c.texto, existia, nombre)) << c.nombre;
        EXPECT_EQ(otro.NumVariables(), 0) << c.nombre;
        EXPECT_FALSE(existia) << c.nombre;
    }
}

// The variable is created as soon as its type is known, and LON1=x only then stops the reading, so
// TEXEXT is never reached. A false result therefore does not mean that the study is unchanged:
// here it has one variable more.
TEST_F(DefinicionesVariablesTest, ANumberThatIsNoWholeNumberEndsTheReadingAndKeepsTheVariable) {
    TEstudi otro;
    bool existia = false;
    std::string nombre;
    EXPECT_FALSE(PegarVariablesTexto(
        otro, "@QTVVAR\r\nNOMBRE=A\r\nTIPO=Categoría/Nominal\r\nLON1=x\r\nTEXEXT=no llega\r\nFIN=\r\n", existia,
        nombre));
    ASSERT_EQ(otro.NumVariables(), 1);
    EXPECT_EQ(nombre, "A");
    EXPECT_NE(otro.Variable(0)->Texto(), "no llega");
}

TEST_F(DefinicionesVariablesTest, OnlyTheFirstBlockIsReadAndLineFeedsAlsoEndLines) {
    TEstudi otro;
    bool existia = false;
    std::string nombre;
    // Blanks around the key and the value are dropped, so NOMBRE = B gives B. The first FIN ends
    // the reading, which is why no variable C appears.
    ASSERT_TRUE(PegarVariablesTexto(otro,
                                    "@QTVVAR\nNOMBRE = B \nTIPO=Numérica métrica\nMOSNOMVAR=True\nFIN=\n"
                                    "@QTVVAR\nNOMBRE=C\nTIPO=Numérica métrica\nFIN=\n",
                                    existia, nombre));
    ASSERT_EQ(otro.NumVariables(), 1);
    EXPECT_EQ(otro.NombreVariable(0), "B");
    EXPECT_EQ(otro.Variable(0)->TipoVisual(), 3);
    EXPECT_TRUE(otro.Variable(0)->MosNomVar);
}

}  // namespace
