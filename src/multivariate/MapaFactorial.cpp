/*
 * Reads factor coordinates from text grids and works out what a map of two dimensions lists, names
 * and hides. The three Puntos functions turn a grid into points, and TMapasFactoriales takes these
 * and computes the limits of each dimension once. Nuevo then checks the two dimensions, builds the
 * titles and has Listar find the points outside the limits, the coinciding ones and the labels to
 * hide. The marks in suprimidas_ belong to the whole set, not to one map. ZoomFactorial stands
 * apart and follows the choice of a rectangle through its states 0 to 3.
 */
#include "multivariate/MapaFactorial.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

constexpr int kPrimeraFilaCoordenadas = 2;
constexpr int kPrimeraColumnaCoordenadas = 5;

// The coordinate table's lines: labels, the name above and the dimensions.
PuntosFactoriales LineasCoordenadas(const RejillaTexto& g, TipoMapa tipo, int dimensiones) {
    PuntosFactoriales p;
    p.tipo = tipo;
    p.dimensiones = std::max(0, dimensiones);
    std::string nombre;
    for (int f = kPrimeraFilaCoordenadas; f < g.Filas(); ++f) {
        PuntoFactorial punto;
        if (!g.Celda(0, f).empty()) nombre = g.Celda(0, f);
        punto.variable = nombre;
        punto.etiqueta = g.Celda(1, f);
        punto.indice = g.Celda(2, f);
        for (int d = 0; d < p.dimensiones; ++d) punto.coordenadas.push_back(NumeroFactorial(g.Celda(kPrimeraColumnaCoordenadas + d, f)));
        p.puntos.push_back(std::move(punto));
    }
    return p;
}

// A value equal to a limit counts as inside, which matters because the limits are themselves
// values of points.
bool Fuera(double x, const LimitesDimension& l) { return x > l.superior || x < l.inferior; }

// Dimensions count from 1 and the index is not checked, so callers must pass one that the points
// have.
double Coordenada(const PuntoFactorial& p, int dimension) { return p.coordenadas[static_cast<std::size_t>(dimension - 1)]; }

// Skips the first character: "D12" gives 12. A name of one character, or one without digits after
// the first, gives 0, which Nuevo refuses.
int NumeroDimension(const std::string& nombre) {
    return nombre.size() > 1 ? std::atoi(nombre.c_str() + 1) : 0;
}

}  // namespace

// Text that is no number, or not a finite one, counts as 0, so a blank cell puts its point at zero
// on that axis. The decimal separator is the program's, or a point when none is set.
double NumeroFactorial(const std::string& texto) {
    double x = 0.0;
    const std::string s = TMisc::SeparadorDecimal();
    return numfmt::ParseNumber(texto, s.empty() ? '.' : s.front(), x) && std::isfinite(x) ? x : 0.0;
}

PuntosFactoriales PuntosAnaco(const RejillaTexto& coordenadas, int dimensiones, int columnasTabla) {
    PuntosFactoriales p = LineasCoordenadas(coordenadas, TipoMapa::Anaco, dimensiones);
    // The first columnasTabla points form series 0 and the rest series 1: with 3 columns and 5
    // points the series are 0, 0, 0, 1, 1.
    for (std::size_t i = 0; i < p.puntos.size(); ++i) p.puntos[i].serie = static_cast<int>(i) < columnasTabla ? 0 : 1;
    return p;
}

PuntosFactoriales PuntosAnacoMultiple(const RejillaTexto& coordenadas, int dimensiones) {
    PuntosFactoriales p = LineasCoordenadas(coordenadas, TipoMapa::AnacoMultiple, dimensiones);
    int serie = -1;
    for (int f = kPrimeraFilaCoordenadas; f < coordenadas.Filas(); ++f) {
        // A name in column 0 opens a new series. The test on serie makes the first line open one
        // even when unnamed, so no point is left with series -1.
        if (!coordenadas.Celda(0, f).empty() || serie < 0) {
            ++serie;
            p.leyenda.push_back({serie, coordenadas.Celda(0, f)});
        }
        // LineasCoordenadas made one point per line from the same first row, so the row offset is
        // the point's index.
        p.puntos[static_cast<std::size_t>(f - kPrimeraFilaCoordenadas)].serie = serie;
    }
    return p;
}

PuntosFactoriales PuntosFactorial(const RejillaTexto& solucion, int componentes) {
    PuntosFactoriales p;
    p.tipo = TipoMapa::Factorial;
    // Column 0 holds the labels, which leaves one column fewer for components.
    p.dimensiones = std::clamp(componentes, 0, std::min(kMaxComponentesMapa, solucion.Columnas() - 1));
    // The first and the last row of the grid are not read as points.
    for (int f = 1; f < solucion.Filas() - 1; ++f) {
        PuntoFactorial punto;
        punto.etiqueta = solucion.Celda(0, f);
        punto.variable = punto.etiqueta;
        for (int d = 1; d <= p.dimensiones; ++d) punto.coordenadas.push_back(NumeroFactorial(solucion.Celda(d, f)));
        p.puntos.push_back(std::move(punto));
    }
    return p;
}

