#include "stats/RegresionSimple.h"

#include <cmath>
#include <limits>
#include <memory>

#include "model/StatFormulas.h"
#include "multivariate/Matrices.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {

using Largo = long double;
constexpr double kNoAjustada = std::numeric_limits<double>::quiet_NaN();

class Progreso {
public:
    Progreso(const std::string& titulo, int total) { TformBarPro::Iniciar(titulo, total); }
    ~Progreso() { TformBarPro::Terminar(); }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;
};

// The weighted mean of the usable values, and their weight.
struct MediaValida {
    Largo suma = 0;
    Largo peso = 0;
};

MediaValida MediaUsables(const ColumnaAnalisis& c, const std::vector<double>& pesos) {
    MediaValida m;
    for (std::size_t i = 0; i < pesos.size(); ++i)
        if (c.usables[i]) {
            m.suma += static_cast<Largo>(pesos[i]) * c.valores[i];
            m.peso += pesos[i];
        }
    return m;
}

Largo MediaPonderada(const std::vector<double>& v, const std::vector<double>& w, Largo W) {
    Largo s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) s += static_cast<Largo>(w[i]) * v[i];
    return s / W;
}

// The columns one straight-line fit works on: the table's, or their
// logarithms over the rows whose logarithms exist.
struct ColumnasAjuste {
    std::vector<double> x{};
    std::vector<double> y{};
    std::vector<double> w{};
    std::vector<int> filas{};  // the table row of each; empty when every row is used
    double W = 0;
    double mediaX = 0;
    double mediaY = 0;
};

bool LogaritmoX(int modelo) { return modelo == kRegLogaritmica || modelo == kRegPotencial; }
bool LogaritmoY(int modelo) { return modelo == kRegExponencial || modelo == kRegPotencial; }

ColumnasAjuste Logaritmos(const TablaRegresion& t, int modelo, int& excluidas) {
    ColumnasAjuste c;
    const bool lx = LogaritmoX(modelo);
    const bool ly = LogaritmoY(modelo);
    excluidas = 0;
    Largo W = 0;
    for (int i = 0; i < t.Filas(); ++i) {
        const double x = t.x[static_cast<std::size_t>(i)];
        const double y = t.y[static_cast<std::size_t>(i)];
        if ((lx && !(x > 0)) || (ly && !(y > 0))) {
            ++excluidas;
            continue;
        }
        c.x.push_back(lx ? std::log(x) : x);
        c.y.push_back(ly ? std::log(y) : y);
        c.w.push_back(t.w[static_cast<std::size_t>(i)]);
        c.filas.push_back(i);
        W += t.w[static_cast<std::size_t>(i)];
    }
    if (excluidas == 0) c.filas.clear();
    c.W = static_cast<double>(W);
    if (c.x.size() < 3 || !(W != 0)) throw eFalloRegresion(kTextoRegistrosInsuficientes);
    c.mediaX = static_cast<double>(MediaPonderada(c.x, c.w, W));
    c.mediaY = static_cast<double>(MediaPonderada(c.y, c.w, W));
    return c;
}

// Centred sums, corrected by the sum of the deviations (two-pass form).
struct SumasLinea {
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    bool xConstante = true;
    bool yConstante = true;
};

SumasLinea Sumar(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w, double mx,
                 double my, Largo W) {
    Largo sxx = 0, syy = 0, sxy = 0, dx = 0, dy = 0;
    SumasLinea s;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const Largo a = static_cast<Largo>(x[i]) - mx;
        const Largo b = static_cast<Largo>(y[i]) - my;
        const Largo wi = w[i];
        sxx += wi * a * a;
        syy += wi * b * b;
        sxy += wi * a * b;
        dx += wi * a;
        dy += wi * b;
        s.xConstante = s.xConstante && x[i] == x[0];
        s.yConstante = s.yConstante && y[i] == y[0];
    }
    s.sxx = static_cast<double>(sxx - dx * dx / W);
    s.syy = static_cast<double>(syy - dy * dy / W);
    s.sxy = static_cast<double>(sxy - dx * dy / W);
    return s;
}

