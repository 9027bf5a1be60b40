#pragma once
// The golden texts of the chart tests, read from their data folder.
#include <fstream>
#include <sstream>
#include <string>
#include "RutasPrueba.h"

inline std::string Golden(const std::string& nombre) {
    std::ifstream f(RutaDatosPrueba() + "/" + nombre);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
