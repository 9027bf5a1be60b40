// The definition record, the data record and the extension block of a variable.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/CodigoList.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"

namespace {

// Checked on writing alone: a weight name of 101 characters is stored as an empty text, while the
// reading side takes the text at the length it has.
constexpr std::size_t kMaxNombrePeso = 100;
constexpr std::int8_t kMaxBloque = 127;

// Write half of a pair with Lector. Both answer the same calls, so Definicion and Ampliacion state
// the field order once and serve both directions; a field kind added here needs its counterpart
// there, with the same bytes.
class Escritor {
public:
    static constexpr bool kLee = false;
    explicit Escritor(ByteWriter& w) : w_(w) {}
    bool Ok() const { return ok_; }

    void operator()(std::uint8_t v) { w_.WriteU8(v); }
    void operator()(bool v) { w_.WriteBool(v); }
    void operator()(char v) { w_.WriteU8(static_cast<std::uint8_t>(v)); }
    void operator()(std::int32_t v) { w_.WriteI32(v); }
    void operator()(const std::string& v) { w_.WriteText(v); }
    void operator()(const TIntegerList& l) {
        w_.WriteI32(l.Count());
        for (std::int32_t x : l.Items()) w_.WriteI32(x);
    }
    void operator()(const TRangsList& l) { l.GuardarEnStream(w_); }
    void operator()(TCodigoList& l) { l.GuardarEnStream(w_); }

    // The type byte comes from the virtual TipoVisual, so it belongs to the derived class; Lector
    // steps over it.
    void Tipo(const TVariable& v) { w_.WriteU8(static_cast<std::uint8_t>(v.TipoVisual())); }
    // Writes no bytes. It exists because Definicion makes this call in both directions and Lector
    // has work to do there.
    void Peso(const TVariable&) {}
    template <std::size_t N, class Fijar>
    void Textos(const TVariable&, const std::array<std::string, N>& textos, Fijar) {
        for (const std::string& t : textos) w_.WriteText(t);
    }
    // The setters keep both short texts within what their length byte holds.
    void Bloque(const std::string& t) { TextoCorto(t); }
    // The write stands before "&& ok_" so that it still runs after an earlier refusal; with the
    // operands swapped, later short texts would be left out of the record.
    void TextoCorto(const std::string& t) { ok_ = w_.WriteShortText(t) && ok_; }
    void NombrePeso(const std::string& t) {
        w_.WriteText(cp1252::Length(t) > kMaxNombrePeso ? std::string() : t);
    }
    // Written, then applied again, as the variable's own setter takes it.
    void Decimales(TVariable& v) {
        w_.WriteI32(v.Decimales());
        v.SetDecimales(v.Decimales());
    }
    // One count, then a triple per code. The count comes from codigos alone and the same index is
    // used in all three lists, so they must run in parallel.
    void BasesCodigo(const TIntegerList& codigos, const TIntegerList& bases, const TIntegerList& ponderadas) {
        w_.WriteI32(codigos.Count());
        for (int i = 0; i < codigos.Count(); ++i) {
            w_.WriteI32(codigos.Elemento(i));
            w_.WriteI32(bases.Elemento(i));
            w_.WriteI32(ponderadas.Elemento(i));
        }
    }

private:
    ByteWriter& w_;
    bool ok_ = true;
};

// Reads field by field; after the first failure nothing more is read and
// every field read before keeps its new value.
class Lector {
public:
    static constexpr bool kLee = true;
    explicit Lector(ByteReader& r) : r_(r) {}
    bool Ok() const { return ok_; }

    void operator()(std::uint8_t& v) { Leer(v, &ByteReader::ReadU8); }
    void operator()(bool& v) { Leer(v, &ByteReader::ReadBool); }
    // Goes through an unsigned byte because the stream has no char read; v changes only after a
    // successful read.
    void operator()(char& v) {
        std::uint8_t b = 0;
        Leer(b, &ByteReader::ReadU8);
        if (ok_) v = static_cast<char>(b);
    }
    void operator()(std::int32_t& v) { Leer(v, &ByteReader::ReadI32); }
    void operator()(std::string& v) { Leer(v, &ByteReader::ReadText); }
    // The integers are collected first and the list is cleared afterwards, so a failed read leaves
    // the old content in place.
    void operator()(TIntegerList& l) {
        std::vector<std::int32_t> valores;
        if (!LeerEnteros(1, valores)) return;
        l.Clear();
        for (std::int32_t x : valores) l.Anadir(x);
    }
    void operator()(TRangsList& l) {
        if (ok_) ok_ = l.LeerDeStream(r_);
    }
    void operator()(TCodigoList& l) {
        if (ok_) ok_ = l.LeerDeStream(r_);
    }