// The analysis of variance with regression df k; the tests flag false when
// any of its figures cannot be computed.
void AnalisisVarianza(AjusteRegresion& a, int k) {
    const int redondeado = RedondearPeso(a.W);
    a.glTotal = redondeado - 1;
    a.glRegresion = k;
    a.glResidual = a.glTotal - k;
    a.pruebas = false;
    if (a.glTotal <= 0 || a.glResidual <= 0) return;
    a.mcTotal = a.sst / a.glTotal;
    a.mcRegresion = a.ssr / k;
    a.mcResidual = a.sse / a.glResidual;
    a.F = a.mcRegresion / a.mcResidual;
    a.probF = ProbabilidadEstadisticoSuperior(kEstadisticoF, a.glResidual, k, a.F);
    a.pruebas = std::isfinite(a.mcTotal) && std::isfinite(a.mcResidual) && a.mcResidual >= 0 && std::isfinite(a.F) &&
                a.probF != 200.0;
}

void VarianzaResidual(AjusteRegresion& a, const TablaRegresion& t) {
    Largo suma = 0;
    for (std::size_t i = 0; i < a.residuo.size(); ++i)
        if (std::isfinite(a.residuo[i])) suma += static_cast<Largo>(t.w[i]) * a.residuo[i] * a.residuo[i];
    const int gl = RedondearPeso(a.W) - a.glRegresion - 1;
    a.varianzaResidual = gl > 0 ? static_cast<double>(suma / gl) : 0.0;
}

// Estimate and residual in Y's own scale of row i from the line on the fit's scale.
void EstimarFila(AjusteRegresion& a, const TablaRegresion& t, std::size_t fila, double lineal) {
    const double estimado = LogaritmoY(a.modelo) ? std::exp(lineal) : lineal;
    a.estimado[fila] = estimado;
    a.residuo[fila] = t.y[fila] - estimado;
}

// Up to limite distinct values of x; a polynomial of degree k needs k + 1.
int ValoresDistintos(const std::vector<double>& x, int limite) {
    std::vector<double> vistos;
    for (double v : x) {
        bool visto = false;
        for (double u : vistos) visto = visto || u == v;
        if (!visto) vistos.push_back(v);
        if (static_cast<int>(vistos.size()) >= limite) break;
    }
    return static_cast<int>(vistos.size());
}

// The coefficients of Σ a_i·(x - m)^i as powers of x.
std::vector<double> ExpandirCentrado(const std::vector<Largo>& a, Largo m) {
    const std::size_t k = a.size();
    std::vector<double> c(k, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        Largo suma = 0;
        Largo binomial = 1;
        Largo potencia = 1;
        for (std::size_t i = j; i < k; ++i) {
            suma += a[i] * binomial * potencia;
            binomial = binomial * static_cast<Largo>(i + 1) / static_cast<Largo>(i + 1 - j);
            potencia *= -m;
        }
        c[j] = static_cast<double>(suma);
    }
    return c;
}

}  // namespace

int RedondearPeso(double W) { return static_cast<int>(std::nearbyint(W)); }

EstadoTabla ObtenerValores(const PasadaGrupo& pasada, int variableX, int variableY, PerdidosRegresion perdidos,
                           TablaRegresion& tabla) {
    tabla = TablaRegresion{};
    const Progreso progreso(Traducir("Obteniendo valores de las variables"), NumRegistrosSeleccionados());
    const RegistrosAnalisis registros = RegistrosAnalisis::DePasada(pasada);
    TformBarPro::Avanzar(registros.Cuenta());
    ColumnaAnalisis cx = LeerColumnaAnalisis(variableX, registros);
    ColumnaAnalisis cy = LeerColumnaAnalisis(variableY, registros);
    const bool sustituir = perdidos == PerdidosRegresion::SustituirMedia;
    const MediaValida vx = MediaUsables(cx, registros.pesos);
    const MediaValida vy = MediaUsables(cy, registros.pesos);
    const double mediaX = vx.peso != 0 ? static_cast<double>(vx.suma / vx.peso) : kNoAjustada;
    const double mediaY = vy.peso != 0 ? static_cast<double>(vy.suma / vy.peso) : kNoAjustada;
    Largo W = 0, sx = 0, sy = 0;
    for (int k = 0; k < registros.Cuenta(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!sustituir && (!cx.usables[i] || !cy.usables[i])) continue;
        const double x = cx.usables[i] ? cx.valores[i] : mediaX;
        const double y = cy.usables[i] ? cy.valores[i] : mediaY;
        const double w = registros.pesos[i];
        tabla.registros.push_back(registros.registros[i]);
        tabla.x.push_back(x);
        tabla.y.push_back(y);
        tabla.w.push_back(w);
        W += w;
        sx += static_cast<Largo>(w) * x;
        sy += static_cast<Largo>(w) * y;
    }
    if (tabla.Filas() == 0) return EstadoTabla::SinRegistros;
    tabla.W = static_cast<double>(W);
    if (tabla.Filas() < 3 || !(W != 0) || !std::isfinite(mediaX) || !std::isfinite(mediaY))
        return EstadoTabla::Insuficientes;
    tabla.mediaX = static_cast<double>(sx / W);
    tabla.mediaY = static_cast<double>(sy / W);
    return EstadoTabla::Correcta;
}

