#pragma once
// The factorial maps of the correspondence analyses and the component charts
// of the factor analysis, headless: the points read once from a result table
// (their coordinates on every kept dimension, labels and series), the bounds
// of each dimension (only points strictly within 2.5 standard deviations of
// the mean stretch the axes; the others are off the map), the lists of points
// off the map and of coincident points, and a window's maps with the view
// switches and the area zoom they share. Dimensions count from 1.
#include <cstddef>
#include <string>
#include <vector>

#include "output/Lienzo.h"
#include "output/RejillaTexto.h"

enum class TipoMapa { Anaco, Factorial, AnacoMultiple };

inline constexpr int kMaxMapasFactoriales = 10;
inline constexpr int kMaxComponentesMapa = 100;

struct PuntoFactorial {
    std::vector<double> coordenadas;  // dimension d at d - 1
    // Anaco: 0 a table column, 1 a table row; AnacoMultiple: its question from
    // 0; Factorial: 0.
    int serie = 0;
    std::string etiqueta;  // the code's label (a factor chart: the variable's)
    std::string indice;    // the code index
    std::string variable;  // the nearest name at or above its line
};

struct EntradaLeyenda {
    int serie = 0;
    std::string nombre;
};

struct PuntosFactoriales {
    TipoMapa tipo = TipoMapa::Anaco;
    int dimensiones = 0;
    std::vector<PuntoFactorial> puntos;
    std::vector<EntradaLeyenda> leyenda;
};

// A coordinate table's lines from row 2 with the dimensions from column 5:
// its first columnasTabla lines are the table's columns.
PuntosFactoriales PuntosAnaco(const RejillaTexto& coordenadas, int dimensiones, int columnasTabla);
// The same over the multiple analysis's table; a named line starts a question.
PuntosFactoriales PuntosAnacoMultiple(const RejillaTexto& coordenadas, int dimensiones);
// The rotated solution: a variable per row from 1 (the last row, the
// explained variance, left out), a component per column from 1, up to 100.
PuntosFactoriales PuntosFactorial(const RejillaTexto& solucion, int componentes);
// A table's number as the results write it; 0 when it reads as none.
double NumeroFactorial(const std::string& texto);

// The mean, the deviation (divisor n), the largest value strictly below
// m + 2.5 s (from -100000) and the smallest strictly above m - 2.5 s (from
// +100000): values at 2.5 deviations or more lie outside [inferior, superior].
struct LimitesDimension {
    double media = 0.0;
    double desviacion = 0.0;
    double superior = -100000.0;
    double inferior = 100000.0;
};
LimitesDimension LimitesCoordenadas(const std::vector<double>& valores);

struct MapaFactorial {
    int dimX = 1, dimY = 2;
    bool invX = false, invY = false;
    std::string titulo;
    std::string pestana;  // the page's tab
    std::vector<std::string> fuera;
    std::vector<std::string> multiples;
    // Anaco: the first four characters of every entry of both lists (a code
    // index equal to one draws no label); Factorial: the labels not drawn.
    std::vector<std::string> ocultas;
};

// 0 off, 1 armed, 2 first corner set, 3 zoomed. The corners are picture
// pixels; the picture's size is kept when the zoom is taken.
struct ZoomFactorial {
    int estado = 0;
    int x1 = 0, y1 = 0, x2 = -1, y2 = 0;
    int ancho = 0, alto = 0;

    // Arms in state 0; else turns the zoom off and answers true (redraw).
    bool Boton();
    // A press on a picture of that size; true when the zoom was taken. A box
    // without width is not taken.
    bool Pulsar(int x, int y, int anchoImagen, int altoImagen);
    // The rubber band's second corner for the pointer: its x, and a height of
    // 0.9 of the picture's aspect towards the pointer.
    void Mover(int x, int y, int anchoImagen, int altoImagen);
    RectanguloLienzo Banda() const;
};

struct VistaFactorial {
    int modoEtiqueta = 0;  // 0 the label, 1 the index, 2 the name and the index
    bool etiquetas = true;  // Factorial: the labels drawn
    bool cotas = true;
    bool rejilla = false;
    int puntosVistos = 0;  // Anaco: 0 both, 1 table rows only, 2 table columns only
    bool verFuera = true;
    bool leyenda = false;
    double escalaX = 1.0, escalaY = 1.0;
    ZoomFactorial zoom;
};

// The maps of one result window over its points, parsed once; the bounds
// are computed once, at creation.
class TMapasFactoriales {
public:
    explicit TMapasFactoriales(PuntosFactoriales puntos);

    const PuntosFactoriales& Puntos() const { return puntos_; }
    TipoMapa Tipo() const { return puntos_.tipo; }
    const std::vector<LimitesDimension>& Limites() const { return limites_; }
    int NumMapas() const { return static_cast<int>(mapas_.size()); }
    bool Lleno() const { return NumMapas() >= kMaxMapasFactoriales; }
    const MapaFactorial& Mapa(int k) const { return mapas_[static_cast<std::size_t>(k)]; }
    // Null when ten exist. The names are the axes as chosen ("D1", "F3", "C1");
    // the dimension is the number after their first letter.
    const MapaFactorial* Nuevo(const std::string& nombreX, const std::string& nombreY, bool invX, bool invY);
    // The lines whose label no map of the window draws (the later point of
    // every coincident pair); Factorial charts keep their own lists instead.
    bool Suprimida(std::size_t punto) const { return punto < suprimidas_.size() && suprimidas_[punto]; }
    bool EtiquetaOculta(const MapaFactorial& m, std::size_t punto) const;
    // The text a point's label shows in the current label mode.
    std::string TextoEtiqueta(const PuntoFactorial& p) const;

    VistaFactorial& Vista() { return vista_; }
    const VistaFactorial& Vista() const { return vista_; }
    // "Mostrar textos": the next label mode (0, 1, 2), or labels on and off.
    void CambiarEtiquetas();

private:
    void Listar(MapaFactorial& m);

    PuntosFactoriales puntos_;
    std::vector<LimitesDimension> limites_;
    std::vector<MapaFactorial> mapas_;
    std::vector<char> suprimidas_;
    VistaFactorial vista_;
};

// "i" + X + "-" + Y with "i" before an inverted axis.
std::string PestanaFactorial(const std::string& x, bool invX, const std::string& y, bool invY);
// Both entries of a coincident pair and the off-map entries, as each kind writes them.
std::vector<std::string> ListaPuntosFuera(const PuntosFactoriales& p, const std::vector<LimitesDimension>& l, int dimX, int dimY);
std::vector<std::string> ListaPuntosMultiples(const PuntosFactoriales& p, int dimX, int dimY, std::vector<std::size_t>& segundos);
