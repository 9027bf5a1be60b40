#pragma once
// The program settings that say which statistics the basic tables show: the
// 4 x 4 layout of the four cell statistics and the chi-square indicator
// (section "EstCel"), and the ten association statistics (section "EstTab").
// The dialogs that edit them only show and ask; the layout's rules live here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The four cell statistics in their settings order.
enum EstadisticoCelda { kEstABS, kEstVER, kEstHOR, kEstTOT, kNumEstadisticosCelda };

// "ABS", "VER", "HOR", "TOT".
const char* NombreEstadisticoCelda(int estadistico);
// -1 for a text that names none.
int EstadisticoCeldaDeNombre(const std::string& nombre);

inline constexpr int kLadoDisposicion = 4;
inline constexpr const char* kTextoSinEstadisticos = "Hay que seleccionar al menos un estadístico";

// Which statistic stands in each cell of the layout; a statistic stands in
// one cell at most.
class TDisposicionEstCel {
public:
    // From the settings: a statistic whose x key is below 0 is not placed.
    static TDisposicionEstCel Leer();
    // ABS (0, 0), VER (1, 0), HOR (0, 1), TOT (1, 1), no indicator.
    static TDisposicionEstCel PorDefecto();

    // The statistic in the cell (column, row), or -1.
    int En(int columna, int fila) const { return celdas_[static_cast<std::size_t>(fila * kLadoDisposicion + columna)]; }
    // The cell puts the statistic (or -1: nothing); what the cell held is no
    // longer placed, and the statistic leaves the cell it stood in.
    void Colocar(int columna, int fila, int estadistico);
    bool Colocado(int estadistico) const;
    // Its cell, (-1, -1) when not placed; columns first, rows inside them.
    std::pair<int, int> Buscar(int estadistico) const;
    bool Vacia() const;

    bool IndicadorJhi = false;

    // False, writing nothing, when the layout is empty; otherwise IndJhi and
    // the position keys ("-1" in the x key of a statistic not placed).
    bool Escribir() const;

private:
    std::array<int, kLadoDisposicion * kLadoDisposicion> celdas_{-1, -1, -1, -1, -1, -1, -1, -1,
                                                                  -1, -1, -1, -1, -1, -1, -1, -1};
};

// The cell-statistics flags of a basic table from the "EstCel" switches
// "Fre", "PorVer", "PorHor", "PorTot", "IndJhi".
std::uint8_t FlagsEstadisticosCelda();
// The summary of the switches the basic table dialog shows ("Absolutos, %
// Verticales, ...").
std::string ResumenEstadisticosCelda();

// The two hooks around "Estadísticos de celda" for windows that cannot reach
// its dialog: the dialog's source installs the function that shows it (true
// when accepted; false when cancelled or while none is installed), and the
// basic table windows the one that applies new settings to every open window
// of theirs, which the dialog runs on each acceptance. Each Instalar answers
// the function installed before; an empty function uninstalls.
using FuncionEstadisticosCelda = std::function<bool()>;
using FuncionAplicarEstadisticosCelda = std::function<void()>;
FuncionEstadisticosCelda InstalarPedirEstadisticosCelda(FuncionEstadisticosCelda funcion);
FuncionAplicarEstadisticosCelda InstalarAplicarEstadisticosCelda(FuncionAplicarEstadisticosCelda funcion);
bool PedirEstadisticosCelda();
void AplicarEstadisticosCelda();

// The ten association statistics, in the order their sections are written.
struct TEstadisticoTabla {
    const char* Clave;
    const char* Casilla;
    const char* Titulo;
    const char* Grupo;
};
inline constexpr std::size_t kNumEstadisticosTabla = 10;
const std::array<TEstadisticoTabla, kNumEstadisticosTabla>& EstadisticosTabla();
std::array<bool, kNumEstadisticosTabla> LeerEstadisticosTabla();
void EscribirEstadisticosTabla(const std::array<bool, kNumEstadisticosTabla>& valores);
