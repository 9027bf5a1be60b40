#pragma once
// How object titles are drawn: centred on the object, the font in pixels,
// its name the study's font and its size the window's letter size kept
// within 6..14 whatever the zoom did to it.
#include <algorithm>
#include <string>

struct EstiloTitulos {
    bool visibles = false;
    std::string fuente;
    int tamano = 8;

    int TamanoDibujado() const { return std::clamp(tamano, 6, 14); }
};

// The style with the current study's font.
EstiloTitulos EstiloTitulosEstudio(int tamanoLetra, bool visibles);
