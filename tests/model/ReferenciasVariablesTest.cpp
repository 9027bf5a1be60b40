/*
 * Exercises which variables the jumps, filters and checks of one variable name, and how long the
 * longest value text of a column is. The fixture builds a study of four variables before each
 * test, and the tests then address them by creation order, so changing that list shifts the
 * expected indexes.
 */
#include "model/ReferenciasVariables.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/EntornoEstudios.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

// A current study with EDAD (0), EDAD2 (1), SEXO (2) and ZONA (3).
class ReferenciasVariablesTest : public EntornoEstudiosTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoEstudiosTest::SetUp());
        for (const char* nombre : {"EDAD", "EDAD2", "SEXO", "ZONA"}) ASSERT_GE(CrearVariable(nombre, 1), 0);
    }

    static std::vector<std::int32_t> Referidas(int variable) { return VariablesReferidas(variable)->Items(); }
};

TEST_F(ReferenciasVariablesTest, ANameCountsOnlyAsAWholeToken) {
    struct Caso {
        const char* nombre;
        const char* texto;
        bool menciona;
    };
    // Matching ignores case and sees through quotes, but the name must belong to the study: NADA
    // fails even when quoted. Y is the operator in "SEXO=1 Y ZONA=2", not a mention.
    const std::vector<Caso> casos = {
        {"EDAD", "EDAD2=1", false},       {"EDAD", "EDAD=1", true},      {"EDAD", "edad>18 Y SEXO=1", true},
        {"edad", "EDAD=1", true},         {"EDAD", "\"EDAD\"=1", true},  {"NADA", "\"NADA\"=1", false},
        {"EDAD", "SEXO=1", false},        {"EDAD", "", false},           {"", "EDAD=1", false},
        {"Y", "SEXO=1 Y ZONA=2", false},  {"EDAD", "SEXO=(1;3) O EDAD<>2", true},
    };
    for (const Caso& c : casos) EXPECT_EQ(MencionaVariable(c.nombre, c.texto), c.menciona) << c.nombre << " in " << c.texto;
}

TEST_F(ReferenciasVariablesTest, JumpsFiltersAndChecksNameOtherVariables) {
    // The target counts as well as the condition: ZONA gives 3, EDAD2 gives 1, and the result is
    // in ascending order.
    ASSERT_TRUE(AnadirSalto(0, "ZONA", "EDAD2=1", false, ""));
    EXPECT_EQ(Referidas(0), std::vector<std::int32_t>({1, 3}));
    // SEXO appears in its own filter but is left out of its list; EDAD (0) comes from the target
    // and ZONA (3) from the check below.
    ASSERT_TRUE(AnadirFiltro(2, "EDAD", "SEXO=1", false, ""));
    ASSERT_TRUE(AnadirControl(2, "ZONA>0", false, "Zona", 0));
    EXPECT_EQ(Referidas(2), std::vector<std::int32_t>({0, 3}));
}

TEST_F(ReferenciasVariablesTest, AVariableWithoutFormulasOrOutsideTheStudyNamesNone) {
    ASSERT_TRUE(AnadirSalto(1, "EDAD2", "EDAD2=2", false, ""));
    EXPECT_TRUE(Referidas(1).empty());
    EXPECT_TRUE(Referidas(3).empty());
    EXPECT_TRUE(Referidas(-1).empty());
    EXPECT_TRUE(Referidas(99).empty());
}

TEST_F(ReferenciasVariablesTest, LongestValueTextOverTheFirstSelectedCountOfRecords) {
    // With no records the answer is -1, while a column left unwritten over three records gives 0.
    EXPECT_EQ(LongitudMaximaValor(0), -1);
    for (const char* valor : {"1", "123", "12"}) {
        const int r = AnadirRegistro(true);
        EscribirValor(r, 0, valor);
    }
    EXPECT_EQ(LongitudMaximaValor(0), 3);
    EXPECT_EQ(LongitudMaximaValor(1), 0);
    EXPECT_EQ(LongitudMaximaValor(99), -1);
}

}  // namespace
