#pragma once
// The program-wide options that the system options dialog edits, read from
// and written to the program settings.
#include <string>

struct OpcionesSistema {
    int modoEditResult = 0;  // "Office"/"ModoEditResult": 0 HTML page, 1 Word, 2 Excel
    bool puntosRelleno = false;  // "TabIAna"/"ConPun": leader dots in labels
    bool rejillaHorizontal = true;  // "VisGrafics"/"GridHor"
    bool rejillaVertical = true;    // "VisGrafics"/"GridVer"
    bool leyendaX = true;           // "VisGrafics"/"LeyendX"
    bool leyendaY = true;           // "VisGrafics"/"LeyendY"
    bool actualizarAuto = false;    // "Internet"/"ActuAuto"
    int actualizarDias = 7;         // "Internet"/"ActuDias"
    bool noticiasAuto = false;      // "Internet"/"NewsAuto"
    bool soloNovedades = true;      // "Internet"/"NewsSoloNovedades"
    int noticiasDias = 7;           // "Internet"/"NewsDias"
    std::string usuario;            // "Internet"/"L"; the password is never kept here
    bool operator==(const OpcionesSistema&) const = default;
};

constexpr int kMaxDiasAviso = 365;

// An unreadable mode counts as 0; days outside 1..kMaxDiasAviso as 7.
OpcionesSistema LeerOpcionesSistema();
// Writes them; the mode and the days are brought into their ranges first.
void GuardarOpcionesSistema(const OpcionesSistema& opciones);
