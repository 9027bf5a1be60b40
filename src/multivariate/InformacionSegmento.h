#pragma once
// What the segment information window shows of one segment: its data
// labels, its profile one piece a line, and the grid of its candidate
// partitions (a header row, one row per candidate; in view-only use the
// invalid ones are left out), with the row of the chosen partition and the
// buttons it offers.
#include <string>
#include <vector>

#include "multivariate/Segmentacion.h"

struct ContenidoSegmento {
    // Label1 ("Media" or the share of the total) .. Label6 (the share meeting the condition).
    std::string media, nivel, casos, variables, significacion, cumplen;
    std::vector<std::string> perfil{};  // hidden when empty
    // Six columns: the row mark, "Variables y particiones", "Casos", the
    // means or the cases meeting the condition, the statistic, "Sign.".
    std::vector<std::vector<std::string>> filas{};
    std::vector<int> candidatoDeFila{};  // per grid row; -1 for the header
    int filaElegida = -1;                // grid row of the chosen partition
    bool detener = false;                // "&Detener" shown
    bool volver = false;                 // "&Volver atrás" shown
    bool resultados = false;             // the results group shown (some row)
};

inline constexpr int kColumnasSegInfo = 6;

ContenidoSegmento ContenidoInformacion(TipoSegmentacion tipo, const Nodo& nodo, int total, bool soloVer);

// The question "&Continuar" asks about a chosen row's partition.
std::string PreguntaContinuar(const std::string& particion);
