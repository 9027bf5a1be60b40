/*
 * Builds two parallel text lists, one in Spanish and one in the chosen language, so that one
 * position means the same text in both. Rellenar first puts in the statistic labels from the fixed
 * tables here, then lets RellenarTextosFormula add the formula texts.
 */
#include "shell/TextosIdioma.h"

#include <array>

#include "formula/TextosFormula.h"

// Positions of the lists:
//   0..13    default labels of the statistic rows (mean ... ratio)
//   14..18   empty
//   19..159  formula names, special words and signatures (RellenarTextosFormula)
//   160..174 empty (171 always)

namespace {

constexpr std::size_t kNumEtiquetas = kTextoRatio + 1;
using Etiquetas = std::array<const char*, kNumEtiquetas>;

// The order must follow the constants from kTextoMedia to kTextoRatio in each of the tables. A
// table with too few labels still compiles, but ends in null pointers that Rellenar would turn
// into strings.
constexpr Etiquetas kEtiquetasEs = {
    "Media", "Desviación", "Casos", "Casos válidos", "Máximo", "Mínimo", "Suma", "%Suma", "Varianza",
    "Coef. de variación", "Intervalo de confianza media", "Correlación", "T-Student", "Ratio"};
constexpr Etiquetas kEtiquetasEn = {
    "Mean", "Deviation", "Cases", "Valid cases", "Maximum", "Minimum", "Sum", "%Sum", "Variance",
    "Coef. of variation", "Mean confidence interval", "Correlation", "Student's t", "Ratio"};
constexpr Etiquetas kEtiquetasCa = {
    "Mitjana", "Desviació", "Casos", "Casos vàlids", "Màxim", "Mínim", "Suma", "%Suma", "Variància",
    "Coef. de variació", "Interval de confiança mitjana", "Correlació", "T-Student", "Ràtio"};
constexpr Etiquetas kEtiquetasPt = {
    "Média", "Desvio", "Casos", "Casos válidos", "Máximo", "Mínimo", "Soma", "%Soma", "Variância",
    "Coef. de variação", "Intervalo de confiança média", "Correlação", "T-Student", "Razão"};

const Etiquetas& EtiquetasDe(const std::string& idioma) {
    if (idioma == "en") return kEtiquetasEn;
    if (idioma == "ca") return kEtiquetasCa;
    if (idioma == "pt") return kEtiquetasPt;
    return kEtiquetasEs;
}

// A reference to the list stays valid across loads, but the texts in it are replaced.
std::vector<std::string>& Internos() {
    static std::vector<std::string> textos;
    return textos;
}

std::vector<std::string>& DelIdioma() {
    static std::vector<std::string> textos;
    return textos;
}

void Rellenar(const std::string& idioma, std::vector<std::string>& textos) {
    // Clears all positions first, so no text of the language loaded before remains.
    textos.assign(kNumTextosIdioma, std::string());
    const Etiquetas& etiquetas = EtiquetasDe(idioma);
    for (std::size_t i = 0; i < etiquetas.size(); ++i) textos[kTextoMedia + i] = etiquetas[i];
    RellenarTextosFormula(idioma, textos);
    // Restores the fixed length, whatever the formula filler did to the vector.
    textos.resize(kNumTextosIdioma);
    // Done last, so the position stays empty even if the filler wrote to it.
    textos[kTextoVacio].clear();
}

}  // namespace

void CargarTextosIdioma(const std::string& idioma) {
    Rellenar("es", Internos());
    Rellenar(idioma, DelIdioma());
}

const std::vector<std::string>& TextosInternos() { return Internos(); }

const std::vector<std::string>& TextosIdioma() { return DelIdioma(); }
