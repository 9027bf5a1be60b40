/*
 * Binds a synonym to its target by two links, a pointer to the target's entry and the target's
 * index in the study, and keeps the code list on the target's type code. Each way of binding first
 * asks DestinoAdmitido, which refuses empty entries and other synonyms. Reading a record keeps the
 * index and binds at once if the entry is there; otherwise Reenlazar binds later from that index.
 * Questions about data type and code class go to the target, while texts, marks and flags belong
 * to the synonym.
 */
#include "model/VariableSinonimo.h"

#include <new>
#include <vector>

#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"

namespace {

// Null both for a null entry and for an entry that holds no object, so callers need one test.
TVariable* Objeto(const TEntradaVariable* entrada) { return entrada ? entrada->Objeto.get() : nullptr; }

// A synonym of a synonym would ask itself for its type without end.
bool DestinoAdmitido(const TEntradaVariable* entrada) {
    const TVariable* objeto = Objeto(entrada);
    return objeto && objeto->TipoVisual() != TVariableSinonimo::kTipoVisual;
}

// Runs while the base class is being constructed, before destino_ exists, and therefore works on
// the arguments alone. A refused target falls back to the given type code.
std::uint8_t TipoCodigoInicial(const TEntradaVariable* destino, std::uint8_t tipoCodigo) {
    return DestinoAdmitido(destino) ? Objeto(destino)->TipoCodigo() : tipoCodigo;
}

}  // namespace

// A refused target leaves the synonym unbound. An accepted one sets the pointer but not the index,
// which stays -1, so Reenlazar would unbind it again.
TVariableSinonimo::TVariableSinonimo(const std::string& nombre, TEntradaVariable* destino, std::uint8_t tipoCodigo,
                                     const TPropietats& opciones)
    : TVariable(nombre, TipoCodigoInicial(destino, tipoCodigo), opciones),
      MediaSobreMenciones(opciones.MulMitMen),
      BaseSobreMenciones(opciones.MulBasMen),
      PorcentajeSobreRespuestas(opciones.MulPerBR),
      MediaAritmetica(opciones.EstBasMit),
      DesviacionTipica(opciones.EstBasDes),
      CasosValidos(opciones.EstBasBas),
      NombreEstadisticos(opciones.EstNom) {
    if (DestinoAdmitido(destino)) {
        destino_ = destino;
        // Whole division: a target column of 75 asks for a width of 10.
        AjustarAnchoColumna(Objeto(destino)->AnchoColumna / 7);
    }
}

TVariableSinonimo::TVariableSinonimo(const std::string& nombre, TEntradaVariable* destino, std::uint8_t tipoCodigo)
    : TVariableSinonimo(nombre, destino, tipoCodigo, TPropietats()) {}

const TVariable* TVariableSinonimo::VariableDestino() const { return Objeto(destino_); }

// Changes the type by copying the codes through a memory stream: the old list is written, and a
// new list of the wanted type reads it back. List and extras must be read in the order they were
// written.
void TVariableSinonimo::NuevaListaCodigos(std::uint8_t tipo, bool conservar) {
    TCodigoList& lista = Codigos();
    if (conservar && lista.Tipo() == tipo) return;
    // Taken before the list is saved, so that saving cannot alter the answer.
    const bool modificada = lista.Modificado();
    ByteWriter copia;
    if (conservar) {
        lista.GuardarEnStream(copia);
        lista.GuardarExtras(copia);
    }
    TCodigoList nueva(tipo);
    if (conservar) {
        ByteReader r(copia.Bytes());
        nueva.LeerDeStream(r);
        nueva.LeerExtrasDeStream(r);
    }
    // Carrying codes over is no change in itself and keeps the earlier flag; starting empty counts
    // as a change.
    nueva.SetModificado(modificada || !conservar);
    ReemplazarListaCodigos(nueva);
}

void TVariableSinonimo::SetVariableOrigen(TEntradaVariable* destino) {
    if (destino && !DestinoAdmitido(destino)) return;
    destino_ = destino;
    // Unbinding skips this, so the codes last held remain.
    if (destino_) NuevaListaCodigos(Objeto(destino_)->TipoCodigo(), true);
    modificado_ = true;
}

bool TVariableSinonimo::SetVariableOrigenPorIndice(int indice) {
    // The last position is refused as well: with 5 variables, indices 0 to 3 are accepted.
    if (indice < 0 || indice >= ::NumVariables() - 1) return false;
    TEntradaVariable* entrada = ::VariablePorIndice(indice);
    if (!DestinoAdmitido(entrada)) return false;
    const TVariable& objetivo = *Objeto(entrada);
    indiceDestino_ = indice;
    destino_ = entrada;
    // Emptied first, so the codes held before do not mix with those copied from the target.
    NuevaListaCodigos(objetivo.TipoCodigo(), false);
    Codigos().AnadirCodigosDe(objetivo.Codigos());
    modificado_ = true;
    return true;
}

bool TVariableSinonimo::Reenlazar() {
    TEntradaVariable* entrada = indiceDestino_ >= 0 ? ::VariablePorIndice(indiceDestino_) : nullptr;
    if (!DestinoAdmitido(entrada)) {
        // The pointer is dropped but the index is kept, so a later call can try again.
        destino_ = nullptr;
        return false;
    }
    SetVariableOrigen(entrada);
    return true;
}

