#pragma once
// What a table window shows of its table, besides the table itself: the
// figures of each body cell, stacked or alone, the percentages of statistic
// cells, the kind-4 layout, whether the window offers the frequency
// statistics (the significance letters need it) and the statistic labels the
// table had when the window was made. The study options and settings that
// every build reads again come in OpcionesRejilla.
#include <array>
#include <cstdint>
#include <string>

#include "output/ImpresionTablas.h"
#include "tabulation/Tabulacion.h"

using EtiquetasEstadistico = std::array<std::string, TVarTab::kNumEtiquetas>;

// Positions in the statistic labels.
enum PosicionEtiqueta : std::size_t {
    kEtqMedia = 0,
    kEtqDesviacion = 1,
    kEtqCasos = 2,
    kEtqCasosValidos = 3,
    kEtqMaximo = 4,
    kEtqMinimo = 5,
    kEtqSuma = 6,
    kEtqPorcSuma = 7,
    kEtqVarianza = 8,
    kEtqCoefVariacion = 9,
    kEtqIntervalo = 10,
    kEtqCorrelacion = 11,
    kEtqTStudent = 12,
    kEtqRatio = 13,
};

struct VistaTabla {
    std::uint16_t medidas = kMedFrec;  // MedidaTabla bits
    std::uint16_t medidaAnterior = 0;  // kept for the frequency statistics dialog
    bool combinar = false;
    bool calcularPorcentajes = false;  // "Calcular porcentajes"
    bool esTipo4 = false;
    bool ventanaFrecuencias = false;   // "Calcular estadísticos de frecuencias" is offered
    EtiquetasEstadistico etiquetas{};

    bool Tiene(std::uint16_t m) const { return (medidas & m) != 0; }
};

// The table's kind: 0 and 1 marginal, 2 and 3 cross tables, 4 cell statistics by codes.
int TipoTabla(const TTabulacion& tabla);
// The view a window opens with on a table (kind 4 is shown as kind 3).
VistaTabla VistaInicial(const TTabulacion& tabla);

struct OpcionesRejilla {
    bool sinSignoPorcentaje = false;  // "EliSimPercen"
    bool ceroEnBlanco = false;        // "EliCelZero"
    bool eliminarSubtotales = true;   // "Columna de subtotales"
    bool letrasEnColumnas = true;     // setting "col" of "TabIAna"
    double umbralInferior = 0.0;
    double umbralSuperior = 0.0;
    int tamFuente = 10;               // the grid font's point size
};

// The current study's options and the settings, with the critical values when
// the table's letters are on.
OpcionesRejilla OpcionesRejillaActuales(const TTabulacion& tabla);
