#pragma once
// The reference results of other programs stand beside the checkout
// (RutaFixtures). A test whose data is missing skips with OMITIR_SIN_FIXTURE,
// except under CI (CI=true in the environment), where the missing data fails
// it: a green CI run always compared the numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "RutasPrueba.h"

inline bool FixturesObligatorias() {
    const char* ci = std::getenv("CI");
    return ci && (std::string_view(ci) == "true" || std::string_view(ci) == "1");
}

// Skips the test, or under CI fails it, saying what is missing.
#define OMITIR_SIN_FIXTURE(motivo)                                                 \
    do {                                                                           \
        if (FixturesObligatorias()) FAIL() << "CI=true: reference data missing: " << motivo; \
        GTEST_SKIP() << motivo;                                                    \
    } while (0)
