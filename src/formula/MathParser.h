#pragma once
// A one-line arithmetic formula over extended-precision numbers: + - * / ^, MOD,
// unary minus, parentheses, ten functions and named variables whose values the
// owner supplies through OnGetVar. A table-driven shift-reduce automaton with a
// value stack parses and evaluates in one pass. Independent of the formula
// language of the compiler.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TMathParser {
public:
    // Asked for every name that is neither a function nor MOD, with the name as
    // typed; the owner sets found and value.
    using TGetVarEvent =
        std::function<void(TMathParser& sender, const std::string& varName, long double& value, bool& found)>;
    // Called during the parse when a syntax error code is set.
    using TParseErrorEvent = std::function<void(TMathParser& sender, int parseError)>;

    // Error codes after a parse.
    static constexpr std::uint8_t kErrPilaLlena = 1;
    static constexpr std::uint8_t kErrOperandoEsperado = 3;
    static constexpr std::uint8_t kErrOperadorEsperado = 4;
    static constexpr std::uint8_t kErrParentesisAbierto = 5;
    static constexpr std::uint8_t kErrParentesisCerrado = 6;
    static constexpr std::uint8_t kErrNumeral = 7;

    std::string ParseString;
    TGetVarEvent OnGetVar;
    TParseErrorEvent OnParseError;

    // Evaluates ParseString; afterwards read the results below.
    void Parse();

    // The value; 0 after any error.
    long double ParseValue() const { return valor_; }
    // True after a syntax error or a math error (domain, division by zero, overflow).
    bool ParseError() const { return error_; }
    // 0 when no syntax error stopped the parse.
    std::uint8_t ErrorCode() const { return codigoError_; }
    // 1-based position in the text (Windows-1252 characters) where the parse stopped.
    int Position() const { return posicion_; }

private:
    enum class Token : std::uint8_t {
        Plus, Minus, Times, Divide, Power, Open, Close, Number, Function, End, Bad, Stop, Modulo
    };
    struct TokenLeido {
        Token tipo = Token::End;
        long double valor = 0;
        std::string funcion;
        int longitud = 0;
    };
    struct Entrada {
        int estado = 0;
        long double valor = 0;
        std::string funcion;
    };
    enum class Paso : std::uint8_t { Desplazar, Reducir, Error, Aceptar, Parar };
    struct Accion {
        Paso paso;
        int numero;
    };

    static Accion AccionDe(int estado, Token token);
    void LeerToken();
    void LeerNumeral();
    void LeerNombre();
    void Desplazar(int estado);
    void Reducir(int produccion);
    long double ValorProduccion(int produccion);
    long double AplicarFuncion(const std::string& nombre, long double x);

    std::string texto_;  // Windows-1252 bytes, one per character
    TokenLeido token_;
    std::vector<Entrada> pila_;
    long double valor_ = 0;
    bool error_ = false;
    bool errorMatematico_ = false;
    std::uint8_t codigoError_ = 0;
    int posicion_ = 1;
};
