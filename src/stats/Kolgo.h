#pragma once
// The one-sample Kolmogorov-Smirnov test of a variable's valid values
// against the uniform distribution on [minimum, maximum] or the normal one
// with the values' mean and sample deviation: the extreme differences of the
// empirical steps i / n (ties not merged) from F, Z = √n D and its two-tailed
// asymptotic probability by ranges of Z. A distribution the values do not
// define (no value, all equal, one value or no deviation for the normal)
// gives an error line for that variable and distribution; the rest go on.
#include <optional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class SalidaEstadisticos;

inline constexpr const char* kTituloKolgo = "Kolmogorov-Smirnov";
inline constexpr const char* kTituloTestKolgo = "Test Kolmogorov-Smirnov";

enum class DistribucionKolgo { Uniforme, Normal };

struct ResultadoKolgo {
    int n = 0;
    // Minimum and maximum, or mean and deviation.
    double parametro1 = 0;
    double parametro2 = 0;
    double positiva = 0;
    double negativa = 0;
    double absoluto = 0;
    double z = 0;
    double probabilidad = 0;
    // Why the distribution could not be tested; empty when it was.
    std::string fallo{};
};

// The probability of Z by the asymptotic ranges (1 below 0.27, 0 from 3.1).
double ProbabilidadKolgo(double z);
// The test of the values sorted ascending.
ResultadoKolgo PruebaKolgo(const std::vector<double>& ordenados, DistribucionKolgo distribucion);
// The 3-column, 10-row table of one variable and distribution.
RejillaTexto TablaKolgo(const std::string& nombre, DistribucionKolgo distribucion, const ResultadoKolgo& r);

struct TPruebaKolgo {
    std::vector<std::string> variables{};
    bool uniforme = true;
    bool normal = false;
    // Typed data rows of the grid (they are not tested).
    int filasRejilla = 0;

    // The checks and, once past them, the tables of every variable and
    // distribution (uniform first) per calculation-group pass. False when a
    // check refused it (its message shown, nothing written).
    bool Ejecutar(SalidaEstadisticos& salida) const;
};
