#include "model/VariableReal.h"

#include "model/StringUtils.h"
#include "platform/NumberFormat.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

TVariableReal::TVariableReal(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableValores<double>(nombre, tipoCodigo, opciones),
      MediaAritmetica(opciones.EstBasMit),
      DesviacionTipica(opciones.EstBasDes),
      CasosValidos(opciones.EstBasBas) {
    NombreEstadisticos = opciones.EstNom;
    Longitud = 8;
    SetDecimales(2);
    modificado_ = true;
}

TVariableReal::TVariableReal(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableReal(nombre, tipoCodigo, TPropietats()) {}

void TVariableReal::SetDecimales(std::int32_t n) {
    TVariable::SetDecimales(n);
    formato_ = Decimales() > 0 ? "0." + std::string(static_cast<std::size_t>(Decimales()), '#') : "0";
}

std::string TVariableReal::Formatear(double v) const {
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    std::string texto = numfmt::FormatFloat(formato_, v, regional.decimal, regional.thousand);
    if (texto.empty()) {
        texto = Marcas::Texto(v);
    }
    RecortarBlancos(texto);
    return texto;
}

std::string TVariableReal::TextoValor(int registro) const {
    const double v = Valor(registro);
    if (!Marcas::EsNumero(v)) {
        return TextoMarca(v);
    }
    if (SinEquivalentes()) {
        return Formatear(v);
    }
    return TextoEquivalente(v, {Marcas::kMas, Marcas::kAmp, Marcas::kGuion, Marcas::kVacio}, Formatear(v));
}

std::string TVariableReal::TextoValorBruto(int registro) const {
    const double v = Valor(registro);
    return Marcas::EsNumero(v) ? Formatear(v) : TextoMarca(v);
}

bool TVariableReal::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    GuardarMarcas(w);
    w.WriteBool(MediaAritmetica);
    w.WriteBool(DesviacionTipica);
    w.WriteBool(CasosValidos);
    GuardarCompacta(w);
    GuardarColumna(w, conDatos);
    return bien;
}

bool TVariableReal::LeerDeStream(ByteReader& r, bool conDatos) {
    bool compacta = true;
    const bool bien = TVariableFisica::LeerDeStream(r, conDatos) && LeerMarcas(r) &&
                      r.ReadBool(MediaAritmetica) && r.ReadBool(DesviacionTipica) && r.ReadBool(CasosValidos) &&
                      LeerCompacta(r, compacta) && LeerColumna(r, conDatos, compacta);
    SetDecimales(Decimales());
    modificado_ = !bien;
    return bien;
}

bool TVariableReal::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarDatosEnStream(w, conDatos);
    GuardarNombreEstadisticos(w);
    return bien;
}

bool TVariableReal::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    return TVariableFisica::LeerDatosDeStream(r, conDatos) && LeerNombreEstadisticos(r);
}
