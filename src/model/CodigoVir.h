#pragma once
// Condition codes: the codes of a virtual variable, each a label and a
// condition of the formula language over the record. The compiled form is the
// shared formula compiler's stored form of "RESULT:=" + condition + ";".
#include <cstdint>
#include <functional>
#include <string>

#include "model/Codigo.h"
#include "model/Saltos.h"

// Compiles "RESULT:=" + condition + ";" for the single-text operations of
// condition codes (SetDefinicion, ProbarDefinicion): the program installs the
// shared formula compiler here. With none installed, no condition compiles.
using FuncionCompilarCondicion = std::function<TCondicionCompilada(const std::string& condicion)>;
// Answers the function installed before; an empty function uninstalls.
FuncionCompilarCondicion InstalarCompiladorCondiciones(FuncionCompilarCondicion funcion);
TCondicionCompilada CompilarCondicion(const std::string& condicion);

class TCodigoVir : public TCodigo {
public:
    explicit TCodigoVir(const std::string& etiqueta);

    // True once a condition compiled into the code.
    bool Compilado() const { return compilado_; }

    // The condition in the user's language.
    std::string GetDefinicion() const override { return condicion_; }
    // Through the installed compiler; see DefinirCompilado and ProbarCompilado.
    bool SetDefinicion(const std::string& texto) override;
    std::uint8_t TipoCodigo() const override { return kCodigoVir; }
    bool ProbarDefinicion(const std::string& texto) override;
    // A condition code has no value list.
    int NumeroElementos() const override { return 0; }

    // The compiler's answer for the text: without errors (of any result type)
    // its compiled form replaces the code's and the compiled flag is set;
    // otherwise the code is left as it was and the answer is false.
    bool ProbarCompilado(const TCondicionCompilada& compilada);
    // ProbarCompilado; on success the text becomes the condition, otherwise the
    // code is emptied: no condition, no compiled form, compiled flag clear.
    bool DefinirCompilado(const std::string& texto, const TCondicionCompilada& compilada);
    // The condition as given, without compiling (compiled later by the study).
    void SetTextoDefinicion(const std::string& texto) { condicion_ = texto; }

    // The code record with kind 6, the stored condition, the compiled flag;
    // the compiled form written is that of the stored condition. A code held
    // as text only (not compiled, no compiled form) is written so.
    void GuardarEnStream(ByteWriter& w) override;
    // The record after the kind byte; the compiled form read is the one used.
    bool LeerDeStream(ByteReader& r) override;

private:
    bool compilado_ = false;
    std::string condicion_;
};
