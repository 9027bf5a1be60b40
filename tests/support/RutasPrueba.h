#pragma once
// Folders and programs the tests read. Each test program gets them from a
// source the build writes for it, so the tests' own sources compile the same
// in every checkout.
#include <string>

// The reference results of other programs (../shared/fixtures beside the checkout).
std::string RutaFixtures();
// The test program's own data folder (tests/<subsystem>/data).
std::string RutaDatosPrueba();
// The program's data folder (data/ of the checkout).
std::string RutaDatosFuente();
// The built program.
std::string RutaPrograma();
