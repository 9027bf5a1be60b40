/*
 * Copies the ready means of a profile into the chart, and tells the caller which contrast
 * variables it can offer and whether a total is possible. The means arrive complete in a
 * PerfilEscalas; the other functions look names up in the current study, so their answers hold for
 * that study only.
 */
#include "charts/GraficoPerfil.h"

#include <algorithm>
#include <cmath>

#include "charts/TChartFXCS.h"
#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoMetrica = 3;
constexpr int kTipoOrdinal = 4;
constexpr int kTipoExpresion = 13;

}  // namespace

void LlenarGraficoPerfil(const PerfilEscalas& p, const std::string& nombre, TChartFXCS& g) {
    const int puntos = static_cast<int>(p.puntos.size());
    const int series = static_cast<int>(p.series.size());
    g.OpenDataEx(kCanalValores, series, puntos);
    for (int k = 0; k < puntos; ++k) g.FijarLeyendaPunto(k, p.puntos[static_cast<std::size_t>(k)]);
    for (int s = 0; s < series; ++s) {
        g.ThisSerie = s;
        g.FijarLeyendaSerie(s, p.series[static_cast<std::size_t>(s)]);
        // The means lie series after series, so medias must hold series * puntos values: with 3
        // points, series 1 and point 2 read index 5.
        for (int k = 0; k < puntos; ++k) g.SetValue(k, p.medias[static_cast<std::size_t>(s * puntos + k)]);
    }
    g.CloseData(kCanalValores);
    if (!p.medias.empty()) {
        const auto [menor, mayor] = std::minmax_element(p.medias.begin(), p.medias.end());
        // A smallest mean of 3 starts the axis at 2 (from 2.5), while a largest mean of 4 ends it
        // at 4 itself (from 4.5).
        g.SetScale(0, std::nearbyint(*menor - 0.5));
        g.SetScale(4, std::nearbyint(*mayor + 0.5));
    }
    g.SetDecimals(0, p.decimales);
    g.SetTitle(2, Traducir("Tabla escalas contrastada con") + " " + nombre);
}

std::vector<std::string> VariablesContrasteEscalas(const std::vector<std::string>& escalas) {
    std::vector<std::string> nombres;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariable& v = *VariablePorIndice(i)->Objeto;
        if (v.NumCodigos() > 0 && std::find(escalas.begin(), escalas.end(), v.Nombre()) == escalas.end())
            nombres.push_back(v.Nombre());
    }
    return nombres;
}

bool TotalEscalasPosible(const std::vector<std::string>& escalas) {
    // Must come first: front() on an empty list is undefined.
    if (escalas.empty()) return false;
    const int i = IndiceVariable(escalas.front());
    if (i < 0) return false;
    const int tipo = VariablePorIndice(i)->Objeto->TipoVisual();
    return tipo == kTipoMetrica || tipo == kTipoOrdinal || tipo == kTipoExpresion;
}

std::string EntradaTotalEscalas() { return Traducir("Total (medias)"); }

std::string NombrePerfil(const std::string& entrada) {
    const int i = IndiceVariable(entrada);
    // An entry that is no variable, such as the total's, comes back as it is.
    if (i < 0) return entrada;
    const std::string texto = VariablePorIndice(i)->Objeto->Texto();
    return texto.empty() ? entrada : texto;
}
