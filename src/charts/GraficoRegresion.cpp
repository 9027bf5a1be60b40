/*
 * Rebuilds the point cloud behind a finished regression and samples the fitted model as a curve
 * beside it. RecogerPuntosRegresion reads the records again, CalcularCurvaRegresion takes its step
 * from those points, and LlenarGraficoRegresion puts both into the chart. A value that cannot be
 * computed travels as NaN and is dropped before it reaches the chart. Selection, groups and
 * variables are those current at the call, not a copy kept with the result.
 */
#include "charts/GraficoRegresion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "charts/TChartFXCS.h"
#include "model/CodComList.h"
#include "model/Misc.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "transform/ColumnaNumerica.h"

namespace {

// Above 0, so that the logarithmic model has a value at the first step: ln(0.0001) is about -9.21.
constexpr double kInicioCurva = 0.0001;
constexpr double kNoCalculable = std::numeric_limits<double>::quiet_NaN();

struct TextosModelo {
    int modelo;
    const char* caption;
    const char* palabra;
};

// Searched by model number and not indexed, as the numbers have gaps (3 and 5).
constexpr TextosModelo kModelos[] = {
    {kRegLineal, "Reg. lineal", "lineal"},           {kRegExponencial, "Reg. exponencial", "exponencial"},
    {kRegLogaritmica, "Reg. logarítmica", "logarítmica"}, {kRegPotencial, "Reg. potencial", "potencial"},
    {kRegCuadratica, "Reg. cuadrática", "cuadrática"}, {kRegCubica, "Reg. cúbica", "cúbica"}};

const TextosModelo* Textos(int modelo) {
    for (const TextosModelo& t : kModelos)
        if (t.modelo == modelo) return &t;
    return nullptr;
}

double Coeficiente(const ResultadoRegresion& r, std::size_t i) {
    // A missing coefficient makes the whole sum NaN instead of a curve of lower degree: a cubic
    // with three coefficients gets no curve.
    return i < r.coeficientes.size() ? r.coeficientes[i] : kNoCalculable;
}

bool Numero(double v) { return std::isfinite(v) && v > -1.0E300 && v < 1.0E300; }

// The records of the current group combination, ascending; null for every record.
const std::vector<int>* RegistrosDeGrupos(const ResultadoRegresion& r) {
    // Variable -1 asks for the groups only together with code -1; with code 0 the result is null
    // and no record is dropped for its group.
    return r.variableCapa < 0 && r.codigoCapa == -1 ? RegistrosCombinacionGrupos() : nullptr;
}

}  // namespace

double ValorModeloRegresion(const ResultadoRegresion& r, double x) {
    double y = kNoCalculable;
    switch (r.modelo) {
        case kRegLineal: y = r.b * x + r.a; break;
        case kRegExponencial: y = r.a * std::pow(r.b, x); break;
        case kRegLogaritmica: y = x > 0 ? r.b * std::log(x) + r.a : kNoCalculable; break;
        // A negative x needs a whole exponent: x = -2 with b = 3 gives -8a, with b = 0.5 no real
        // value. x = 0 with a negative b gives infinity, which the final test turns into NaN.
        case kRegPotencial: y = x > 0 || r.b == std::floor(r.b) ? r.a * std::pow(x, r.b) : kNoCalculable; break;
        case kRegCuadratica: y = Coeficiente(r, 0) + Coeficiente(r, 1) * x + Coeficiente(r, 2) * x * x; break;
        case kRegCubica:
            y = Coeficiente(r, 0) + Coeficiente(r, 1) * x + Coeficiente(r, 2) * x * x + Coeficiente(r, 3) * x * x * x;
            break;
        default: break;
    }
    return Numero(y) ? y : kNoCalculable;
}

PuntosRegresion RecogerPuntosRegresion(const ResultadoRegresion& r) {
    PuntosRegresion p;
    const int vx = IndiceVariable(r.nombreX);
    const int vy = IndiceVariable(r.nombreY);
    if (vx < 0 || vy < 0) return p;
    const LectorNumerico cx(vx);
    const LectorNumerico cy(vy);
    const bool conCapa = r.variableCapa >= 0 && r.clasificacion;
    std::unique_ptr<TClasificadorCodigos> capa;
    if (conCapa) capa = std::make_unique<TClasificadorCodigos>(r.variableCapa, *r.clasificacion, false);
    const std::vector<int>* grupos = RegistrosDeGrupos(r);
    std::size_t siguienteGrupo = 0;
    const TEstudi& e = EstudioActual();
    const int n = NumRegistros();
    const bool todos = e.NumRegistrosSeleccionados() == n;
    const int clase = r.codigoCapa + kClasePrimerCodigo;
    for (int reg = 0; reg < n; ++reg) {
        if (!todos && !e.RegistroSeleccionado(reg)) continue;
        // Both sequences ascend, so one index that never goes back is enough: with groups {2, 5},
        // record 3 moves it on to 5 and is skipped, and record 5 matches. A list out of order
        // would lose records.
        if (grupos) {
            while (siguienteGrupo < grupos->size() && (*grupos)[siguienteGrupo] < reg) ++siguienteGrupo;
            if (siguienteGrupo == grupos->size() || (*grupos)[siguienteGrupo] != reg) continue;
        }
        if (capa) {
            // A record can fall into several classes; it belongs to the layer when one of them is
            // the layer's code.
            const auto codigos = capa->Clasificar(reg);
            if (std::find(codigos.begin(), codigos.end(), clase) == codigos.end()) continue;
        }
        const double x = cx.Valor(reg);
        const double y = cy.Valor(reg);
        if (!Numero(x) || !Numero(y)) continue;
        p.x.push_back(x);
        p.y.push_back(y);
    }
    if (!p.x.empty()) {
        const auto [minX, maxX] = std::minmax_element(p.x.begin(), p.x.end());
        const auto [minY, maxY] = std::minmax_element(p.y.begin(), p.y.end());
        p.minX = *minX;
        p.maxX = *maxX;
        p.minY = *minY;
        p.maxY = *maxY;
    }
    return p;
}

