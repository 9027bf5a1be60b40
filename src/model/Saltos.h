#pragma once
// Data-entry rules of a stored variable: entry jumps and filters (TSalto) and
// checks (TControl), each a logical condition held as text and compiled, in
// their owning lists.
//
// Compiling is done by the shared formula compiler, which the caller runs on
// "RESULT:=" + condition + ";" and whose answer it hands in as a
// TCondicionCompilada; these classes only decide what to keep of it. Writing
// a record compiles the stored form itself (EscribirConCondicionAlmacenada).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "formula/CodigoCompilado.h"
#include "platform/ByteStream.h"

// Result type of a logical program.
inline constexpr int kTipoResultadoLogico = 2;

// The shared formula compiler's answer for one condition: whether it compiled
// without error, the type of the program's result and the compiled form it
// stores (source length, source, compiled code).
struct TCondicionCompilada {
    bool sinErrores = false;
    int tipoResultado = -1;
    std::string codigo;

    bool EsLogica() const { return sinErrores && tipoResultado == kTipoResultadoLogico; }
};

// The stored form of a condition: upper-cased, with the internal function names.
std::string CondicionAlmacenada(const std::string& condicion);
// A stored condition as the user sees it: upper-cased, in the user's language.
std::string CondicionDeUsuario(const std::string& almacenada);

// Which compiles a rule keeps: a logical program (jumps, filters, checks) or
// any program without errors (condition codes, bases).
using AceptaCompilado = bool (*)(const TCondicionCompilada& compilada);
bool EsCompiladoLogico(const TCondicionCompilada& compilada);
bool EsCompiladoSinErrores(const TCondicionCompilada& compilada);

// Writes the record of a rule holding a condition. escribir runs with the
// shared compiler on the internal function names and the rule holding the
// compile of the condition's stored form, so that the compiled form written
// matches the stored text; a compile that acepta refuses is not taken, and
// the form the rule had is written (compilada tells which). Afterwards the
// rule holds its own form again; one held as text only takes the condition
// compiled in the user's language, and the answer is then true. The user's
// language is back on every path, also when escribir throws.
bool EscribirConCondicionAlmacenada(TCodigoCompilado& regla, const std::string& condicion, AceptaCompilado acepta,
                                    const std::function<void(bool compilada)>& escribir);

// An entry jump (kind 0: the target is the variable the entry jumps to) or a
// filter (kind 1: the target is the variable the condition is about).
class TSalto : public TCodigoCompiladoConMod {
public:
    static constexpr std::uint8_t kSalto = 0;
    static constexpr std::uint8_t kFiltro = 1;

    explicit TSalto(std::uint8_t tipo);

    std::uint8_t Tipo() const { return tipo_; }
    std::uint8_t Clase() const { return clase_; }
    void SetClase(std::uint8_t clase) { clase_ = clase; }
    const std::string& Destino() const { return destino_; }
    const std::string& Condicion() const { return condicion_; }
    const std::string& Texto() const { return texto_; }
    void SetTexto(const std::string& texto) { texto_ = texto; }

    // True for "" and "?"; any other target must be a name that the variable
    // name compiler accepts and gives back unchanged (nombreLeido, none when it
    // did not compile).
    static bool DestinoValido(const std::string& destino, const std::optional<std::string>& nombreLeido);
    // Keeps the compiled form when the condition is not empty and compiled as a
    // logical program; an empty condition clears the condition and the form.
    bool Compilar(const std::string& condicion, const TCondicionCompilada& compilada);
    // Compilar; on failure the condition and the compiled form are cleared.
    void SetCondicion(const std::string& condicion, const TCondicionCompilada& compilada);
    // Stores both texts when the target is valid and the condition compiles;
    // otherwise clears them and answers false.
    bool Definir(const std::string& destino, const std::optional<std::string>& nombreLeido,
                 const std::string& condicion, const TCondicionCompilada& compilada);
    // Both texts as given, without compiling (compiled later by the study).
    void SetTextos(const std::string& destino, const std::string& condicion);

    // kind, target, stored condition, its compiled form; clears the modified flag.
    void GuardarEnStream(ByteWriter& w) override;
    bool LeerDeStream(ByteReader& r) override;
    // int32 length and the free text.
    void GuardarExtra(ByteWriter& w) override;
    // A length below 1 keeps the free text; a text cut short is refused and kept.
    bool LeerExtra(ByteReader& r) override;

private:
    void Limpiar();

    std::uint8_t tipo_;
    std::uint8_t clase_ = kSalto;
    std::string destino_;
    std::string condicion_;
    std::string texto_;
};

// A data-entry check: a condition, a message and a mode (1 only warns).
class TControl : public TCodigoCompiladoConMod {
public:
    static constexpr std::int32_t kModoAviso = 1;

    explicit TControl(std::uint8_t tipo);

    std::uint8_t Tipo() const { return tipo_; }
    // Set when a condition compiles into the check, cleared by its record.
    bool Cambiado() const { return cambiado_; }
    const std::string& Condicion() const { return condicion_; }
    std::int32_t Modo() const { return modo_; }
    void SetModo(std::int32_t modo) { modo_ = modo; }
    const std::string& Mensaje() const { return mensaje_; }
    void SetMensaje(const std::string& mensaje) { mensaje_ = mensaje; }

    // As TSalto::Compilar; on success the condition is kept too.
    bool Compilar(const std::string& condicion, const TCondicionCompilada& compilada);
    // Compilar; on failure the condition and the compiled form are cleared.
    void SetCondicion(const std::string& condicion, const TCondicionCompilada& compilada);
    // The condition as given, without compiling.
    void SetTextoCondicion(const std::string& condicion) { condicion_ = condicion; }

    // Stored condition and its compiled form; clears the changed flag.
    void GuardarEnStream(ByteWriter& w) override;
    bool LeerDeStream(ByteReader& r) override;
    // int32 length and the message, then the int32 mode.
    void GuardarExtra(ByteWriter& w) override;
    bool LeerExtra(ByteReader& r) override;

private:
    std::uint8_t tipo_;
    bool cambiado_ = false;
    std::string condicion_;
    std::int32_t modo_ = 0;
    std::string mensaje_;
};

// Jumps or filters of a variable, made for its type code.
class TSaltoList : public TCodigoCompiladoConModList {
public:
    explicit TSaltoList(std::uint8_t tipo) : tipo_(tipo) {}

    std::uint8_t Tipo() const { return tipo_; }
    // The rule at the index; the list index error outside the list.
    TSalto& Salto(int index) const;
    bool LeerDeStream(ByteReader& r) override;

private:
    std::uint8_t tipo_;
};

// Checks of a variable, made for its type code.
class TControlList : public TCodigoCompiladoConModList {
public:
    explicit TControlList(std::uint8_t tipo) : tipo_(tipo) {}

    std::uint8_t Tipo() const { return tipo_; }
    TControl& Control(int index) const;
    bool LeerDeStream(ByteReader& r) override;

private:
    std::uint8_t tipo_;
};
