/*
 * Spreads a segmentation tree over pages, lays each one out, draws it and finds the node under a
 * point. A node's pagina decides where it belongs: drawing goes down through nodes with the page's
 * number and stops at the first with another, which appears as a box only. Ajustar sets the zoom
 * and size that Dibujar uses, and on screen Dibujar leaves the hit boxes that BuscarZona searches.
 * The pages only point at the nodes, so the tree must outlive them.
 */
#include "multivariate/PaginasArbolSeg.h"

#include <algorithm>
#include <cmath>

#include "multivariate/FormatoSegmentacion.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::int32_t kNegro = 0x000000;
constexpr std::int32_t kBlanco = 0xFFFFFF;
constexpr std::int32_t kGris = 0x808080;
constexpr std::int32_t kAmarillo = 0x00FFFF;  // RGB 255, 255, 0 with red in the low byte
constexpr double kZoomMaximo = 2.0;

// The cap keeps the widths inside an int: 2^24 x 110 is 1,845,493,760, while 2^25 x 110 would
// overflow.
int Potencia(int d) { return 1 << std::min(d, 24); }
int AnchoUnidades(int d) { return Potencia(d) * 110; }
int AltoUnidades(int d) { return d * 105 + 105; }

int Px(double unidades, double zoom) { return static_cast<int>(std::lround(unidades * zoom)); }

std::string T(const char* texto) { return Traducir(texto); }

bool Hijos(const Nodo& n) { return n.izquierdo || n.derecho; }

}  // namespace

// The result counts the node itself, so callers subtract 1 to get a page depth: a lone node gives
// 1, hence depth 0. A child heading another page adds 1 whatever hangs below it, because only its
// box is drawn here.
int ProfundidadPagina(const Nodo& nodo) {
    int abajo = 0;
    for (const Nodo* h : {nodo.izquierdo.get(), nodo.derecho.get()}) {
        if (!h) continue;
        abajo = std::max(abajo, h->pagina != nodo.pagina ? 1 : ProfundidadPagina(*h));
    }
    return abajo + 1;
}

// The caller must have given nodo its new number already. A child with a number other than viejo
// ends that branch, so subtrees split off earlier keep their own pages.
void PropagarPagina(Nodo& nodo, int viejo) {
    for (Nodo* h : {nodo.izquierdo.get(), nodo.derecho.get()}) {
        if (!h || h->pagina != viejo) continue;
        h->pagina = nodo.pagina;
        PropagarPagina(*h, viejo);
    }
}

// Each step needs only x, since a left subtree lies wholly to the left of its parent's centre and
// a right one wholly to the right. A null zone, as on a page not yet drawn, gives null.
Nodo* BuscarZona(const ZonaNodo* z, int x, int y) {
    while (z) {
        const RectanguloLienzo& c = z->caja;
        if (x >= c.izquierda && x <= c.derecha && y >= c.arriba && y <= c.abajo) return z->nodo;
        if (!z->izquierda || !z->derecha) return nullptr;
        z = x < (c.izquierda + c.derecha) / 2 ? z->izquierda.get() : z->derecha.get();
    }
    return nullptr;
}

// Only the depth is worked out here; zoom, size and scroll ranges keep their defaults until
// Ajustar or AjustarPrimera is called with the control's size.
TPaginasArbolSeg::TPaginasArbolSeg(Nodo& raiz, TipoSegmentacion tipo, int total) : tipo_(tipo), total_(total) {
    auto p = std::make_unique<PaginaArbol>();
    p->raiz = &raiz;
    p->profundidad = ProfundidadPagina(raiz) - 1;
    paginas_.push_back(std::move(p));
}

PaginaArbol* TPaginasArbolSeg::BuscarPagina(int numero) {
    for (auto& p : paginas_)
        if (p->numero == numero) return p.get();
    return nullptr;
}

