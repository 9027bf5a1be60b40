#pragma once
// The shell of a run that nobody watches (a macro file given on the command
// line): while it is on, every message goes to the given stream (standard
// error), a question is written there and answered No, help opens nothing and
// nothing waits for a person; progress, the cursor and result windows go to
// the shell underneath. Once switched off it forwards everything.
#include <ostream>
#include <string>
#include <vector>

#include "shell/ShellServices.h"

class ShellDesatendido : public ShellImplementation {
public:
    ShellDesatendido(ShellImplementation& debajo, std::ostream& salida);

    bool Activo() const { return activo_; }
    void Desactivar() { activo_ = false; }
    // The error messages written while on, translated, in order.
    const std::vector<std::string>& Fallos() const { return fallos_; }

    void Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) override;
    void Informacion(const std::vector<std::string>& lineas, const std::string& titulo) override;
    int Pregunta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) override;
    void Pitido(const std::string& texto) override;
    void Ayuda(int contexto) override;
    void CursorEspera(bool activo) override { debajo_.CursorEspera(activo); }
    void ProgresoIniciar(const void* propietario, const std::string& titulo, int maximo) override {
        debajo_.ProgresoIniciar(propietario, titulo, maximo);
    }
    // Never a window that takes the input: the bar underneath.
    void ProgresoIniciarCancelable(const void* propietario, const std::string& titulo, int maximo) override;
    bool ProgresoCancelado() override { return debajo_.ProgresoCancelado(); }
    void ProgresoPosicion(int posicion) override { debajo_.ProgresoPosicion(posicion); }
    void ProgresoMensaje(const std::string& texto) override { debajo_.ProgresoMensaje(texto); }
    void ProgresoSubmensaje(const std::string& texto) override { debajo_.ProgresoSubmensaje(texto); }
    void ProgresoTerminar() override { debajo_.ProgresoTerminar(); }
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override { return debajo_.AbrirVentanaResultado(resultado); }

private:
    void Escribir(const std::string& titulo, const std::string& texto);

    ShellImplementation& debajo_;
    std::ostream& salida_;
    bool activo_ = true;
    std::vector<std::string> fallos_;
};
