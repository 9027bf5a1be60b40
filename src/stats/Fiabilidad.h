#pragma once
// The reliability of an additive scale of k items over the complete cases
// (listwise) of one calculation-group pass: item statistics, Cronbach's
// alpha, item-total statistics and the repeated-measures analysis of
// variance ("Método normal"); the covariance method adds the correlation and
// covariance matrices, the standardised alpha, the inter-item summaries, the
// squared multiple correlations and Hotelling's T² against the last item.
// Deviations are population ones (divisor N = Σw). Sums are taken about the
// item means, so the figures keep their digits whatever the values' size.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class PasadaGrupo;
class SalidaEstadisticos;

inline constexpr const char* kTextoErrorCalculos = "Ha habido un error en los cálculos";
inline constexpr const char* kTextoErrorCalculos2 = "posiblemente producido por operaciones de cálculo erróneas.";

// A reliability that cannot be computed: its error lines, untranslated.
class eFalloFiabilidad : public std::runtime_error {
public:
    explicit eFalloFiabilidad(std::vector<std::string> lineas)
        : std::runtime_error(lineas.empty() ? std::string() : lineas.front()), lineas_(std::move(lineas)) {}
    const std::vector<std::string>& Lineas() const { return lineas_; }

private:
    std::vector<std::string> lineas_;
};

struct FuenteVarianza {
    double suma = 0.0;
    int gl = 0;
    double media = 0.0;
};

// Mean, minimum, maximum, range, ratio (none when the minimum is 0) and variance.
struct ResumenFiabilidad {
    double media = 0.0;
    double minimo = 0.0;
    double maximo = 0.0;
    double rango = 0.0;
    std::optional<double> razon{};
    double varianza = 0.0;
};

struct ResultadoFiabilidad {
    bool covarianzas = false;
    int k = 0;
    double N = 0.0;
    std::vector<double> medias{};
    std::vector<double> desviaciones{};
    double mediaEscala = 0.0;
    double varianzaEscala = 0.0;
    double alfa = 0.0;
    double alfaEstandarizado = 0.0;
    std::vector<double> mediaSinItem{};
    std::vector<double> varianzaSinItem{};
    std::vector<double> correlacionCorregida{};
    // None with two items: alpha of one item is undefined.
    std::vector<std::optional<double>> alfaSinItem{};
    // Between records, within records, between measures, residual, total.
    FuenteVarianza entreRegistros{}, intraRegistros{}, entreMedidas{}, residual{}, total{};
    double F = 0.0;
    double significacion = 0.0;
    // Covariance method: k × k, row-major.
    std::vector<double> correlaciones{};
    std::vector<double> covarianzasItems{};
    // None when the covariance matrix cannot be inverted.
    std::optional<std::vector<double>> correlacionMultiple{};
    ResumenFiabilidad resumenMedias{}, resumenVarianzas{}, resumenCovarianzas{}, resumenCorrelaciones{};
    struct Hotelling {
        double T2 = 0.0;
        double F = 0.0;
        double significacion = 0.0;
    };
    // None when the covariance matrix of the differences cannot be inverted.
    std::optional<Hotelling> hotelling{};
};

// The analysis of the items (study variables) over the pass. Raises
// eFalloFiabilidad for no complete case or an item of deviation 0, and the
// numeric faults of stats/FallosNumericos.h.
ResultadoFiabilidad CalcularFiabilidad(const std::vector<int>& items, const PasadaGrupo& pasada, bool covarianzas);

// The items' aliases, or their names where they have none.
std::vector<std::string> NombresFiabilidad(const std::vector<int>& items);

// "Análisis de fiabilidad - Escalas (alfa)" and the pass's group text.
std::string TituloFiabilidad(const PasadaGrupo& pasada);

// The report: each number "%16.df" right-aligned in 16 (d the study's
// decimals of statistics), items shown by alias or name, then a new page.
void MostrarFiabilidad(SalidaEstadisticos& salida, const ResultadoFiabilidad& r, const std::vector<std::string>& nombres,
                       int decimales, int columnasCorte);
