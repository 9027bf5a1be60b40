/*
 * Builds names for files stored beside the current study, joining folder, prefix and moment and
 * adding a number when the name is taken.
 */
#include "centre/FicherosCentro.h"

#include <ctime>

#include "platform/Files.h"
#include "study/EstudioActual.h"

MomentoFichero MomentoActual() {
    const std::time_t ahora = std::time(nullptr);
    std::tm t{};
    if (!::localtime_r(&ahora, &t)) return {};
    // tm counts months from 0 and years from 1900.
    return {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec};
}

std::string CarpetaEstudioActual() {
    const std::string& fichero = EstudioActual().NombreFichero;
    const std::size_t barra = fichero.find_last_of('/');
    // The slash is kept so a prefix can follow directly; without one the folder is empty.
    return barra == std::string::npos ? std::string() : fichero.substr(0, barra + 1);
}

std::string NombreFicheroCentro(const std::string& carpeta, const std::string& prefijo,
                                const std::string& extension, const MomentoFichero& m) {
    // Numbers are not padded: 5 March 2024 at 9:07:02 gives "532024_972".
    const std::string raiz = carpeta + prefijo + std::to_string(m.dia) + std::to_string(m.mes) +
                             std::to_string(m.anio) + "_" + std::to_string(m.hora) + std::to_string(m.minuto) +
                             std::to_string(m.segundo);
    std::string nombre = raiz + extension;
    for (int n = 2; files::FileExists(nombre); ++n) nombre = raiz + "_" + std::to_string(n) + extension;
    return nombre;
}
