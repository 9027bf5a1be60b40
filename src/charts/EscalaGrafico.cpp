// The scales of the chart axes: their limits, their "nice" steps and their ticks.
#include <algorithm>
#include <cmath>

#include "charts/DibujoGraficoInterno.h"

namespace dibujo {

namespace {

constexpr int kMaxMarcas = 200;

// Rounds a positive raw step up to 1, 2, 5 or 10 times a power of ten: 37 has p = 10 and f = 3.7,
// so the step is 50.
double PasoBonito(double bruto) {
    const double p = std::pow(10.0, std::floor(std::log10(bruto)));
    const double f = bruto / p;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * p;
}

}  // namespace

std::vector<double> Escala::Marcas(double hueco) const {
    std::vector<double> v;
    if (!(paso > 0) || !std::isfinite(paso) || !(maximo > minimo)) return v;
    // The tolerance keeps the tick at a limit that the division leaves a hair above a whole number
    // of steps.
    const double primero = std::ceil(minimo / paso - 1e-9) * paso;
    for (int i = 0; i <= kMaxMarcas; ++i) {
        const double x = primero + i * paso;
        if (x > maximo + paso * 1e-9) break;
        v.push_back(std::fabs(x) < paso * 1e-9 ? 0.0 : x);
    }
    // Two labels closer than half the last decimal read the same.
    const double cerca = std::max(hueco, 0.5 * std::pow(10.0, -decimales));
    const double justo = paso * 1e-9;
    // A fixed limit between steps gets its own tick and drives out those nearer than cerca: with
    // minimum 18, step 20 and hueco 5, the tick at 20 goes and 40 follows 18.
    if (minimoFijo && (v.empty() || v.front() - minimo > justo)) {
        v.erase(v.begin(), std::find_if(v.begin(), v.end(), [&](double x) { return x - minimo >= cerca; }));
        v.insert(v.begin(), minimo);
    }
    if (maximoFijo && (v.empty() || maximo - v.back() > justo)) {
        const auto limiteInferior = [&] { return minimoFijo && v.size() == 1 && v.back() == minimo; };
        while (!v.empty() && maximo - v.back() < cerca && !limiteInferior()) v.pop_back();
        v.push_back(maximo);
    }
    return v;
}

Escala EscalaEje(const EjeGrafico& eje, double dmin, double dmax, bool incluirCero, int marcas) {
    Escala e;
    e.decimales = std::clamp(eje.decimales, 0, 15);
    const double unidad = std::pow(10.0, -e.decimales);
    if (!std::isfinite(dmin) || !std::isfinite(dmax)) dmin = dmax = 0;
    if (incluirCero) {
        dmin = std::min(dmin, 0.0);
        dmax = std::max(dmax, 0.0);
    }
    e.minimoFijo = std::isfinite(eje.minimo);
    e.maximoFijo = std::isfinite(eje.maximo);
    double lo = e.minimoFijo ? eje.minimo : dmin;
    double hi = e.maximoFijo ? eje.maximo : dmax;
    // An empty or reversed range opens to one unit around one of its ends, and both limits become
    // free: 4 to 4 turns into 3.5 to 4.5, which a step of 1 rounds out to 3 and 5.
    if (!(hi > lo)) {
        const double v = e.minimoFijo ? lo : hi;
        lo = v - 0.5;
        hi = v + 0.5;
        e.minimoFijo = e.maximoFijo = false;
    }
    marcas = std::max(marcas, 2);
    double paso = std::max(PasoBonito((hi - lo) / marcas), unidad);
    // A step set on the axis is raised to a whole number of label units, so the labels can show
    // it: 0.25 with one decimal becomes 0.3.
    if (std::isfinite(eje.paso) && eje.paso > 0) paso = std::max(std::ceil(eje.paso / unidad - 1e-9), 1.0) * unidad;
    // A step of 1 over 0 to 1000 would pass kMaxMarcas and is replaced by 5.
    if ((hi - lo) / paso > kMaxMarcas) paso = std::max(PasoBonito((hi - lo) / kMaxMarcas), unidad);
    if (!e.minimoFijo) lo = std::floor(lo / paso + 1e-9) * paso;
    if (!e.maximoFijo) hi = std::ceil(hi / paso - 1e-9) * paso;
    if (!(hi > lo)) hi = lo + paso;
    e.minimo = lo;
    e.maximo = hi;
    e.paso = paso;
    return e;
}

}  // namespace dibujo
