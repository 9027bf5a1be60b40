#pragma once
// Univariate descriptives (kind 1) and counts (kind 2) of the variables of
// one calculation-group pass: the weighted sums and the sorted list of
// distinct values (or of answer keys cut to 20 characters) of each variable,
// from one walk over the pass's records; then the column of descriptive
// statistics, the frequency table with its quartile marks and the modes.
// Distinct values are gathered by sorting, never by linear insertion; the
// lists hold exactly what ordered insertion would give.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class PasadaGrupo;

inline constexpr int kMaxVariablesUnivariado = 256;
inline constexpr int kLongitudClaveUnivariado = 20;

// Slot 0 n = Σw, 1..4 Σw·x .. Σw·x⁴, 5 maximum, 6 minimum (the missing value
// while no value was valid). Kind 2 uses slot 0 only.
struct TSumasUnivariadas {
    double n = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    double s4 = 0.0;
    double maximo = -1.0E300;
    double minimo = 1.0E300;
};

// An entry of a distinct-value list (kind 1, valor) or of a key list
// (kind 2, clave); frecuencia is the sum of the weights.
struct TEntradaFrecuencia {
    double valor = 0.0;
    std::string clave{};
    double frecuencia = 0.0;
};
using ListaFrecuencias = std::vector<TEntradaFrecuencia>;

struct TVariableUnivariada {
    TSumasUnivariadas sumas{};
    ListaFrecuencias lista{};
};

// The kind-1 and kind-2 passes over the pass's records for the variables in
// order, with the progress display "Calculando análisis".
std::vector<TVariableUnivariada> AcumularDescriptivos(const std::vector<int>& variables, const PasadaGrupo& pasada);
std::vector<TVariableUnivariada> AcumularRecuentos(const std::vector<int>& variables, const PasadaGrupo& pasada);

// The value list from weighted values in any order: ascending, equal values
// (exactly) merged.
ListaFrecuencias ListaDeValores(std::vector<double> valores, const std::vector<double>& pesos);
// Adds a weighted key (cut to 20 characters) to a key list being gathered;
// OrdenarClaves then puts the list in numeric or text order, an earlier key
// before an equal-ordering later one.
class TAcumuladorClaves {
public:
    void Anadir(const std::string& clave, double peso);
    ListaFrecuencias Ordenar(bool numerico) const;

private:
    ListaFrecuencias entradas_{};
    std::vector<std::pair<std::string, int>> indice_{};  // sorted by key: position in entradas_
};

// The number of the statistics rows (labels, then values): rows 1 to 17.
inline constexpr int kFilasDescriptivos = 18;
enum FilaDescriptivo {
    kFilaBase = 1, kFilaMedia, kFilaError, kFilaIntervalo, kFilaMediana, kFilaPrimerCuartil, kFilaTercerCuartil,
    kFilaModa, kFilaSuma, kFilaMaximo, kFilaMinimo, kFilaRango, kFilaDesviacion, kFilaVarianza, kFilaCoefVariacion,
    kFilaAsimetria, kFilaCurtosis
};
const char* EtiquetaFilaDescriptivo(int fila);

// Every figure the descriptive column shows, the missing value where one
// cannot be computed. The mean, the variance and the fourth moment come from
// the distinct values in a second pass in long double, so a large mean with a
// small spread keeps its digits.
struct TDescriptivosUnivariados {
    double n = 0.0, media = 0.0, error = 0.0, intervalo = 0.0, suma = 0.0, maximo = 0.0, minimo = 0.0, rango = 0.0,
           desviacion = 0.0, varianza = 0.0, coefVariacion = 0.0, curtosis = 0.0;
};
TDescriptivosUnivariados CalcularDescriptivos(const TVariableUnivariada& v);

// The quartile, median and quartile-skewness figures of a list walked in an
// order, with the quartile marks of each row.
struct TCuartilesUnivariados {
    std::string primero{}, mediana{}, tercero{};  // the texts; empty when the test never passed
    double q1 = 0.0, me = 0.0, q3 = 0.0;        // unrounded; 0 when the test never passed
    double asimetria = -1.0E300;                 // Bowley's (Q3 + Q1 - 2Me) / (Q3 - Q1)
    std::vector<std::string> marcas{};           // per walked entry: "1er cuartil", "Mediana", ... joined by ","
};
// tipo 1 averages two neighbouring values where the rules say so; tipo 2 never.
TCuartilesUnivariados CalcularCuartiles(const ListaFrecuencias& lista, bool ascendente, double base, int tipo,
                                        int decimalesEstadisticos);

// The modes (kind 1): the values of the largest frequency, ascending; empty
// when every distinct value is one.
std::vector<double> CalcularModas(const ListaFrecuencias& lista);