// The limits come from actual values strictly within 2.5 deviations of the mean, not from the band
// itself. For nine values of 0 and one of 10 the mean is 1, the deviation 3 and alto 8.5, so the
// 10 does not raise superior. With no values the defaults are returned.
LimitesDimension LimitesCoordenadas(const std::vector<double>& valores) {
    LimitesDimension l;
    if (valores.empty()) return l;
    const double n = static_cast<double>(valores.size());
    double suma = 0.0;
    for (double x : valores) suma += x;
    l.media = suma / n;
    double cuadrados = 0.0;
    for (double x : valores) cuadrados += (x - l.media) * (x - l.media);
    l.desviacion = std::sqrt(cuadrados / n);
    const double alto = l.media + 2.5 * l.desviacion;
    const double bajo = l.media - 2.5 * l.desviacion;
    for (double x : valores) {
        if (x < alto && x > l.superior) l.superior = x;
        if (x > bajo && x < l.inferior) l.inferior = x;
    }
    return l;
}

// From state 0 the button arms the selection; from any other state it goes back to 0, and true
// tells the caller that a selection was dropped.
bool ZoomFactorial::Boton() {
    if (estado == 0) {
        estado = 1;
        return false;
    }
    estado = 0;
    return true;
}

// Works only once the first corner is set. The height follows from the width and the image's
// proportions, and y decides just whether it goes down or up: a width of 100 on a 600 x 400 image
// gives 100 · 0.9 · 400 / 600 = 60.
void ZoomFactorial::Mover(int x, int y, int anchoImagen, int altoImagen) {
    if (estado != 2 || anchoImagen <= 0) return;
    x2 = x;
    const int alto = static_cast<int>(std::lround(std::abs(x1 - x2) * 0.9 * altoImagen / anchoImagen));
    y2 = y >= y1 ? y1 + alto : y1 - alto;
}

bool ZoomFactorial::Pulsar(int x, int y, int anchoImagen, int altoImagen) {
    if (estado == 1) {
        x1 = x;
        y1 = y;
        x2 = -1;
        estado = 2;
        return false;
    }
    if (estado != 2) return false;
    // The second press goes through Mover, so the final rectangle has the same proportions as the
    // band drawn before it.
    Mover(x, y, anchoImagen, altoImagen);
    // Without width there is nothing to enlarge; state 2 is kept, so another press can still close
    // the rectangle.
    if (x2 == x1) return false;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The image size is kept with the corners because their coordinates only have meaning relative
    // to it.
    ancho = anchoImagen;
    alto = altoImagen;
    estado = 3;
    return true;
}