    // The object already exists with its type, so the stored byte is dropped. It must still be
    // read, or each later field would start one byte early.
    void Tipo(TVariable&) {
        std::uint8_t descartado = 0;
        (*this)(descartado);
    }
    // Each text read is handed to the setter; the array is not read.
    template <std::size_t N, class Fijar>
    void Textos(TVariable& v, const std::array<std::string, N>&, Fijar fijar) {
        // Texts before a failed one have already gone through the setter and stay set.
        for (std::size_t i = 0; i < N && ok_; ++i) {
            std::string t;
            ok_ = r_.ReadText(t);
            if (ok_) (v.*fijar)(i, t);
        }
    }
    // Takes nothing from the stream: the weight's name is looked up from the index in VarPon,
    // which must therefore have been read before. Without an environment or a variable at that
    // index the name becomes empty.
    void Peso(TVariable& v) {
        if (!ok_) return;
        const TEntornoVariables* entorno = EntornoVariables();
        const TVariable* peso = entorno ? entorno->Variable(v.VarPon) : nullptr;
        v.NombreVarPon = peso ? peso->Nombre() : std::string();
    }
    // A signed length byte; only 1 to 127 characters follow it.
    void Bloque(std::string& t) {
        // A zero or negative length means no characters follow, and t keeps its old value instead
        // of being emptied. A byte of 0xFF, for instance, is -1 and ends the field there.
        std::int8_t n = 0;
        Leer(n, &ByteReader::ReadI8);
        if (ok_ && n >= 1 && n <= kMaxBloque) Leer(t, [n](ByteReader& r, std::string& s) {
            return r.ReadChars(static_cast<std::size_t>(n), s);
        });
    }
    void TextoCorto(std::string& t) { Leer(t, &ByteReader::ReadShortText); }
    void NombrePeso(std::string& t) { (*this)(t); }
    // A count the variable does not allow is damage.
    void Decimales(TVariable& v) {
        std::int32_t n = 0;
        Leer(n, &ByteReader::ReadI32);
        // SetDecimales is virtual, so a derived variable applies its own limits and updates what
        // depends on the decimals. A refusal also marks the reader as failed, not just this
        // Lector.
        if (ok_ && !v.SetDecimales(n)) ok_ = r_.Fail();
    }
    void BasesCodigo(TIntegerList& codigos, TIntegerList& bases, TIntegerList& ponderadas) {
        // The third number of each triple is reduced to a flag: 5, 120, 7 adds code 5, base 120
        // and weighted 1. The three lists are refilled together, and only after the whole block
        // was read.
        std::vector<std::int32_t> valores;
        if (!LeerEnteros(3, valores)) return;
        codigos.Clear();
        bases.Clear();
        ponderadas.Clear();
        for (std::size_t i = 0; i + 2 < valores.size(); i += 3) {
            codigos.Anadir(valores[i]);
            bases.Anadir(valores[i + 1]);
            ponderadas.Anadir(valores[i + 2] != 0 ? 1 : 0);
        }
    }

private:
    template <class T, class F>
    void Leer(T& campo, F leer) {
        if (!ok_) return;
        // Read into a local and moved over on success, so the field that fails keeps its previous
        // value. The branch below tells a ByteReader method from a lambda, since the two are
        // called differently.
        T valor{};
        if constexpr (std::is_member_function_pointer_v<F>)
            ok_ = (r_.*leer)(valor);
        else
            ok_ = leer(r_, valor);
        if (ok_) campo = std::move(valor);
    }
    // A count of items of porElemento int32 each, then their integers.
    bool LeerEnteros(std::size_t porElemento, std::vector<std::int32_t>& valores) {
        if (!ok_) return false;
        std::int32_t n = 0;
        // The second argument is the size of one item in bytes, 12 for triples. A count of 2 with
        // porElemento 3 then gives 6 integers to read.
        ok_ = r_.ReadCount(n, 4 * porElemento);
        std::size_t total = ok_ ? static_cast<std::size_t>(n) * porElemento : 0;
        valores.resize(total);
        for (std::size_t i = 0; ok_ && i < total; ++i) ok_ = r_.ReadI32(valores[i]);
        return ok_;
    }