CurvaRegresion CalcularCurvaRegresion(const ResultadoRegresion& r, const PuntosRegresion& p) {
    CurvaRegresion c;
    if (r.numPuntos <= 0 || p.x.empty() || p.minX == p.maxX) return c;
    const double paso = p.maxX / r.numPuntos;
    double x = kInicioCurva;
    // The step sits in the loop header, so a point left out still advances x. With maxX 50 and 100
    // points, x runs 0.0001, 0.5001 and so on to about 49.5001.
    for (int k = 0; k < r.numPuntos; ++k, x += paso) {
        const double y = ValorModeloRegresion(r, x);
        if (!Numero(y)) continue;
        c.x.push_back(x);
        c.y.push_back(y);
    }
    return c;
}

void LlenarGraficoRegresion(const ResultadoRegresion& r, const PuntosRegresion& p, TChartFXCS& g) {
    const CurvaRegresion curva = CalcularCurvaRegresion(r, p);
    // Room for the longer series: the points are read now, numPuntos dates from the analysis, and
    // the selection may have grown in between.
    const int n = std::max(r.numPuntos, static_cast<int>(p.x.size()));
    g.OpenDataEx(kCanalValores, 2, n);
    g.OpenDataEx(kCanalValoresX, 2, n);
    g.ThisSerie = 0;
    for (std::size_t k = 0; k < p.x.size(); ++k) {
        g.SetValue(static_cast<int>(k), p.y[k]);
        g.SetXValue(static_cast<int>(k), p.x[k]);
    }
    g.ThisSerie = 1;
    for (std::size_t k = 0; k < curva.x.size(); ++k) {
        g.SetValue(static_cast<int>(k), curva.y[k]);
        g.SetXValue(static_cast<int>(k), curva.x[k]);
    }
    g.CloseData(kCanalValores);
    g.CloseData(kCanalValoresX);
    // The axes follow the points and not the curve, and are left alone when there are no points,
    // as the limits are then just zeros.
    if (!p.x.empty()) {
        g.SetScale(2, p.minX);
        g.SetScale(6, p.maxX == 0 ? 1.0 : p.maxX + 1);
        g.SetScale(0, p.minY);
        g.SetScale(4, p.maxY == 0 ? 1.0 : p.maxY + 1);
    }
    g.FijarLeyendaSerie(0, Traducir("Puntos"));
    g.FijarLeyendaSerie(1, Traducir("Regresión"));
    const TextosModelo* t = Textos(r.modelo);
    g.SetTitle(2, Traducir("Regresión") + (t ? " " + Traducir(t->palabra) : std::string()));
}

// Each part brings its own blanks. Untranslated, a linear model without layer or groups under the
// condition "edad>30" gives " Reg. lineal  (edad>30) X x Y ".
std::string SufijoTituloRegresion(const ResultadoRegresion& r) {
    std::string s;
    if (const TextosModelo* t = Textos(r.modelo)) s += " " + Traducir(t->caption) + " ";
    if (r.variableCapa >= 0 && r.codigoCapa >= 0) {
        const TEstudi& e = EstudioActual();
        const TEntradaVariable* v = VariablePorIndice(r.variableCapa);
        s += " [ " + (v ? v->Objeto->Nombre() : std::string()) + " " +
             TMisc::QuitarCircunflejos(TextoCodigo(e, r.variableCapa, r.codigoCapa)) + " ]";
    } else if (r.variableCapa < 0 && r.codigoCapa == -1) {
        s += TextoCombinacionGrupos();
    }
    if (!CondicionSeleccion().empty()) {
        const std::string descripcion = DescripcionSeleccion();
        s += " (" + (descripcion.empty() ? CondicionSeleccion() : descripcion) + ") ";
    }
    return s + r.nombreX + " x " + r.nombreY + " ";
}

std::string NombreColaRegresion(const ResultadoRegresion& r) {
    return "Grafico regresión simple " + r.nombreX + " x " + r.nombreY;
}
