#pragma once
// The arithmetic of printing thematic maps, in printer pixels: the sheets a
// number of pages takes at one, two or four maps a sheet, the study's page
// header and footer as lines (trimmed, the first "(#)" the sheet's number)
// and where they put the top and bottom of the printable area, the square of
// each map on the sheet, and the box of a map's legend. Halves are truncated
// toward zero.
#include <string>
#include <vector>

inline constexpr const char* kTrabajoMapa = "Mapa GIS";
// What a failed print job says: kTrabajoFallido, the printer or file, ": " and the reason.
inline constexpr const char* kTrabajoFallido = "No se ha podido imprimir el mapa en";
inline constexpr const char* kSinComenzar = "la impresora no aceptó el trabajo";
inline constexpr const char* kSinHoja = "la impresora no aceptó una hoja nueva";
inline constexpr const char* kErrorImpresora = "la impresora informó de un error";

// n pages on sheets of porHoja maps (1, 2 or 4): n, n / 2 or n / 4 rounded up.
int HojasMapa(int paginas, int porHoja);

// The lines of a header or footer text split at its line breaks: each part
// before a break moves the line down after it is drawn; the rest after the
// last break (when not empty) is drawn without moving it.
struct LineasTextoPagina {
    std::vector<std::string> lineas;
    bool ultimaSinAvance = false;
};
LineasTextoPagina LineasTextoMapa(const std::string& texto, int pagina);
// The line breaks of a text.
int SaltosTexto(const std::string& texto);
// Where a line of that width starts: L for alignment 0, centred for 1, W − R − width for 2.
int XLineaMapa(int alineacion, int anchoTexto, int W, int L, int R);

// The printable area of a sheet: its size, the top below the header, the
// bottom above the footer, and the side margins.
struct MarcoHojaMapa {
    int W = 0;
    int H = 0;
    int T = 0;
    int B = 0;
    int L = 0;
    int R = 0;
};
// A footer of c line breaks in text of height h starts at B − (c + 1) × h,
// and the printable area ends one height above that.
int InicioPieMapa(int B, int saltos, int h);

struct CuadroMapa {
    int x = 0;
    int y = 0;
    int lado = 0;
};
// The squares of the maps of one sheet, in their printing order.
std::vector<CuadroMapa> ColocarMapas(int porHoja, bool apaisado, const MarcoHojaMapa& m);

// The legend box at a map's lower right: its corners and where its title and
// first entry go; h the line height, m the widest text.
struct CajaLeyendaMapa {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
    int xTitulo = 0;
    int yTitulo = 0;
    int yEntradas = 0;
};
CajaLeyendaMapa CajaLeyenda(const CuadroMapa& cuadro, int entradas, int h, int m);
