/*
 * Places a polygon map on the screen, finds what lies under a point and keeps numbered selections
 * of object keys. ObjetoEnPunto reaches the zones through the grid that LlenarCubetas fills, so
 * zones changed later need it filled again. The viewport methods set scale and baseline, then
 * store the screen position of the zone vertices. Selections and ultimoAcierto hold raw pointers
 * into the zones' objects, so those vectors must not be resized while either is in use.
 * DisponerLeyenda only calculates positions; it draws nothing.
 */
#include "maps/MapaVectorial.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr const char* kMasSeleccionesVectorial = "No se pueden agregar más selecciones";

// A default slot has enUso false, so assigning this both empties a slot and frees it for
// NuevaSeleccion.
SeleccionMapa SeleccionVacia() { return {}; }

}  // namespace

std::string ClaveMapa(const std::string& texto) { return cp1252::Left(texto, kLargoClave); }

const std::array<CapaPorDefecto, 15>& CapasPorDefecto() {
    static const std::array<CapaPorDefecto, 15> capas{{{"MANZANAS", 0x000000},
                                                       {"NUMMAN", 0x00FFFF},
                                                       {"LIMITEPO", 0x000000},
                                                       {"PARCELAS", 0x0000FF},
                                                       {"ZONAV", 0x008000},
                                                       {"ACEQUIAS", 0xFF0000},
                                                       {"CAMINOS", 0x000000},
                                                       {"NUMPARC", 0x00FFFF},
                                                       {"TEXPOL", 0xC0C0C0},
                                                       {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}};
    return capas;
}

void TMapaVectorial::LlenarCubetas() {
    for (auto& fila : cubetas_)
        for (auto& c : fila) c.clear();
    // The clamp keeps zones that reach past the grid in its edge buckets. With a factor of 0.025,
    // a box from x 90 to 130 gives 2.25 and 3.25, so the zone goes in columns 2 and 3.
    const auto indice = [](double v, double factor) { return std::clamp(static_cast<int>(v * factor), 0, kCubetas - 1); };
    for (std::size_t z = 0; z < zonas.size(); ++z) {
        const CajaMapa& c = zonas[z].contorno.caja;
        if (c.vacia) continue;
        for (int i = indice(c.minX, factorCubetaX); i <= indice(c.maxX, factorCubetaX); ++i)
            for (int j = indice(c.minY, factorCubetaY); j <= indice(c.maxY, factorCubetaY); ++j)
                cubetas_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].push_back(static_cast<int>(z));
    }
}

// ---- the screen

int TMapaVectorial::PantallaX(double x) const { return RedondeoParEntero((x + desplazamientoX) * escala) + ventanaIzquierda; }

// Map y grows upwards and screen y downwards, hence the reversed subtraction: with no offset,
// escala 0.5 and lineaBase 390, y = 100 lands on 340.
int TMapaVectorial::PantallaY(double y) const { return RedondeoParEntero((desplazamientoY - y) * escala) + lineaBase; }

void TMapaVectorial::VentanaDeCanvas(int clipDerecha, int clipAbajo) {
    ventanaIzquierda = ventanaArriba = 0;
    ventanaDerecha = clipDerecha;
    ventanaAbajo = clipAbajo;
    escala = std::min(static_cast<double>(clipAbajo) / altoMapa, static_cast<double>(clipDerecha) / anchoMapa);
    lineaBase = clipAbajo - 10;
    // Has to come last, because it reads escala, lineaBase and ventanaIzquierda.
    FijarVentana();
}

void TMapaVectorial::VentanaDeRectangulo(int izquierda, int arriba, int derecha, int abajo) {
    // The same rectangle returns early, so a change to the map size or the offsets alone does not
    // refresh the stored screen vertices through this call.
    if (izquierda == ventanaIzquierda && arriba == ventanaArriba && derecha == ventanaDerecha && abajo == ventanaAbajo)
        return;
    ventanaIzquierda = izquierda;
    ventanaArriba = arriba;
    ventanaDerecha = derecha;
    ventanaAbajo = abajo;
    escala = std::min(static_cast<double>(abajo - arriba) / altoMapa, static_cast<double>(derecha - izquierda) / anchoMapa);
    // The baseline follows the map's scaled height, not the rectangle's bottom: a 1000 x 500 map
    // in a 400 x 400 rectangle at the origin has escala min(0.8, 0.4) = 0.4 and lineaBase 200 - 10
    // = 190.
    lineaBase = RedondeoParEntero(altoMapa * escala + arriba) - 10;
    FijarVentana();
}