// A mark discards what was joined before it, while a blank keeps it: 1, 2, blank, 9 gives "1;2",
// but 1, 2 and the "+" code gives "+".
std::string TVariableSinonimo::TextoCodigosNoMencion() const {
    std::string texto;
    for (int i = 0; i < CodigosNoMencion.Count(); ++i) {
        const std::int32_t codigo = CodigosNoMencion.Elemento(i);
        if (codigo == kEnteroGuion) return "-";
        if (codigo == kEnteroNS) return "+";
        if (codigo == kEnteroNC) return "&";
        if (codigo == kEnteroVacio) break;
        if (i > 0) texto += ';';
        texto += numfmt::IntToStr(codigo);
    }
    return texto;
}

void TVariableSinonimo::FijarTexto(std::string& destino, const std::string& texto) {
    destino = texto;
    modificado_ = true;
}

void TVariableSinonimo::SetValorGuion(const std::string& texto) { FijarTexto(valGuion_, texto); }

void TVariableSinonimo::SetValorVacio(const std::string& texto) { FijarTexto(valVacio_, texto); }

void TVariableSinonimo::SetValorMas(const std::string& texto) { FijarTexto(valMas_, texto); }

void TVariableSinonimo::SetValorAmp(const std::string& texto) { FijarTexto(valAmp_, texto); }

void TVariableSinonimo::Operacion11(int a, int b) {
    // Uses Objeto because the call changes the target, which VariableDestino returns as const.
    if (TVariable* objetivo = Objeto(destino_)) objetivo->Operacion11(a, b);
}

int TVariableSinonimo::TipoDato() const {
    const TVariable* objetivo = VariableDestino();
    return objetivo ? objetivo->TipoDato() : 0;
}

int TVariableSinonimo::ClaseCodigos() const {
    const TVariable* objetivo = VariableDestino();
    return objetivo ? objetivo->ClaseCodigos() : 0;
}

std::unique_ptr<TIntegerList> TVariableSinonimo::CodigosDeRegistro(int) const {
    return std::make_unique<TIntegerList>();
}

bool TVariableSinonimo::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariable::GuardarEnStream(w, conDatos);
    const TVariable* objetivo = VariableDestino();
    // The index is looked up by name at this moment and not taken from indiceDestino_, so it
    // matches the present order of the study.
    w.WriteI32(objetivo ? ::IndiceVariable(objetivo->Nombre()) : -1);
    // This order is the one LeerDeStream expects in textos[0] to textos[3].
    for (const std::string* texto : {&valMas_, &valAmp_, &valGuion_, &valVacio_}) w.WriteText(*texto);
    w.WriteI32(CodigosNoMencion.Count());
    for (const std::int32_t codigo : CodigosNoMencion.Items()) w.WriteI32(codigo);
    for (const bool flag : {MediaAritmetica, DesviacionTipica, CasosValidos, MediaSobreMenciones, BaseSobreMenciones,
                            PorcentajeSobreRespuestas})
        w.WriteBool(flag);
    return bien;
}

bool TVariableSinonimo::LeerCodigosNoMencion(ByteReader& r) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 4)) return false;
    std::vector<std::int32_t> codigos(static_cast<std::size_t>(n));
    for (std::int32_t& codigo : codigos)
        if (!r.ReadI32(codigo)) return false;
    // Cleared only once every code was read; a broken record leaves the old list.
    CodigosNoMencion.Clear();
    for (const std::int32_t codigo : codigos) CodigosNoMencion.Anadir(codigo);
    return true;
}

// The four texts wait in locals until the record is complete, but the base part and the flags are
// stored as they are read, so a false result can leave those changed.
bool TVariableSinonimo::LeerDeStream(ByteReader& r, bool conDatos) {
    std::int32_t indice = -1;
    std::string textos[4];
    if (!TVariable::LeerDeStream(r, conDatos) || !r.ReadI32(indice)) return false;
    for (std::string& texto : textos)
        if (!r.ReadText(texto)) return false;
    if (!LeerCodigosNoMencion(r)) return false;
    for (bool* flag : {&MediaAritmetica, &DesviacionTipica, &CasosValidos, &MediaSobreMenciones, &BaseSobreMenciones,
                       &PorcentajeSobreRespuestas})
        if (!r.ReadBool(*flag)) return false;
    valMas_ = textos[0];
    valAmp_ = textos[1];
    valGuion_ = textos[2];
    valVacio_ = textos[3];
    // The index stays for the study's re-link even when nothing is there yet.
    indiceDestino_ = indice >= 0 ? indice : -1;
    // Dropped first, since nothing below would replace the old pointer when the new index has no
    // admitted entry.
    destino_ = nullptr;
    TEntradaVariable* entrada = indiceDestino_ >= 0 ? ::VariablePorIndice(indiceDestino_) : nullptr;
    if (DestinoAdmitido(entrada)) SetVariableOrigen(entrada);
    // Must come last, because SetVariableOrigen sets the flag.
    modificado_ = false;
    return true;
}

bool TVariableSinonimo::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariable::GuardarDatosEnStream(w, conDatos);
    // Length of the block that follows: the single byte of the flag.
    w.WriteI32(1);
    w.WriteBool(NombreEstadisticos);
    return bien;
}

bool TVariableSinonimo::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    ByteReader bloque;
    if (!TVariable::LeerDatosDeStream(r, conDatos) || !r.ReadBlock(bloque)) return false;
    return bloque.Size() == 0 || bloque.ReadBool(NombreEstadisticos);
}
