#pragma once
// What a table chart shows before it goes into the chart control: series
// and point legends and a value per series and point, empty where nothing
// is drawn. Into the control with the value-axis decimals; the value axis
// then ends at the largest value (1 when it is 0, 0 when every value is
// negative), empty values left out.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

class TChartFXCS;

// The value views of the table charts.
enum class VistaTablaGrafico { Absolutos, Verticales, Horizontales, Totales };

inline constexpr double kValorVacioGrafico = std::numeric_limits<double>::quiet_NaN();

struct RellenoGrafico {
    std::vector<std::string> series;
    std::vector<std::string> puntos;
    // series x points, by series.
    std::vector<double> valores;
    int decimales = 0;
    // kOrdinalSeries, kOrdinalPuntos: the series (points) are the answers of a scale.
    int ordinales = 0;

    void Dimensionar() { valores.assign(series.size() * puntos.size(), kValorVacioGrafico); }
    double& En(std::size_t serie, std::size_t punto) { return valores[serie * puntos.size() + punto]; }
};

void VolcarRelleno(const RellenoGrafico& r, TChartFXCS& g);

// A label without its "^" line marks.
std::string SinMarcasGrafico(std::string texto);
// A table value that is not valid counts as 0.
double LeidoGrafico(double v);
// The percentage of a value over a base; empty over a zero or invalid base.
double PorcentajeGrafico(double base, double valor);

// A variable's name as table charts show it: the text of the study variable
// of that name when it has one, else the name.
std::string NombreMostradoGrafico(const std::string& nombre);
// " (" + filter + ")" after the text when there is a filter.
std::string ConFiltroGrafico(std::string texto, const std::string& filtro);

// Positions of a table variable: 0..2 the special items, 3 + k code k.
inline constexpr int kPosicionPrimerCodigo = 3;

// The shown positions of a variable of so many codes: its codes, then its
// special items.
template <class Mostrar>
std::vector<int> PosicionesMostradas(int codigos, Mostrar mostrar) {
    std::vector<int> posiciones;
    for (int k = 0; k < codigos; ++k)
        if (mostrar(k + kPosicionPrimerCodigo)) posiciones.push_back(k + kPosicionPrimerCodigo);
    for (int j = 0; j < kPosicionPrimerCodigo; ++j)
        if (mostrar(j)) posiciones.push_back(j);
    return posiciones;
}

// "Ns/Nc", "-", "Nd" for the special items 0..2.
std::string TextoEspecialGrafico(int item);

// The legends of positions: a code's label (etiqueta of the code number)
// without its marks, a special item's text.
template <class Etiqueta>
std::vector<std::string> LeyendasPosiciones(const std::vector<int>& posiciones, Etiqueta etiqueta) {
    std::vector<std::string> leyendas;
    for (int p : posiciones)
        leyendas.push_back(p >= kPosicionPrimerCodigo ? SinMarcasGrafico(etiqueta(p - kPosicionPrimerCodigo))
                                                      : TextoEspecialGrafico(p));
    return leyendas;
}
