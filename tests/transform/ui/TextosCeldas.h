#pragma once
// Every cell text a grid shows, row by row, the cells of a row joined by "|".
#include <QTableWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PintadoRejilla.h"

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

// The same texts, each filled cell in view checked for painted ink.
inline std::vector<std::string> TextosPintados(QTableWidget& g) {
    const QImage imagen = g.viewport()->grab().toImage();
    for (int f = 0; f < g.rowCount(); ++f)
        for (int c = 0; c < g.columnCount(); ++c) {
            const QTableWidgetItem* celda = g.item(f, c);
            const QRect r = g.visualRect(g.model()->index(f, c));
            if (!celda || celda->text().trimmed().isEmpty() || !g.viewport()->rect().contains(r)) continue;
            EXPECT_GT(TramosDeTinta(imagen, r.adjusted(2, 2, -2, -2)), 0) << celda->text().toStdString();
        }
    return TextosCeldas(g);
}