AjusteRegresion CalcularRegresion(const TablaRegresion& tabla, int modelo) {
    const Progreso progreso(Traducir("Calculando regresión"), 3);
    AjusteRegresion a;
    a.modelo = modelo;
    ColumnasAjuste propias;
    const bool logaritmos = modelo != kRegLineal;
    if (logaritmos) propias = Logaritmos(tabla, modelo, a.excluidas);
    const std::vector<double>& x = logaritmos ? propias.x : tabla.x;
    const std::vector<double>& y = logaritmos ? propias.y : tabla.y;
    const std::vector<double>& w = logaritmos ? propias.w : tabla.w;
    a.W = logaritmos ? propias.W : tabla.W;
    a.mediaX = logaritmos ? propias.mediaX : tabla.mediaX;
    a.mediaY = logaritmos ? propias.mediaY : tabla.mediaY;
    const SumasLinea s = Sumar(x, y, w, a.mediaX, a.mediaY, a.W);
    TformBarPro::Avanzar();
    if (s.xConstante || s.yConstante || s.sxx == 0 || s.syy == 0) throw eFalloRegresion(kTextoDesviacionCero);
    a.sdX = Raiz(Cociente(s.sxx, a.W));
    a.sdY = Raiz(Cociente(s.syy, a.W));
    // The slope as Sxy / Sxx: the same as (W·Σwxy - Σwx·Σwy) / (W·Σwx² - (Σwx)²) without its cancellation.
    const double pendiente = Cociente(s.sxy, s.sxx);
    const double origen = a.mediaY - pendiente * a.mediaX;
    a.b1 = modelo == kRegExponencial ? std::exp(pendiente) : pendiente;
    a.b0 = LogaritmoY(modelo) ? std::exp(origen) : origen;
    a.covarianza = s.sxy / a.W;
    a.estimado.assign(tabla.x.size(), kNoAjustada);
    a.residuo.assign(tabla.x.size(), kNoAjustada);
    Largo ssr = 0, sse = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double lineal = origen + pendiente * x[i];
        const Largo d = static_cast<Largo>(lineal) - a.mediaY;
        const Largo e = static_cast<Largo>(y[i]) - lineal;
        ssr += static_cast<Largo>(w[i]) * d * d;
        sse += static_cast<Largo>(w[i]) * e * e;
        EstimarFila(a, tabla, propias.filas.empty() ? i : static_cast<std::size_t>(propias.filas[i]), lineal);
    }
    TformBarPro::Avanzar();
    a.sst = s.syy;
    a.ssr = static_cast<double>(ssr);
    a.sse = static_cast<double>(sse);
    TformBarPro::Avanzar();
    a.r = Real(s.sxy / std::sqrt(s.sxx * s.syy));
    const double resto = 1.0 - a.r * a.r;
    a.errorTipico = a.sdY * std::sqrt(std::max(resto, 0.0));
    const double gl = RedondearPeso(a.W - 2);
    a.t = resto > 0 && gl > 0 ? a.r * std::sqrt(gl / resto) : std::copysign(HUGE_VAL, a.r);
    a.probT = resto > 0 && gl > 0 ? ProbabilidadEstadisticoSuperior(kEstadisticoT, 0, gl, a.t) : 0.0;
    AnalisisVarianza(a, 1);
    VarianzaResidual(a, tabla);
    return a;
}

