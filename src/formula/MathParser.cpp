/*
 * Parses and evaluates an arithmetic formula in one pass. Parse drives the loop: AccionDe picks a
 * step from the state on top of the stack and the one token read ahead, Desplazar pushes that
 * token and reads the next, and Reducir replaces the symbols of a finished production with one
 * entry that holds their value. The reading methods leave their result in token_ and move
 * posicion_. A syntax code in codigoError_ stops the loop at once, while a math error only sets a
 * flag and lets parsing go on.
 */
#include "formula/MathParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/Cp1252.h"

namespace {

// Counts the bottom entry too, so 14 symbols fit: a formula that opens with 15 parentheses fails
// on the last with kErrPilaLlena.
constexpr std::size_t kMaxPila = 15;
constexpr std::size_t kMaxNumeral = 80;
// The natural logarithm of the largest 80-bit extended value is about 11356.5, so exp stays finite
// there up to this limit.
constexpr long double kLimiteExponente = 11356.0L;

// Names are in capitals because LeerNombre compares the capitalised word. A name added here also
// needs its branch in AplicarFuncion, where whatever is not matched is computed as LN.
constexpr std::array<std::string_view, 10> kFunciones = {"ABS", "ATAN", "COS",   "EXP", "LN",
                                                         "ROUND", "SIN", "SQRT", "SQR", "TRUNC"};

bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A comma is a decimal point as well, so 1,5 reads as 1.5.
bool EsPunto(char c) { return c == '.' || c == ','; }

// Nearest integer, halves to the even neighbour, whatever the rounding mode.
long double Cercano(long double x) {
    long double r = std::round(x);
    // std::round takes halves away from zero, so exact halves are redone through x / 2: 2.5 gives
    // 2 * round(1.25) = 2 and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5L) r = 2.0L * std::round(x / 2.0L);
    return r;
}

// 0-based index of the first character that is not part of digits [. digits]
// [E [sign] digits], or npos when the whole text is such a numeral.
std::size_t FalloNumeral(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && EsDigito(s[i])) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && EsDigito(s[i])) ++i;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent without digits fails at the place where the digit should be, which may be
        // one past the end: 2E gives 2.
        if (i >= s.size() || !EsDigito(s[i])) return i;
        while (i < s.size() && EsDigito(s[i])) ++i;
    }
    return i == s.size() ? std::string_view::npos : i;
}

}  // namespace

void TMathParser::Parse() {
    // One byte per character keeps posicion_ a character count.
    texto_ = cp1252::Encode(ParseString);
    posicion_ = 1;
    pila_.clear();
    codigoError_ = 0;
    errorMatematico_ = false;
    error_ = false;
    // The bottom entry, in state 0, is never popped; Reducir relies on finding a state under the
    // symbols it removes.
    pila_.push_back({});
    LeerToken();
    bool terminado = false;
    // A math error alone does not end the loop, so a later syntax error is still reported: 1/0+
    // ends with kErrOperandoEsperado.
    while (!terminado && codigoError_ == 0) {
        const Accion accion = AccionDe(pila_.back().estado, token_.tipo);
        switch (accion.paso) {
            case Paso::Desplazar: Desplazar(accion.numero); break;
            case Paso::Reducir: Reducir(accion.numero); break;
            case Paso::Error:
                codigoError_ = static_cast<std::uint8_t>(accion.numero);
                // Moves back from the end of the refused token to its start: in "1 2" the position
                // goes from 4 to 3. Tokens of length 0 leave it where it is.
                posicion_ -= token_.longitud;
                break;
            // This ending reports an error with code 0, so OnParseError is not called.
            case Paso::Parar: errorMatematico_ = true; terminado = true; break;
            case Paso::Aceptar: terminado = true; break;
        }
    }
    // The handler runs before error_ and valor_ are settled; inside it, ErrorCode and Position are
    // the results to read.
    if (codigoError_ != 0 && OnParseError) OnParseError(*this, codigoError_);
    error_ = errorMatematico_ || codigoError_ != 0;
    valor_ = error_ ? 0.0L : pila_.back().valor;
}

