/*
 * Chooses the writer by the path's extension, lowered first so that "DATOS.DBF" counts as well;
 * callers must check for null.
 */
#include "io/EscritorTabla.h"

#include <filesystem>

#include "io/EscritorDbf.h"
#include "io/EscritorParadox.h"
#include "platform/Cp1252.h"

std::unique_ptr<EscritorTabla> NuevoEscritorTabla(const std::string& ruta) {
    const std::string extension = cp1252::Lower(std::filesystem::path(ruta).extension().string());
    if (extension == ".dbf") return std::make_unique<EscritorDbf>(ruta);
    if (extension == ".db") return std::make_unique<EscritorParadox>(ruta);
    return nullptr;
}
