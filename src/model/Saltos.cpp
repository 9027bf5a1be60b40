/*
 * Keeps the jump and check rules of a variable, each a condition in the user's language paired
 * with its compiled bytes, and moves them to and from streams. Saving writes the condition in the
 * internal form with bytes compiled from that form, then puts the rule's own bytes back. Loading
 * translates the text back but takes the compiled bytes as stored. Setting a condition keeps only
 * a logical program; otherwise the rule ends up empty. Definitions and extras are separate
 * records, each read in the order in which it was written.
 */
#include "model/Saltos.h"

#include "formula/AnaLex.h"
#include "formula/CompiladorCompartido.h"
#include "platform/Cp1252.h"

std::string CondicionAlmacenada(const std::string& condicion) {
    // The whole text is put in capitals before translation, quoted texts included, so the letter
    // case typed by the user is not stored.
    return TraducirFormulaAInterna(cp1252::Upper(condicion));
}

std::string CondicionDeUsuario(const std::string& almacenada) {
    return TraducirFormulaAIdioma(cp1252::Upper(almacenada));
}

bool EsCompiladoLogico(const TCondicionCompilada& compilada) { return compilada.EsLogica(); }

bool EsCompiladoSinErrores(const TCondicionCompilada& compilada) { return compilada.sinErrores; }

bool EscribirConCondicionAlmacenada(TCodigoCompilado& regla, const std::string& condicion, AceptaCompilado acepta,
                                    const std::function<void(bool compilada)>& escribir) {
    TCompiladorCompartidoEstudio& compilador = CompiladorCompartido();
    // A copy, because the rule's bytes are replaced during the write and both ways out, normal and
    // by exception, must restore them.
    const std::string previo = regla.Bytes();
    try {
        compilador.ConNombresInternos([&] {
            bool compilada = false;
            if (!condicion.empty()) {
                const TCondicionCompilada almacenada =
                    compilador.CompilarCondicionAlmacenada(CondicionAlmacenada(condicion));
                compilada = acepta(almacenada);
                // When the compiled form is refused, the rule keeps its earlier bytes during the
                // write, and escribir is told so through its argument.
                if (compilada) regla.SetBytes(almacenada.codigo);
            }
            // Called while the swapped bytes are in place: a callback that writes the same rule
            // object writes the internal program, not the user's.
            escribir(compilada);
        });
    } catch (...) {
        regla.SetBytes(previo);
        throw;
    }
    regla.SetBytes(previo);
    // A rule held as text only is compiled now; a compiled one is left as it
    // was, also when the study written is not the one the compiler is bound to.
    if (condicion.empty() || !previo.empty()) return false;
    // Compiled from the user's text, outside the internal names, because these bytes stay in the
    // rule after the write. True is returned only when this step gives the rule new bytes.
    const TCondicionCompilada deUsuario = compilador.CompilarCondicion(condicion);
    if (!acepta(deUsuario)) return false;
    regla.SetBytes(deUsuario.codigo);
    return true;
}

namespace {

// The stored condition and the compiled form that follow it in both records.
struct CondicionLeida {
    std::string condicion;
    TCodigoCompilado codigo;

    bool Leer(ByteReader& r) {
        std::string almacenada;
        // Text first, then code, the order in which EscribirCondicion writes them.
        if (!r.ReadText(almacenada) || !codigo.LeerCodigo(r)) return false;
        condicion = CondicionDeUsuario(almacenada);
        return true;
    }
};

void EscribirCondicion(ByteWriter& w, const std::string& condicion, const TCodigoCompilado& codigo) {
    w.WriteText(CondicionAlmacenada(condicion));
    codigo.GuardarCodigo(w);
}

// The compile step shared by jumps and checks: an empty condition empties the
// rule; only a logical program is kept.
bool AceptarCompilado(TCodigoCompilado& destino, std::string& condicion, const std::string& texto,
                      const TCondicionCompilada& compilada) {
    // Also answers false, so callers treat an emptied rule like a refused one.
    if (texto.empty()) {
        destino.Clear();
        condicion.clear();
        return false;
    }
    // A refusal here leaves the old bytes and text alone; SetCondicion and Definir do the emptying
    // afterwards.
    if (!compilada.EsLogica()) return false;
    destino.SetBytes(compilada.codigo);
    return true;
}

}  // namespace

TSalto::TSalto(std::uint8_t tipo) : tipo_(tipo) {}

bool TSalto::DestinoValido(const std::string& destino, const std::optional<std::string>& nombreLeido) {
    // An empty target and "?" need no variable. Any other must equal the name read, letter case
    // included, and fails when no name was read.
    if (destino.empty() || destino == "?") return true;
    return nombreLeido.has_value() && *nombreLeido == destino;
}

bool TSalto::Compilar(const std::string& condicion, const TCondicionCompilada& compilada) {
    // Stores the bytes but not the condition text, which SetCondicion and Definir set themselves;
    // TControl::Compilar stores both.
    if (!AceptarCompilado(*this, condicion_, condicion, compilada)) return false;
    SetModificado(true);
    return true;
}

void TSalto::SetCondicion(const std::string& condicion, const TCondicionCompilada& compilada) {
    if (Compilar(condicion, compilada)) {
        condicion_ = condicion;
        return;
    }
    // The target stays, whereas a failed Definir empties it too.
    condicion_.clear();
    Clear();
}

