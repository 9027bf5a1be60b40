/*
 * Maps the control's numeric codes onto the chart model: channel, scale, title and axis numbers
 * become calls or fields of the ChartModel base. Values are read and written in the series that
 * ThisSerie holds at the time of the call. The colour table has its own open flag and entry count,
 * so colours are accepted only between OpenDataEx and CloseData on its channel. Numbers out of
 * range give false, an empty or zero result, or are ignored by the void setters.
 */
#include "charts/TChartFXCS.h"

#include <cmath>

namespace {

bool Titulo(int t) { return t >= 0 && t < 4; }

// Static, so that GetTitle can return a reference that stays valid after the call.
const std::string& Vacio() {
    static const std::string vacio;
    return vacio;
}

}  // namespace

void CfxToolBar::FijarItem(int item, bool visible) {
    if (item < 0 || item >= 32) return;
    // A set bit means hidden: hiding item 3 turns a mask of 0 into 8, and showing it clears that
    // bit again. The range test above keeps the shift within the mask's 32 bits.
    if (visible) ocultos &= ~(1u << item);
    else ocultos |= 1u << item;
}

bool TChartFXCS::OpenDataEx(int canal, int n1, int n2) {
    switch (canal) {
        case kCanalValores: return AbrirValores(n1, n2);
        case kCanalValoresX: return AbrirValoresX(n1, n2);
        case kCanalColores:
            // n2 plays no part here. A count out of range also closes a table that was open; a
            // count of 0 opens one in which SetColor refuses every entry.
            coloresAbiertos_ = n1 >= 0 && n1 <= static_cast<int>(kNumColoresGrafico);
            entradasColores_ = coloresAbiertos_ ? n1 : 0;
            return coloresAbiertos_;
        default: return false;
    }
}

void TChartFXCS::CloseData(int canal) {
    if (canal == kCanalValores) CerrarValores();
    else if (canal == kCanalValoresX) CerrarValoresX();
    else if (canal == kCanalColores) coloresAbiertos_ = false;
}

bool TChartFXCS::SetValue(int punto, double valor) { return FijarValor(ThisSerie, punto, valor); }

bool TChartFXCS::SetXValue(int punto, double valor) { return FijarValorX(ThisSerie, punto, valor); }

double TChartFXCS::GetValue(int punto) const { return Valor(ThisSerie, punto); }

bool TChartFXCS::SetColor(int entrada, std::int32_t color) {
    if (!coloresAbiertos_ || entrada < 0 || entrada >= entradasColores_) return false;
    Colores[static_cast<std::size_t>(entrada)] = color;
    return true;
}

bool TChartFXCS::SetScale(int indice, double valor) {
    if (!std::isfinite(valor)) return false;
    switch (indice) {
        case 0: Ejes[0].minimo = valor; return true;
        case 2: Ejes[2].minimo = valor; return true;
        case 4: Ejes[0].maximo = valor; return true;
        case 6: Ejes[2].maximo = valor; return true;
        case 8: Ejes[0].paso = valor; return true;
        default: return false;
    }
}

void TChartFXCS::SetTitle(int titulo, const std::string& texto) {
    if (Titulo(titulo)) Titulos[static_cast<std::size_t>(titulo)].texto = texto;
}

const std::string& TChartFXCS::GetTitle(int titulo) const {
    return Titulo(titulo) ? Titulos[static_cast<std::size_t>(titulo)].texto : Vacio();
}

std::int32_t TChartFXCS::TitleFont(int titulo) const {
    return Titulo(titulo) ? Fuentes[static_cast<std::size_t>(titulo)].atributo : 0;
}

void TChartFXCS::SetTitleFont(int titulo, std::int32_t atributo) {
    if (Titulo(titulo)) Fuentes[static_cast<std::size_t>(titulo)].atributo = atributo;
}

void TChartFXCS::SetTitleColor(int titulo, std::int32_t color) {
    if (Titulo(titulo)) Titulos[static_cast<std::size_t>(titulo)].color = color;
}

void TChartFXCS::SetDecimals(int eje, int decimales) {
    if (eje >= 0 && eje < 3) Ejes[static_cast<std::size_t>(eje)].decimales = decimales;
}
