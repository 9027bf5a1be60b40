/*
 * Saves a chart as a versioned first line followed by the model's text, and opens it by checking
 * that line in stages before the rest goes to the reader.
 */
#include "charts/FicheroGrafico.h"

#include <string_view>

#include "charts/VolcadoGrafico.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"

bool GuardarFicheroGrafico(const ChartModel& g, const std::string& fichero, std::string& error) {
    const std::string texto = std::string(kCabeceraFicheroGrafico) + " " + numfmt::IntToStr(kVersionFicheroGrafico) + "\n" + VolcadoGrafico(g);
    return files::WriteFileAtomically(fichero, texto, &error);
}

bool AbrirFicheroGrafico(const std::string& fichero, ChartModel& g, std::string& error) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) {
        error = "No se puede leer el fichero " + fichero;
        return false;
    }
    const std::string_view texto(bytes);
    const std::size_t fin = texto.find('\n');
    std::string_view primera = texto.substr(0, fin);
    // Accepts a first line that ends in CR LF.
    if (!primera.empty() && primera.back() == '\r') primera.remove_suffix(1);
    const std::string_view cabecera(kCabeceraFicheroGrafico);
    // The length test comes before the index, so the character after the header exists when it is
    // read; at least one more must follow the blank.
    if (primera.substr(0, cabecera.size()) != cabecera || primera.size() <= cabecera.size() + 1 ||
        primera[cabecera.size()] != ' ') {
        error = "El fichero " + fichero + " no es un gráfico de Quorva Celvane";
        return false;
    }
    if (primera.substr(cabecera.size() + 1) != numfmt::IntToStr(kVersionFicheroGrafico)) {
        error = "El fichero " + fichero + " es de una versión de gráficos que este programa no lee";
        return false;
    }
    std::string motivo;
    // Without a line break the model text is empty; npos + 1 would wrap to 0 and hand the header
    // itself to the reader.
    if (!LeerVolcadoGrafico(fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1), g, motivo)) {
        error = "El fichero " + fichero + " está dañado (" + motivo + ")";
        return false;
    }
    return true;
}
