#pragma once
// A second name for a variable of the same study (its target): own texts,
// codes (copied from the target), mark equivalents and table options, and no
// data. Readers of values resolve a synonym to its target first.
#include <cstdint>
#include <memory>
#include <string>

#include "model/Variable.h"

struct TEntradaVariable;

class TVariableSinonimo : public TVariable {
public:
    static constexpr int kTipoVisual = 12;

    // The code list takes the target's type code when there is a target, the
    // given one otherwise; the grid column is widened to the target's.
    TVariableSinonimo(const std::string& nombre, TEntradaVariable* destino, std::uint8_t tipoCodigo,
                      const TPropietats& opciones);
    TVariableSinonimo(const std::string& nombre, TEntradaVariable* destino, std::uint8_t tipoCodigo);

    // The target's object; null without a target.
    const TVariable* VariableDestino() const;
    TEntradaVariable* Destino() const { return destino_; }
    int IndiceDestino() const { return indiceDestino_; }
    // Binds the entry (null unbinds) and gives the code list the target's type
    // code, keeping the codes; the index is not touched.
    void SetVariableOrigen(TEntradaVariable* destino);
    // False, nothing changed, unless 0 <= indice < NumVariables() - 1 of the
    // current study; otherwise binds that entry and replaces the codes by a
    // copy of the target's.
    bool SetVariableOrigenPorIndice(int indice);
    // Binds again the entry at IndiceDestino() of the current study; the study
    // calls it for every synonym once all variables are read. False when no
    // variable is there.
    bool Reenlazar();
    // CodigosNoMencion joined by ";"; -5, -3 and -4 replace the text by "-",
    // "+" or "&" and end it, -2 ends it.
    std::string TextoCodigosNoMencion() const;

    // The equivalents are texts stored as given.
    std::string GetValorGuion() const override { return valGuion_; }
    void SetValorGuion(const std::string& texto) override;
    std::string GetValorVacio() const override { return valVacio_; }
    void SetValorVacio(const std::string& texto) override;
    std::string GetValorMas() const override { return valMas_; }
    std::string GetValorAmp() const override { return valAmp_; }
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;

    void Operacion11(int a, int b) override;
    void Operacion12() override {}
    // The target's answers; 0 without a target.
    int TipoDato() const override;
    int TipoVisual() const override { return kTipoVisual; }
    int ClaseCodigos() const override;
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }
    bool TieneDatos() const override { return false; }

    // Definition record: the base part, the target's index in the current
    // study (-1 when none), the four equivalents, the codes not counted as
    // mentions and six flags. The with-data flag changes nothing.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;
    // Data record: the base part, then a block whose first byte is
    // NombreEstadisticos (an empty block leaves it as it was).
    bool LeerDatosDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarDatosEnStream(ByteWriter& w, bool conDatos) override;

    // A synonym holds no values: the record questions answer false, an empty
    // text and an empty list.
    bool EsGuion(int) const override { return false; }
    bool EsMas(int) const override { return false; }
    bool EsAmp(int) const override { return false; }
    bool EsVacio(int) const override { return false; }
    bool EsEspecial(int) const override { return false; }
    std::string TextosCodigos(int) const override { return {}; }
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int) const override;

    // Codes not counted as mentions, with -2 blank, -3 "+", -4 "&", -5 "-".
    TIntegerList CodigosNoMencion;
    bool MediaSobreMenciones = false;
    bool BaseSobreMenciones = false;
    bool PorcentajeSobreRespuestas = false;
    bool MediaAritmetica = false;
    bool DesviacionTipica = false;
    bool CasosValidos = false;
    bool NombreEstadisticos = false;

private:
    // An empty code list of the type; with conservar the codes and groups
    // held are carried over.
    void NuevaListaCodigos(std::uint8_t tipo, bool conservar);
    bool LeerCodigosNoMencion(ByteReader& r);
    void FijarTexto(std::string& destino, const std::string& texto);

    TEntradaVariable* destino_ = nullptr;
    int indiceDestino_ = -1;
    std::string valMas_ = "+";
    std::string valAmp_ = "&";
    std::string valGuion_ = "-";
    std::string valVacio_;
};