// The parse table. The first group of states waits for an operand; the others hold a finished
// symbol and either shift an operator or reduce. Many reductions ignore the token ahead, so a
// misplaced token is refused only once the pending operators are worked out.
TMathParser::Accion TMathParser::AccionDe(int estado, Token t) {
    const auto shift = [](int n) { return Accion{Paso::Desplazar, n}; };
    const auto reduce = [](int n) { return Accion{Paso::Reducir, n}; };
    const auto error = [](int n) { return Accion{Paso::Error, n}; };
    switch (estado) {
        case 0: case 9: case 12: case 13: case 14: case 15: case 16: case 20: case 40:
            // A '!' stops the parse only where an operand is due, and not after a unary minus:
            // state 5 treats it as a missing operand.
            if (t == Token::Stop) return {Paso::Parar, 0};
            [[fallthrough]];
        case 5:
            if (t == Token::Number) return shift(10);
            if (t == Token::Function) return shift(11);
            if (t == Token::Open) return shift(9);
            // No sign directly after a unary or a binary minus: 1--2 is refused.
            if (t == Token::Minus && estado != 5 && estado != 13) return shift(5);
            return error(kErrOperandoEsperado);
        case 1:
            if (t == Token::End) return {Paso::Aceptar, 0};
            if (t == Token::Plus) return shift(12);
            if (t == Token::Minus) return shift(13);
            return error(kErrOperadorEsperado);
        case 2: case 21: case 22:
            // Shifting here before reducing the sum gives * and / their precedence: in 1+2*3 state
            // 21 holds 2, shifts *, and adds only after 2*3 has become 6.
            if (t == Token::Times) return shift(14);
            if (t == Token::Divide) return shift(15);
            return reduce(estado == 2 ? 3 : estado == 21 ? 1 : 2);
        // MOD groups from the left, since state 80 reduces at once: 17 MOD 5 MOD 3 is 2 MOD 3 = 2.
        case 3: return t == Token::Modulo ? shift(40) : reduce(6);
        // Shifting on a further ^ makes powers group from the right: 2^3^2 is 2^9.
        case 4: return t == Token::Power ? shift(16) : reduce(8);
        case 6: return reduce(10);
        case 8: return reduce(12);
        case 10: return reduce(15);
        case 11: return t == Token::Open ? shift(20) : error(kErrParentesisAbierto);
        // The unary minus is applied before any operator that follows, so it takes just the factor
        // after it.
        case 17: return reduce(9);
        case 19: case 28:
            if (t == Token::Plus) return shift(12);
            if (t == Token::Minus) return shift(13);
            // States 27 and 29 keep a plain parenthesis apart from a function call, which has one
            // more symbol to pop.
            if (t == Token::Close) return shift(estado == 19 ? 27 : 29);
            return error(kErrParentesisCerrado);
        case 23: return reduce(4);
        case 24: return reduce(5);
        case 25: return reduce(7);
        case 27: return reduce(14);
        case 29: return reduce(16);
        default: return reduce(100);  // state 80, the only one left
    }
}

// The push must come before LeerToken, which overwrites token_. Reductions never make the stack
// grow, so this is the one place that checks for room.
void TMathParser::Desplazar(int estado) {
    if (pila_.size() >= kMaxPila) {
        codigoError_ = kErrPilaLlena;
        return;
    }
    pila_.push_back({estado, token_.valor, token_.funcion});
    LeerToken();
}

void TMathParser::Reducir(int produccion) {
    enum Lado { E, T, M, P, U, F };
    Lado lado = F;
    std::size_t simbolos = 1;
    switch (produccion) {
        case 1: case 2: lado = E; simbolos = 3; break;
        case 3: lado = E; break;
        case 4: case 5: lado = T; simbolos = 3; break;
        case 6: lado = T; break;
        case 7: case 100: lado = M; simbolos = 3; break;
        case 8: lado = M; break;
        case 9: lado = P; simbolos = 2; break;
        case 10: lado = P; break;
        case 12: lado = U; break;
        case 14: simbolos = 3; break;
        case 16: simbolos = 4; break;
        default: break;  // 15: F -> number
    }
    // Has to run before the pop, as it reads the operands from the stack.
    long double valor = ValorProduccion(produccion);
    // Catches overflow and also a non-finite value supplied by OnGetVar. The 0 keeps infinities
    // and NaN out of later steps; the flag makes the final result an error.
    if (!std::isfinite(valor)) {
        errorMatematico_ = true;
        valor = 0.0L;
    }
    pila_.resize(pila_.size() - simbolos);
    // The state uncovered by the pop decides the next one: a sum finished after "(" (state 9) goes
    // to 19, after a function's "(" (state 20) to 28, and elsewhere to 1.
    const int desde = pila_.back().estado;
    int nuevo = 8;
    switch (lado) {
        case E: nuevo = desde == 9 ? 19 : desde == 20 ? 28 : 1; break;
        case T: nuevo = desde == 12 ? 21 : desde == 13 ? 22 : 2; break;
        case M:
            nuevo = desde == 14 ? 23 : desde == 15 ? 24 : desde == 16 ? 25 : desde == 40 ? 80 : 3;
            break;
        case P: nuevo = 4; break;
        case U: nuevo = desde == 5 ? 17 : 6; break;
        case F: break;
    }
    pila_.push_back({nuevo, valor, {}});
}

