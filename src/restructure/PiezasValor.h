#pragma once
// The value of one variable at a record as the text that aggregation cuts
// into pieces and disaggregation cuts into segments, taken from the typed
// column: a code or a number in its plain form, a text as it is, the marks
// as "&", "-", "+" and the blank as the empty text. Widths count characters
// (one per code point), never UTF-8 bytes.
#include <cstdint>
#include <string>
#include <string_view>

class TVariable;
class TVariableAlfanumerica;
class TVariableMultiple;
template <typename T>
class TVariableValores;

enum class ClaseValor { Vacio, Amp, Guion, Mas, Valor };

class TLectorPieza {
public:
    explicit TLectorPieza(int variable);

    // Valid until the next reading.
    ClaseValor Leer(int registro);
    const std::string& Texto() const { return texto_; }

private:
    void Clasificar();

    int variable_;
    const TVariable* objeto_;
    const TVariableValores<std::int32_t>* enteros_ = nullptr;
    const TVariableValores<double>* reales_ = nullptr;
    const TVariableAlfanumerica* alfa_ = nullptr;
    const TVariableMultiple* multiple_ = nullptr;
    char separador_;
    char decimal_;
    ClaseValor clase_ = ClaseValor::Vacio;
    std::string texto_;
};

// Characters of a UTF-8 text.
int CaracteresPieza(std::string_view texto);
// The byte offset of the character at that 0-based position (the size past the end).
std::size_t OffsetCaracter(std::string_view texto, int caracter);
// The text cut to ancho characters and padded with the fill (one character,
// or none) up to ancho, on the right or on the left, appended to salida.
void AnadirPieza(std::string& salida, std::string_view texto, int ancho, std::string_view relleno, bool derecha);
// The fill repeated ancho times.
std::string RellenoRepetido(std::string_view relleno, int ancho);
// The number a combined text stands for (regional decimal); false when it
// is not one.
bool NumeroDePieza(std::string_view texto, double& valor);
// cuenta characters from the 0-based character desde (fewer at the end).
std::string_view TramoCaracteres(std::string_view texto, int desde, int cuenta);
