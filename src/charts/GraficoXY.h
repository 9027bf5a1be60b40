#pragma once
// The XY chart the program draws itself: one point per table row at its
// values in two columns, coloured by its row block (a new group key takes
// the next of the twelve series colours), labelled long, short or not at
// all, on a plot with axis values every tenth, a grid, red lines through the
// value 0, the X title above and the Y title down the right side. One factor
// serves both axes; the scales widen the shown span, the shifts move the
// view in whole data units. With no points only the frame and titles are
// drawn; a chart whose spans are both zero shows a span of 1 round its value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "output/Lienzo.h"

struct PuntosGraficoXY {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<std::string> largas;
    std::vector<std::string> cortas;
    std::vector<std::string> grupos;
    std::size_t Num() const { return x.size(); }
};

// The colours and font the chart takes from the study's options.
struct EstiloGraficoXY {
    std::int32_t fondo = 0xFFFFFF;
    std::array<std::int32_t, 12> colores{};
    std::string fuente;
    int tamFuente = 8;
};
EstiloGraficoXY EstiloGraficoXYEstudio();

inline constexpr std::int32_t kNegroXY = 0x000000;
inline constexpr std::int32_t kPlataXY = 0xC0C0C0;
inline constexpr std::int32_t kRojoXY = 0x0000FF;

// The label modes: none, long labels, short labels.
enum ModoEtiquetasXY : int { kSinEtiquetasXY = 0, kEtiquetasLargasXY = 1, kEtiquetasCortasXY = 2 };

// A track bar of the shift dialog: its range, tick spacing and position.
struct BarraDesplazamientoXY {
    int minimo = 0;
    int maximo = 0;
    int marcas = 0;
    int posicion = 0;
};

class GraficoXY {
public:
    GraficoXY(std::string titulo, std::string tituloX, std::string tituloY, PuntosGraficoXY puntos);

    const std::string& Titulo() const { return titulo_; }
    const std::string& TituloX() const { return tituloX_; }
    const std::string& TituloY() const { return tituloY_; }
    const PuntosGraficoXY& Puntos() const { return puntos_; }

    // The bounds widened by a twentieth of each span.
    void CalcularLimites();
    double MinX() const { return minX_; }
    double MaxX() const { return maxX_; }
    double MinY() const { return minY_; }
    double MaxY() const { return maxY_; }

    // The chart in the rectangle at a magnification (1 on screen).
    void Dibujar(LienzoGrafico& lienzo, const RectanguloLienzo& r, double m, const EstiloGraficoXY& estilo) const;

    // 1 -> 2 -> 0 -> 1.
    void SiguienteModoEtiquetas();
    int ModoEtiquetas() const { return modoEtiquetas_; }
    bool Cotas() const { return cotas_; }
    void AlternarCotas() { cotas_ = !cotas_; }
    bool Rejilla() const { return rejilla_; }
    void AlternarRejilla() { rejilla_ = !rejilla_; }

    // The scale dialog's bars run 1..100: position = nearest(scale x 25).
    int PosicionEscalaX() const;
    int PosicionEscalaY() const;
    void FijarEscalas(int posicionX, int posicionY);
    double EscalaX() const { return escalaX_; }
    double EscalaY() const { return escalaY_; }

    BarraDesplazamientoXY BarraX() const;
    BarraDesplazamientoXY BarraY() const;
    // The bars' positions are the negated shifts.
    void FijarDesplazamientos(int posicionX, int posicionY);
    int DesplazamientoX() const { return despX_; }
    int DesplazamientoY() const { return despY_; }

private:
    std::string titulo_;
    std::string tituloX_;
    std::string tituloY_;
    PuntosGraficoXY puntos_;
    double minX_ = 1.0E300;
    double maxX_ = -1.0E300;
    double minY_ = 1.0E300;
    double maxY_ = -1.0E300;
    double escalaX_ = 1.0;
    double escalaY_ = 1.0;
    int despX_ = 0;
    int despY_ = 0;
    bool cotas_ = true;
    bool rejilla_ = true;
    int modoEtiquetas_ = kEtiquetasLargasXY;
};

// "%2.1f" with the decimal separator given.
std::string CotaGraficoXY(double v, const std::string& separador);

// The printed box: 5 % in from the left and top, 90 % of the page along its
// longer side, the other side in the proportions of the box on screen; the
// magnification is the printed width over the screen width. False for an
// empty screen box.
bool CajaImpresionXY(int anchoPagina, int altoPagina, int anchoCaja, int altoCaja, RectanguloLienzo& r, double& m);
// One page: the title in the study's font 3 points larger, centred at 1 %
// of the page height, then the chart. False when the box is empty or the
// printer fails.
bool ImprimirGraficoXY(const GraficoXY& g, DispositivoGrafico& d, int anchoCaja, int altoCaja,
                       const EstiloGraficoXY& estilo, const std::string& tituloTrabajo);