void TMapaVectorial::FijarVentana() {
    for (ZonaMapa& z : zonas)
        for (std::size_t i = 1; i < z.vertices.size(); ++i) {
            VerticeMapa& v = z.vertices[i];
            v.pantallaX = PantallaX(v.x);
            v.pantallaY = PantallaY(v.y);
        }
}

// ---- points and objects

bool TMapaVectorial::PuntoEnPoligono(const ZonaMapa& zona, const ObjetoMapa& objeto, double x, double y) const {
    if (!objeto.caja.Contiene(x, y)) return false;
    int lados = 0;
    const std::size_t n = objeto.vertices.size();
    // Even-odd rule: the point is inside when an odd number of sides count. The modulo joins the
    // last vertex to the first, and an object without vertices skips the loop, so n = 0 is never a
    // divisor.
    for (std::size_t i = 0; i < n; ++i)
        if (LadoCuenta(zona.Punto(objeto.vertices[i]), zona.Punto(objeto.vertices[(i + 1) % n]), x, y)) ++lados;
    return lados % 2 == 1;
}

int TMapaVectorial::BuscarZona(double x, double y) const {
    const double fi = std::trunc(x * factorCubetaX);
    const double fj = std::trunc(y * factorCubetaY);
    // The negated form also turns away NaN, and the range is checked before the conversion to int,
    // which is undefined for values that do not fit. Truncation goes towards zero, so -0.5 still
    // falls in bucket 0.
    if (!(fi >= 0 && fi < kCubetas && fj >= 0 && fj < kCubetas)) return -1;
    for (int z : Cubeta(static_cast<int>(fi), static_cast<int>(fj))) {
        const ZonaMapa& zona = zonas[static_cast<std::size_t>(z)];
        if (PuntoEnPoligono(zona, zona.contorno, x, y)) return z;
    }
    return -1;
}

std::string TMapaVectorial::ObjetoEnPunto(double x, double y) {
    // Cleared first so that a miss does not leave the previous hit behind.
    ultimoAcierto = nullptr;
    const int z = BuscarZona(x, y);
    if (z < 0) return "$";
    const ZonaMapa& zona = zonas[static_cast<std::size_t>(z)];
    for (const ObjetoMapa& o : zona.objetos) {
        if (!PuntoEnPoligono(zona, o, x, y)) continue;
        // Recorded even for an object keyed "vacia", although the text returned is then "#".
        ultimoAcierto = &o;
        return o.clave == kSeleccionVacia ? "#" : o.clave;
    }
    return "#";
}

void TMapaVectorial::PuntoEtiqueta(const ZonaMapa& zona, ObjetoMapa& objeto) const {
    const PuntoMapa p = ::PuntoEtiqueta(objeto.caja, [&](double x, double y) { return PuntoEnPoligono(zona, objeto, x, y); });
    objeto.etiquetaX = RedondeoParEntero(p.x);
    objeto.etiquetaY = RedondeoParEntero(p.y);
}

std::vector<const ObjetoMapa*> TMapaVectorial::ObjetosDeClave(const std::string& clave) const {
    std::vector<const ObjetoMapa*> cadena;
    // The prefix skips whole zones: with largoPrefijoZona 5, "01234002" is searched only in zones
    // whose outline key is "01234".
    const std::string prefijo = cp1252::Left(clave, largoPrefijoZona);
    for (const ZonaMapa& z : zonas) {
        if (z.contorno.clave != prefijo) continue;
        for (const ObjetoMapa& o : z.objetos)
            if (o.clave == clave) cadena.push_back(&o);
    }
    return cadena;
}

