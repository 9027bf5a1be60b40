#pragma once
// What a short python3 program prints about a written file, with its exit
// status: the Office tests read their documents back through it.
#include <cstdio>
#include <string>

#include "platform/Files.h"

inline std::string SalidaPython(const std::string& programa, const std::string& fichero, int& estado) {
    // Debian's interpreter, where its reader modules are installed.
    const std::string python = files::FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    std::string s;
    FILE* f = ::popen((python + " -c '" + programa + "' '" + fichero + "' 2>&1").c_str(), "r");
    if (!f) {
        estado = -1;
        return s;
    }
    char bloque[4096];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) s.append(bloque, n);
    estado = ::pclose(f);
    return s;
}
