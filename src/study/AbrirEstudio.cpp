#include "study/AbrirEstudio.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "study/FicheroAntiguo.h"
#include "study/FicheroEstudio.h"

namespace {

// The first six bytes, or fewer when the file is shorter; empty when it cannot be opened.
std::string Cabecera(const std::string& nombre) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(nombre.c_str(), "rb"), &std::fclose);
    if (!f) return {};
    char bytes[kLongitudMagic];
    const std::size_t n = std::fread(bytes, 1, kLongitudMagic, f.get());
    return std::string(bytes, n);
}

}  // namespace

bool AbrirFichero(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso) {
    try {
        const std::string magic = Cabecera(nombre);
        if (magic == kMagicEstudioKcx || magic == kMagicEstudioQtv)
            return CargarEstudio(estudio, nombre, conDatos, conProgreso);
        return CargarFormatoAntiguo(estudio, nombre, conProgreso);
    } catch (const std::exception&) {
        return false;
    }
}
