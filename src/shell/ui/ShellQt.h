#pragma once
// The program's shell services: message and question boxes, the progress
// display of the main window's status area, the information and help windows
// and the cursor. Every text and title shown passes through the dictionary.
#include <memory>

#include "shell/ShellServices.h"

class QProgressDialog;
class TformBarProPanel;

class ShellQt : public ShellImplementation {
public:
    ShellQt();
    ~ShellQt() override;
    ShellQt(const ShellQt&) = delete;
    ShellQt& operator=(const ShellQt&) = delete;

    // The progress display lives in the main window; none until it exists.
    void FijarBarra(TformBarProPanel* barra) { barra_ = barra; }

    void Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) override;
    void Informacion(const std::vector<std::string>& lineas, const std::string& titulo) override;
    int Pregunta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) override;
    void Pitido(const std::string& texto) override;
    void Ayuda(int contexto) override;
    void CursorEspera(bool activo) override;
    void ProgresoIniciar(const void* propietario, const std::string& titulo, int maximo) override;
    // A window that takes the user's input for the length of the work, with
    // a Cancel button; the events it needs are processed when the work asks.
    void ProgresoIniciarCancelable(const void* propietario, const std::string& titulo, int maximo) override;
    bool ProgresoCancelado() override;
    void ProgresoPosicion(int posicion) override;
    void ProgresoMensaje(const std::string& texto) override;
    void ProgresoSubmensaje(const std::string& texto) override;
    void ProgresoTerminar() override;
    // Through the opener registered for the result's window class.
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override;

private:
    TformBarProPanel* barra_ = nullptr;
    std::unique_ptr<QProgressDialog> cancelable_;
    int cursores_ = 0;
};