// The corners are sorted here because they can be in any order until Pulsar finishes.
RectanguloLienzo ZoomFactorial::Banda() const {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// An inverted axis gets an "i" before its name: "D1" inverted against "D2" gives "iD1-D2".
std::string PestanaFactorial(const std::string& x, bool invX, const std::string& y, bool invY) {
    return (invX ? "i" : "") + x + "-" + (invY ? "i" : "") + y;
}

std::vector<std::string> ListaPuntosFuera(const PuntosFactoriales& p, const std::vector<LimitesDimension>& l, int dimX, int dimY) {
    std::vector<std::string> lista;
    const LimitesDimension& lx = l[static_cast<std::size_t>(dimX - 1)];
    const LimitesDimension& ly = l[static_cast<std::size_t>(dimY - 1)];
    for (const PuntoFactorial& punto : p.puntos) {
        const bool x = Fuera(Coordenada(punto, dimX), lx);
        const bool y = Fuera(Coordenada(punto, dimY), ly);
        if (p.tipo == TipoMapa::Factorial) {
            // A variable outside on both axes is listed twice.
            if (x) lista.push_back(punto.etiqueta);
            if (y) lista.push_back(punto.etiqueta);
        } else if (x || y) {
            lista.push_back(punto.indice + "(" + punto.etiqueta + ")");
        }
    }
    return lista;
}

// Compares exactly, without a tolerance, and on the two shown dimensions only. Three points a, b,
// c in one place give the pairs a-b, a-c and b-c, and segundos receives b, c, c, one entry per
// text in the list.
std::vector<std::string> ListaPuntosMultiples(const PuntosFactoriales& p, int dimX, int dimY, std::vector<std::size_t>& segundos) {
    std::vector<std::string> lista;
    for (std::size_t a = 0; a < p.puntos.size(); ++a)
        for (std::size_t b = a + 1; b < p.puntos.size(); ++b) {
            const PuntoFactorial& pa = p.puntos[a];
            const PuntoFactorial& pb = p.puntos[b];
            if (Coordenada(pa, dimX) != Coordenada(pb, dimX) || Coordenada(pa, dimY) != Coordenada(pb, dimY)) continue;
            if (p.tipo == TipoMapa::Factorial)
                lista.push_back(pa.etiqueta + "-" + pb.etiqueta);
            else
                lista.push_back(pa.indice + "-" + pb.indice + " (" + pa.etiqueta + "-" + pb.etiqueta + ")");
            segundos.push_back(b);
        }
    return lista;
}

TMapasFactoriales::TMapasFactoriales(PuntosFactoriales puntos)
    : puntos_(std::move(puntos)), suprimidas_(puntos_.puntos.size(), 0) {
    mapas_.reserve(kMaxMapasFactoriales);  // the maps handed out stay where they are
    // Limits are added in dimension order, so dimension d is found at d - 1, as ListaPuntosFuera
    // expects.
    for (int d = 1; d <= puntos_.dimensiones; ++d) {
        std::vector<double> valores;
        valores.reserve(puntos_.puntos.size());
        for (const PuntoFactorial& p : puntos_.puntos) valores.push_back(Coordenada(p, d));
        limites_.push_back(LimitesCoordenadas(valores));
    }
}

const MapaFactorial* TMapasFactoriales::Nuevo(const std::string& nombreX, const std::string& nombreY, bool invX,
                                              bool invY) {
    const int dimX = NumeroDimension(nombreX), dimY = NumeroDimension(nombreY);
    // A full set is refused along with unknown dimensions: growing past the reserved capacity
    // would move the maps and invalidate the pointers already returned.
    if (Lleno() || dimX < 1 || dimY < 1 || dimX > puntos_.dimensiones || dimY > puntos_.dimensiones) return nullptr;
    MapaFactorial m;
    m.dimX = dimX;
    m.dimY = dimY;
    m.invX = invX;
    m.invY = invY;
    m.pestana = PestanaFactorial(nombreX, invX, nombreY, invY);
    const std::string ix = invX ? "i" : "", iy = invY ? "i" : "";
    switch (puntos_.tipo) {
        case TipoMapa::Anaco:
            m.titulo = Traducir("Gráfico de las dimensiones ") + "D" + std::to_string(dimX) + ix + " " + Traducir("y") + " D" +
                       std::to_string(dimY) + iy;
            break;
        case TipoMapa::AnacoMultiple:
            m.titulo = Traducir("Gráfico de las dimensiones ") + " " + nombreX + ix + " " + Traducir("y") + " " + nombreY + iy;
            break;
        case TipoMapa::Factorial:
            m.titulo = Traducir("Gráfico de componentes") + " " + nombreX + ix + " " + Traducir("y") + " " + nombreY + iy;
            break;
    }
    Listar(m);
    mapas_.push_back(std::move(m));
    return &mapas_.back();
}

void TMapasFactoriales::Listar(MapaFactorial& m) {
    m.fuera = ListaPuntosFuera(puntos_, limites_, m.dimX, m.dimY);
    std::vector<std::size_t> segundos;
    m.multiples = ListaPuntosMultiples(puntos_, m.dimX, m.dimY, segundos);
    if (puntos_.tipo == TipoMapa::Factorial) {
        // For this type the entries in fuera are bare labels, the same key that EtiquetaOculta
        // looks for.
        m.ocultas = m.fuera;
        for (const std::string& e : m.multiples) m.ocultas.push_back(cp1252::Left(e, 4));
        return;
    }
    // The second point of each pair is marked for good, and the marks of earlier maps are not
    // cleared.
    for (std::size_t b : segundos) suprimidas_[b] = 1;
    // A multiple map leaves ocultas empty, so its labels are hidden through the marks alone.
    if (puntos_.tipo != TipoMapa::Anaco) return;
    for (const auto* lista : {&m.fuera, &m.multiples})
        for (const std::string& e : *lista) m.ocultas.push_back(cp1252::Left(e, 4));
}

// The key has to match a whole entry of ocultas: the label for a factorial map, the index for the
// others. The marks are consulted only for the others.
bool TMapasFactoriales::EtiquetaOculta(const MapaFactorial& m, std::size_t punto) const {
    const PuntoFactorial& p = puntos_.puntos[punto];
    const std::string& clave = puntos_.tipo == TipoMapa::Factorial ? p.etiqueta : p.indice;
    if (std::find(m.ocultas.begin(), m.ocultas.end(), clave) != m.ocultas.end()) return true;
    return puntos_.tipo != TipoMapa::Factorial && Suprimida(punto);
}

// For variable "V", index "3" and label "L", mode 1 shows "3", mode 2 shows "V(3)" and any other
// mode shows "L".
std::string TMapasFactoriales::TextoEtiqueta(const PuntoFactorial& p) const {
    if (puntos_.tipo == TipoMapa::Factorial) return p.etiqueta;
    switch (vista_.modoEtiqueta) {
        case 1: return p.indice;
        case 2: return p.variable + "(" + p.indice + ")";
        default: return p.etiqueta;
    }
}

// A factorial map just turns its labels on or off; the others go round the modes 0, 1, 2 and back
// to 0.
void TMapasFactoriales::CambiarEtiquetas() {
    if (puntos_.tipo == TipoMapa::Factorial)
        vista_.etiquetas = !vista_.etiquetas;
    else
        vista_.modoEtiqueta = (vista_.modoEtiqueta + 1) % 3;
}
