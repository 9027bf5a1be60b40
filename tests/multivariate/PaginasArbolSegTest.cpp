// The tree pages of the segmentation tree window, headless: the virtual
// size and the fit zoom of a page, zooming between the fit zoom and 2,
// boxes without texts when they are small, the hit boxes, the node menu's
// choices, pages of their own by levels and by choice (yellow boxes for the
// nodes heading other pages) and the page fitted to paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../output/ImpresionPrueba.h"
#include "multivariate/PaginasArbolSeg.h"

namespace {

// A complete tree with niveles levels below the root.
std::unique_ptr<Nodo> Completo(int niveles, int nivel = 0, const std::string& etiqueta = "1", Nodo* padre = nullptr) {
    // Each child is owned by its parent's unique_ptr and points back with a raw pointer. Moving
    // the unique_ptr does not move the node, so padre stays valid while the tree lives.
    auto n = std::make_unique<Nodo>();
    n->nivel = nivel;
    n->etiqueta = etiqueta;
    n->padre = padre;
    // The cases halve at each level: 100, 50, 25, 12, 6, 3, 1. The shift stops at 6 because a
    // level 7 node would otherwise get 0 cases.
    n->casos = 100 >> std::min(nivel, 6);
    if (nivel < niveles) {
        // The label records the path, so "1.2.1" is the left child of the root's right child.
        n->izquierdo = Completo(niveles, nivel + 1, etiqueta + ".1", n.get());
        n->derecho = Completo(niveles, nivel + 1, etiqueta + ".2", n.get());
    }
    return n;
}

// Calls f on a node before its children, so a parent is visited ahead of its descendants.
void Visitar(Nodo& n, const std::function<void(Nodo&)>& f) {
    f(n);
    if (n.izquierdo) Visitar(*n.izquierdo, f);
    if (n.derecho) Visitar(*n.derecho, f);
}

// 0x00FFFF is yellow when red is the lowest byte.
int Amarillas(const LienzoGrabado& l) {
    return static_cast<int>(std::count_if(l.rellenos.begin(), l.rellenos.end(),
                                          [](const TextoDibujado& r) { return r.color == 0x00FFFF; }));
}

constexpr int kAncho = 1000, kAlto = 800;
const EstiloDibujo kPantalla{.pantalla = true, .fondo = 0xC0C0C0, .anchoControl = kAncho, .altoControl = kAlto};

TEST(PaginasArbolSeg, AOneNodeTreeIsOneBoxFittedToThePage) {
    Nodo raiz;
    raiz.etiqueta = "1";
    TPaginasArbolSeg paginas(raiz, TipoSegmentacion::Aid, 40);
    PaginaArbol& p = paginas.Primera();
    // Page numbers start at 2, so the first page added later gets 3.
    EXPECT_EQ(p.numero, 2);
    EXPECT_EQ(p.profundidad, 0);
    paginas.Ajustar(p, kAncho, kAlto, true);
    // 110 x 105 units in a paint box of 970 x 750 pixels.
    EXPECT_DOUBLE_EQ(p.zoom, 750.0 / 105.0);
    // The height decides, as 750 / 105 = 7.14 is less than 970 / 110 = 8.82; the width is then 110
    // * 7.14, rounded to 786.
    EXPECT_EQ(p.ancho, 786);
    EXPECT_EQ(p.alto, 750);
    EXPECT_EQ(p.disposicion.lienzo.derecha, 970);
    EXPECT_EQ(p.disposicion.maximoH, 0);
    LienzoGrabado l;
    paginas.Dibujar(l, p, kPantalla);
    ASSERT_EQ(l.rellenos.size(), 2u) << "the background and the box";
    EXPECT_EQ(l.rellenos[0].color, 0xC0C0C0);
    // A zoom of 7.14 gives 7 + 1 = 8 outlines of four lines each; a connector would raise the
    // count above 32.
    EXPECT_EQ(l.paginas[0].lineas.size(), 4u * 8u) << "round(zoom) + 1 outlines, no connectors";
    EXPECT_FALSE(paginas.Ampliar(p)) << "already above 2";
    EXPECT_FALSE(paginas.Reducir(p)) << "at the fit zoom";
    ASSERT_TRUE(p.zonas);
    EXPECT_EQ(BuscarZona(p.zonas.get(), 393, 300), &raiz);
    EXPECT_EQ(BuscarZona(p.zonas.get(), 5, 5), nullptr);
}

TEST(PaginasArbolSeg, ZoomHitBoxesTextsAndTheNodeMenu) {
    auto raiz = Completo(2);
    TPaginasArbolSeg paginas(*raiz, TipoSegmentacion::Aid, 100);
    PaginaArbol& p = paginas.Primera();
    EXPECT_EQ(p.profundidad, 2);
    paginas.Ajustar(p, kAncho, kAlto, true);
    const double ajuste = p.zoom;
    // Four leaves of 110 units make 440 across and three levels of 105 make 315 down. The width
    // decides: 970 / 440 = 2.20 against 750 / 315 = 2.38.
    EXPECT_DOUBLE_EQ(ajuste, std::min(750.0 / 315.0, 970.0 / 440.0));
    EXPECT_FALSE(paginas.Ampliar(p)) << "2.2 is above 2";
    LienzoGrabado l;
    paginas.Dibujar(l, p, kPantalla);
    const std::string textos = l.paginas[0].Todo();
    EXPECT_NE(textos.find("1.2.1|"), std::string::npos);
    EXPECT_NE(textos.find("Media= 0,00|"), std::string::npos);
    EXPECT_NE(textos.find("Casos    25|"), std::string::npos);
    // The boxes' centres: the root at 220 units, its children at 110 and 330.
    const auto centro = [&](double ux, double uy) {
        // Takes tree units and turns them into pixels, so the points below hold at whatever zoom
        // the page has.
        return BuscarZona(p.zonas.get(), static_cast<int>(ux * p.zoom), static_cast<int>(uy * p.zoom));
    };
    EXPECT_EQ(centro(220, 50), raiz.get());
    EXPECT_EQ(centro(110, 150), raiz->izquierdo.get());
    // The leaves are centred at 55, 165, 275 and 385 units, and the heights 50, 150 and 250 fall
    // in the first, second and third level.
    EXPECT_EQ(centro(385, 250), raiz->derecho->derecho.get());
    EXPECT_EQ(centro(220, 250), nullptr) << "between the boxes";
    // A node can move to a page of its own only if it belongs to this page, is not its root and
    // has children.
    EXPECT_FALSE(paginas.PuedeMostrarEnOtraPagina(p, *raiz)) << "the page's root";
    EXPECT_TRUE(paginas.PuedeMostrarEnOtraPagina(p, *raiz->izquierdo));
    EXPECT_FALSE(paginas.PuedeMostrarEnOtraPagina(p, *raiz->izquierdo->izquierdo)) << "a leaf";
    EXPECT_FALSE(paginas.PuedeIrAtras(p, *raiz->izquierdo));

    auto grande = Completo(5);
    TPaginasArbolSeg muchas(*grande, TipoSegmentacion::Aid, 100);
    PaginaArbol& q = muchas.Primera();
    muchas.Ajustar(q, kAncho, kAlto, true);
    // 32 leaves need 3520 units, so the fit zoom is 970 / 3520 = 0.276 and five times that is
    // 1.38.
    ASSERT_LT(q.zoom * 5.0, 3.0);
    LienzoGrabado pequeno;
    muchas.Dibujar(pequeno, q, kPantalla);
    EXPECT_TRUE(pequeno.paginas[0].textos.empty()) << "small boxes are drawn without texts";
    int veces = 0;
    while (muchas.Ampliar(q)) ++veces;
    // The zoom goes 0.276, 0.551, 1.10, 2.20 and then stops. The way back must take as many steps
    // and end exactly on the fit zoom.
    EXPECT_EQ(veces, 3) << "doubling while below 2";
    EXPECT_GE(q.zoom, 2.0);
    while (muchas.Reducir(q)) --veces;
    EXPECT_EQ(veces, 0);
    EXPECT_EQ(q.zoom, q.zoomAjuste);
    muchas.Desplazar(q, 100, 40);
    // The distance is given in tree units and kept as a negative pixel offset: 100 * 0.276 rounds
    // to -28.
    EXPECT_EQ(q.desplazamientoX, -static_cast<int>(std::lround(100 * q.zoom)));
}

TEST(PaginasArbolSeg, PagesByLevelsAndByChoice) {
    auto raiz = Completo(7);
    TPaginasArbolSeg paginas(*raiz, TipoSegmentacion::Aid, 100);
    paginas.DividirEnPaginas(3, kAncho, kAlto);
    // Level 3 has 8 nodes and level 6 has 64; level 7 holds only leaves, which head no page.
    EXPECT_EQ(paginas.Paginas().size(), 1u + 8u + 64u) << "the split nodes of levels 3 and 6";
    int cabezas = 0;
    Visitar(*raiz, [&](Nodo& n) {
        if (n.nivel == 3 || n.nivel == 6) {
            ++cabezas;
            EXPECT_NE(n.pagina, n.padre->pagina) << n.etiqueta;
        }
    });
    EXPECT_EQ(cabezas, 72);
    PaginaArbol& primera = paginas.Primera();
    EXPECT_EQ(primera.profundidad, 3);
    LienzoGrabado l;
    paginas.Dibujar(l, primera, kPantalla);
    // The level 3 nodes belong to their own pages but are still drawn at the foot of this one, in
    // yellow, which is why its depth is 3.
    EXPECT_EQ(Amarillas(l), 8) << "the boxes of the nodes heading other pages";
    Nodo& cabeza = *raiz->izquierdo->izquierdo->izquierdo;
    PaginaArbol* suya = paginas.BuscarPagina(cabeza.pagina);
    ASSERT_NE(suya, nullptr);
    EXPECT_EQ(suya->raiz, &cabeza);
    EXPECT_EQ(suya->profundidad, 3);
    EXPECT_TRUE(paginas.PuedeIrAtras(*suya, cabeza));

    auto otro = Completo(3);
    TPaginasArbolSeg elegidas(*otro, TipoSegmentacion::Aid, 100);
    Nodo& hijo = *otro->derecho;
    PaginaArbol& nueva = elegidas.MostrarEnOtraPagina(hijo, kAncho, kAlto);
    EXPECT_EQ(nueva.numero, 3);
    // The chosen node is at level 1 of a tree that ends at level 3, so two levels hang below it.
    EXPECT_EQ(nueva.profundidad, 2);
    EXPECT_EQ(hijo.derecho->izquierdo->pagina, 3) << "the descendants follow";
    EXPECT_EQ(otro->izquierdo->pagina, 2);
    EXPECT_EQ(elegidas.Primera().profundidad, 3) << "the other branch keeps the depth";
    // The node now carries page number 3, so the first page may no longer split it off, although
    // it has children.
    EXPECT_FALSE(elegidas.PuedeMostrarEnOtraPagina(elegidas.Primera(), hijo)) << "a node of another page";
}

TEST(PaginasArbolSeg, APageOnPaperFitsAndIsCentred) {
    auto raiz = Completo(2);
    TPaginasArbolSeg paginas(*raiz, TipoSegmentacion::Jhi, 100);
    PaginaArbol& p = paginas.Primera();
    paginas.AjustarAPapel(p, 2400, 3300);
    // The paper's width decides: 2400 / 440 = 5.45 against 3300 / 315 = 10.48.
    EXPECT_DOUBLE_EQ(p.zoom, 2400.0 / 440.0);
    LienzoGrabado l;
    paginas.Dibujar(l, p, {.pantalla = false, .anchoPapel = 2400});
    EXPECT_EQ(l.rellenos.size(), 7u) << "no background on paper";
    // With no background fill, the first of the seven fills is the root's box; on screen it would
    // be the second.
    const RectanguloLienzo& caja = l.rellenos[0].r;
    EXPECT_NEAR((caja.izquierda + caja.derecha) / 2.0, 1200.0, 3.0) << "the root in the middle of the page";
    EXPECT_EQ(l.puntos_, 5.0) << "round(zoom) points on paper";
    // A leaf has 25 of the 100 cases, printed as a percentage with a decimal comma.
    EXPECT_NE(l.paginas[0].Todo().find("% sobre total 25,0|"), std::string::npos);
}

}  // namespace
