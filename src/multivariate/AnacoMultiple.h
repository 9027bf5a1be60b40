#pragma once
// The numeric core of the multiple correspondence analysis over one pass's
// answers: the questions prepared and the Burt table of the active ones
// (multivariate/BurtAnacoMultiple.h), its percentage table, the normalised
// table reduced to the space orthogonal to every active question's trivial
// direction (a Gram-Schmidt basis per question), its eigen decomposition
// (multivariate/TridiagonalQL.h), the eigenvalue table with Benzécri's and
// Greenacre's corrections, the coordinates, masses, distances and
// contributions of the active categories, the record scores (optionally
// kept as new variables "$D1_n" ...) and the supplementary categories with
// their test values. The four tables are the result window's; with the
// report they also go to the results, with their messages.
#include <string>
#include <vector>

#include "multivariate/RespuestasAnacoMultiple.h"
#include "output/RejillaTexto.h"

class SalidaEstadisticos;

inline constexpr int kMaxDimensionesAnacoMultiple = 6;
inline constexpr int kMaxValoresPropiosAnacoMultiple = 10;
inline constexpr int kMaxCategoriasAnacoMultiple = 300;
inline constexpr const char* kTituloAnacoMultiple = "Correspondencias múltiple";

struct OpcionesAnacoMultiple {
    bool informe = true;    // "Salida a la página de resultados"
    bool variables = false;  // "Crear variables"
};

struct CategoriaAnacoMultiple {
    std::string pregunta;  // the question's name, on its first category only
    std::string etiqueta;
    int indice = 0;        // the global number from 1
    double casos = 0.0;    // n_j
    double masa = 0.0;
    double distancia = 0.0;
    std::vector<double> coordenadas;  // principal coordinates on dimensions 1..D
};

struct SuplementariaAnacoMultiple {
    int pregunta = 0;  // its position in the prepared order, from 1
    std::string nombre;
    std::string etiqueta;
    double casos = 0.0;  // records in the category
    std::vector<double> coordenadas;  // the mean score of its records, 1..D
    std::vector<double> valoresTest;
};

// A corrected eigenvalue table: the rows whose eigenvalue exceeds 1/Qa.
struct CorreccionAnacoMultiple {
    std::vector<double> inercias;
    std::vector<double> porcentajes;
};

struct ResultadoAnacoMultiple {
    bool correcto = false;
    int K = 0;  // Ja - Qa
    int D = 0;  // min(6, K)
    double inercia = 0.0;
    std::vector<double> valoresPropios;  // all K, descending
    std::vector<double> diagonalBurt;
    CorreccionAnacoMultiple benzecri;
    CorreccionAnacoMultiple greenacre;
    double inerciaGreenacre = 0.0;  // Greenacre's adjusted total inertia
    std::vector<CategoriaAnacoMultiple> categorias;
    std::vector<SuplementariaAnacoMultiple> suplementarias;
    // The score of record r on dimension k at r * D + k: the mean of its
    // categories' coordinates over lambda (standard units).
    std::vector<double> puntuaciones;
    std::vector<std::string> variablesCreadas;
};

struct RejillasAnacoMultiple {
    RejillaTexto coordenadas;
    RejillaTexto contribuciones;
    RejillaTexto factores;
    RejillaTexto datos;  // the Burt table's counts
};

// The run; salida takes the report and the error lines (only with the
// report; without it the warnings go to message boxes). The answer matrix is
// renumbered in place.
ResultadoAnacoMultiple AnalisisCorrespondenciasMultiple(RespuestasAnacoMultiple& respuestas,
                                                        const OpcionesAnacoMultiple& opciones,
                                                        RejillasAnacoMultiple& rejillas, SalidaEstadisticos& salida);

// ((Q / (Q - 1)) (lambda - 1/Q))^2 for every eigenvalue above 1/Q, in per
// cent of their sum (Benzécri) and of Greenacre's adjusted total
// (Q / (Q - 1)) (sum of lambda^2 - (J - Q) / Q^2).
void CorregirInercias(ResultadoAnacoMultiple& r, int Q, int J);
