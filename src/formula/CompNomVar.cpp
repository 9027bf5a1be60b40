/*
 * Reads one variable name from a text and stores it as a record of tag byte, 32-bit length and
 * name bytes. CompilarNombre starts at the current position, has LongitudNombre measure and check
 * the name, and moves the position only on success. NombreDeCodigo turns a record back into the
 * name, or into an empty string if the record is malformed. NombreVariableCorrecto demands that
 * the whole text is the name, so "EDAD+1" fails.
 */
#include "formula/CompNomVar.h"

#include <utility>

#include "formula/PalabrasClave.h"
#include "platform/ByteStream.h"

namespace {

constexpr int kCedilla = 199;   // Ç
constexpr int kEnieMayus = 209;  // Ñ

bool EsLetraMayuscula(int c) { return c >= 'A' && c <= 'Z'; }

bool EsCaracterNombre(int c) {
    return c == '$' || (c >= '0' && c <= '9') || EsLetraMayuscula(c) || c == '_' || c == kCedilla || c == kEnieMayus;
}

}  // namespace

TCompilaNomVar::TCompilaNomVar(std::string_view texto, int posicion) : TCompilador(texto, posicion) {}

TCompilaNomVar::TCompilaNomVar(std::string_view texto, Callback callback, int posicion)
    : TCompilador(texto, posicion), callback_(std::move(callback)) {}

bool TCompilaNomVar::Compilar() {
    TCodigoCompilado codigo;
    if (!CompilarNombre(codigo)) return false;
    CopiarDe(codigo);
    return true;
}

std::size_t TCompilaNomVar::LongitudNombre(std::string_view bytes, std::uint8_t& tipoError) {
    // Where char is signed, Ç would be -57 without the cast and never equal 199.
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.empty() || (byte(0) != '$' && !EsLetraMayuscula(byte(0)))) {
        tipoError = kErrorPrimerCaracter;
        return 0;
    }
    std::size_t n = 1;
    while (n < bytes.size() && EsCaracterNombre(byte(n))) ++n;
    if (!EsNombreIdentificador(bytes.substr(0, n))) {
        tipoError = kErrorNoIdentificador;
        return 0;
    }
    return n;
}

bool TCompilaNomVar::CompilarNombre(TCodigoCompilado& codigo) {
    const std::string& fuente = Fuente();
    const auto desde = static_cast<std::size_t>(Posicion() - 1);
    // Positions count from 1. Position 0 would wrap desde to a huge value, and such positions give
    // an empty text.
    const std::string_view resto =
        Posicion() >= 1 && desde < fuente.size() ? std::string_view(fuente).substr(desde) : std::string_view();
    const std::size_t n = LongitudNombre(resto, tipoError_);
    if (n == 0) return false;
    ByteWriter w;
    w.WriteU8(kCompiladoNombre);
    w.WriteI32(static_cast<std::int32_t>(n));
    w.WriteBytes(resto.substr(0, n));
    codigo.SetBytes(w.Take());
    SetPosicion(Posicion() + static_cast<int>(n));
    return true;
}

std::string TCompilaNomVar::NombreDeCodigo(const TCodigoCompilado& codigo) {
    // The shortest record is 1 + 4 + 1 bytes, for a one-letter name.
    if (codigo.Size() < 6) return {};
    ByteReader r(codigo.Bytes());
    std::string nombre;
    std::int32_t longitud = 0;
    if (!r.Skip(1) || !r.ReadI32(longitud) || longitud < 0 ||
        !r.ReadChars(static_cast<std::size_t>(longitud), nombre)) {
        return {};
    }
    return nombre;
}

bool NombreVariableCorrecto(const std::string& nombre) {
    TCompilaNomVar compilador(nombre);
    return compilador.Compilar() && compilador.LeerNombre() == nombre;
}