bool TSalto::Definir(const std::string& destino, const std::optional<std::string>& nombreLeido,
                     const std::string& condicion, const TCondicionCompilada& compilada) {
    // The target is tested first, so a wrong one never reaches the compile step. An empty
    // condition fails as well: Definir then returns false and leaves an empty jump.
    if (DestinoValido(destino, nombreLeido) && Compilar(condicion, compilada)) {
        destino_ = destino;
        condicion_ = condicion;
        return true;
    }
    Limpiar();
    return false;
}

// Sets texts only, leaving the compiled bytes as they are. If the rule has none, the next
// GuardarEnStream tries to compile the condition.
void TSalto::SetTextos(const std::string& destino, const std::string& condicion) {
    destino_ = destino;
    condicion_ = condicion;
}

void TSalto::Limpiar() {
    destino_.clear();
    condicion_.clear();
    Clear();
}

void TSalto::GuardarEnStream(ByteWriter& w) {
    // The callback must write this same object, since its bytes are the ones swapped for the
    // write.
    EscribirConCondicionAlmacenada(*this, condicion_, EsCompiladoLogico, [&](bool) {
        w.WriteU8(clase_);
        w.WriteText(destino_);
        EscribirCondicion(w, condicion_, *this);
    });
    // Not reached when the write throws, so a failed save does not mark the jump as saved.
    SetModificado(false);
}

bool TSalto::LeerDeStream(ByteReader& r) {
    std::uint8_t clase = 0;
    std::string destino;
    CondicionLeida leida;
    // Everything is read into locals first; a record cut short leaves the jump unchanged.
    if (!r.ReadU8(clase) || !r.ReadText(destino) || !leida.Leer(r)) return false;
    clase_ = clase;
    destino_ = std::move(destino);
    condicion_ = std::move(leida.condicion);
    CopiarDe(leida.codigo);
    SetModificado(false);
    return true;
}

void TSalto::GuardarExtra(ByteWriter& w) {
    w.WriteText(texto_);
}

bool TSalto::LeerExtra(ByteReader& r) {
    std::int32_t n = 0;
    if (!r.ReadI32(n)) return false;
    // Must come before the cast: a negative length would turn into a huge unsigned count. With no
    // characters to read, texto_ keeps its value.
    if (n < 1) return true;
    std::string texto;
    if (!r.ReadChars(static_cast<std::size_t>(n), texto)) return false;
    texto_ = std::move(texto);
    return true;
}

TControl::TControl(std::uint8_t tipo) : tipo_(tipo) {}

bool TControl::Compilar(const std::string& condicion, const TCondicionCompilada& compilada) {
    if (!AceptarCompilado(*this, condicion_, condicion, compilada)) return false;
    cambiado_ = true;
    // The text is stored here, so SetCondicion has nothing left to do on success.
    condicion_ = condicion;
    return true;
}

void TControl::SetCondicion(const std::string& condicion, const TCondicionCompilada& compilada) {
    if (Compilar(condicion, compilada)) return;
    condicion_.clear();
    Clear();
}

void TControl::GuardarEnStream(ByteWriter& w) {
    EscribirConCondicionAlmacenada(*this, condicion_, EsCompiladoLogico,
                                   [&](bool) { EscribirCondicion(w, condicion_, *this); });
    cambiado_ = false;
}

bool TControl::LeerDeStream(ByteReader& r) {
    CondicionLeida leida;
    if (!leida.Leer(r)) return false;
    condicion_ = std::move(leida.condicion);
    CopiarDe(leida.codigo);
    cambiado_ = false;
    return true;
}

void TControl::GuardarExtra(ByteWriter& w) {
    w.WriteText(mensaje_);
    w.WriteI32(modo_);
}

bool TControl::LeerExtra(ByteReader& r) {
    std::string mensaje;
    std::int32_t modo = 0;
    // Message, then mode, as GuardarExtra writes them; neither member changes unless both are
    // read.
    if (!r.ReadText(mensaje) || !r.ReadI32(modo)) return false;
    mensaje_ = std::move(mensaje);
    modo_ = modo;
    return true;
}

namespace {

// Smallest records: kind and three empty int32 lengths; two for a check.
constexpr std::size_t kMinRegistroSalto = 13;
// With lengths of 4 bytes, a jump needs at least 1 + 3 * 4 = 13 bytes and a check 2 * 4 = 8. A
// field added to either record must be added here too.
constexpr std::size_t kMinRegistroControl = 8;

}  // namespace

TSalto& TSaltoList::Salto(int index) const {
    // The cast to a reference throws std::bad_cast if the element is not a jump, so the result is
    // never a null to test for.
    return dynamic_cast<TSalto&>(Elemento(index));
}

bool TSaltoList::LeerDeStream(ByteReader& r) {
    // Copied to a local so that the factory captures the value and not the list; jumps read from
    // the stream get the list's type, which the record does not hold.
    const std::uint8_t tipo = tipo_;
    return LeerDefiniciones(
        r, [tipo](ByteReader&) { return std::make_unique<TSalto>(tipo); }, kMinRegistroSalto);
}

TControl& TControlList::Control(int index) const {
    return dynamic_cast<TControl&>(Elemento(index));
}

bool TControlList::LeerDeStream(ByteReader& r) {
    // As for jumps, the type comes from the list and not from the record.
    const std::uint8_t tipo = tipo_;
    return LeerDefiniciones(
        r, [tipo](ByteReader&) { return std::make_unique<TControl>(tipo); }, kMinRegistroControl);
}
