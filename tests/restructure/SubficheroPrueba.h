#pragma once
// What the sub-file tests read back: the target study file, and one of its
// variables' values as display texts.
#include <memory>
#include <string>
#include <vector>

#include "study/AbrirEstudio.h"
#include "study/EstudioActual.h"

// The file read into a study of its own, the current study current again;
// null when it does not open.
inline std::unique_ptr<TEstudi> LeerDestino(const std::string& fichero) {
    auto e = std::make_unique<TEstudi>();
    const bool ok = AbrirFichero(*e, fichero, true, false);
    ActivarEstudio(&EstudioActual());
    return ok ? std::move(e) : nullptr;
}

inline std::vector<std::string> ColumnaDe(const TEstudi& e, const std::string& nombre) {
    std::vector<std::string> t;
    const int v = e.IndiceVariable(nombre);
    for (int r = 0; r < e.NumRegistros(); ++r) t.push_back(e.LeerValor(r, v));
    return t;
}