void TPaginasArbolSeg::Ajustar(PaginaArbol& p, int wc, int hc, bool reiniciar) {
    DisposicionPagina& d = p.disposicion;
    d.barraH = {0, hc - 45, wc - 20, hc - 45 + 16};
    d.barraV = {wc - 25, 0, wc - 25 + 16, hc - 50};
    d.lienzo = {0, 0, wc - 30, hc - 50};
    const int anchoLienzo = wc - 30, altoLienzo = hc - 50;
    // Sizes in tree units. Depth 2 gives 4 x 110 = 440 wide and 2 x 105 + 105 = 315 high.
    int w = AnchoUnidades(p.profundidad), h = AltoUnidades(p.profundidad);
    // The scroll limits are taken before w and h become pixels, because Desplazar expects
    // positions in tree units. With wc = 830 and w = 440, 415 < 440 gives 440 - 400 = 40.
    d.maximoH = wc / 2 < w ? w - anchoLienzo / 2 : 0;
    d.maximoV = hc / 2 < h ? h - altoLienzo / 2 : 0;
    // The smaller ratio lets the whole page fit. An 800 x 630 canvas and a 440 x 315 page give
    // min(2.0, 1.818) = 1.818, so the page becomes 800 x 573 pixels. Storing the same value in
    // zoomAjuste marks the page as being at its fit zoom.
    p.zoom = p.zoomAjuste = std::min(static_cast<double>(altoLienzo) / h, static_cast<double>(anchoLienzo) / w);
    w = Px(w, p.zoom);
    h = Px(h, p.zoom);
    p.ancho = w;
    p.alto = h;
    d.pasoH = w / 40 + 1;
    d.pasoV = h / 40 + 1;
    d.saltoH = w / 20 + 1;
    d.saltoV = h / 20 + 1;
    if (reiniciar) p.desplazamientoX = p.desplazamientoY = 0;
}

void TPaginasArbolSeg::AjustarPrimera(int wc, int hc) {
    PaginaArbol& p = Primera();
    // The depth is counted again because the tree may have changed since the page was made; the
    // offsets are kept.
    p.profundidad = ProfundidadPagina(*p.raiz) - 1;
    Ajustar(p, wc, hc, false);
}

void TPaginasArbolSeg::Redimensionar(int wc, int hc) {
    for (auto& p : paginas_)
        if (p->zoom == p->zoomAjuste) Ajustar(*p, wc, hc, false);
}

bool TPaginasArbolSeg::Ampliar(PaginaArbol& p) {
    // The limit is tested before doubling, so 1.5 goes to 3.0 and the next call is refused.
    if (!(p.zoom < kZoomMaximo)) return false;
    p.zoom *= 2.0;
    p.ancho *= 2;
    p.alto *= 2;
    return true;
}

bool TPaginasArbolSeg::Reducir(PaginaArbol& p) {
    if (!(p.zoom > p.zoomAjuste)) return false;
    p.zoom /= 2.0;
    p.ancho /= 2;
    p.alto /= 2;
    return true;
}

void TPaginasArbolSeg::Desplazar(PaginaArbol& p, int posicionH, int posicionV) {
    // Positions are tree units and offsets are pixels: position 40 at zoom 1.818 gives -73. The
    // minus sign moves the drawing left as the bar moves right.
    p.desplazamientoX = -Px(posicionH, p.zoom);
    p.desplazamientoY = -Px(posicionV, p.zoom);
}

void TPaginasArbolSeg::AjustarAPapel(PaginaArbol& p, int anchoPapel, int altoPapel) {
    // Overwrites zoom, size and offsets but not zoomAjuste, so a page also shown on screen needs
    // its screen values put back or a new Ajustar afterwards.
    p.desplazamientoX = p.desplazamientoY = 0;
    const int w = AnchoUnidades(p.profundidad), h = AltoUnidades(p.profundidad);
    p.zoom = std::min(static_cast<double>(altoPapel) / h, static_cast<double>(anchoPapel) / w);
    p.ancho = Px(w, p.zoom);
    p.alto = Px(h, p.zoom);
}

void TPaginasArbolSeg::Dibujar(LienzoImpresion& l, PaginaArbol& p, const EstiloDibujo& e) {
    const int potencia = Potencia(p.profundidad);
    int x = potencia * 55;
    if (e.pantalla) {
        // A page smaller than the control has nothing to scroll to, so an offset left from a
        // larger zoom is dropped.
        if (p.ancho < e.anchoControl) p.desplazamientoX = 0;
        if (p.alto < e.altoControl) p.desplazamientoY = 0;
        l.Rellenar({0, 0, e.anchoControl - 30, e.altoControl - 50}, e.fondo);
    } else {
        // Half the paper's width turned back into tree units, which centres the root: 4000 pixels
        // at zoom 5 give x = 400.
        x = static_cast<int>(e.anchoPapel / (2.0 * p.zoom));
    }
    DibujarCajas(l, p, *p.raiz, x, 40, potencia * 55, e.pantalla);
    // Texts are left out at a zoom of 0.6 or less. The font must be set before DibujarTextos,
    // which does not choose one.
    if (p.zoom * 5.0 > 3.0) {
        const double puntos = static_cast<double>(std::lround(e.pantalla ? p.zoom * 5.0 : p.zoom));
        l.Fuente(e.fuente, puntos, 0, kNegro);
        DibujarTextos(l, p, *p.raiz, x, 40, potencia * 55);
    }
    // Same root position and spread as the drawing, so the hit boxes match the boxes. They hold
    // pixels with the offsets included, and after a scroll or zoom they are right again only once
    // the page is redrawn.
    if (e.pantalla) p.zonas = CrearZonas(p, *p.raiz, x, 40, potencia * 55);
}

