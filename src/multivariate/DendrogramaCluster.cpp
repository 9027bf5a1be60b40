/*
 * Turns join levels into bar lengths and lays the dendrogram out as text lines or as a picture.
 * LineasDendrograma applies the scale to raw levels, while ComponerDendrograma takes bars already
 * in units and computes coordinates that DibujarDendrograma then puts on a canvas.
 */
#include "multivariate/DendrogramaCluster.h"

#include <algorithm>
#include <cmath>

#include "stats/CoInfo.h"
#include "multivariate/FormatoAnalisis.h"

namespace {

constexpr int kBase = 280;
constexpr int kMargen = 10;
// A full bar of 110 units reaches from kBase up to y = 10.
constexpr int kAltoBarras = 270;
constexpr std::int32_t kNegro = 0;
constexpr std::int32_t kBlanco = 0xFFFFFF;

// Halves to even, as the picture's coordinates round.
int Redondear(double x) { return static_cast<int>(std::nearbyint(x)); }

std::string Nombre8(const std::string& nombre) { return FormatoDerecha(PrimerosCaracteres(nombre, 8), 8); }

}  // namespace

EscalaDendrograma::EscalaDendrograma(double primero, double ultimo)
    : primero_(primero), escala_(ultimo != primero ? kUnidadesDendrograma / (ultimo - primero) : 1.0) {}

int EscalaDendrograma::Unidades(double nivel) const {
    // With levels from 2 to 12 the scale is 11: level 7 gives trunc(55) + 1 = 56, and level 12
    // gives 111, which the clamp brings to 110.
    const double u = std::trunc((nivel - primero_) * escala_) + 1.0;
    return static_cast<int>(std::clamp(u, 1.0, static_cast<double>(kUnidadesDendrograma)));
}

std::vector<std::string> LineasDendrograma(const std::vector<double>& alturas, const std::vector<std::string>& nombres,
                                           const EscalaDendrograma& escala) {
    // Needs one name more than there are levels; the last one goes with the closing full bar.
    std::vector<std::string> lineas;
    std::string barra(kUnidadesDendrograma, ' ');
    for (std::size_t z = 0; z < alturas.size(); ++z) {
        const auto u = static_cast<std::size_t>(escala.Unidades(alturas[z]));
        std::fill_n(barra.begin(), u, '+');
        lineas.push_back(" " + FormatoFijo(alturas[z], 10, 5) + "   " + Nombre8(nombres[z]) + " +" + barra);
        // Erases the bar but for its last '+', which stays in barra as a stem through the
        // following lines: with u = 3, three '+' become two blanks and one '+'.
        if (u > 1) std::fill_n(barra.begin(), u - 1, ' ');
        lineas.push_back(std::string(24, ' ') + barra);
    }
    barra.assign(kUnidadesDendrograma, '+');
    lineas.push_back(" **********   " + Nombre8(nombres.back()) + " +" + barra);
    return lineas;
}

DibujoDendrograma ComponerDendrograma(const DatosDendrograma& datos, int ancho) {
    DibujoDendrograma d;
    d.ancho = ancho;
    d.alto = kAltoDendrograma;
    const auto n = static_cast<double>(datos.nombres.size());
    // Spreads the names evenly between the margins: four names at width 620 stand at 10, 210, 410
    // and 610.
    const auto x = [&](std::size_t i) { return Redondear(static_cast<double>(i) * (ancho - 2 * kMargen) / (n - 1)) + kMargen; };
    for (std::size_t i = 0; i < datos.barras.size(); ++i) {
        const int arriba = kBase - Redondear(datos.barras[i] * static_cast<double>(kAltoBarras) / kUnidadesDendrograma);
        // Colours start again from the first once used up; without any, the bars are white.
        const std::int32_t color = datos.colores.empty() ? kBlanco : datos.colores[i % datos.colores.size()];
        d.barras.push_back({{x(i), arriba, ancho - kMargen, kBase}, color});
    }
    for (std::size_t i = 0; i < datos.nombres.size(); ++i) d.nombres.push_back({x(i), kBase + 2, datos.nombres[i]});
    return d;
}

void DibujarDendrograma(const DibujoDendrograma& dibujo, LienzoImpresion& lienzo) {
    lienzo.Fuente("", 8, 0, kNegro);
    lienzo.Rellenar({0, 0, dibujo.ancho, dibujo.alto}, kBlanco);
    lienzo.Linea(kMargen, kBase, dibujo.ancho - kMargen, kBase, 1, kNegro);
    for (const BarraDendrograma& b : dibujo.barras) {
        lienzo.Rellenar(b.r, b.color);
        lienzo.Contorno(b.r, kNegro);
    }
    for (const NombreDendrograma& n : dibujo.nombres) lienzo.TextoEn(n.x, n.y, n.texto);
}

FuncionInstalada<std::string(const DatosDendrograma&)>& PintorDendrograma() {
    static FuncionInstalada<std::string(const DatosDendrograma&)> pintor;
    return pintor;
}
