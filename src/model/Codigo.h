#pragma once
// Codes of a variable: a label and a compiled definition of the values that
// fall in the code. The value-list codes keep the compiled list (byte 1, int32
// count, elements of byte 2 with a low and a high value record) and rebuild
// the definition text from it.
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/CodigoCompilado.h"
#include "formula/Compilador.h"

// Kind bytes of the code classes, as the records store them.
inline constexpr std::uint8_t kCodigoNat = 0;
inline constexpr std::uint8_t kCodigoReal = 1;
inline constexpr std::uint8_t kCodigoAlf = 2;
inline constexpr std::uint8_t kCodigoFecha = 3;
inline constexpr std::uint8_t kCodigoHora = 4;
inline constexpr std::uint8_t kCodigoFechaHora = 5;
inline constexpr std::uint8_t kCodigoVir = 6;

// Appended to the stored label of a hidden code.
inline constexpr char kMarcaOculto = '\xA0';

// The whole text, trimmed, as one value list of a compiler of Compilador.h.
template <class Compilador>
bool CompilarListaValores(std::string_view texto, std::string& compilado) {
    Compilador compilador(texto, 1);
    std::int32_t cuenta = 0;
    if (!compilador.CompilarLista(cuenta) || !compilador.FinTexto()) return false;
    compilado = compilador.Bytes();
    return true;
}

class TCodigo : public TCodigoCompiladoConMod {
public:
    explicit TCodigo(const std::string& etiqueta);

    // Accepted only with 1 to 255 characters; sets the label modified flag.
    void SetEtiqueta(const std::string& etiqueta);
    const std::string& Etiqueta() const { return etiqueta_; }
    bool EtiquetaModificada() const { return etiquetaModificada_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool valor) { visible_ = valor; }
    // Index of the code's group in its list, -1 for none.
    int Grupo() const { return grupo_; }
    void SetGrupo(int grupo) { grupo_ = grupo; }

    // Kind byte, label (hidden: byte 160 appended), compiled form, group index.
    void GuardarEnStream(ByteWriter& w) override;
    // The record after the kind byte, which the list has read.
    bool LeerDeStream(ByteReader& r) override;
    void GuardarExtra(ByteWriter& w) override;
    bool LeerExtra(ByteReader& r) override;

    virtual std::string GetDefinicion() const = 0;
    // Compiles the text into the code; false (code unchanged) when it does not compile.
    virtual bool SetDefinicion(const std::string& texto) = 0;
    virtual std::uint8_t TipoCodigo() const = 0;
    virtual bool ProbarDefinicion(const std::string& texto) = 0;
    // Elements of the compiled list; 0 for an empty compiled form.
    virtual int NumeroElementos() const;
    // One bound of element i as text; a code without elements answers empty.
    virtual std::string TextoElemento(int elemento, bool bajo) const;
    // Containment as the code lists ask it; false for a code of another kind.
    virtual bool ContieneNumero(double valor) const;
    // texto is UTF-8.
    virtual bool ContieneTexto(std::string_view texto) const;

private:
    std::string etiqueta_;
    bool etiquetaModificada_ = false;
    bool visible_ = true;
    int grupo_ = -1;
};

// A code whose compiled form is a value list, with one double stored after
// the base record.
class TCodigoValores : public TCodigo {
public:
    // The text rebuilt from the compiled list; a code without elements answers
    // the last text it refused, so that what was typed is not lost.
    std::string GetDefinicion() const final;
    // A refused text is held as the definition of a code without elements.
    bool SetDefinicion(const std::string& texto) override;
    bool ProbarDefinicion(const std::string& texto) override;
    void GuardarEnStream(ByteWriter& w) override;
    // Refuses a compiled form that is not a value list of the class's values.
    bool LeerDeStream(ByteReader& r) override;

    double ValorAnadido() const { return valor_; }

protected:
    TCodigoValores(const std::string& etiqueta, double valorInicial);

    // The compiled list of the whole text; false when it does not compile.
    virtual bool Compilar(std::string_view texto, std::string& compilado) const = 0;
    // The definition text rebuilt from the compiled list.
    virtual std::string DefinicionCompilada() const = 0;

    // True for quoted-text values, false for doubles.
    virtual bool ValoresDeTexto() const = 0;

    double valor_;

private:
    std::string rechazada_;
};