// Identifies the owner by address, so objeto must point into a zone's own objetos vector; a copy
// gives nullptr. The stored zone index is only a shortcut, verified before use, with a full scan
// when it does not fit.
const ZonaMapa* TMapaVectorial::ZonaDe(const ObjetoMapa* objeto) const {
    const auto dentro = [objeto](const ZonaMapa& z) {
        return !z.objetos.empty() && objeto >= z.objetos.data() && objeto < z.objetos.data() + z.objetos.size();
    };
    if (objeto && objeto->zona >= 0 && static_cast<std::size_t>(objeto->zona) < zonas.size() &&
        dentro(zonas[static_cast<std::size_t>(objeto->zona)]))
        return &zonas[static_cast<std::size_t>(objeto->zona)];
    for (const ZonaMapa& z : zonas)
        if (!z.objetos.empty() && objeto >= z.objetos.data() && objeto < z.objetos.data() + z.objetos.size()) return &z;
    return nullptr;
}

// ---- selections

bool TMapaVectorial::NuevaSeleccion() {
    for (int s = 1; s <= kSelecciones; ++s) {
        SeleccionMapa& sel = selecciones[static_cast<std::size_t>(s)];
        if (sel.enUso) continue;
        // Wiped before it is marked, since a slot not in use may still carry entries: insertion
        // does not check enUso.
        sel = SeleccionVacia();
        sel.enUso = true;
        seleccionActual = s;
        modificado = true;
        return true;
    }
    MostrarMensaje(kMasSeleccionesVectorial, "");
    return false;
}

bool TMapaVectorial::Contiene(int ranura, const std::string& clave) const {
    if (ranura < 1 || ranura > kSelecciones) return false;
    const auto& e = selecciones[static_cast<std::size_t>(ranura)].entradas;
    const auto it = std::lower_bound(e.begin(), e.end(), clave,
                                     [](const ElementoSeleccion& a, const std::string& k) { return a.clave < k; });
    return it != e.end() && it->clave == clave;
}

bool TMapaVectorial::InsertarEnSeleccion(int ranura, const std::string& clave, std::vector<const ObjetoMapa*> objetos) {
    // Rejects a duplicate key and a slot outside 1 to 32, which covers seleccionActual still being
    // 0. The insertion point below keeps the entries sorted, as the binary search in Contiene
    // requires.
    if (ranura < 1 || ranura > kSelecciones || Contiene(ranura, clave)) return false;
    auto& e = selecciones[static_cast<std::size_t>(ranura)].entradas;
    const auto it = std::upper_bound(e.begin(), e.end(), clave,
                                     [](const std::string& k, const ElementoSeleccion& a) { return k < a.clave; });
    e.insert(it, ElementoSeleccion{clave, std::move(objetos)});
    return true;
}

bool TMapaVectorial::AnadirASeleccion(const std::string& clave) {
    const std::string k = ClaveMapa(clave);
    return InsertarEnSeleccion(seleccionActual, k, ObjetosDeClave(k));
}

void TMapaVectorial::VaciarSeleccion(int ranura) {
    if (ranura >= 1 && ranura <= kSelecciones) selecciones[static_cast<std::size_t>(ranura)] = SeleccionVacia();
}

// Unnamed slots carry the default name, so looking for "vacia" finds the lowest such slot, in use
// or not.
int TMapaVectorial::BuscarSeleccion(const std::string& nombre) const {
    for (int s = 1; s <= kSelecciones; ++s)
        if (selecciones[static_cast<std::size_t>(s)].nombre == nombre) return s;
    return -1;
}

namespace {

const std::vector<ElementoSeleccion>& Entradas(const std::array<SeleccionMapa, kSelecciones + 1>& s, int ranura) {
    static const std::vector<ElementoSeleccion> ninguna;
    return ranura >= 1 && ranura <= kSelecciones ? s[static_cast<std::size_t>(ranura)].entradas : ninguna;
}

}  // namespace

bool TMapaVectorial::UnirSelecciones(int a, int b) {
    // Copies, not references: NuevaSeleccion may reset the very slot that a or b names if it is
    // free. {A, B} and {B, C} give {A, B, C}; the second B is refused as a duplicate, so the entry
    // from a stays.
    const auto primera = Entradas(selecciones, a);
    const auto segunda = Entradas(selecciones, b);
    if (!NuevaSeleccion()) return false;
    for (const auto* lista : {&primera, &segunda})
        for (const ElementoSeleccion& e : *lista) InsertarEnSeleccion(seleccionActual, e.clave, e.objetos);
    return true;
}

