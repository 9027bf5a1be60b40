#pragma once
// What the tests of the cluster reports read back from a recorded output:
// the rows of a table by its name, and whether a line was written.
#include <algorithm>
#include <string>
#include <vector>

#include "stats/SalidaEstadisticos.h"

inline std::vector<std::string> TablaGrabada(const SalidaGrabada& s, const std::string& nombre) {
    const auto& l = s.Lineas();
    std::vector<std::string> filas;
    auto it = std::find(l.begin(), l.end(), "tabla |" + nombre);
    if (it == l.end()) return filas;
    for (++it; it != l.end() && it->find('|') != std::string::npos && it->rfind("tabla ", 0) != 0; ++it)
        filas.push_back(*it);
    return filas;
}

inline bool DiceLinea(const SalidaGrabada& s, const std::string& linea) {
    return std::find(s.Lineas().begin(), s.Lineas().end(), linea) != s.Lineas().end();
}
