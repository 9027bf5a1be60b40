#pragma once
// The key pairs a merge dialog's grid shows, "current=origin" per used row,
// each named cell checked for painted ink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PintadoRejilla.h"
#include "model/ui/StringGrid.h"

inline std::vector<std::string> ParesPintados(TStringGrid& g) {
    std::vector<std::string> r;
    const QImage imagen = g.viewport()->grab().toImage();
    for (int f = 0; f < g.RowCount(); ++f) {
        const std::string a = g.Cells(0, f);
        const std::string b = g.Cells(1, f);
        if (a.empty() && b.empty()) continue;
        for (int c : {0, 1}) {
            if (g.Cells(c, f).empty()) continue;
            EXPECT_GT(TramosDeTinta(imagen, g.visualRect(g.model()->index(f, c)).adjusted(2, 2, -2, -2)), 0)
                << g.Cells(c, f);
        }
        r.push_back(a + "=" + b);
    }
    return r;
}
