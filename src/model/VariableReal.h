#pragma once
// Numeric variable: one double per record, the marks as reserved doubles, a
// display format built from the decimals.
#include <string>

#include "model/VariableValores.h"

class TVariableReal : public TVariableValores<double> {
public:
    TVariableReal(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableReal(const std::string& nombre, std::uint8_t tipoCodigo);

    // A text other than the stored one is stored, and when it is a list of
    // integer ranges a check is appended that fires for any other value than
    // those, "&" and "+". Earlier checks stay.
    void SetValoresValidos(const std::string& texto) override;
    // Also rebuilds the display format: "0." and one "#" per decimal, or "0".
    // 0 to kMaxDecimalesDatos; the display format follows.
    bool SetDecimales(std::int32_t n) override;
    const std::string& FormatoVisual() const { return formato_; }
    bool Indicador17() const override { return true; }

    // Marks as "+", "&", "-" (empty for blank); with equivalents set, a value
    // equal to the "+", "&", "-" or blank equivalent shows that mark, tested in
    // that order; any other value in the display format. Trimmed.
    std::string TextoValor(int registro) const override;
    // The same without equivalents.
    std::string TextoValorBruto(int registro) const;

    // Definition record: the stored-data part, the "Intro" value and the four
    // equivalents, three statistic flags, the compact flag and the values.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;
    // Data record: the stored-data part and the statistic-names flag.
    bool LeerDatosDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarDatosEnStream(ByteWriter& w, bool conDatos) override;

    bool MediaAritmetica = false;
    bool DesviacionTipica = false;
    bool CasosValidos = false;

private:
    std::string Formatear(double v) const;

    std::string formato_ = "0";
};
