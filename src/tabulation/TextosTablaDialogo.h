#pragma once
// The header and footer texts that a tabulation dialog gives its tables:
// taken from the study's table options when the dialog opens, given back to
// them on accept, and kept in the definition text as the "Textos tablas"
// block (a line count, the lines, the alignment "1" left, "2" centre, "3"
// right; the header, then the footer).
#include <string>
#include <vector>

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTextosTablas = "Textos tablas";

struct TTextosTablaDialogo {
    std::vector<std::string> Cabecera;
    std::vector<std::string> Pie;
    // 0 left, 1 centre, 2 right.
    int AlinCabecera = 0;
    int AlinPie = 2;

    // The header and footer of the study's table options.
    void TextosDelEstudio();
    void FijarTextosEstudio() const;
    // The block after its "Textos tablas" line.
    void EscribirTextos(EscritorParametros& e) const;
    // The two texts after the "Textos tablas" line; false when a count is no
    // number or the text ends first.
    bool LeerTextos(LectorParametros& l);
};
