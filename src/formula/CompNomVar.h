#pragma once
// The variable-name compiler: reads a variable name at the position and keeps
// it compiled as kind byte 8, int32 length and the Windows-1252 characters.
// Callers accept a text only when the name read back equals it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "formula/Compilador.h"

inline constexpr std::uint8_t kCompiladoNombre = 8;

class TCompilaNomVar : public TCompilador {
public:
    // Stored for the owner; the compiler never calls it.
    using Callback = std::function<void()>;

    // Error kinds.
    static constexpr std::uint8_t kErrorPrimerCaracter = 0;
    static constexpr std::uint8_t kErrorNoIdentificador = 1;

    explicit TCompilaNomVar(std::string_view texto, int posicion = 1);
    TCompilaNomVar(std::string_view texto, Callback callback, int posicion);

    // On success the object's bytes are the compiled name.
    bool Compilar() override;
    // Reads the name at the position into codigo; false (position restored)
    // when it does not start with "$" or "A" to "Z", or is a keyword.
    bool CompilarNombre(TCodigoCompilado& codigo);

    // The name held by compiled bytes; empty when they are too short to hold one.
    static std::string NombreDeCodigo(const TCodigoCompilado& codigo);
    std::string LeerNombre() const { return NombreDeCodigo(*this); }

    std::uint8_t TipoError() const { return tipoError_; }
    const Callback& CallbackAsociado() const { return callback_; }

    // The length of the name that the Windows-1252 bytes start with, as
    // CompilarNombre reads it; 0, with the error kind, when none does.
    static std::size_t LongitudNombre(std::string_view bytes, std::uint8_t& tipoError);

private:
    Callback callback_;
    std::uint8_t tipoError_ = kErrorPrimerCaracter;
};

// The whole text is one variable name, as the compiler reads it.
bool NombreVariableCorrecto(const std::string& nombre);
