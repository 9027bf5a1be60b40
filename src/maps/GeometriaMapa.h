#pragma once
// Points, boxes and rings of map coordinates (doubles, x to the right, y
// upwards), the point-in-polygon rule both map engines use and the search of
// a label point inside a polygon. A side counts when, raised by 0.001, it lies
// strictly above the point; a side's x range holds its minimum, not its
// maximum, so vertical sides never count.
#include <functional>
#include <vector>

struct PuntoMapa {
    double x = 0.0;
    double y = 0.0;
};

struct CajaMapa {
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    bool vacia = true;

    void Ampliar(const PuntoMapa& p);
    void Ampliar(const CajaMapa& c);
    // The edges count as inside.
    bool Contiene(double x, double y) const;
    double Ancho() const { return maxX - minX; }
    double Alto() const { return maxY - minY; }
};

using AnilloMapa = std::vector<PuntoMapa>;

// Whether the side from p to q counts for the point (x, y).
bool LadoCuenta(const PuntoMapa& p, const PuntoMapa& q, double x, double y);
// The sides of the ring (closed implicitly) that count.
int LadosQueCuentan(const AnilloMapa& anillo, double x, double y);
// Inside the box and an odd number of counting sides over every ring (holes
// are rings too).
bool PuntoEnPoligono(const CajaMapa& caja, const std::vector<AnilloMapa>& anillos, double x, double y);

// A point inside the polygon on the horizontal line through the middle of its
// box: the centre, else a search leftwards, then rightwards. When none is
// found the last point tried is answered.
PuntoMapa PuntoEtiqueta(const CajaMapa& caja, const std::function<bool(double x, double y)>& dentro);
