#pragma once
// The golden texts of the chart tests, read from their data folder.
#include <fstream>
#include <sstream>
#include <string>

inline std::string Golden(const std::string& nombre) {
    std::ifstream f(std::string(CELVANE_TEST_DATA_DIR) + "/" + nombre);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
