#pragma once
// What a table window hands to the printing: the figures printed one by one
// or combined (the choices of "Imprimir tabulación"), their print titles, the
// test line added to the page footer, and the program-wide print memory that
// lets one answer serve every table window of a "print tables" command.
// A print never changes the table's test fields or the study's texts: each
// version says which test fields the table shows while it prints.
#include <cstdint>
#include <string>
#include <vector>

// The figures of a frequency table, as bits.
enum MedidaTabla : std::uint16_t {
    kMedFrec = 1,
    kMedPorVer = 2,
    kMedPorHor = 4,
    kMedPorTot = 8,
    kMedFrecEsp = 16,
    kMedJhi = 32,
    kMedResid = 64,
    kMedResNor = 128,
    kMedResCor = 256,
};

// The test fields of a table that the print reads and may show for one print.
struct PruebasTabla {
    bool pruebaT = false;
    bool indicadorJhi = false;
    int reservaPrueba = 0;  // 0 "90-95%", 1 "90-99%", 2 "95-99%"
    bool ambitoVariable = false;
    bool baseReal = false;
    std::vector<int> paresPrueba;  // tested and compared number of each pair, 0 = "A"
    std::vector<int> paresContra;
    bool operator==(const PruebasTabla&) const = default;
};

// The check boxes of the dialog, in its order; "% Verticales con X²" is its own box.
enum CasillaImpresion {
    kCasFrec, kCasPorVer, kCasVerChi2, kCasPorHor, kCasPorTot, kCasFrecEsp, kCasJhi2, kCasRes, kCasResNor, kCasResCor,
    kNumCasillas
};

struct EleccionImpresion {
    bool casillas[kNumCasillas] = {};
    bool combinados = false;        // radio index 0 "Combinados", 1 "Separados"
    bool aplicarATodas = false;     // "Aplicar a todas del mismo tipo"
    bool pruebaT = false;           // the dialog's own four test choices
    bool indicadorJhi = false;
    int reservaPrueba = 2;
    bool ambitoVariable = false;
};

// One copy that goes to the printer.
struct VersionImpresion {
    std::uint16_t medidas = 0;
    std::string titulo;
    bool usarMedidas = false;  // the common widths and heights of the single figures
    PruebasTabla pruebas;      // the table's test fields during this print
};

// The program-wide memory of the table prints (for the run, never saved).
struct MemoriaImpresion {
    bool preguntar = false;
    bool combinados = true;  // radio index 0 at start
    bool pruebaT = false;
    bool indicadorJhi = false;
    int reservaPrueba = 0;
    bool ambitoVariable = false;
};
MemoriaImpresion& MemoriaImpresionTablas();

// The check boxes from a window's figures: the vertical figure ticks
// "% Verticales con X²" when the table's chi-square indicator is on.
void CasillasDeMedidas(EleccionImpresion& e, std::uint16_t medidas, bool indicadorJhi);
// The prints the choices give for a table, in print order.
std::vector<VersionImpresion> PlanImpresion(const EleccionImpresion& e, const std::string& tituloTabla,
                                            const PruebasTabla& tabla);
// The dialog's answers kept for the windows that follow.
void RecordarEleccion(const EleccionImpresion& e);
// A new dialog's choices given the memory when it does not ask.
void EleccionDeMemoria(EleccionImpresion& e);

// "columna de variable", the pair letters ("AB, AC") or "todas con todas".
std::string TextoParesPrueba(const PruebasTabla& t);
// The footer line of a frequency table's print ("\rContraste T-Student 95-99%:AB").
std::string LineaPruebaFrecuencias(const PruebasTabla& t);
// The same for the other tables, its levels from the "TabIAna" settings.
std::string LineaPruebaGeneral(const PruebasTabla& t);
// The footer line of a preview.
std::string LineaPruebaVistaPrevia(const PruebasTabla& t);
