#pragma once
// The choices of "Estadísticos de celda": the chi-square indicator, the
// Student letters with their direction, tails, two levels, base and scope,
// and the chosen column pairs; their settings text ("Estadisticos celda", also
// the macro step "estcelnue") and what accepting them writes to the settings.
#include <array>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"

inline constexpr const char* kCabeceraEstadisticosCelda = "Estadisticos celda";
inline constexpr const char* kPalabraEstadisticosCelda = "estcelnue";
inline constexpr std::size_t kNumNiveles = 8;

struct EstadisticosCelda {
    bool indicadorJhi = false;
    bool pruebaT = false;
    bool entreFilas = false;
    bool unaCola = false;
    // In the order of ClavesNiveles: 67, 68.27, 80, 90, 95, 95.45, 99, 99.73.
    std::array<bool, kNumNiveles> niveles{};
    bool baseHabilitada = false;  // the study is weighted
    bool baseReal = false;
    bool columnaVariable = true;
    std::vector<int> paresPrueba;
    std::vector<int> paresContra;

    int NivelesMarcados() const;
};

// The level's text in the settings text ("67", "6827" ...).
const std::string& TextoNivel(std::size_t nivel);

EscritorParametros EscritorEstadisticosCelda(const EstadisticosCelda& e);
inline std::string TextoEstadisticosCelda(const EstadisticosCelda& e) { return EscritorEstadisticosCelda(e).Texto(); }
// Reads the text after its header into e (pairs appended); false when the
// first line is not the header (the reader has said why).
bool LeerEstadisticosCelda(LectorParametros& lector, EstadisticosCelda& e, const std::string& titulo);

// "Aceptar": with the test on, exactly two levels must be chosen, else the
// message comes back and nothing is written. Writes "col", "1cola" and the
// levels (test on only), then "IndJhi", "IndStu" and "CalIndStu".
bool AceptarEstadisticosCelda(const EstadisticosCelda& e, std::string& mensaje);
inline constexpr const char* kTextoDosNiveles = "Tiene que selecionar al menos dos porcentajes";
