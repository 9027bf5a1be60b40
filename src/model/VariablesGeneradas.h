#pragma once
// The numeric kinds: metric and ordinal numeric variables, and the generated
// record-order and random-number variables, whose values the variable itself
// produces whatever is written.
#include <cstdint>
#include <random>
#include <string>

#include "model/VariableReal.h"

class TVariableNumMet : public TVariableReal {
public:
    static constexpr std::uint8_t kTipoCodigo = 3;
    using TVariableReal::TVariableReal;
    explicit TVariableNumMet(const std::string& nombre) : TVariableReal(nombre, kTipoCodigo) {}

    int TipoDato() const override { return 3; }
    int ClaseCodigos() const override { return 3; }
    bool Indicador16() const override { return true; }
};

// Length 4 and no decimals.
class TvariableNumOrd : public TVariableReal {
public:
    static constexpr std::uint8_t kTipoCodigo = 4;
    TvariableNumOrd(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TvariableNumOrd(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);

    int TipoDato() const override { return 4; }
    int ClaseCodigos() const override { return 4; }
    bool Indicador16() const override { return true; }
};

// Consecutive numbers: every record written takes the counter plus one, the
// value given is ignored. The counter is the last number given out.
class TVariableOrden : public TVariableReal {
public:
    static constexpr std::uint8_t kTipoCodigo = 9;
    // Records 0 to registros - 1 hold 1, 2, ..., registros.
    TVariableOrden(const std::string& nombre, int registros, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TVariableOrden(const std::string& nombre, int registros = 0, std::uint8_t tipoCodigo = kTipoCodigo);

    int TipoDato() const override { return 4; }
    int TipoVisual() const override { return 9; }
    int ClaseCodigos() const override { return 4; }
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }

    void PonerValor(int registro, double valor) override;
    double Contador() const { return contador_; }
    // To number from s, set the counter to s - 1.
    void SetContador(double contador) { contador_ = contador; }

    // The numeric record, then the counter as a double.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

private:
    void Numerar(int registros);

    double contador_ = 0.0;
};

// Whole numbers drawn uniformly between the two bounds (0 and 10000 at
// creation), whatever is written.
class TVariableAleatoria : public TVariableReal {
public:
    static constexpr std::uint8_t kTipoCodigo = 10;
    TVariableAleatoria(const std::string& nombre, int registros, std::uint8_t tipoCodigo,
                       const TPropietats& opciones);
    explicit TVariableAleatoria(const std::string& nombre, int registros = 0,
                                std::uint8_t tipoCodigo = kTipoCodigo);

    int TipoDato() const override { return 3; }
    int TipoVisual() const override { return 10; }
    int ClaseCodigos() const override { return 3; }
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }

    // Stores a fresh draw; the value is ignored.
    void PonerValor(int registro, double valor) override;
    // A refused text changes nothing; any valid one stores a fresh draw.
    void PonerValorTexto2(int registro, const std::string& texto) override;

    std::int32_t Minimo() const { return minimo_; }
    std::int32_t Maximo() const { return maximo_; }
    // Negative values give 0. Both setters draw every record again.
    void SetMinimo(std::int32_t valor);
    void SetMaximo(std::int32_t valor);

    // The numeric record, then the int32 lower and upper bounds.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

private:
    // When the upper bound is below the lower one the draw is between them.
    double Sorteo();
    void SortearTodos();

    std::mt19937 generador_;
    std::int32_t minimo_ = 0;
    std::int32_t maximo_ = 10000;
};
