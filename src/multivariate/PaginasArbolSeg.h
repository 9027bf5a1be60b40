#pragma once
// The tree pages of the segmentation tree window, headless: each page shows
// a subtree from its root down to the nodes that head other pages (drawn
// as yellow boxes without their subtrees). Positions are tree units: a page
// of depth D is 2^D x 110 wide and D x 105 + 105 high, the root's centre at
// (2^D x 55, 40) with the spread 2^D x 55, a box from x - 50 to x + 50 and
// from y - 30 to y + 50, children 100 lower at x -/+ spread / 2 with half
// the spread. A unit is round(unit x zoom) pixels plus the page's offset.
// The drawing goes to any canvas (the screen, the printer, a recorder).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "multivariate/Segmentacion.h"
#include "output/Lienzo.h"

// A node's box in pixels, with its children's boxes on the same page.
struct ZonaNodo {
    RectanguloLienzo caja{};
    Nodo* nodo = nullptr;
    std::unique_ptr<ZonaNodo> izquierda{}, derecha{};
};

// What the page's widgets take from a layout: the scroll bars and the paint box.
struct DisposicionPagina {
    RectanguloLienzo barraH{}, barraV{}, lienzo{};
    int maximoH = 0, maximoV = 0;
    int pasoH = 1, pasoV = 1, saltoH = 1, saltoV = 1;
};

struct PaginaArbol {
    int numero = 2;       // its index in the window's page control
    int profundidad = 0;  // levels below its root
    Nodo* raiz = nullptr;
    int desplazamientoX = 0, desplazamientoY = 0;  // 0 or negative
    int ancho = 0, alto = 0;                       // at the current zoom
    double zoom = 1.0, zoomAjuste = 1.0;
    std::unique_ptr<ZonaNodo> zonas{};
    DisposicionPagina disposicion{};
};

// Levels of the node's subtree on its page: a child of another page counts
// one level and is not descended into; 1 for a node without children.
int ProfundidadPagina(const Nodo& nodo);
// Every descendant reached through nodes carrying the old page number takes the node's.
void PropagarPagina(Nodo& nodo, int viejo);
// The node whose box holds the point, searched from the root's box down.
Nodo* BuscarZona(const ZonaNodo* zona, int x, int y);

// How a page is drawn: on screen (background, relief, hit boxes) or on paper.
struct EstiloDibujo {
    bool pantalla = true;
    std::int32_t fondo = 0xFFFFFF;
    std::string fuente = "Arial";
    int anchoControl = 0, altoControl = 0;  // the page control (screen)
    int anchoPapel = 0;                     // the printer page (paper)
};

class TPaginasArbolSeg {
public:
    TPaginasArbolSeg(Nodo& raiz, TipoSegmentacion tipo, int total);

    std::vector<std::unique_ptr<PaginaArbol>>& Paginas() { return paginas_; }
    PaginaArbol& Primera() { return *paginas_.front(); }
    PaginaArbol* BuscarPagina(int numero);

    // The layout for the page control's size; the offsets go back to 0 when asked.
    void Ajustar(PaginaArbol& p, int anchoControl, int altoControl, bool reiniciar);
    // The first page's depth recounted from its root and laid out again.
    void AjustarPrimera(int anchoControl, int altoControl);
    // After a resize: every page placed again, relaid only while at its fit zoom.
    void Redimensionar(int anchoControl, int altoControl);

    // Double (up to 2) or halve (down to the fit zoom); false when it stays.
    bool Ampliar(PaginaArbol& p);
    bool Reducir(PaginaArbol& p);
    // The scroll bars' positions give the offsets.
    void Desplazar(PaginaArbol& p, int posicionH, int posicionV);

    // The boxes, the connectors and (when large enough) the texts; on
    // screen the hit boxes are made again.
    void Dibujar(LienzoImpresion& lienzo, PaginaArbol& p, const EstiloDibujo& estilo);
    // The page's zoom and size for a printer page: the whole page fits it.
    void AjustarAPapel(PaginaArbol& p, int anchoPapel, int altoPapel);

    // The menu's choices for a node of the page.
    bool PuedeMostrarEnOtraPagina(const PaginaArbol& p, const Nodo& n) const;
    bool PuedeIrAtras(const PaginaArbol& p, const Nodo& n) const;
    // "&Mostrar segmento en otra página": a new last page headed by the node.
    PaginaArbol& MostrarEnOtraPagina(Nodo& n, int anchoControl, int altoControl);
    // Pages of their own for the nodes with two children, other than the
    // root, whose level is a multiple of paso (found in pre-order).
    void DividirEnPaginas(int paso, int anchoControl, int altoControl);

    // The lines of a node's box, from its label down.
    std::vector<std::string> TextosNodo(const Nodo& n) const;

private:
    void DibujarCajas(LienzoImpresion& l, const PaginaArbol& p, const Nodo& n, int x, int y, int s, bool pantalla);
    void DibujarTextos(LienzoImpresion& l, const PaginaArbol& p, const Nodo& n, int x, int y, int s);
    std::unique_ptr<ZonaNodo> CrearZonas(const PaginaArbol& p, Nodo& n, int x, int y, int s) const;
    void Dividir(Nodo& n, int paso, int anchoControl, int altoControl);

    std::vector<std::unique_ptr<PaginaArbol>> paginas_;
    TipoSegmentacion tipo_;
    int total_;
};
