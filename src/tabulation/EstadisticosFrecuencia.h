#pragma once
// The cell statistics of a frequency table window, one bit each, chosen one
// at a time or combined, and their settings text "Estadisticos de
// frecuencia". The table window gives the picker its set, its remembered set
// and its combine flag, and takes them back on accept.
#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* kCabeceraEstadisticosFrecuencia = "Estadisticos de frecuencia";
inline constexpr const char* kTituloEstadisticosFrecuencia = "Estadísticos de frecuencias";

enum BitEstadisticoFrecuencia : std::uint16_t {
    kFrecAbs = 1,
    kFrecEsperada = 2,
    kFrecPorVer = 4,
    kFrecPorHor = 8,
    kFrecPorTot = 16,
    kFrecIndJhi = 32,
    kFrecResiduos = 64,
    kFrecResNormalizados = 128,
    kFrecResCorregidos = 256,
};

struct EstadisticoFrecuencia {
    std::uint16_t bit;
    const char* palabra;
};
// The canonical order: ABS, VER, HOR, TOT, CHISQ, FE, R, RN, RC.
inline constexpr std::array<EstadisticoFrecuencia, 9> kEstadisticosFrecuencia = {{{kFrecAbs, "ABS"},
                                                                                  {kFrecPorVer, "VER"},
                                                                                  {kFrecPorHor, "HOR"},
                                                                                  {kFrecPorTot, "TOT"},
                                                                                  {kFrecIndJhi, "CHISQ"},
                                                                                  {kFrecEsperada, "FE"},
                                                                                  {kFrecResiduos, "R"},
                                                                                  {kFrecResNormalizados, "RN"},
                                                                                  {kFrecResCorregidos, "RC"}}};

// What the picker needs of the table window it works on.
class VentanaEstadisticosFrecuencia {
public:
    virtual ~VentanaEstadisticosFrecuencia() = default;
    virtual std::uint16_t EstadisticosCelda() const = 0;
    virtual std::uint16_t EstadisticosRecordados() const = 0;
    virtual bool CombinarEstadisticos() const = 0;
    virtual void FijarEstadisticosCelda(std::uint16_t conjunto, std::uint16_t recordado, bool combinar) = 0;
    // Rebuilds the grid from the table and the set.
    virtual void ReconstruirRejilla() = 0;
    // The significance-test options of the table ("Estadísticos de celda");
    // true when they were changed and stored in the table.
    virtual bool PruebasSignificacion() = 0;
};

class TEstadisticosFrecuencia {
public:
    TEstadisticosFrecuencia(std::uint16_t conjunto, std::uint16_t recordado, bool combinar);

    std::uint16_t Conjunto() const { return conjunto_; }
    std::uint16_t Recordado() const { return recordado_; }
    bool Combinar() const { return combinar_; }
    bool Cambiado() const { return cambiado_; }
    bool Activo(std::uint16_t bit) const { return (conjunto_ & bit) != 0; }

    // A button went down (abajo) or up.
    void Pulsar(std::uint16_t bit, bool abajo);
    void MarcarCombinar(bool combinar);
    // Before the window takes the set: one statistic alone is not combined.
    void Aceptar();

    std::string Texto() const;
    // Reads the combine flag and the set of a text; false after the message.
    bool LeerTexto(const std::string& texto, const std::string& nombre);
    bool Leer(const std::string& fichero);
    // Writes the text under the chosen name, ".txt" added when it has no
    // extension, never over an existing file; the path written or "".
    std::string Guardar(const std::string& fichero) const;

private:
    std::uint16_t conjunto_;
    std::uint16_t recordado_;
    bool combinar_;
    bool cambiado_ = false;
};
