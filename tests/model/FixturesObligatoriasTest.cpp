// A test whose reference data is missing skips on a developer's machine and
// fails under CI, so that a green CI run always compared the numbers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "FixturesPrueba.h"

namespace {

void SinDatos() { OMITIR_SIN_FIXTURE("no reference data at /nowhere"); }

// The outcome SinDatos reports with CI set to valor (unset when none).
testing::TestPartResult Resultado(const char* valor) {
    const char* antes = std::getenv("CI");
    const std::optional<std::string> guardado = antes ? std::optional<std::string>(antes) : std::nullopt;
    if (valor) setenv("CI", valor, 1); else unsetenv("CI");
    testing::TestPartResultArray resultados;
    {
        testing::ScopedFakeTestPartResultReporter espia(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultados);
        SinDatos();
    }
    if (guardado) setenv("CI", guardado->c_str(), 1); else unsetenv("CI");
    EXPECT_EQ(resultados.size(), 1);
    return resultados.GetTestPartResult(0);
}

TEST(FixturesObligatorias, AMissingReferenceFailsUnderCiAndSkipsElsewhere) {
    const testing::TestPartResult ci = Resultado("true");
    EXPECT_TRUE(ci.fatally_failed());
    EXPECT_NE(std::string(ci.message()).find("/nowhere"), std::string::npos) << ci.message();
    EXPECT_TRUE(Resultado("1").fatally_failed());
    EXPECT_TRUE(Resultado(nullptr).skipped());
    EXPECT_TRUE(Resultado("false").skipped());
}

}  // namespace
