#pragma once
// The one-sample binomial test: a cut point (the mean, median or mode of a
// variable's valid values, or the value of an expression) splits them into
// "Grupo 1" (up to the cut) and "Grupo 2"; the share of group 1 is tested
// against the test proportion with exact binomial tails, P(X >= r) when the
// observed share reaches it, else P(X <= r); two-tailed (doubled, at most 1)
// exactly when the proportion is 0.5. A variable without valid values gives
// an error line; the rest go on.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class SalidaEstadisticos;

inline constexpr const char* kTituloBinomial = "Binomial";
inline constexpr const char* kTituloTestBinomial = "Test Binomial";

enum class PuntoCorte { Media = 0, Mediana = 1, Moda = 2, Condicion = 3 };

// The cut point of values sorted ascending (one or more); the expression's
// value for Condicion.
double CalcularPuntoCorte(const std::vector<double>& ordenados, PuntoCorte corte, double condicion);

struct ResultadoBinomial {
    double corte = 0;
    int n = 0;
    int r = 0;
    double probabilidad = 0;
    bool dosColas = false;
    // The lower tail was taken: the alternative is a share below p0.
    bool inferior = false;
};
ResultadoBinomial PruebaBinomial(const std::vector<double>& ordenados, double corte, double p0);

// The 6-column, 4-row grid; proporcion is the test proportion's text as typed.
RejillaTexto TablaBinomial(const std::string& nombre, PuntoCorte corte, const std::string& expresion,
                           double p0, const ResultadoBinomial& r);

struct TPruebaBinomial {
    std::vector<std::string> variables{};
    PuntoCorte corte = PuntoCorte::Media;
    std::string expresion{};
    std::string proporcion = "0,50";

    // The checks (the expression evaluated on the current record, the test
    // proportion a number from 0 to 1, records to read) and the tables of
    // every variable per calculation-group pass. False when a check refused
    // it or there is nothing to test (nothing written).
    bool Ejecutar(SalidaEstadisticos& salida) const;
};