long double TMathParser::ValorProduccion(int produccion) {
    const std::size_t n = pila_.size();
    const long double derecha = pila_[n - 1].valor;
    // The operator lies between the two operands, hence n - 3. With a lone number on the stack n
    // is 2, and the guard avoids reading below the bottom.
    const long double izquierda = n >= 3 ? pila_[n - 3].valor : 0.0L;
    switch (produccion) {
        case 1: return izquierda + derecha;
        case 2: return izquierda - derecha;
        case 4: return izquierda * derecha;
        case 5:
            // Leaving the switch with break leads to the shared math error exit below.
            if (derecha == 0.0L) break;
            return izquierda / derecha;
        case 7: {
            // The power is computed as exp(ln(base) * exponent), so the base has to be above zero,
            // even for a whole exponent.
            if (!(izquierda > 0.0L)) break;
            const long double exponente = std::log(izquierda) * derecha;
            if (exponente < -kLimiteExponente || exponente > kLimiteExponente) break;
            return std::exp(exponente);
        }
        case 100: {
            // Both operands are rounded first: 7.5 MOD 2.4 is 8 MOD 2 = 0, and a divisor of 0.4
            // becomes 0 and is an error. fmod keeps the sign of the left side, so -7 MOD 3 is -1.
            const long double divisor = Cercano(derecha);
            if (divisor == 0.0L) break;
            return std::fmod(Cercano(izquierda), divisor);
        }
        case 9: return -derecha;
        case 14: return pila_[n - 2].valor;
        case 16: return AplicarFuncion(pila_[n - 4].funcion, pila_[n - 2].valor);
        default: return derecha;  // the one-symbol productions pass the value on
    }
    errorMatematico_ = true;
    return 0.0L;
}

// Outside a function's domain the argument comes back unchanged with the math flag set; Parse then
// discards the value.
long double TMathParser::AplicarFuncion(const std::string& nombre, long double x) {
    const auto dentro = [&](long double bajo, long double alto) {
        if (x >= bajo && x <= alto) return true;
        errorMatematico_ = true;
        return false;
    };
    if (nombre == "ABS") return std::fabs(x);
    if (nombre == "ATAN") return std::atan(x);
    if (nombre == "COS") return dentro(-9E18L, 9E18L) ? std::cos(x) : x;
    if (nombre == "SIN") return dentro(-9E18L, 9E18L) ? std::sin(x) : x;
    if (nombre == "EXP") return dentro(-kLimiteExponente, kLimiteExponente) ? std::exp(x) : x;
    if (nombre == "ROUND") return dentro(-1E9L, 1E9L) ? Cercano(x) : x;
    if (nombre == "TRUNC") return dentro(-1E9L, 1E9L) ? std::trunc(x) : x;
    // The bound keeps the square within extended range: 1E2466 squared is 1E4932, just under the
    // maximum of about 1.19E4932.
    if (nombre == "SQR") return dentro(-1E2466L, 1E2466L) ? x * x : x;
    if (nombre == "SQRT") return dentro(0.0L, HUGE_VALL) ? std::sqrt(x) : x;
    // LN, the last of the ten
    if (x > 0.0L) return std::log(x);
    errorMatematico_ = true;
    return x;
}

// posicion_ is 1-based, so the current character is texto_[posicion_ - 1]. Only blanks are
// skipped; a tab becomes a Bad token.
void TMathParser::LeerToken() {
    const int largo = static_cast<int>(texto_.size());
    while (posicion_ <= largo && texto_[posicion_ - 1] == ' ') ++posicion_;
    token_ = TokenLeido{};
    if (posicion_ > largo) return;  // end, length 0
    const char c = texto_[posicion_ - 1];
    if (c == '!') {
        token_.tipo = Token::Stop;
        return;
    }
    if (EsDigito(c) || EsPunto(c)) return LeerNumeral();
    if (EsLetra(c)) return LeerNombre();
    ++posicion_;
    token_.longitud = 1;
    switch (c) {
        case '+': token_.tipo = Token::Plus; break;
        case '-': token_.tipo = Token::Minus; break;
        case '*': token_.tipo = Token::Times; break;
        case '/': token_.tipo = Token::Divide; break;
        case '^': token_.tipo = Token::Power; break;
        case '(': token_.tipo = Token::Open; break;
        case ')': token_.tipo = Token::Close; break;
        default: token_.tipo = Token::Bad; token_.longitud = 0; break;
    }
}

