#pragma once
// The program's pseudo-random generator: seeded once, when first used, and
// never reseeded. The analyses that draw at random take it unless their
// caller (a test) hands them a generator of its own.
#include <random>

std::mt19937& GeneradorPrograma();
