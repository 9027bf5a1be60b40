#pragma once
// Short texts of a table's cells for the tests: a block's cells as words
// ("k0" a class-1 cell of kind 0, "c3" the code cell of code 3, "'" when
// hidden, "@r" the range value, ">b/r" the partner block and range), and the
// golden files of whole tables.
#include <fstream>
#include <sstream>
#include <string>

#include "tabulation/Tabulacion.h"
#include "tabulation/VolcadoTabulacion.h"
#include "RutasPrueba.h"

inline std::string Celdas(const TDefCabTabVar& b) {
    std::string s;
    for (const TDefCabTab& c : b.Celdas) {
        if (!s.empty()) s += ' ';
        if (c.Clase == kClaseCodigo) {
            s += "c" + std::to_string(c.Codigo);
        } else {
            s += "k" + std::to_string(c.Tipo);
            if (c.Rango != -1) s += "@" + std::to_string(c.Rango);
            if (c.Tipo == kCeldaBaseCodigo) s += "(" + std::to_string(c.Codigo) + ")";
            if (c.Tipo == kCeldaTStudent || c.Tipo == kCeldaCorrelacion || c.Tipo == kCeldaRatio ||
                (c.Tipo >= kCeldaParN && c.Tipo <= kCeldaParDobleSuma))
                s += ">" + std::to_string(c.BloqueParejo) + "/" + std::to_string(c.RangoParejo);
        }
        if (!c.Visible) s += "'";
    }
    return s;
}

inline std::string Golden(const std::string& nombre) {
    std::ifstream f(RutaDatosPrueba() + "/" + nombre);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The table's text equals its golden file; on a difference the test prints
// the whole text so that the file can be read against it.
#define EXPECT_GOLDEN(tabla, nombre)                                                                  \
    do {                                                                                              \
        const std::string volcado_ = VolcadoTabulacion(tabla);                                        \
        EXPECT_EQ(volcado_, Golden(nombre)) << "table text:\n" << volcado_;                           \
    } while (false)