void TMathParser::LeerNumeral() {
    const int largo = static_cast<int>(texto_.size());
    const int inicio = posicion_;
    const bool empiezaPunto = EsPunto(texto_[inicio - 1]);
    int j = inicio;
    // With a 1-based j, texto_[j] is the character after the point.
    if (empiezaPunto && inicio == 1 && (j >= largo || !EsDigito(texto_[j]))) {
        token_.tipo = Token::Bad;
        ++posicion_;
        return;
    }
    std::string numeral = empiezaPunto ? "0" : "";
    bool hayPunto = false;
    while (j <= largo) {
        const char ch = texto_[j - 1];
        if (EsPunto(ch)) {
            // After a leading point a second one starts a new token. Otherwise it is kept, and
            // FalloNumeral finds it: 1.5.2 fails at position 4.
            if (empiezaPunto && hayPunto) break;
            hayPunto = true;
            numeral += '.';
        } else if (EsDigito(ch)) {
            numeral += ch;
        } else {
            break;
        }
        ++j;
    }
    if (j <= largo && (texto_[j - 1] == 'E' || texto_[j - 1] == 'e')) {
        numeral += 'E';
        ++j;
        if (j <= largo && (texto_[j - 1] == '+' || texto_[j - 1] == '-')) numeral += texto_[j++ - 1];
        // At most four exponent digits are taken; a fifth is left to be read as another number,
        // which the parse refuses.
        for (int d = 0; d < 4 && j <= largo && EsDigito(texto_[j - 1]); ++d) numeral += texto_[j++ - 1];
    }
    if (numeral.size() > kMaxNumeral) numeral.resize(kMaxNumeral);
    token_.tipo = Token::Number;
    token_.longitud = j - inicio;
    posicion_ = j;
    // The added leading 0 shifts indices in numeral by one against the text; the subtraction below
    // undoes it.
    const int desplazamiento = empiezaPunto ? 1 : 0;
    std::size_t fallo = FalloNumeral(numeral);
    if (fallo == std::string_view::npos) {
        const auto r = std::from_chars(numeral.data(), numeral.data() + numeral.size(), token_.valor);
        if (r.ec == std::errc() && std::isfinite(token_.valor)) return;
        // The form is right but the value does not fit, so the fault is placed at the exponent.
        fallo = numeral.find('E');
    }
    errorMatematico_ = true;
    codigoError_ = kErrNumeral;
    posicion_ = inicio + std::max(0, static_cast<int>(fallo) - desplazamiento);
}

// Function names and MOD are tried first, in any case of letters, so a variable so named never
// reaches OnGetVar.
void TMathParser::LeerNombre() {
    const int largo = static_cast<int>(texto_.size());
    int j = posicion_;
    while (j <= largo && (EsLetra(texto_[j - 1]) || EsDigito(texto_[j - 1]) || texto_[j - 1] == '_')) ++j;
    const std::string nombre = texto_.substr(posicion_ - 1, j - posicion_);
    const int longitud = j - posicion_;
    posicion_ = j;
    std::string mayusculas = nombre;
    for (char& ch : mayusculas) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    for (std::string_view f : kFunciones) {
        if (mayusculas == f) {
            token_.tipo = Token::Function;
            token_.funcion = mayusculas;
            token_.longitud = longitud;
            return;
        }
    }
    if (mayusculas == "MOD") {
        token_.tipo = Token::Modulo;
        token_.longitud = longitud;
        return;
    }
    bool encontrado = false;
    long double valor = 0.0L;
    if (OnGetVar) OnGetVar(*this, nombre, valor, encontrado);
    if (encontrado) {
        token_.tipo = Token::Number;
        token_.valor = valor;
        token_.longitud = longitud;
    } else {
        // The length stays 0, so an unknown name is reported at the position just after it.
        token_.tipo = Token::Bad;
    }
}
