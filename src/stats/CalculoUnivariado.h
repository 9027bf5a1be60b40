#pragma once
// Univariate descriptives (kind 1) and counts (kind 2) of the variables of
// one calculation-group pass: the weighted sums and the sorted list of
// distinct values (or of answer keys cut to 20 characters) of each variable,
// from one walk over the pass's records; then the column of descriptive
// statistics, the frequency table with its quartile marks and the modes.
// Distinct values are gathered by sorting, never by linear insertion; the
// lists hold exactly what ordered insertion would give.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class PasadaGrupo;

inline constexpr int kMaxVariablesUnivariado = 256;
inline constexpr int kLongitudClaveUnivariado = 20;

// n = Σw, s1 = Σw·x, the maximum and the minimum (the missing value while no
// value was valid); the higher moments come from the distinct values. Kind 2
// uses n only.
struct TSumasUnivariadas {
    double n = 0.0;
    double s1 = 0.0;
    double maximo = -1.0E300;
    double minimo = 1.0E300;
};

// An entry of a distinct-value list (kind 1) and of a key list (kind 2);
// frecuencia is the sum of the weights.
struct TValorFrecuencia {
    double valor = 0.0;
    double frecuencia = 0.0;
};
using ListaValores = std::vector<TValorFrecuencia>;
struct TClaveFrecuencia {
    std::string clave{};
    double frecuencia = 0.0;
};
using ListaClaves = std::vector<TClaveFrecuencia>;

// The sums and the list of a variable: the distinct values in kind 1, the
// keys in kind 2 (the other list stays empty).
struct TVariableUnivariada {
    TSumasUnivariadas sumas{};
    ListaValores valores{};
    ListaClaves claves{};
};

// The kind-1 and kind-2 passes over the pass's records for the variables in
// order, with the progress display "Calculando análisis". Kind 1 hands each
// variable on, by its position, as soon as it is made, so that one list at a
// time is held; or gathers them all.
using RecibirUnivariada = std::function<void(std::size_t posicion, TVariableUnivariada variable)>;
void AcumularDescriptivos(const std::vector<int>& variables, const PasadaGrupo& pasada,
                          const RecibirUnivariada& recibir);
std::vector<TVariableUnivariada> AcumularDescriptivos(const std::vector<int>& variables, const PasadaGrupo& pasada);
std::vector<TVariableUnivariada> AcumularRecuentos(const std::vector<int>& variables, const PasadaGrupo& pasada);

// The value list from weighted values in any order: ascending, equal values
// (exactly) merged. No weights: every weight is 1.
ListaValores ListaDeValores(const std::vector<double>& valores, const std::vector<double>& pesos);
// Adds a weighted key (cut to 20 characters) to a key list being gathered;
// OrdenarClaves then puts the list in numeric or text order, an earlier key
// before an equal-ordering later one.
class TAcumuladorClaves {
public:
    void Anadir(const std::string& clave, double peso);
    ListaClaves Ordenar(bool numerico) const;

private:
    ListaClaves entradas_{};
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

// The quartile, median and quartile-skewness figures of a list walked in an
// order, with the entry each quartile passed on.
struct TCuartilesUnivariados {
    static constexpr std::size_t kNinguna = static_cast<std::size_t>(-1);
    std::string primero{}, mediana{}, tercero{};  // the texts; empty when the test never passed
    double q1 = 0.0, me = 0.0, q3 = 0.0;        // unrounded; 0 when the test never passed
    double asimetria = -1.0E300;                 // Bowley's (Q3 + Q1 - 2Me) / (Q3 - Q1)
    // The list positions where each test passed; kNinguna when it never did.
    std::size_t entradaPrimero = kNinguna, entradaMediana = kNinguna, entradaTercero = kNinguna;
    // The marks of the entry at a list position: "1er cuartil", "Mediana",
    // "3er cuartil" (translated) joined by ",".
    std::string Marcas(std::size_t entrada) const;
};

// Every figure the descriptive column shows, the missing value where one
// cannot be computed. The mean, the variance and the fourth moment come from
// the distinct values in long double, so a large mean with a small spread
// keeps its digits. The quartiles walk the list in ascending order, averaging
// two neighbouring values where the rules say so (the means written with the
// statistics decimals); the modes are the values of the largest frequency,
// ascending, none when every distinct value is one.
struct TDescriptivosUnivariados {
    double n = 0.0, media = 0.0, error = 0.0, intervalo = 0.0, suma = 0.0, maximo = 0.0, minimo = 0.0, rango = 0.0,
           desviacion = 0.0, varianza = 0.0, coefVariacion = 0.0, curtosis = 0.0;
    TCuartilesUnivariados cuartiles{};
    std::vector<double> modas{};
};
TDescriptivosUnivariados CalcularDescriptivos(const TVariableUnivariada& v, int decimalesEstadisticos);

// The quartiles of a key list (kind 2) walked in an order; keys are never
// averaged.
TCuartilesUnivariados CalcularCuartiles(const ListaClaves& lista, bool ascendente, double base);
