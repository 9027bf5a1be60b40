/*
 * Unpacks the view mask, finds names for chart files and sets the font family for the chart output
 * commands.
 */
#include "charts/SalidaGraficos.h"

#include <filesystem>

#include "charts/ChartModel.h"
#include "charts/ConfiguracionGrafico.h"

namespace {

constexpr int kVistasMascara = 4;

}  // namespace

// Mask 5 has bits 0 and 2 set and gives views 0 and 2; bits from the fifth on are ignored.
std::vector<int> VistasMascara(int mascara) {
    std::vector<int> vistas;
    for (int v = 0; v < kVistasMascara; ++v)
        if (mascara & (1 << v)) vistas.push_back(v);
    return vistas;
}

std::string FicheroGraficoLibre(const std::string& base, int& n) {
    std::error_code ec;
    for (;; ++n) {
        std::string fichero = base + "_" + std::to_string(n) + ".chd";
        if (!std::filesystem::exists(fichero, ec)) {
            // Steps past the returned number, so the next call with this n cannot give the same
            // name even if the file is not written yet.
            ++n;
            return fichero;
        }
    }
}

std::string CarpetaDe(const std::string& ruta) {
    const std::size_t barra = ruta.find_last_of('/');
    if (barra == std::string::npos) return ".";
    // For "/a.chd" the part before the slash is empty, so the root is given by name.
    return barra == 0 ? std::string("/") : ruta.substr(0, barra);
}

void AplicarFamiliaFuente(ChartModel& g, const std::string& nombre) {
    const std::int32_t familia = CodigoFamiliaFuente(nombre);
    for (FuenteGrafico& f : g.Fuentes) f.atributo |= familia;
}