// A value-list code over doubles: every element is 19 bytes, its low double
// at +2 and its high double at +11.
class TCodigoRangos : public TCodigoValores {
public:
    // The bound in the class's text form; empty at or beyond +-1.0E300.
    std::string TextoElemento(int elemento, bool bajo) const override;
    // The bound; -1.0E300 for an element outside the list.
    double Limite(int elemento, bool bajo) const;
    // True when low <= valor <= high for some element; no allocation.
    bool Contiene(double valor) const;
    bool ContieneNumero(double valor) const override { return Contiene(valor); }

protected:
    using TCodigoValores::TCodigoValores;
    bool ValoresDeTexto() const override { return false; }
    // Elements joined by the list separator: a single value, or low "_" high
    // with an open end left out where the class says so.
    std::string DefinicionCompilada() const override;

    // A value as the definition text writes it.
    virtual std::string TextoValor(double valor) const = 0;
    // A bound as TextoElemento shows it.
    virtual std::string TextoLimite(double valor) const { return TextoValor(valor); }
    virtual bool BajoAbierto(double valor) const = 0;
    virtual bool AltoAbierto(double valor) const = 0;

private:
    // The elements the bytes held can carry, at most the stored count.
    int ElementosFijos() const;
    double LimiteFijo(int elemento, bool bajo) const;
};

// Natural and real codes.
class TCodigoNum : public TCodigoRangos {
protected:
    using TCodigoRangos::TCodigoRangos;
    // "0.######" with the regional decimal separator.
    std::string TextoValor(double valor) const override;
    // The general number form (15 significant digits).
    std::string TextoLimite(double valor) const override;
    // Within 1e299 of the open ends.
    bool BajoAbierto(double valor) const override;
    bool AltoAbierto(double valor) const override;
};

class TCodigoNat : public TCodigoNum {
public:
    explicit TCodigoNat(const std::string& etiqueta);
    std::uint8_t TipoCodigo() const override { return kCodigoNat; }

    // The attached value formatted "#0.##"; empty when not set.
    std::string ValorNumerico() const;
    // Blank unsets; a text that is not a number leaves the value unchanged (false).
    bool SetValorNumerico(const std::string& texto);

protected:
    bool Compilar(std::string_view texto, std::string& compilado) const override;
};

class TCodigoReal : public TCodigoNum {
public:
    explicit TCodigoReal(const std::string& etiqueta);
    std::uint8_t TipoCodigo() const override { return kCodigoReal; }

protected:
    bool Compilar(std::string_view texto, std::string& compilado) const override;
};

// Quoted texts, compared by their Windows-1252 bytes.
class TCodigoAlf : public TCodigoValores {
public:
    explicit TCodigoAlf(const std::string& etiqueta);
    std::uint8_t TipoCodigo() const override { return kCodigoAlf; }
    std::string TextoElemento(int elemento, bool bajo) const override;
    // The bound between double quotes; empty for an element outside the list.
    std::string TextoLimite(int elemento, bool bajo) const;
    // texto is UTF-8; no allocation.
    bool Contiene(std::string_view texto) const;
    bool ContieneTexto(std::string_view texto) const override { return Contiene(texto); }

protected:
    bool Compilar(std::string_view texto, std::string& compilado) const override;
    bool ValoresDeTexto() const override { return true; }
    std::string DefinicionCompilada() const override;

private:
    // The Windows-1252 bytes of one bound; false for an element outside the list.
    bool BytesLimite(int elemento, bool bajo, std::string_view& bytes) const;
};

// Date, time and date-time codes: doubles in the OLE Automation convention.
class TCodigoTie : public TCodigoRangos {
protected:
    using TCodigoRangos::TCodigoRangos;
};

class TCodigoFecha : public TCodigoTie {
public:
    explicit TCodigoFecha(const std::string& etiqueta);
    std::uint8_t TipoCodigo() const override { return kCodigoFecha; }

protected:
    bool Compilar(std::string_view texto, std::string& compilado) const override;
    std::string TextoValor(double valor) const override;
    bool BajoAbierto(double valor) const override;
    bool AltoAbierto(double valor) const override;
};

class TCodigoHora : public TCodigoTie {
public:
    explicit TCodigoHora(const std::string& etiqueta);
    std::uint8_t TipoCodigo() const override { return kCodigoHora; }

protected:
    bool Compilar(std::string_view texto, std::string& compilado) const override;
    std::string TextoValor(double valor) const override;
    bool BajoAbierto(double valor) const override;
    bool AltoAbierto(double valor) const override;
};

// Values "date;time" with the list separator; the open ends are the date ones.
class TCodigoFechaHora : public TCodigoTie {
public:
    explicit TCodigoFechaHora(const std::string& etiqueta);
    std::uint8_t TipoCodigo() const override { return kCodigoFechaHora; }

protected:
    bool Compilar(std::string_view texto, std::string& compilado) const override;
    std::string TextoValor(double valor) const override;
    bool BajoAbierto(double valor) const override;
    bool AltoAbierto(double valor) const override;
};