void TPaginasArbolSeg::DibujarCajas(LienzoImpresion& l, const PaginaArbol& p, const Nodo& n, int x, int y, int s,
                                    bool pantalla) {
    const auto px = [&p](int u) { return Px(u, p.zoom); };
    const int ox = p.desplazamientoX, oy = p.desplazamientoY;
    const int izq = px(x - 50) + ox, arr = px(y - 30) + oy, der = px(x + 50) + ox, aba = px(y + 50) + oy;
    const bool propio = n.pagina == p.numero;
    const RectanguloLienzo caja{izq - 1, arr - 1, der + 2, aba + 2};
    l.Rellenar(caja, propio ? kBlanco : kAmarillo);
    l.Contorno(caja, kNegro);
    // Line thickness follows the zoom by repeating one-pixel lines, each a pixel further on: zoom
    // 1 gives 2 passes, and a zoom under 0.5 still gives 1.
    const int vueltas = static_cast<int>(std::lround(p.zoom)) + 1;
    for (int k = 0; k < vueltas; ++k) {
        const std::int32_t claro = pantalla ? kBlanco : kNegro, oscuro = pantalla ? kGris : kNegro;
        l.Linea(izq + k, arr + k, der - k, arr + k, 1, oscuro);
        l.Linea(der - k, arr + k, der - k, aba - k, 1, oscuro);
        l.Linea(izq + k, aba - k, der - k, aba - k, 1, claro);
        l.Linea(izq + k, arr + k, izq + k, aba - k, 1, claro);
    }
    // A node that heads another page ends the branch here, without connectors.
    if (!propio || !Hijos(n)) return;
    // Halving the spread keeps boxes apart. At depth 2 the root is at 220, its children at 110 and
    // 330, and theirs at 55, 165, 275 and 385: 110 apart for boxes 100 wide.
    const int m = s / 2;
    for (int k = 0; k < vueltas; ++k) {
        // The stem runs from the box's foot at y + 50 to the bar at y + 60, and the drops end at y
        // + 70, the top edge of a child centred on y + 100.
        l.Linea(px(x) + ox + k, px(y + 50) + oy, px(x) + ox + k, px(y + 60) + oy, 1, kNegro);
        l.Linea(px(x - m) + ox, px(y + 60) + oy + k, px(x + m) + ox, px(y + 60) + oy + k, 1, kNegro);
        l.Linea(px(x - m) + ox + k, px(y + 60) + oy, px(x - m) + ox + k, px(y + 70) + oy, 1, kNegro);
        l.Linea(px(x + m) + ox + k, px(y + 60) + oy, px(x + m) + ox + k, px(y + 70) + oy, 1, kNegro);
    }
    if (n.izquierdo) DibujarCajas(l, p, *n.izquierdo, x - m, y + 100, m, pantalla);
    if (n.derecho) DibujarCajas(l, p, *n.derecho, x + m, y + 100, m, pantalla);
}

// Gives seven entries for either kind of tree, and DibujarTextos pairs them by index with its
// seven heights. A line that does not apply stays as an empty string so that those after it keep
// their place; an eighth would read past the heights.
std::vector<std::string> TPaginasArbolSeg::TextosNodo(const Nodo& n) const {
    std::vector<std::string> t = {n.etiqueta, n.nombreVariable, n.numerosCodigos,
                                  T("Casos") + " " + FormatoEntero(n.casos, 5)};
    if (tipo_ == TipoSegmentacion::Aid) {
        t.push_back(T("Media") + "=" + FormatoFijo(n.media, 5, 2));
        t.push_back("");
    } else {
        t.push_back(n.casos > 0 ? "%" + T("Casos") + " " + FormatoPorcentaje(n.casosCondicion, n.casos, 4, 1) : "");
        t.push_back(T("% sobre total ") + FormatoPorcentaje(n.casos, total_, 4, 1));
    }
    double s = 0.0;
    t.push_back(n.SignificacionPadre(s) ? T("Sig. =") + " " + FormatoFijo(s, 5, 4) : "");
    return t;
}