    ByteReader& r_;
    bool ok_ = true;
};

// A stored contrast record: name and formula lengths must lie within their fields.
bool LeerContraste(ByteReader& r, TVariable& v) {
    // The record has a fixed size and fixed positions: the name's length byte at 0 with its
    // characters from 1, the formula's length byte at kPosFormula with its characters right after,
    // and the type at kPosTipo. Bytes beyond each length are ignored.
    std::string registro;
    if (!r.ReadBytes(TContraste::kTamRegistro, registro)) return false;
    auto largoNombre = static_cast<std::uint8_t>(registro[0]);
    if (largoNombre > TContraste::kMaxNombre) return r.Fail();
    auto largoFormula = static_cast<std::uint8_t>(registro[TContraste::kPosFormula]);
    std::string nombre = cp1252::Decode(std::string_view(registro).substr(1, largoNombre));
    std::string formula =
        cp1252::Decode(std::string_view(registro).substr(TContraste::kPosFormula + 1, largoFormula));
    v.AnadirContraste(nombre, formula, static_cast<std::uint8_t>(registro[TContraste::kPosTipo]));
    return true;
}

}  // namespace

// A writer reads the lists as they are, a reader fills the variable's own.
template <class Campos, class Self>
auto& TVariable::ListasDe(Self& v) {
    // Chosen at compile time, because the two calls differ in constness: GuardarAmpliacion passes
    // a const variable, for which the branch that gives lists to be filled must not be compiled.
    if constexpr (Campos::kLee)
        return v.ListasPropias();
    else
        return v.Listas();
}

// The order of these calls is the record layout. Moving, adding or removing one changes what is
// written and what is expected on reading at the same time, so records stored before would no
// longer line up.
template <class Self, class Campos>
void TVariable::Definicion(Self& v, Campos& c) {
    c.Tipo(v);
    c(v.nombre_);
    c(v.texto_);
    c(v.Reservado1);
    c(v.Reservado2);
    c(v.CambioPagina);
    c(v.SenalSonora);
    c(v.AnchoColumna);
    c(v.TamCampo);
    c(v.TamCampoGrabacion);
    c(v.texto2_);
    c(v.Alias);
    c(v.valoresValidos_);
    // The writer goes through the array and ignores the setter; the reader does the opposite.
    c.Textos(v, v.textos_->especiales, &TVariable::FijarEspecial);
    c(v.OrdenCodigos);
    c(v.CodigosExceptoOrden);
    c(v.Ponderar);
    c(v.VarPon);
    // Must follow VarPon, whose freshly read value it looks up.
    c.Peso(v);
    c(v.MosNsCol);
    c(v.MosNsFil);
    c(v.MosNcCol);
    c(v.MosNcFil);
    c(v.MosGuionCol);
    c(v.MosGuionFil);
    c(v.MosNoDefCol);
    c(v.MosNoDefFil);
    c(v.NsFueraBase);
    c(v.NcFueraBase);
    c(v.GuionFueraBase);
    c(v.NoDefFueraBase);
    c(v.CalFrecNoCod);
    c(v.CalEstNoCod);
    c(v.NoProcesarNoCod);
    c(v.MosNomVar);
    c(v.MosTexVar);
    c(v.MosColSin);
    c(v.MosFilSin);
    c(v.MosInfBas);
    c(v.AgrEsp);
    c(v.GrpCod);
    c(ListasDe<Campos>(v).bases);
    c(ListasDe<Campos>(v).rangos);
    c(v.Longitud);
    c.Decimales(v);
    c(v.DecimalesEstadisticos);
    c(v.DecimalesPorcentajes);
    c(v.codigos_);
    c(v.ColumnaInicial);
    c(v.ColumnaFinal);
    c.Bloque(v.bloqueGrabacion_);
    c(v.Constante);
    c(v.TipoGrabacion);
    c.TextoCorto(v.variableCodificada_);
    c(v.TipoExportacion);
    c(v.Val0);
    c(v.ValX);
    c(v.ValY);
}

