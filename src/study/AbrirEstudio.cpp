#include "study/AbrirEstudio.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>

#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/FicheroAntiguo.h"
#include "study/FicheroEstudio.h"

namespace {

constexpr std::size_t kSinByte = std::numeric_limits<std::size_t>::max();

// The first six bytes, or fewer when the file is shorter; false, with the
// cause, when it cannot be opened.
bool Cabecera(const std::string& nombre, std::string& magic, FalloApertura& fallo) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(nombre.c_str(), "rb"), &std::fclose);
    if (!f) {
        fallo.causa = errno == ENOENT || errno == ENOTDIR ? FalloApertura::Causa::NoExiste
                                                          : FalloApertura::Causa::NoLegible;
        fallo.error = errno;
        return false;
    }
    char bytes[kLongitudMagic];
    const std::size_t n = std::fread(bytes, 1, kLongitudMagic, f.get());
    if (std::ferror(f.get())) {
        fallo.causa = FalloApertura::Causa::NoLegible;
        fallo.error = errno;
        return false;
    }
    magic.assign(bytes, n);
    return true;
}

// A reader that stopped inside the file gives the byte; one that refused it
// at once leaves kSinByte.
void Causa(std::size_t byte, FalloApertura& fallo) {
    fallo.causa = byte == kSinByte ? FalloApertura::Causa::NoEsEstudio : FalloApertura::Causa::Danado;
    fallo.byte = byte == kSinByte ? 0 : byte;
}

}  // namespace

bool AbrirFichero(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso,
                  FalloApertura* fallo) {
    FalloApertura propio;
    FalloApertura& f = fallo ? *fallo : propio;
    f = FalloApertura{};
    std::size_t byte = kSinByte;
    try {
        std::string magic;
        if (!Cabecera(nombre, magic, f)) return false;
        if (magic == kMagicEstudioKcx || magic == kMagicEstudioQtv) {
            if (CargarEstudio(estudio, nombre, conDatos, conProgreso, &byte)) return true;
        } else if (CargarFormatoAntiguo(estudio, nombre, conProgreso, &byte)) {
            return true;
        }
    } catch (const std::exception&) {
        // Counted as the reader's refusal, or its stop when it gave one.
    }
    Causa(byte, f);
    return false;
}

void AvisarLecturaDetenida(const std::string& nombre, std::size_t byte) {
    MostrarError(Traducir("No se puede cargar el estudio") + " " + nombre + "\r" +
                     Traducir("La lectura se detuvo en el byte") + " " + numfmt::FloatToStr(static_cast<double>(byte)),
                 "Cargar estudio");
}