void TPaginasArbolSeg::DibujarTextos(LienzoImpresion& l, const PaginaArbol& p, const Nodo& n, int x, int y, int s) {
    const int alturas[] = {-27, -17, -7, 5, 15, 25, 35};
    const std::vector<std::string> textos = TextosNodo(n);
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (!textos[i].empty())
            l.TextoEn(Px(x - 47, p.zoom) + p.desplazamientoX, Px(y + alturas[i], p.zoom) + p.desplazamientoY, textos[i]);
    // Tested after the texts, so a node heading another page still shows its own lines here.
    if (n.pagina != p.numero) return;
    const int m = s / 2;
    if (n.izquierdo) DibujarTextos(l, p, *n.izquierdo, x - m, y + 100, m);
    if (n.derecho) DibujarTextos(l, p, *n.derecho, x + m, y + 100, m);
}

// Mirrors the recursion of DibujarCajas; a change to the box size or the spacing has to be made in
// both, and in DibujarTextos.
std::unique_ptr<ZonaNodo> TPaginasArbolSeg::CrearZonas(const PaginaArbol& p, Nodo& n, int x, int y, int s) const {
    auto z = std::make_unique<ZonaNodo>();
    z->nodo = &n;
    z->caja = {Px(x - 50, p.zoom) + p.desplazamientoX, Px(y - 30, p.zoom) + p.desplazamientoY,
               Px(x + 50, p.zoom) + p.desplazamientoX, Px(y + 50, p.zoom) + p.desplazamientoY};
    if (n.pagina != p.numero) return z;
    const int m = s / 2;
    if (n.izquierdo) z->izquierda = CrearZonas(p, *n.izquierdo, x - m, y + 100, m);
    if (n.derecho) z->derecha = CrearZonas(p, *n.derecho, x + m, y + 100, m);
    return z;
}

bool TPaginasArbolSeg::PuedeMostrarEnOtraPagina(const PaginaArbol& p, const Nodo& n) const {
    // Splitting the page's own root would leave the page empty, and a node without a left child
    // has no subtree to move.
    return &n != p.raiz && n.pagina == p.numero && n.izquierdo;
}

bool TPaginasArbolSeg::PuedeIrAtras(const PaginaArbol& p, const Nodo& n) const {
    // True only for the node that heads this page and has a parent elsewhere; the first page's
    // root has no parent.
    return n.pagina == p.numero && n.padre && n.padre->pagina != p.numero;
}

PaginaArbol& TPaginasArbolSeg::MostrarEnOtraPagina(Nodo& n, int wc, int hc) {
    auto p = std::make_unique<PaginaArbol>();
    p->numero = paginas_.back()->numero + 1;
    p->profundidad = ProfundidadPagina(n) - 1;
    p->raiz = &n;
    // The old number must be read before it is overwritten, since PropagarPagina uses it to
    // recognise the nodes that move along.
    const int viejo = n.pagina;
    n.pagina = p->numero;
    PropagarPagina(n, viejo);
    Ajustar(*p, wc, hc, true);
    paginas_.push_back(std::move(p));
    if (n.padre)
        if (PaginaArbol* madre = BuscarPagina(n.padre->pagina)) {
            const int antes = madre->profundidad;
            madre->profundidad = ProfundidadPagina(*madre->raiz) - 1;
            if (madre->profundidad != antes) Ajustar(*madre, wc, hc, true);
        }
    return *paginas_.back();
}

void TPaginasArbolSeg::Dividir(Nodo& n, int paso, int wc, int hc) {
    if (!n.izquierdo || !n.derecho) return;
    // With paso 2, nodes at levels 2, 4, 6 and so on get pages. Going from parent to child
    // matters: a deeper split takes its nodes from the page just made above it.
    if (n.padre && n.nivel % paso == 0) MostrarEnOtraPagina(n, wc, hc);
    Dividir(*n.izquierdo, paso, wc, hc);
    Dividir(*n.derecho, paso, wc, hc);
}

void TPaginasArbolSeg::DividirEnPaginas(int paso, int wc, int hc) {
    // A paso of 0 or less does nothing, which also keeps zero out of the remainder in Dividir.
    if (paso > 0) Dividir(*Primera().raiz, paso, wc, hc);
}
