#pragma once
// Every cell text a grid shows, row by row, the cells of a row joined by "|".
#include <QTableWidget>
#include <string>
#include <vector>

inline std::vector<std::string> TextosCeldas(const QTableWidget& g) {
    std::vector<std::string> filas;
    for (int f = 0; f < g.rowCount(); ++f) {
        std::string fila;
        for (int c = 0; c < g.columnCount(); ++c) {
            const QTableWidgetItem* celda = g.item(f, c);
            fila += (c ? "|" : "") + (celda ? celda->text().toStdString() : std::string());
        }
        filas.push_back(fila);
    }
    return filas;
}
