/*
 * Concatenates the padded names into one string and hands it over whenever porLinea names are in
 * it; what remains after the loop becomes a shorter last line.
 */
#include "model/LineasNombres.h"

#include "model/StringUtils.h"
#include "platform/Cp1252.h"

std::vector<std::string> LineasDeNombres(const std::vector<std::string>& nombres, int ancho, std::string_view separador,
                                         int porLinea) {
    std::vector<std::string> lineas;
    std::string linea;
    int enLinea = 0;
    for (const std::string& n : nombres) {
        linea += RellenarCaracter(cp1252::Left(n, static_cast<std::size_t>(ancho)), false, U' ', ancho);
        linea += separador;
        if (porLinea > 0 && ++enLinea == porLinea) {
            lineas.push_back(std::move(linea));
            // A moved-from string has unspecified contents, so it is emptied before reuse.
            linea.clear();
            enLinea = 0;
        }
    }
    if (!linea.empty()) lineas.push_back(std::move(linea));
    return lineas;
}
