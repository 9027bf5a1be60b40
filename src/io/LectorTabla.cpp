/*
 * Picks the reader by the file's extension, lower-cased first so that ".DB" also reaches the
 * Paradox reader; any other extension goes to dBase.
 */
#include "io/LectorTabla.h"

#include <filesystem>

#include "io/LectorDbf.h"
#include "io/LectorParadox.h"
#include "platform/Cp1252.h"

std::unique_ptr<LectorTabla> AbrirTablaFichero(const std::string& fichero, std::string& motivo) {
    const std::string extension = cp1252::Lower(std::filesystem::path(fichero).extension().string());
    if (extension == ".db") return AbrirTablaParadox(fichero, motivo);
    return AbrirTablaDbf(fichero, motivo);
}
