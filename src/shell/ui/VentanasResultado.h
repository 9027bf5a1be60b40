#pragma once
// The windows that show finished results, by window class: each window's
// source registers how to open one with a static RegistroVentanaResultado.
// The program's shell opens a result handed to MostrarVentanaResultado
// through the opener of its class; a class without one opens nothing.
#include <functional>
#include <string>

#include "shell/ShellServices.h"

// Opens the window on the result; true when the window holds it (Retener).
using AbridorVentanaResultado = std::function<bool(TResultadoVentana&)>;

class RegistroVentanaResultado {
public:
    RegistroVentanaResultado(std::string clase, AbridorVentanaResultado abridor);
    ~RegistroVentanaResultado();
    RegistroVentanaResultado(const RegistroVentanaResultado&) = delete;
    RegistroVentanaResultado& operator=(const RegistroVentanaResultado&) = delete;

private:
    std::string clase_;
};

// False when no opener of the result's class is registered or it refused.
bool AbrirVentanaResultadoRegistrada(TResultadoVentana& resultado);