AjusteRegresion CalcularPolinomica(const TablaRegresion& tabla, int grado) {
    const int k = grado;
    const Progreso progreso(Traducir("Calculando regresión polinómica de grado") + " " + std::to_string(k), 5);
    AjusteRegresion a;
    a.modelo = k == 2 ? kRegCuadratica : kRegCubica;
    a.grado = k;
    a.W = tabla.W;
    a.mediaX = tabla.mediaX;
    a.mediaY = tabla.mediaY;
    const Largo W = tabla.W;
    const std::size_t n = tabla.x.size();
    const auto potencias = [&](std::size_t i, Largo* p) {
        const Largo u = static_cast<Largo>(tabla.x[i]) - tabla.mediaX;
        p[0] = u;
        for (int j = 1; j < k; ++j) p[j] = p[j - 1] * u;
    };
    // Means of the powers of u = x - mean and the spread of Y.
    Largo m[3] = {0, 0, 0}, p[3];
    Largo syy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        potencias(i, p);
        const Largo d = static_cast<Largo>(tabla.y[i]) - tabla.mediaY;
        for (int j = 0; j < k; ++j) m[j] += tabla.w[i] * p[j];
        syy += tabla.w[i] * d * d;
    }
    for (int j = 0; j < k; ++j) m[j] /= W;
    if (!(syy != 0)) throw eFalloRegresion(kTextoMatrizCorrelaciones);
    TformBarPro::Avanzar();
    Largo S[3] = {0, 0, 0}, C[3][3] = {}, Sy[3] = {0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        potencias(i, p);
        const Largo d = static_cast<Largo>(tabla.y[i]) - tabla.mediaY;
        const Largo wi = tabla.w[i];
        for (int r = 0; r < k; ++r) {
            const Largo dr = p[r] - m[r];
            S[r] += wi * dr * dr;
            for (int c = r + 1; c < k; ++c) C[r][c] += wi * dr * (p[c] - m[c]);
            Sy[r] += wi * dr * d;
        }
    }
    for (int r = 0; r < k; ++r)
        if (!(S[r] != 0)) throw eFalloRegresion(kTextoMatrizCorrelaciones);
    // k + 1 distinct x make the powers independent; fewer leave the matrix singular.
    if (ValoresDistintos(tabla.x, k + 1) <= k) throw eFalloRegresion(kTextoMatrizCorrelaciones);
    TformBarPro::Avanzar();
    TMatDouble R(k, k);
    TMatDouble rY(1, k);
    for (int r = 0; r < k; ++r) {
        R.Escribir(r, r, 1.0);
        for (int c = r + 1; c < k; ++c) {
            const double rc = static_cast<double>(C[r][c] / std::sqrt(S[r] * S[c]));
            R.Escribir(c, r, rc);
            R.Escribir(r, c, rc);
        }
        rY.Escribir(0, r, static_cast<double>(Sy[r] / std::sqrt(S[r] * syy)));
    }
    TformBarPro::Avanzar();
    std::unique_ptr<TMatDouble> inversa;
    std::unique_ptr<TMatDouble> beta;
    if (!InvertirMatriz(R, inversa) || !MultiplicarMatrices(*inversa, rY, beta))
        throw eFalloRegresion(kTextoMatrizCorrelaciones);
    TformBarPro::Avanzar();
    std::vector<Largo> centrados(static_cast<std::size_t>(k) + 1, 0);
    centrados[0] = tabla.mediaY;
    for (int r = 0; r < k; ++r) {
        const Largo b = std::sqrt(syy) * beta->Leer(0, r) / std::sqrt(S[r]);
        centrados[static_cast<std::size_t>(r) + 1] = b;
        centrados[0] -= m[r] * b;
    }
    a.coeficientes = ExpandirCentrado(centrados, tabla.mediaX);
    for (double c : a.coeficientes) Real(c);
    a.estimado.assign(n, kNoAjustada);
    a.residuo.assign(n, kNoAjustada);
    Largo sst = 0, ssr = 0, sse = 0;
    for (std::size_t i = 0; i < n; ++i) {
        potencias(i, p);
        Largo estimado = centrados[0];
        for (int j = 0; j < k; ++j) estimado += centrados[static_cast<std::size_t>(j) + 1] * p[j];
        const Largo d = static_cast<Largo>(tabla.y[i]) - tabla.mediaY;
        const Largo e = static_cast<Largo>(tabla.y[i]) - estimado;
        const Largo f = estimado - tabla.mediaY;
        sst += tabla.w[i] * d * d;
        ssr += tabla.w[i] * f * f;
        sse += tabla.w[i] * e * e;
        a.estimado[i] = static_cast<double>(estimado);
        a.residuo[i] = static_cast<double>(e);
    }
    a.sst = static_cast<double>(sst);
    a.ssr = static_cast<double>(ssr);
    a.sse = static_cast<double>(sse);
    AnalisisVarianza(a, k);
    VarianzaResidual(a, tabla);
    return a;
}