// Layout of the extension block, under the same rule as Definicion: one order for both directions.
// Self is const when writing and plain when reading.
template <class Self, class Campos>
void TVariable::Ampliacion(Self& v, Campos& c) {
    auto& listas = ListasDe<Campos>(v);
    c.BasesCodigo(listas.basesCodigo, listas.basesCodigoBase, listas.basesCodigoPonderada);
    c(v.CalcularCodigosBases);
    c(v.NombreCodigosBases);
    c(v.ReservadoBases);
    c(v.MinRegCols);
    c(v.MinRegFilas);
    c(v.MosBaseSin);
    c(v.MinRegBases);
    // On reading, the stored name replaces the one Peso found by index in Definicion, so the
    // extension has to be read after the definition.
    c.NombrePeso(v.NombreVarPon);
    c(v.Imprescindible);
    c(v.MosColSinEsp);
    c(v.MosFilSinEsp);
    c(v.MinRegColsEsp);
    c(v.MinRegFilasEsp);
    c.Textos(v, v.textos_->tabulacion, &TVariable::SetTextoTabulacion);
}

bool TVariable::GuardarEnStream(ByteWriter& w, bool) {
    Escritor escritor(w);
    Definicion(*this, escritor);
    // Cleared after Definicion, which calls SetDecimales while writing. The result below turns
    // false only through a refused short text; the remaining fields are written even then.
    modificado_ = false;
    return escritor.Ok();
}

bool TVariable::LeerDeStream(ByteReader& r, bool) {
    Lector lector(r);
    Definicion(*this, lector);
    // Fields read before the failure keep their new values, so after false the variable is partly
    // loaded.
    if (!lector.Ok()) return false;
    // Not part of the record, so it is reset by hand.
    EnGrupoCalculo = false;
    modificado_ = false;
    return true;
}

bool TVariable::GuardarDatosEnStream(ByteWriter& w, bool) {
    // Written to a separate buffer first, because its size has to stand in front of the bytes.
    ByteWriter compilados;
    codigos_.GuardarExtras(compilados);
    w.WriteI32(static_cast<std::int32_t>(compilados.Size()));
    w.WriteBytes(compilados.Bytes());
    w.WriteBool(PorcBaseNoPonderada);
    const TObjectList<TContraste>& contrastes = Listas().contrastes;
    w.WriteI32(contrastes.Count());
    for (int i = 0; i < contrastes.Count(); ++i) {
        const auto& registro = contrastes.GetItem(i)->Registro;
        w.WriteBytes(std::string_view(registro.data(), registro.size()));
    }
    return true;
}

bool TVariable::LeerDatosDeStream(ByteReader& r, bool) {
    std::int32_t n = 0;
    if (!r.ReadI32(n)) return false;
    bool ok = true;
    // Zero or less means that no extras follow, and the codes stay as they are.
    if (n > 0) {
        std::size_t inicio = r.Offset();
        std::string bytes;
        if (!r.ReadBytes(static_cast<std::size_t>(n), bytes)) return false;
        ByteReader compilados(bytes, inicio);
        // A failure here does not stop the reading: r is already past the n bytes, so the flag and
        // the contrasts can still be taken. The outcome is kept in ok and returned at the end.
        ok = codigos_.LeerExtrasDeStream(compilados);
    }
    Lector lector(r);
    lector(PorcBaseNoPonderada);
    std::int32_t contrastes = 0;
    if (!lector.Ok() || !r.ReadCount(contrastes, TContraste::kTamRegistro)) return false;
    for (std::int32_t i = 0; i < contrastes; ++i)
        if (!LeerContraste(r, *this)) return false;
    return ok;
}

// The block mark lets LeerAmpliacion take the whole extension as one piece, whatever fields it
// holds.
bool TVariable::GuardarAmpliacion(ByteWriter& w) const {
    std::size_t marca = w.BeginBlock();
    Escritor escritor(w);
    Ampliacion(*this, escritor);
    w.EndBlock(marca);
    return escritor.Ok();
}

bool TVariable::LeerAmpliacion(ByteReader& r) {
    std::int32_t n = 0;
    if (!r.ReadI32(n)) return false;
    // An empty extension is valid and leaves the fields as they were.
    if (n < 1) return true;
    std::size_t inicio = r.Offset();
    std::string bytes;
    if (!r.ReadBytes(static_cast<std::size_t>(n), bytes)) return false;
    // Fields are read from a copy of the block, so r ends right behind it even if the block holds
    // more bytes than Ampliacion reads. The offset, taken before the bytes, is where the block
    // starts.
    ByteReader bloque(bytes, inicio);
    Lector lector(bloque);
    Ampliacion(*this, lector);
    return lector.Ok();
}
