#pragma once
// The frequencies of the one-sample chi-square and Kolmogorov-Smirnov
// dialogs: the per-variable record TGridFrequencies, the frequency pass over
// the selected records (texts merged without regard to case, special answers
// and negatives left out, values in text order: "1", "10", "2"), and the code
// grid's rows as the dialogs store, show and derive them. Cells read and
// write numbers with the regional decimal separator.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PasadaGrupo;

inline constexpr const char* kTextoCodigo = "Código";
inline constexpr const char* kTextoFrecObservada = "Frec. observada";
inline constexpr const char* kTextoFrecTeorica = "Frec. teórica";
inline constexpr const char* kTextoFrecEsperada = "Frec. esperada";
inline constexpr const char* kTextoCalculandoAnalisis = "Calculando análisis";

// One analysed variable: the grid's columns as last stored, and the value
// text of each row (what a pass over a calculation group counts again).
struct TGridFrequencies {
    std::string nombre{};
    std::vector<std::string> codigos{};
    std::vector<double> observadas{};
    std::vector<double> teoricas{};
    std::vector<double> esperadas{};
    std::vector<std::string> valores{};

    void Vaciar();
};

// The distinct value texts (as first met) and their counts, in text order.
struct FrecuenciasValores {
    std::vector<std::string> valores;
    std::vector<double> cuentas;
};

// The frequency pass of a variable over the records of the active selection
// that count in the pass, under the progress display "Calculando análisis".
FrecuenciasValores ContarFrecuencias(int variable, const PasadaGrupo& pasada);

// Counts value texts without regard to case, keeping each text as first met.
class TRecuentoTextos {
public:
    void SumarValor(std::string_view texto);
    // The entries left once empty texts and those holding "&", "-" or "+"
    // are removed, ordered by their upper-case Windows-1252 form.
    FrecuenciasValores OrdenarValores() const;

private:
    // By the folded text: the text as first met and its count.
    struct Entrada {
        std::string texto;
        double cuenta;
    };
    std::unordered_map<std::string, Entrada> entradas_;
    std::string clave_;
};

// A data row of the code grid: "Código", "Frec. observada", "Frec. teórica",
// "Frec. esperada" (the Kolmogorov-Smirnov grid uses the first two).
using FilaFrecuencias = std::array<std::string, 4>;

// The rows stored into the record. A cell that is not a number, or lists of
// different lengths, show their message (the variable's name in it), empty
// the record and answer false.
bool GuardarRejilla(const std::vector<FilaFrecuencias>& filas, TGridFrequencies& registro);

// The rows that show a variable: each value's code label (or the value text)
// and count, then the record's theoretical and expected values where it has
// them. The record takes the value texts.
std::vector<FilaFrecuencias> FilasDeVariable(int variable, const FrecuenciasValores& frecuencias,
                                             TGridFrequencies& registro);

// "Teórica  ->  Esperada": theoretical(i) / Σ theoretical × Σ observed for
// every row; none when a theoretical cell is not a number, an observed cell
// not a whole number (an empty cell included) or the theoretical sum is 0.
std::optional<std::vector<std::string>> CalcularEsperadas(const std::vector<FilaFrecuencias>& filas);

// The row maintenance once a cell of the grid's rows (the data rows and
// the empty entry row last) was stored: an empty row appended when the last
// row's cell in that column is not empty; the grid cut after a row whose
// first three cells are empty, which becomes the empty entry row.
void AceptarCelda(std::vector<FilaFrecuencias>& filas, int fila, int columna);

// A cell as a number; none for an empty or non-numeric text.
std::optional<double> NumeroCelda(const std::string& celda);
// The shortest general form with the regional separator.
std::string TextoNumeroCelda(double x);

// The analysed variables of a dialog and the one its grid shows (-1 none).
class TListaFrecuencias {
public:
    const std::vector<TGridFrequencies>& Registros() const { return registros_; }
    std::vector<TGridFrequencies>& Registros() { return registros_; }
    int Mostrada() const { return mostrada_; }
    // False when the name is already analysed.
    bool Anadir(const std::string& nombre);
    // The record removed; nothing is stored before the next display.
    void Quitar(int indice);
    // The grid's rows stored into the shown record; then, for a selection
    // other than -1, the selected variable counted and made the shown one,
    // with its rows; the rows unchanged for -1. None when storing failed
    // (the shown one stays).
    std::optional<std::vector<FilaFrecuencias>> Mostrar(const std::vector<FilaFrecuencias>& filas, int seleccion);

private:
    std::vector<TGridFrequencies> registros_;
    int mostrada_ = -1;
};
