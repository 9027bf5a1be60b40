#pragma once
// The sample-size calculator without its window: of the population N, the
// error e (in percent) and the sample n one is left empty and computed from
// the others, the confidence level's z and the proportion p; a grid of
// segments then shares the sample (or the population) out in proportion.
// Field texts are as the window shows them (regional decimal separator);
// the calculation file is "CALCULO MUESTRAS" and its keys.
#include <optional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

inline constexpr const char* kTituloCalculoMuestras = "Cálculo de muestras/error muestral";
inline constexpr const char* kCabeceraCalculoMuestras = "CALCULO MUESTRAS";
inline constexpr const char* kTituloImpresionMuestras = "Cálculo de muestras";
inline constexpr int kMaximoTamano = 999999999;
inline constexpr int kNumConfianzas = 5;

// "90", "95", "95,45", "99", "99,73" and their z, a convention of the product.
const char* TextoConfianza(int item);
double ZConfianza(int item);

enum class CampoMuestra { Poblacion, ProbabilidadP, Error, Muestra, Segmentos };

struct DatosMuestra {
    std::string poblacion;
    int confianza = 1;
    std::string probabilidadP = "50";
    std::string probabilidadQ = "50";
    std::string error;
    std::string muestra;
};

struct SegmentoMuestra {
    std::string texto;
    std::string poblacion;
    std::string muestra;
    bool Vacio() const { return texto.empty() && poblacion.empty() && muestra.empty(); }
};

// A check that failed: the message and the field to focus.
struct FalloMuestra {
    std::string mensaje;
    CampoMuestra foco = CampoMuestra::Poblacion;
};

// The checks on leaving a field; they may rewrite its text ("%3.0f" for p,
// "%3.2f" for e) and q. An empty field passes.
std::optional<FalloMuestra> ComprobarPoblacion(const std::string& texto);
std::optional<FalloMuestra> ComprobarMuestra(const std::string& texto);
std::optional<FalloMuestra> ComprobarProbabilidad(DatosMuestra& d);
std::optional<FalloMuestra> ComprobarError(std::string& texto);

// "Calcular": fills the one empty field among N, e and n (n again when none
// is empty); calculado names it.
std::optional<FalloMuestra> CalcularMuestra(DatosMuestra& d, std::optional<CampoMuestra>& calculado);

// Whether the segments are to be distributed: more than one row, or a first
// row with any cell.
bool HaySegmentos(const std::vector<SegmentoMuestra>& segmentos);
// The first pass: the cells that are not whole numbers.
std::optional<FalloMuestra> ComprobarSegmentos(const std::vector<SegmentoMuestra>& segmentos);
// The positive sum of the segment populations differs from N's text.
bool SumaPoblacionesDifiere(const std::vector<SegmentoMuestra>& segmentos, const std::string& poblacion);
// The second pass: Ni / N * n, or N * ni / n, rounded; rows that fail stay.
void DistribuirSegmentos(std::vector<SegmentoMuestra>& segmentos, const std::string& poblacion,
                         const std::string& muestra);
std::string EtiquetaSegmento(int fila);

// The calculation file; the segments with their entry row.
std::string TextoCalculoMuestras(const DatosMuestra& d, const std::vector<SegmentoMuestra>& segmentos);
// Reads it back into a fresh calculation, given to d and segmentos only when
// the file reads whole: the message when the first non-empty line is not the
// header, "Archivo incorrecto" when no "Segmentos" line follows the fields.
// Without segment lines the grid keeps one empty row.
std::optional<std::string> LeerCalculoMuestras(const std::string& texto, const std::string& fichero, DatosMuestra& d,
                                               std::vector<SegmentoMuestra>& segmentos);

// The file on disk: false after "No se puede crear el archivo" / "No se puede
// abrir el archivo" or the refusal, shown under the calculator's caption; a
// failed save leaves the old file as it was.
bool GuardarCalculoMuestras(const std::string& fichero, const DatosMuestra& d,
                            const std::vector<SegmentoMuestra>& segmentos);
bool AbrirCalculoMuestras(const std::string& fichero, DatosMuestra& d, std::vector<SegmentoMuestra>& segmentos);

// The grid of the print preview and the starts of its three row groups.
struct ImpresionMuestras {
    RejillaTexto rejilla;
    std::vector<int> grupos;
};
ImpresionMuestras RejillaImpresionMuestras(const DatosMuestra& d, const std::vector<SegmentoMuestra>& segmentos);
