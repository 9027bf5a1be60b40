/*
 * Loads and saves a library of variable definitions as one binary file: a magic text, the number
 * of entries, then each entry's name, type byte, label and codes. In memory a code is a single
 * line, its definition and label joined by a NUL; LineaCodigo joins them and EscribirEntrada
 * splits them again. Cargar keeps either the whole library or nothing. LeerEntrada and
 * EscribirEntrada must keep the same field order.
 */
#include "model/LibreriaVariables.h"

#include "model/BinaryFile.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"

namespace {

// The length is given because a view built from the literal alone would end at its first NUL and
// be empty.
constexpr std::string_view kSeparador("\0", 1);
constexpr std::size_t kMaxCadena = 255;
// Fewest bytes an entry / a code can take: empty texts and zero counts.
constexpr std::size_t kMinBytesEntrada = 1 + 1 + 1 + 4;
constexpr std::size_t kMinBytesCodigo = 1 + 1;

// A short text holds at most 255 characters; longer ones are cut so the file
// stays readable.
bool EscribirCadenaCortada(TFicheroBinario& f, std::string_view texto) {
    if (cp1252::Length(texto) <= kMaxCadena) return EscribirCadena(f, texto);
    return EscribirCadena(f, cp1252::Left(texto, kMaxCadena));
}

// A text over the maximum is cut, not refused.
bool LeerCadenaCortada(TFicheroBinario& f, std::string& texto, std::size_t maximo) {
    if (!LeerCadena(f, texto)) return false;
    if (cp1252::Length(texto) > maximo) texto = cp1252::Left(texto, maximo);
    return true;
}

}  // namespace

std::string TLibVar::LineaCodigo(std::string_view definicion, std::string_view etiqueta) {
    std::string linea(definicion);
    linea += kSeparador;
    linea += etiqueta;
    return linea;
}

bool TLibVar::Cargar(const std::string& nombre) {
    Vaciar();
    TFicheroBinario f;
    if (!AbrirFicheroBinario(f, nombre)) return false;
    std::string magia;
    const bool ok = LeerCadena(f, magia) && magia == kMagia && LeerEntradas(f);
    f.Descartar();
    if (!ok) Vaciar();
    return ok;
}

bool TLibVar::LeerEntradas(TFicheroBinario& f) {
    std::int32_t n = 0;
    // An entry takes at least 7 bytes, so a count of 100 is refused unless 700 bytes remain.
    if (!f.Lector()->ReadCount(n, kMinBytesEntrada)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        // On a failed read the half-filled entry stays in the list until Cargar empties it.
        TEntradaLibVar& e = entradas_.emplace_back();
        if (!LeerEntrada(f, e)) return false;
    }
    return true;
}

bool TLibVar::LeerEntrada(TFicheroBinario& f, TEntradaLibVar& e) {
    std::uint8_t tipo = 0;
    if (!LeerCadenaCortada(f, e.Nombre, kMaxNombre) || !LeerByte(f, tipo) ||
        !LeerCadenaCortada(f, e.Etiqueta, kMaxEtiqueta))
        return false;
    e.Tipo = TipoVarDeFichero(tipo);
    std::int32_t n = 0;
    if (!f.Lector()->ReadCount(n, kMinBytesCodigo)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string definicion, etiqueta;
        if (!LeerCadena(f, definicion) || !LeerCadena(f, etiqueta)) return false;
        // The two are kept joined by a NUL: one inside either is damage.
        if (definicion.find(kSeparador) != std::string::npos || etiqueta.find(kSeparador) != std::string::npos)
            return f.Lector()->Fail();
        e.Codigos.push_back(LineaCodigo(definicion, etiqueta));
    }
    return true;
}

bool TLibVar::Guardar(const std::string& nombre) const {
    TFicheroBinario f;
    if (!CrearFicheroBinario(f, nombre)) return false;
    bool ok = EscribirCadena(f, kMagia) && EscribirEntero(f, static_cast<std::int32_t>(entradas_.size()));
    for (std::size_t i = 0; ok && i < entradas_.size(); ++i) ok = EscribirEntrada(f, entradas_[i]);
    if (!ok) {
        f.Descartar();
        return false;
    }
    // Closing can still fail, so its answer decides whether the save succeeded.
    return CerrarFicheroBinario(f);
}

bool TLibVar::EscribirEntrada(TFicheroBinario& f, const TEntradaLibVar& e) {
    bool ok = EscribirCadenaCortada(f, e.Nombre) && EscribirByte(f, TipoVarAFichero(e.Tipo)) &&
              EscribirCadenaCortada(f, e.Etiqueta) &&
              EscribirEntero(f, static_cast<std::int32_t>(e.Codigos.size()));
    for (std::size_t i = 0; ok && i < e.Codigos.size(); ++i) {
        const std::string& linea = e.Codigos[i];
        // Field 0 is the definition and field 1 the label, each cut to 255 characters on its own.
        ok = EscribirCadenaCortada(f, CampoDeCadena(linea, kSeparador, 0)) &&
             EscribirCadenaCortada(f, CampoDeCadena(linea, kSeparador, 1));
    }
    return ok;
}

// An index outside the list writes nothing. If the save fails, the answer is also false, but the
// entry is already gone from memory.
bool TLibVar::BorrarEntrada(int indice, const std::string& nombre) {
    if (indice < 0 || indice >= Count()) return false;
    entradas_.erase(entradas_.begin() + indice);
    return Guardar(nombre);
}
