/*
 * Keeps the centres as a grid of texts whose row 0 and column 0 are headings, so moving, copying,
 * pasting and reading out all start from 1. Pasting works on a copy and returns it, leaving the
 * caller's grid as it was.
 */
#include "multivariate/ClustKIni.h"

#include <algorithm>

#include "platform/NumberFormat.h"

CeldasRejilla RejillaCentros(const std::vector<std::string>& columnas, int K) {
    const int p = static_cast<int>(columnas.size());
    CeldasRejilla c(p + 1, K + 1);
    for (int j = 0; j < p; ++j) c.PonerCelda(j + 1, 0, columnas[static_cast<std::size_t>(j)]);
    for (int f = 1; f <= K; ++f) {
        c.PonerCelda(0, f, numfmt::IntToStr(f));
        for (int j = 1; j <= p; ++j) c.PonerCelda(j, f, "0");
    }
    return c;
}

// With p = 4 and K = 3, right from (4, 1) gives (1, 2). At the ends the row is held: right from
// (4, 3) gives (1, 3), and left from (1, 1) gives (4, 1). K must be at least 1 for the clamp.
CeldaCentros MoverCeldaCentros(CeldaCentros actual, int dx, int dy, int p, int K) {
    int columna = actual.columna + dx;
    int fila = actual.fila + dy;
    if (columna <= 0) {
        columna = p;
        --fila;
    } else if (columna > p) {
        columna = 1;
        ++fila;
    }
    return {columna, std::clamp(fila, 1, K)};
}

std::string CopiarCentros(const CeldasRejilla& celdas, int arriba, int abajo) {
    const SeleccionRejilla filas{1, std::max(arriba, 1), celdas.Columnas() - 1, std::min(abajo, celdas.Filas() - 1)};
    return TextoSeleccionRejilla([&celdas](int c, int f) { return celdas.Celda(c, f); }, filas, 0, 0, {});
}

std::optional<PegadoCentros> PegarCentros(const CeldasRejilla& celdas, std::string_view texto, int fila, int arriba,
                                          int abajo) {
    const std::vector<std::string> lineas = PartirLineas(texto);
    if (lineas.empty()) return std::nullopt;
    const int K = celdas.Filas() - 1;
    PegadoCentros r{celdas, ContarCamposTab(lineas.front()) > celdas.Columnas() - 1};
    // A spare row below the centres takes the place of the grids' empty entry row.
    r.celdas.PonerFilas(K + 2);
    // A selection of several rows goes first; its last row does not count when it is the last centre.
    if (const int hasta = abajo >= K ? K - 1 : abajo; hasta > arriba) {
        BorrarFilasSeleccionadas(r.celdas, arriba, hasta);
        fila = std::min(fila, arriba);
    }
    InsertarFilasRejilla(r.celdas, true, lineas, std::clamp(fila, 1, K));
    // Cuts off what the insertion pushed past row K; the numbers are then rewritten because rows
    // have moved.
    r.celdas.PonerFilas(K + 1);
    for (int f = 1; f <= K; ++f) {
        r.celdas.PonerCelda(0, f, numfmt::IntToStr(f));
        for (int j = 1; j < r.celdas.Columnas(); ++j)
            if (r.celdas.Celda(j, f).empty()) r.celdas.PonerCelda(j, f, "0");
    }
    return r;
}

std::vector<std::vector<std::string>> TextosCentros(const CeldasRejilla& celdas) {
    std::vector<std::vector<std::string>> textos;
    for (int f = 1; f < celdas.Filas(); ++f) {
        std::vector<std::string> fila;
        for (int j = 1; j < celdas.Columnas(); ++j) fila.push_back(celdas.Celda(j, f));
        textos.push_back(std::move(fila));
    }
    return textos;
}
