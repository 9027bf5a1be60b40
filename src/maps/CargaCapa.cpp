/*
 * Chooses a reader by extension, finds the file and returns the layer with a state telling how the
 * load ended. The extension is judged before the disk is searched, so an unsupported format is
 * reported as such even if the file does not exist.
 */
#include "maps/CargaCapa.h"

#include <filesystem>
#include <system_error>

#include "maps/LectorMapInfo.h"
#include "maps/LectorShapefile.h"
#include "study/ProgramSettings.h"

namespace {

bool Existe(const std::filesystem::path& p) {
    // With the error code overload, an unreadable path counts as not existing instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::string ResolverFicheroDatos(const std::string& nombre) {
    if (nombre.empty()) return {};
    if (Existe(nombre)) return nombre;
    // Only the file name is kept: "/datos/prov.shp" is looked for as "prov.shp", first in the maps
    // folder and then in the program's.
    const std::filesystem::path solo = std::filesystem::path(nombre).filename();
    for (const std::string& carpeta : {LeerIniCadena("Generals", "DirMapas"), LeerIniCadena("Internes", "DirInst")}) {
        if (carpeta.empty()) continue;
        const std::filesystem::path p = std::filesystem::path(carpeta) / solo;
        if (Existe(p)) return p.string();
    }
    return {};
}

std::string CargaCapa::Mensaje() const {
    return estado == EstadoCarga::LyrNoSoportado ? kLyrNoSoportado : kErrorCargaMapa;
}

CargaCapa CargarCapa(const std::string& nombre) {
    CargaCapa carga;
    const std::string extension = ExtensionMayusculas(nombre);
    if (extension == ".LYR") {
        carga.estado = EstadoCarga::LyrNoSoportado;
        return carga;
    }
    if (extension != ".SHP" && extension != ".MIF") {
        carga.estado = EstadoCarga::FormatoDesconocido;
        return carga;
    }
    const std::string ruta = ResolverFicheroDatos(nombre);
    // The state is still its initial NoEncontrada.
    if (ruta.empty()) return carga;
    const bool leida = extension == ".SHP" ? LeerShapefile(ruta, carga.capa) : LeerMapInfo(ruta, carga.capa);
    carga.estado = leida ? EstadoCarga::Cargada : EstadoCarga::Erronea;
    if (leida) carga.capa.Numerar();
    return carga;
}
