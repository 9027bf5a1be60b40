#pragma once
// A grid as the windows hand it to the results and to the printing: its cell
// texts, its leading fixed rows and columns and, for print copies, its layout
// (default and own column widths and row heights in screen pixels, font and
// colours). Cell lines are separated by CR.
#include <cstdint>
#include <string>
#include <vector>

#include "model/TextoRejilla.h"

struct RejillaTexto {
    RejillaTexto() = default;
    RejillaTexto(int columnas, int filas, int columnasFijas = 0, int filasFijas = 0)
        : celdas(columnas, filas), columnasFijas(columnasFijas), filasFijas(filasFijas) {}

    int Columnas() const { return celdas.Columnas(); }
    int Filas() const { return celdas.Filas(); }
    const std::string& Celda(int columna, int fila) const { return celdas.Celda(columna, fila); }
    void PonerCelda(int columna, int fila, std::string texto) { celdas.PonerCelda(columna, fila, std::move(texto)); }
    // The width of a column or height of a row; the default where none is given.
    int Ancho(int columna) const;
    int Alto(int fila) const;

    CeldasRejilla celdas;
    int columnasFijas = 0;
    int filasFijas = 0;
    int anchoDefecto = 64;
    int altoDefecto = 24;
    std::vector<int> anchos;
    std::vector<int> altos;
    std::string fuente;
    int tamFuente = 9;
    std::int32_t colorFijo = 0x00C0C0C0;
    std::int32_t color = 0x00FFFFFF;
};

// A grid of the given rows, as wide as the first, with its fixed leading columns and rows.
RejillaTexto RejillaDeFilas(const std::vector<std::vector<std::string>>& filas, int columnasFijas, int filasFijas);
