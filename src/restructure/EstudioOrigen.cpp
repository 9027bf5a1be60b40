#include "restructure/EstudioOrigen.h"

#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "study/AbrirEstudio.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"

namespace {

// A study file of the sibling product carries its magic: its bytes go to a
// temporary copy under the running product's magic, which the reader takes.
bool AbrirConMagicPropia(TEstudi& estudio, const std::string& fichero) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes) || bytes.size() < kLongitudMagic) return false;
    const std::string magic = bytes.substr(0, kLongitudMagic);
    if (magic == MagicEstudio() || (magic != kMagicEstudioKcx && magic != kMagicEstudioQtv))
        return AbrirFichero(estudio, fichero, true, true);
    bytes.replace(0, kLongitudMagic, MagicEstudio());
    const std::string copia = CarpetaTemporal() + "/~fusion.kcx";
    const bool leido = files::WriteFileAtomically(copia, bytes) && AbrirFichero(estudio, copia, true, true);
    std::remove(copia.c_str());
    if (leido) estudio.NombreFichero = fichero;
    return leido;
}

template <typename Lectura>
bool Leer(TEstudi& estudio, Lectura lectura) {
    estudio.VaciarVariables();
    bool leido = false;
    {
        EstudioMostrado mostrado(estudio);
        leido = lectura();
    }
    if (!leido) estudio.VaciarVariables();
    return leido;
}

}  // namespace

bool LeerEstudioOrigen(TEstudi& estudio, const std::string& fichero) {
    return Leer(estudio, [&] { return AbrirConMagicPropia(estudio, fichero); });
}

bool CargarEstudioOrigen(TEstudi& estudio, const std::string& fichero) {
    return Leer(estudio, [&] {
        if (!CargarEstudio(estudio, fichero, true, true)) return false;
        estudio.NombreFichero = fichero;
        return true;
    });
}

std::string ExtensionMayusculas(const std::string& fichero) {
    const std::size_t punto = fichero.find_last_of('.');
    const std::size_t barra = fichero.find_last_of('/');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return {};
    return cp1252::Upper(fichero.substr(punto));
}
