#pragma once
// The association statistics of one computed basic table, as its window
// "Tabla básica: Est. de tabla" writes them while it is created: for every
// pair of a row variable and a column variable, in table order, the chosen
// sections (chi-square test, contingency, Phi, Cramer's V, lambda, eta,
// gamma, Somers' d, tau-a, tau-b) go to one results block under the title
// "Pruebas de asociación". The window keeps the work grid of the
// chi-square table as the last section left it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class TTabBas;
class SalidaEstadisticos;

inline constexpr const char* kTituloEstadisticosTabla = "Tabla básica: Est. de tabla";
inline constexpr const char* kTituloPruebasAsociacion = "Pruebas de asociación";
inline constexpr const char* kTextoNoDefinido = "No definido";
inline constexpr const char* kTextoNsNc = "Ns/Nc";
inline constexpr const char* kTextoObservada = "Observada";
inline constexpr const char* kTextoEsperada = "Esperada";
inline constexpr const char* kTextoGradosLibertad = "Grados de libertad";
inline constexpr const char* kTextoSignificacion = "Significación";
inline constexpr const char* kTextoIndependiente = "independiente";

// The sections that run, in the order of the "EstTab" settings
// (EstadisticosTabla(), tabulation/EstadisticosCelda.h).
inline constexpr std::size_t kNumSeccionesTabla = 10;
using SeccionesEstadisticosTabla = std::array<bool, kNumSeccionesTabla>;

// The window's caption before its number: with a calculation-group
// variable, " # (" + its name + " " + the code's label + ")" follows.
std::string TituloEstadisticosTabla(int variableGrupo, int codigoGrupo);

// "Significación = " + 1 - P of the chi-square with its degrees of freedom,
// or "No definido"; the same line serves the residuals and the contrasts.
std::string LineaSignificacionJhi(double jhi, int grados, int decimales);

class TEstadisticosTablaBasica {
public:
    TEstadisticosTablaBasica(const TTabBas& tabla, SalidaEstadisticos& salida);

    // The whole run in one block: the title, each chosen section, a new page.
    void CalcularEstadisticos(const SeccionesEstadisticosTabla& secciones);
    const RejillaTexto& Tabla() const { return tabla_; }

    // The chi-square work grid of the pair (column variable a, row variable
    // b), one group of three grid columns (observed, expected, contribution)
    // per row category and one grid row per column category; the sum of the
    // contributions, the column and row category counts (c is 0 when no row
    // code has cases).
    double TablaJhi2(int a, int b, int& c, int& r);
    std::string NombreFila(int b) const;

    void PruebaJhi2();
    void CoeficienteContingencia();
    void CoeficientePhi();
    void VCramer();
    void RaizJhi2(const char* subtitulo, const std::function<std::string(const std::string&)>& linea,
                  const std::function<double(double, double, int, int)>& denominador);
    void CoeficienteLambda();
    void CoeficienteEtha();
    void CoeficienteGamma();
    void IndiceD();
    void SeccionTauA();
    void SeccionTauB();

private:
    struct CeldaJhi {
        int columna;
        int fila;
        double o;
        double e;
    };
    struct Par {
        int fila;
        int columna;
    };
    // Expected counts of the last table: code cells, those with E <= 5, the
    // smallest E of every cell.
    struct Esperados {
        int celdas = 0;
        int menores = 0;
        double minimo = 1.0E7;
    };

    void Subtitulo(const char* texto);
    void Linea(const std::string& texto);
    void Blanco();
    std::string Numero(double x) const;
    std::string TituloPar(int a, int b) const;
    std::string LineaPar(int a, int b) const;
    void AgregarTablaJhi2(const std::string& titulo);
    // Overwrites the contributions with Yates's terms; their sum.
    double TablaYates();
    void LineasEsperados();
    void PhiDicotomicas(const std::vector<Par>& pares);
    bool Dicotomicas(int a, int b) const;
    void Especiales(int a, int b);
    // The common frame of the measures that need suitable types: the
    // subtitle, each qualifying pair's line, values and blank line, the
    // special-category lines, the message when none qualified.
    template <class Valores>
    void SeccionPorTipos(const char* subtitulo, int tipoFila, int tipoColumna, const char* ninguno, Valores valores);
    // A measure of the ordinal sections: "No definido" when missing.
    void LineaOrdinal(const std::string& etiqueta, double valor);
    // The row variable's code values for eta; false when one is not a
    // single value or a closed range.
    bool ValoresCodigos(int b, std::vector<double>& y) const;

    const TTabBas& t_;
    SalidaEstadisticos& salida_;
    int decimales_;
    RejillaTexto tabla_;
    std::vector<CeldaJhi> celdas_;
    Esperados esperados_;
};
