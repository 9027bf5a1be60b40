#pragma once
// Integer-coded variables: one non-negative code per record, the marks as the
// integers -2 blank, -3 "+", -4 "&", -5 "-" (-1, no value, also counts as
// blank), and the categorical variable of type 1.
#include <cstdint>
#include <string>

#include "model/VariableValores.h"

class TVariableEntera : public TVariableValores<std::int32_t> {
public:
    TVariableEntera(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableEntera(const std::string& nombre, std::uint8_t tipoCodigo);

    bool Indicador16() const override { return true; }
    bool Indicador17() const override { return true; }

    // A code, a mark or -1; any other negative value is refused.
    void PonerValor(int registro, std::int32_t valor) override;
    // The same for each value; a refused value leaves its record as it was.
    void PonerValores(int desde, std::span<const std::int32_t> valores) override;
    // Negative values: "-", "&", "+" for their marks, else empty. A code: with
    // equivalents set, "-", "+", "&" or empty for the code equal to the "-",
    // "+", "&" or blank equivalent, tested in that order; else the code.
    std::string TextoValor(int registro) const override;
    // The code, or "-", "&", "+" for the marks; empty for anything else.
    std::string TextoValorBruto(int registro) const;
    // The value attached to the code at the index; ignored out of range.
    void SetValorNumericoCodigo(int indice, const std::string& texto);

    // Definition record: the stored-data part, the "Intro" value and the four
    // equivalents, the code order again, the compact flag, the reserved
    // int32 and the values.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;
    // Data record: the stored-data part and the statistic-names flag.
    bool LeerDatosDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarDatosEnStream(ByteWriter& w, bool conDatos) override;

    // Kept in the definition record and written back unchanged.
    std::int32_t Reservado = -1;
};

class TVariableCatNom : public TVariableEntera {
public:
    static constexpr std::uint8_t kTipoCodigo = 1;

    TVariableCatNom(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TVariableCatNom(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);

    int TipoDato() const override { return 1; }
    int ClaseCodigos() const override { return 1; }

    // After the integer part: the mean, deviation and valid-cases flags, then
    // the statistic-names flag again in its own sized block.
    bool LeerDatosDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarDatosEnStream(ByteWriter& w, bool conDatos) override;

    bool MediaAritmetica = false;
    bool DesviacionTipica = false;
    bool CasosValidos = false;
};
