#pragma once
// The program's built-in text lists: 175 positions each, one list always in
// Spanish (the internal language) and one in the interface language.
#include <cstddef>
#include <string>
#include <vector>

constexpr std::size_t kNumTextosIdioma = 175;

// Default labels of the statistic rows, used when the study's own label is empty.
constexpr std::size_t kTextoMedia = 0;
constexpr std::size_t kTextoDesviacion = 1;
constexpr std::size_t kTextoCasos = 2;
constexpr std::size_t kTextoCasosValidos = 3;
constexpr std::size_t kTextoMaximo = 4;
constexpr std::size_t kTextoMinimo = 5;
constexpr std::size_t kTextoSuma = 6;
constexpr std::size_t kTextoPorcentajeSuma = 7;
constexpr std::size_t kTextoVarianza = 8;
constexpr std::size_t kTextoCoefVariacion = 9;
constexpr std::size_t kTextoConfianzaMedia = 10;
constexpr std::size_t kTextoCorrelacion = 11;
constexpr std::size_t kTextoStudent = 12;
constexpr std::size_t kTextoRatio = 13;

// Formula texts: names 19..87, special words 88..93, signatures 94..159.
constexpr std::size_t kPrimerTextoFormula = 19;
constexpr std::size_t kUltimoTextoFormula = 159;
// "ROUND" in every language.
constexpr std::size_t kTextoRedondeo = 65;
// Always empty.
constexpr std::size_t kTextoVacio = 171;

// Fills both lists for the language "es", "en", "ca" or "pt"; any other code
// gives the Spanish texts. Both lists are empty until the first call.
void CargarTextosIdioma(const std::string& idioma);

// The Spanish list.
const std::vector<std::string>& TextosInternos();
// The interface language's list.
const std::vector<std::string>& TextosIdioma();