bool TMapaVectorial::IntersecarSelecciones(int a, int b) {
    const auto primera = Entradas(selecciones, a);
    if (!NuevaSeleccion()) return false;
    // {A, B} with {B, C} leaves {B}, with the object pointers taken from a. An empty result still
    // occupies the new slot and returns true.
    for (const ElementoSeleccion& e : primera)
        if (Contiene(b, e.clave)) InsertarEnSeleccion(seleccionActual, e.clave, e.objetos);
    return true;
}

bool TMapaVectorial::RestarSelecciones(int a, int b) {
    const auto primera = Entradas(selecciones, a);
    if (!NuevaSeleccion()) return false;
    // {A, B} less {B, C} leaves {A}; an out-of-range b removes nothing, because Contiene is then
    // false.
    for (const ElementoSeleccion& e : primera)
        if (!Contiene(b, e.clave)) InsertarEnSeleccion(seleccionActual, e.clave, e.objetos);
    return true;
}

std::vector<int> TMapaVectorial::SeleccionesVisibles() const {
    std::vector<int> v;
    for (int s = 1; s <= kSelecciones; ++s) {
        const SeleccionMapa& sel = selecciones[static_cast<std::size_t>(s)];
        if (!sel.entradas.empty() && sel.visible) v.push_back(s);
    }
    return v;
}

int TMapaVectorial::TamanoLetra(bool imprimir) const { return RedondeoParEntero(escala * (imprimir ? 4 : 8) * factorFuente); }

LeyendaVectorial TMapaVectorial::DisponerLeyenda(bool conEscala, const std::string& titulo, int H,
                                                const std::function<int(const std::string&)>& ancho) const {
    LeyendaVectorial l;
    const std::vector<int> listadas = SeleccionesVisibles();
    const int n = (titulo.empty() ? 0 : 1) + static_cast<int>(listadas.size());
    if (n == 0) return l;
    l.dibujar = true;
    const int W = ancho("W");
    const std::string rotulo = Traducir("Escala:");
    // The six extra W leave room beside the caption for the scale figures and bars, and are
    // reserved even when conEscala is false.
    int Wb = ancho(rotulo) + 6 * W;
    if (!titulo.empty()) Wb = std::max(Wb, ancho(titulo));
    for (int s : listadas) Wb = std::max(Wb, ancho(selecciones[static_cast<std::size_t>(s)].nombre));
    const int R = ventanaDerecha;
    const int Bt = ventanaAbajo;
    l.izquierda = R - Wb - 4 * W;
    l.derecha = R - W;
    l.abajo = Bt - H;
    // Heights count upwards from the viewport bottom in text rows. For H = 10, Bt = 400, a title
    // and two selections (n = 3) with the scale: arriba 320, yEscala 330, yTitulo 350, yFilas 360,
    // abajo 390. Without the scale, arriba is 340.
    l.arriba = Bt - (n + (conEscala ? 5 : 3)) * H;
    l.escala = conEscala;
    if (conEscala) {
        // The map length that 20 pixels cover: 40 at escala 0.5.
        l.valorEscala = RedondeoParEntero(20.0 / escala);
        l.yEscala = Bt - RedondeoParEntero((n + 4) * static_cast<double>(H));
        const int x0 = R - Wb;
        l.xEscala = x0 - 3 * W;
        const int x1 = x0 + ancho(rotulo);
        l.xCero = x1;
        l.xValor = x1 + 2 * W;
        l.xDoble = x1 + 4 * W;
        l.barraNegraDesde = x1 + W / 2;
        l.barraNegraHasta = x1 + 2 * W + W / 2;
        l.barraBlancaHasta = x1 + 4 * W + W / 2;
    }
    const int x = R - Wb - 2 * W;
    l.xMuestra = x - W;
    l.xTitulo = x - W;
    l.yTitulo = Bt - RedondeoParEntero((n + 2) * static_cast<double>(H));
    l.yFilas = titulo.empty() ? l.yTitulo : l.yTitulo + H;
    return l;
}
