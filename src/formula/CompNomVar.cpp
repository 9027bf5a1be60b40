#include "formula/CompNomVar.h"

#include <utility>

#include "formula/AnaLex.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"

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

bool TCompilaNomVar::LeerPrimerCaracter(std::string& nombre) {
    const int c = Caracter();
    if (c != '$' && !EsLetraMayuscula(c)) return false;
    nombre.push_back(static_cast<char>(c));
    SetPosicion(Posicion() + 1);
    return true;
}

bool TCompilaNomVar::LeerCaracterNombre(std::string& nombre) {
    const int c = Caracter();
    if (!EsCaracterNombre(c)) return false;
    nombre.push_back(static_cast<char>(c));
    SetPosicion(Posicion() + 1);
    return true;
}

bool TCompilaNomVar::CompilarNombre(TCodigoCompilado& codigo) {
    GuardarPosicion();
    std::string nombre;  // Windows-1252
    if (!LeerPrimerCaracter(nombre)) {
        tipoError_ = kErrorPrimerCaracter;
        return false;
    }
    while (LeerCaracterNombre(nombre)) {
    }
    if (!EsIdentificador(cp1252::Decode(nombre))) {
        tipoError_ = kErrorNoIdentificador;
        RestaurarPosicion();
        return false;
    }
    ByteWriter w;
    w.WriteU8(kCompiladoNombre);
    w.WriteI32(static_cast<std::int32_t>(nombre.size()));
    w.WriteBytes(nombre);
    codigo.SetBytes(w.Take());
    return true;
}

std::string TCompilaNomVar::NombreDeCodigo(const TCodigoCompilado& codigo) {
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
