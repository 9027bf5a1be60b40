#pragma once
// The value classes of a table map: from the kind and its settings and the
// values of the map's objects, the classes' upper bounds in ascending order,
// their labels (with d decimals and the regional decimal separator), their
// colours along a gradient from the first colour to the last, and the labels
// of the classes that hold an object (the legend). A class holds the values
// above the previous bound and not above its own; the first class holds the
// values from 0 up to its bound; 0 means no data. Kinds: 0 "Igual clase" and
// 1 "Unitarios" (the same equal classes between the smallest and the largest
// value), 2 "Con paramétros" (the range cut in equal classes, one more class
// above it), 3 "Definidos por el usuario" (the user's bounds, one more class
// above them).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bound of the class above every other.
inline constexpr double kTopeClases = 1.7E308;

struct AjustesClases {
    int tipo = 0;
    double minimo = 1.0;
    double maximo = 2.0;
    int intervalos = 10;
    std::int32_t colorInicial = 16641495;
    std::int32_t colorFinal = 10445067;
    std::vector<double> limitesUsuario{};
    int decimales = 0;
};

struct ClasesCalculadas {
    std::vector<double> limites;
    std::vector<std::string> textos;
    std::vector<std::int32_t> colores;
    // The labels of the classes that hold at least one value, in class order.
    std::vector<std::string> leyenda;
};

// None under kinds 0 and 1 when no value is other than 0.
std::optional<ClasesCalculadas> CalcularClasesMapa(const AjustesClases& ajustes, const std::vector<double>& valores);

// Class i of n along the gradient, each part moved by MulDiv(i, end - start,
// n - 1) rounded to the nearest; a single class takes the first colour.
std::int32_t ColorGradiente(std::int32_t inicial, std::int32_t final, int i, int n);
// a * b / c rounded to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c);

// "%0.<d>f" with the regional decimal separator.
std::string TextoValorClase(double valor, int decimales);

// ---- the checks of the class dialogs
// "Con paramétros" in the table-map dialog: the message when the bounds do
// not read or are out of order; the numbers otherwise.
std::optional<std::string> ComprobarParametrosMapa(const std::string& minimo, const std::string& maximo,
                                                   double& min, double& max);
// "Parámetros de los intervalos": "valores incorrectos" or "El mínimo ha de
// ser menor que el máximo"; none when both read and the minimum is below.
std::optional<std::string> ComprobarParametrosIntervalos(const std::string& minimo, const std::string& maximo);
// "Definir intervalos manualmente": the bounds of rows 1..n read in order into
// limites (emptied first, keeping those read before a failure); equal
// neighbours pass. The message naming the row when one does not read or
// falls below the one before.
std::optional<std::string> LeerLimitesUsuario(const std::vector<std::string>& celdas, std::vector<double>& limites);
// A number typed with the regional decimal separator, blanks around it allowed.
bool LeerNumeroMapa(const std::string& texto, double& valor);
