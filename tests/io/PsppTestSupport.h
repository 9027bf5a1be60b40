#pragma once
// PSPP as the peer program of the tests: runs a syntax in a folder of the
// test and gives its listing. Tests skip, saying so, where it is absent,
// and fail under CI, where it must be there.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FixturesPrueba.h"

inline bool HayPspp() { return std::system("pspp --version > /dev/null 2>&1") == 0; }

#define OMITIR_SIN_PSPP()                                                                         \
    do {                                                                                          \
        if (!HayPspp()) OMITIR_SIN_FIXTURE("PSPP is not installed (Debian package pspp): nothing runs the syntax"); \
    } while (0)

// Runs the syntax in the folder (a name of the test's own, without quotes);
// true when PSPP ends without error. The listing goes to salida.
inline bool EjecutarPspp(const std::string& carpeta, const std::string& sintaxis, std::string& salida) {
    std::ofstream(carpeta + "/job.sps") << sintaxis;
    const std::string orden = "cd '" + carpeta + "' && pspp -O format=txt -o listado.txt job.sps > /dev/null 2>&1";
    const int r = std::system(orden.c_str());
    std::ifstream in(carpeta + "/listado.txt");
    std::stringstream texto;
    texto << in.rdbuf();
    salida = texto.str();
    return r == 0;
}
