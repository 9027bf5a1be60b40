#pragma once
// The formula functions in one table: for each keyword token its argument
// form, the types each argument accepts, the type it gives, the instruction it
// emits and how its closing parenthesis is reported.
#include <cstdint>

// Expression types of the compiler.
inline constexpr std::uint8_t kTipoCategorico = 0;
inline constexpr std::uint8_t kTipoNumero = 1;
inline constexpr std::uint8_t kTipoLogico = 2;
inline constexpr std::uint8_t kTipoTexto = 3;
inline constexpr std::uint8_t kTipoRango = 4;
inline constexpr std::uint8_t kTipoLista = 5;
inline constexpr std::uint8_t kTipoRangoTexto = 7;
inline constexpr std::uint8_t kTipoNada = 8;
inline constexpr std::uint8_t kTipoError = 9;

// Token of the hidden code conversion; no keyword carries it (see TCompExpAri).
inline constexpr std::uint8_t kTokConversion = 56;

enum class FormaFuncion : std::uint8_t {
    Uno,          // "(" simple ")"
    Dos,          // "(" simple sep simple ")"
    Varios,       // argument list with ";" and ".."
    Variable,     // "(" one variable ")"
    Condicional,  // "(" variable ";" condition text ")"
    SumaTiempo,   // "(" e1 ";" e2 ";" e3 ";" unit word ")"
    Extrae,       // "(" e ";" unit word ")"
    CreaFecha,    // "(" e1 ";" e2 ";" e3 ")": CREAMES, RSUM, CREAF
    CreaHora,     // "(" e1 ";" e2 ";" e3 ")": scaled sum, CREAH
    Marca,        // "@" factor
};

// Bit sets of accepted types.
inline constexpr std::uint16_t Bit(std::uint8_t tipo) { return static_cast<std::uint16_t>(1u << tipo); }
inline constexpr std::uint16_t kAceptaNumero = Bit(kTipoNumero);
inline constexpr std::uint16_t kAceptaNumeros = Bit(kTipoCategorico) | Bit(kTipoNumero);
inline constexpr std::uint16_t kAceptaTexto = Bit(kTipoTexto);
inline constexpr std::uint16_t kAceptaRango = Bit(kTipoRango);
inline constexpr std::uint16_t kAceptaValores = Bit(kTipoCategorico) | Bit(kTipoNumero) | Bit(kTipoLogico) |
                                                Bit(kTipoTexto) | Bit(kTipoRango) | Bit(kTipoLista) |
                                                Bit(kTipoRangoTexto);
inline constexpr std::uint16_t kAceptaNoLogicoNiTexto =
    kAceptaValores & static_cast<std::uint16_t>(~(Bit(kTipoLogico) | Bit(kTipoTexto)));
inline constexpr std::uint16_t kAceptaLista = Bit(kTipoLista);

// The result type is the (first) argument's own.
inline constexpr std::uint8_t kTipoDelArgumento = 255;
// The result is a condition (true and false jump lists), not a value.
inline constexpr std::uint8_t kTipoCondicion = 254;

// Units of the date and time functions.
enum class UnidadTiempo : std::uint8_t { Ninguna, Fecha, Hora };

struct TFuncionFormula {
    std::uint8_t token;
    const char* nombre;  // internal name
    FormaFuncion forma;
    std::uint8_t opcode;
    std::uint16_t acepta1;  // types of the first argument (or of the variable)
    std::uint16_t acepta2;  // types of the second argument
    std::uint8_t tipo;      // result type, kTipoDelArgumento or kTipoCondicion
    std::uint8_t temporal;  // kind of the result temporary: 3 number, 5 text, 1 code
    std::uint8_t cierre;    // message for a missing ")"
    std::uint8_t separador; // token between two arguments of Dos
    UnidadTiempo unidad;
    std::int32_t escala1;  // multipliers of the scaled sums (365, 30 or 3600, 60)
    std::int32_t escala2;
};

// The entry of a function token; null when the token is no function.
const TFuncionFormula* BuscarFuncion(std::uint8_t token);
