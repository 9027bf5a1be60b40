/*
 * Compiles a variable name at the start of a text, or at a given position, to a short byte form
 * and reads the name back from it. Refused names must leave an empty form and an error type.
 * Damaged byte forms must read as an empty name.
 */
#include "formula/CompNomVar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/Workspace.h"

namespace {

class CompNomVarTest : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
};

TEST_F(CompNomVarTest, CompilesANameToItsByteForm) {
    TCompilaNomVar c("EDAD");
    ASSERT_TRUE(c.Compilar());
    // One leading byte, a 32-bit length with its low byte first, then the characters: 1 + 4 + 4 =
    // 9. The literal is split because E, D and A are hex digits that \x00 would otherwise absorb.
    EXPECT_EQ(c.Bytes(), std::string("\x08\x04\x00\x00\x00" "EDAD", 9));
    EXPECT_EQ(c.LeerNombre(), "EDAD");
}

struct Caso {
    const char* texto;
    bool valido;
    const char* leido;   // the name read back when valid
    int tipoError;       // when not valid
};

TEST_F(CompNomVarTest, NamesAndRefusals) {
    // A name ends at the first character it cannot contain, so "EDAd" gives EDA. Refused words
    // count only as a whole: NO fails but NOX passes.
    const std::vector<Caso> casos = {
        {"EDAD 2", true, "EDAD", 0},
        {"  P1_B  ", true, "P1_B", 0},
        {"$VAR", true, "$VAR", 0},
        {"AÑO", true, "AÑO", 0},
        {"AÇO", true, "AÇO", 0},
        {"NOX", true, "NOX", 0},
        {"EDAd", true, "EDA", 0},
        {"ABS", false, "", TCompilaNomVar::kErrorNoIdentificador},
        {"NO", false, "", TCompilaNomVar::kErrorNoIdentificador},
        {"AÑOS", false, "", TCompilaNomVar::kErrorNoIdentificador},
        {"$", false, "", TCompilaNomVar::kErrorNoIdentificador},
        {"1EDAD", false, "", TCompilaNomVar::kErrorPrimerCaracter},
        {"edad", false, "", TCompilaNomVar::kErrorPrimerCaracter},
        {"_A", false, "", TCompilaNomVar::kErrorPrimerCaracter},
        {"", false, "", TCompilaNomVar::kErrorPrimerCaracter},
        {"ÑA", false, "", TCompilaNomVar::kErrorPrimerCaracter},
    };
    for (const Caso& c : casos) {
        TCompilaNomVar comp(c.texto);
        EXPECT_EQ(comp.Compilar(), c.valido) << c.texto;
        if (c.valido) {
            EXPECT_EQ(comp.LeerNombre(), c.leido) << c.texto;
        } else {
            EXPECT_EQ(comp.TipoError(), c.tipoError) << c.texto;
            EXPECT_TRUE(comp.Empty()) << c.texto;
            EXPECT_EQ(comp.Posicion(), 1) << c.texto;
        }
    }
}

TEST_F(CompNomVarTest, StartsAtTheGivenPosition) {
    TCompilaNomVar c("X=PESO", 3);
    ASSERT_TRUE(c.Compilar());
    EXPECT_EQ(c.LeerNombre(), "PESO");
    // Positions start at 1, so 3 is the P and 7 is one past the end.
    EXPECT_EQ(c.Posicion(), 7);
}

TEST_F(CompNomVarTest, NameOfShortOrDamagedCode) {
    EXPECT_EQ(TCompilaNomVar::NombreDeCodigo(TCodigoCompilado(std::string("\x08\x01\x00\x00\x00", 5))), "");
    // The length announces 9 characters but 2 follow; the next case has all length bits set.
    EXPECT_EQ(TCompilaNomVar::NombreDeCodigo(TCodigoCompilado(std::string("\x08\x09\x00\x00\x00" "AB", 7))), "");
    EXPECT_EQ(TCompilaNomVar::NombreDeCodigo(TCodigoCompilado(std::string("\x08\xff\xff\xff\xff" "AB", 7))), "");
    EXPECT_EQ(TCompilaNomVar::NombreDeCodigo(TCodigoCompilado(std::string("\x08\x02\x00\x00\x00" "A\xd1", 7))), "AÑ");
}

TEST_F(CompNomVarTest, KeepsTheCallbackWithoutCallingIt) {
    int llamadas = 0;
    TCompilaNomVar c("EDAD", [&llamadas] { ++llamadas; }, 1);
    ASSERT_TRUE(c.Compilar());
    EXPECT_EQ(llamadas, 0);
    // Stops the test before an empty callback could be called.
    ASSERT_TRUE(c.CallbackAsociado());
    c.CallbackAsociado()();
    EXPECT_EQ(llamadas, 1);
}

}  // namespace
