#pragma once
// The reference results' tab-separated tables: one row per line, the fields
// as written, an empty field kept (also a last one); no file gives no rows.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> LeerTablaReferencia(const std::string& fichero) {
    std::ifstream entrada(fichero);
    std::vector<std::vector<std::string>> filas;
    std::string linea;
    while (std::getline(entrada, linea)) {
        std::vector<std::string> campos;
        std::istringstream s(linea);
        std::string c;
        while (std::getline(s, c, '\t')) campos.push_back(c);
        if (!linea.empty() && linea.back() == '\t') campos.emplace_back();
        filas.push_back(campos);
    }
    return filas;
}
