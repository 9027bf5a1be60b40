/*
 * Stores integer codes and marks by record, turns them into text and moves them to and from two
 * stream records. TVariableEntera filters what may be stored before its base class stores it, and
 * TVariableCatNom adds three statistics flags to the data record. Stream fields carry no names, so
 * each reader must take them in exactly the order of its writer.
 */
#include "model/VariableEntera.h"

#include <algorithm>

#include "model/CodigoList.h"
#include "study/Propietats.h"

TVariableEntera::TVariableEntera(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableValores<std::int32_t>(nombre, tipoCodigo, opciones) {
    OrdenCodigos = 0;
}

TVariableEntera::TVariableEntera(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableEntera(nombre, tipoCodigo, TPropietats()) {}

void TVariableEntera::PonerValor(int registro, std::int32_t valor) {
    // kGuion is the lowest mark, -5, so -5 to -1 and all codes pass, while -6 is dropped without
    // notice.
    if (valor >= Marcas::kGuion) {
        TVariableValores<std::int32_t>::PonerValor(registro, valor);
    }
}

void TVariableEntera::PonerValores(int desde, std::span<const std::int32_t> valores) {
    const auto refusado = [](std::int32_t v) { return v < Marcas::kGuion; };
    if (std::none_of(valores.begin(), valores.end(), refusado)) {
        TVariableValores<std::int32_t>::PonerValores(desde, valores);
        return;
    }
    // Reached when at least one value is refused: 3, -7, 4 from record 10 changes records 10 and
    // 12 and leaves 11 alone.
    for (std::size_t k = 0; k < valores.size(); ++k) PonerValor(desde + static_cast<int>(k), valores[k]);
}

std::string TVariableEntera::TextoValor(int registro) const {
    const std::int32_t v = Valor(registro);
    if (v < 0) {
        return TextoMarca(v);
    }
    if (SinEquivalentes()) {
        return Marcas::Texto(v);
    }
    return TextoEquivalente(v, {Marcas::kGuion, Marcas::kMas, Marcas::kAmp, Marcas::kVacio}, Marcas::Texto(v));
}

// Leaves equivalents aside: if 99 is the equivalent of "-", this gives "99" where TextoValor gives
// "-".
std::string TVariableEntera::TextoValorBruto(int registro) const {
    const std::int32_t v = Valor(registro);
    return v >= 0 ? Marcas::Texto(v) : TextoMarca(v);
}

void TVariableEntera::SetValorNumericoCodigo(int indice, const std::string& texto) {
    if (indice >= 0 && indice < NumCodigos()) {
        Codigos().SetValorNumericoCodigo(indice, texto);
        modificado_ = true;
    }
}

bool TVariableEntera::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    GuardarMarcas(w);
    w.WriteU8(OrdenCodigos);
    GuardarCompacta(w);
    w.WriteI32(Reservado);
    GuardarColumna(w, conDatos);
    return bien;
}

bool TVariableEntera::LeerDeStream(ByteReader& r, bool conDatos) {
    bool compacta = true;
    // The chain stops at the first failed read, and the compact flag has to be known before the
    // column is read.
    const bool bien = TVariableFisica::LeerDeStream(r, conDatos) && LeerMarcas(r) && r.ReadU8(OrdenCodigos) &&
                      LeerCompacta(r, compacta) && r.ReadI32(Reservado) && LeerColumna(r, conDatos, compacta);
    // A failed read leaves the variable marked as modified.
    modificado_ = !bien;
    return bien;
}

bool TVariableEntera::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarDatosEnStream(w, conDatos);
    GuardarNombreEstadisticos(w);
    return bien;
}

bool TVariableEntera::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    return TVariableFisica::LeerDatosDeStream(r, conDatos) && LeerNombreEstadisticos(r);
}

TVariableCatNom::TVariableCatNom(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableEntera(nombre, tipoCodigo, opciones),
      MediaAritmetica(opciones.EstBasMit),
      DesviacionTipica(opciones.EstBasDes),
      CasosValidos(opciones.EstBasBas) {
    // Set in the body because the field belongs to a base class and cannot stand in this
    // initialiser list.
    NombreEstadisticos = opciones.EstNom;
}

TVariableCatNom::TVariableCatNom(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableCatNom(nombre, tipoCodigo, TPropietats()) {}

bool TVariableCatNom::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableEntera::GuardarDatosEnStream(w, conDatos);
    w.WriteBool(MediaAritmetica);
    w.WriteBool(DesviacionTipica);
    w.WriteBool(CasosValidos);
    // The base part has already written this flag once. The reader takes both copies, so leaving
    // one out would shift whatever follows.
    GuardarNombreEstadisticos(w);
    return bien;
}

bool TVariableCatNom::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    return TVariableEntera::LeerDatosDeStream(r, conDatos) && r.ReadBool(MediaAritmetica) &&
           r.ReadBool(DesviacionTipica) && r.ReadBool(CasosValidos) && LeerNombreEstadisticos(r);
}
