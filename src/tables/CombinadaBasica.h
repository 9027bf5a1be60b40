#pragma once
// The combined view of a basic table: every value cell stacks the versions
// taking part (absolutes, vertical, horizontal, total percentages) at their
// slots of a 4 x 4 layout; a slot is 10 characters wide and a line holds
// four. The versions take part by the "EstCel" switches and positions. The
// view covers the total column with every data column and the rows from the
// TOTAL row down (from the first body row when the totals row is removed),
// never the stub or the code labels. Also the version title of printing.
#include <string>
#include <string_view>
#include <vector>

#include "tables/RejillaTabla.h"

class TTabBas;

struct VersionCombinada {
    int version = 0;  // 0..3
    int x = 0;
    int y = 0;
};

struct ComposicionCombinada {
    std::vector<VersionCombinada> versiones;  // taking part, absolutes first
    bool sinSignoPorcentaje = false;          // "Eliminar símbolo porcentaje (%)"

    // The "EstCel" switches and positions and the study's option.
    static ComposicionCombinada Leer();
    bool Incluye(int version) const;
    // The largest slot column taking part; 0 when none does.
    int MaximoX() const;
};

// y * 40 + x * 10 blanks.
std::string Sangria(int x, int y);
// The longer text with the other's non-blank characters written over it.
std::string Superponer(std::string_view a, std::string_view b);
// The text cut into 40-character slices, each cut or padded to (m + 1) * 10
// characters, joined by CR.
std::string PartirEnLineas(std::string_view texto, int m);
// The combined grid and its layout lists (those of the absolutes' build),
// with the legend in column 0 of row 2.
RejillaTabla ComponerCombinada(const TTabBas& tabla, const ComposicionCombinada& composicion);
// The version title: the names of the versions shown joined by ", ", the
// chi-square name when its marks are shown, then the selection part.
std::string TituloVersionBasica(const TTabBas& tabla, int vista, const ComposicionCombinada& composicion);
