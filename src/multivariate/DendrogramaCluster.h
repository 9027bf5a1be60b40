#pragma once
// The dendrogram of the hierarchical cluster. Its bars measure the levels
// from the first join (lo) to the last (hi) in 110 units: u(v) =
// trunc((v - lo) · 110 / (hi - lo)) + 1, within 1..110 (one unit per level
// when the first and last levels are equal). From 51 objects it is text in
// monospaced lines; below, a picture 300 pixels high in which bar i runs from
// the foot of name i to the right edge, later bars covering earlier ones, in
// the study's twelve series colours. The engine lays the picture out and
// draws it on any canvas; the interface installs the painter that turns it
// into PNG bytes at the width of the results window.
#include <cstdint>
#include <string>
#include <vector>

#include "output/Lienzo.h"
#include "platform/FuncionInstalada.h"

inline constexpr int kUnidadesDendrograma = 110;
// Fewer joins than this draw a picture.
inline constexpr int kUnionesDendrogramaTexto = 50;

// The bar of each level.
class EscalaDendrograma {
public:
    EscalaDendrograma(double primero, double ultimo);
    int Unidades(double nivel) const;

private:
    double primero_;
    double escala_;
};

// The text form: alturas[z] is the join level of the leaf z + 1 from the
// last in walk order (z = 0 the last leaf), nombres the leaves' names in the
// same reverse order.
std::vector<std::string> LineasDendrograma(const std::vector<double>& alturas, const std::vector<std::string>& nombres,
                                           const EscalaDendrograma& escala);

// What the picture shows: the units of bar i, the leaves' names in reverse
// walk order, the study's series colours.
struct DatosDendrograma {
    std::vector<int> barras{};
    std::vector<std::string> nombres{};
    std::vector<std::int32_t> colores{};
};

struct BarraDendrograma {
    RectanguloLienzo r{};
    std::int32_t color = 0;
};

struct NombreDendrograma {
    int x = 0;
    int y = 0;
    std::string texto{};
};

struct DibujoDendrograma {
    int ancho = 0;
    int alto = 0;
    std::vector<BarraDendrograma> barras{};
    std::vector<NombreDendrograma> nombres{};
};

inline constexpr int kAltoDendrograma = 300;

// The picture laid out ancho pixels wide.
DibujoDendrograma ComponerDendrograma(const DatosDendrograma& datos, int ancho);
// White ground, the base line, the bars outlined in black, the names.
void DibujarDendrograma(const DibujoDendrograma& dibujo, LienzoImpresion& lienzo);

// Installed by the interface: the picture's PNG bytes; empty when none could be made.
FuncionInstalada<std::string(const DatosDendrograma&)>& PintorDendrograma();
