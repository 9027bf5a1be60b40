#pragma once
// Value-list compilers: a definition text such as 1_3;7 becomes the compiled
// list byte 1, int32 count, then per element byte 2 and a low and a high value
// record. A value record is a kind byte (0 number, 3 date, 4 time, 5 date and
// time: a double; 6 text: int32 length and the bytes). The compiled bytes are
// the compiler's own blob. Every reader answers false and restores the position
// on a bad text; nothing raises.
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/CodigoCompilado.h"

// Kind bytes of the compiled form.
inline constexpr std::uint8_t kCompiladoLista = 1;
inline constexpr std::uint8_t kCompiladoElemento = 2;
inline constexpr std::uint8_t kValorNumero = 0;
inline constexpr std::uint8_t kValorFecha = 3;
inline constexpr std::uint8_t kValorHora = 4;
inline constexpr std::uint8_t kValorFechaHora = 5;
inline constexpr std::uint8_t kValorTexto = 6;

// One value record: a kind byte and a double, or kind 6 and Windows-1252 bytes.
struct TValorCompilado {
    std::uint8_t tipo = kValorNumero;
    double numero = 0.0;
    std::string texto;  // Windows-1252 bytes

    void Escribir(ByteWriter& w) const;
};

// The scanning base. The source is the definition text trimmed of leading and
// trailing blanks, held as Windows-1252 bytes so that one byte is one character;
// the position is 1-based (the next character to read). The separators are the
// regional profile's at creation.
class TCompilador : public TCodigoCompilado {
public:
    TCompilador(std::string_view texto, int posicion);

    // Compiles at the position; on success the blob holds the compiled form.
    virtual bool Compilar() = 0;

    // True, moving past it, when the character at the position is c.
    bool LeerCaracter(char c);
    // True when the position is past the last character.
    bool FinTexto() const;
    int Posicion() const { return posicion_; }

    static constexpr char kCaracterRango = '_';
    static constexpr char kComillas = '"';

protected:
    void SetPosicion(int posicion) { posicion_ = posicion; }
    // The Windows-1252 byte at the position, or -1 past the end.
    int Caracter() const;
    const std::string& Fuente() const { return fuente_; }
    void GuardarPosicion() { guardada_ = posicion_; }
    void RestaurarPosicion() { posicion_ = guardada_; }

    char SeparadorFecha() const { return sepFecha_; }
    char SeparadorHora() const { return sepHora_; }
    char SeparadorDecimal() const { return sepDecimal_; }
    char SeparadorLista() const { return sepLista_; }
    // Three letters of "D", "M" and "A" (year), e.g. "DMA".
    const std::string& OrdenFecha() const { return ordenFecha_; }

private:
    char sepFecha_;
    char sepHora_;
    char sepDecimal_;
    char sepLista_;
    std::string ordenFecha_;
    std::string fuente_;
    int posicion_;
    int guardada_;
};

// The grammar of lists and ranges over the values of one type.
class TCompilaElem : public TCompilador {
public:
    using TCompilador::TCompilador;

    // One value at the position; on success the blob is exactly its record.
    bool Compilar() override;
    // One element: v, a_b, a_ (open high) or _b (open low); the element bytes
    // go to elemento. Fails, restoring the position, when low > high.
    bool CompilarElemento(std::string& elemento);
    // A list of elements joined by the list separator into the blob; true when
    // at least one element was read and no separator dangles. On failure the
    // position is restored and the blob left empty.
    bool CompilarLista(std::int32_t& cuenta);

protected:
    virtual bool CompilarValor(TValorCompilado& valor) = 0;
    virtual TValorCompilado ValorMaximo() const = 0;
    virtual TValorCompilado ValorMinimo() const = 0;
    virtual bool OrdenValido(const TValorCompilado& bajo, const TValorCompilado& alto) const = 0;
};

// One or more digits; open ends -1.0E300 and +1.0E300.
class TCompilaNatural : public TCompilaElem {
public:
    using TCompilaElem::TCompilaElem;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
    TValorCompilado ValorMaximo() const override;
    TValorCompilado ValorMinimo() const override;
    bool OrdenValido(const TValorCompilado& bajo, const TValorCompilado& alto) const override;

    // Digits accumulated as value * 10 + digit; digitos counts them. Fails,
    // keeping the position, without a digit or when the value is not finite.
    bool LeerNatural(double& valor, int& digitos);
    // An optional "-" and a natural.
    bool LeerEntero(double& valor, int& caracteres);
};

class TCompilaEntero : public TCompilaNatural {
public:
    using TCompilaNatural::TCompilaNatural;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
};

// An optional "-", an integer, optionally the decimal separator and an
// integer >= 0 whose characters all count as decimals (1,05 is 1.05).
class TCompilaReal : public TCompilaEntero {
public:
    using TCompilaEntero::TCompilaEntero;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
};

// A quoted text without quotes inside; open ends the empty text and the
// one-character text of byte 255; texts compare byte by byte.
class TCompilaCadCar : public TCompilaElem {
public:
    using TCompilaElem::TCompilaElem;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
    TValorCompilado ValorMaximo() const override;
    TValorCompilado ValorMinimo() const override;
    bool OrdenValido(const TValorCompilado& bajo, const TValorCompilado& alto) const override;
};

// Three naturals joined by the date separator in the regional order; a year
// below 50 is 20xx, 50 to 99 is 19xx. Open ends 1 January of year 1 and
// 1 January 3000. The value is the OLE day number.
class TCompilaFecha : public TCompilaNatural {
public:
    using TCompilaNatural::TCompilaNatural;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
    TValorCompilado ValorMaximo() const override;
    TValorCompilado ValorMinimo() const override;

    bool LeerFecha(double& dia);
};

// h:m or h:m:s with the time separator; open ends 0:00:00.000 and
// 23:59:59.999. The value is the fraction of a day.
class TCompilaHora : public TCompilaNatural {
public:
    using TCompilaNatural::TCompilaNatural;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
    TValorCompilado ValorMaximo() const override;
    TValorCompilado ValorMinimo() const override;
};

// A date, the list separator and a time; its open ends are the date ones.
class TCompilaFechaHora : public TCompilaFecha {
public:
    using TCompilaFecha::TCompilaFecha;

protected:
    bool CompilarValor(TValorCompilado& valor) override;
};
