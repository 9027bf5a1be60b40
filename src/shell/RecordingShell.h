#pragma once
// A shell for tests and batch runs: keeps everything said and answers
// questions from a script.
#include <deque>
#include <string>
#include <vector>

#include "shell/ShellServices.h"

enum class TipoAviso { Error, Informacion, Pregunta, Pitido };

struct AvisoGrabado {
    TipoAviso tipo;
    std::string titulo;
    std::string texto;
    int respuesta = 0;  // the answer given to a question; 0 otherwise
};

enum class TipoProgreso { Iniciar, Posicion, Mensaje, Submensaje, Terminar };

struct ProgresoGrabado {
    TipoProgreso tipo;
    std::string texto;  // caption or message
    int valor = 0;      // maximum or position
};

struct VentanaGrabada {
    std::string clase;
    std::string titulo;
    TResultadoVentana* resultado = nullptr;
};

class RecordingShell : public ShellImplementation {
public:
    RecordingShell() = default;
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    void Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) override;
    // Kept as an information message whose text is the lines joined by "\n".
    void Informacion(const std::vector<std::string>& lineas, const std::string& titulo) override;
    int Pregunta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) override;
    void Pitido(const std::string& texto) override;
    void Ayuda(int contexto) override { ayudas_.push_back(contexto); }
    void CursorEspera(bool activo) override { cursores_.push_back(activo); }
    void ProgresoIniciar(const void* propietario, const std::string& titulo, int maximo) override;
    // Recorded as an Iniciar whose value is the maximum, with Cancelables counting them.
    void ProgresoIniciarCancelable(const void* propietario, const std::string& titulo, int maximo) override;
    // Answers true from the n-th question on (n from 1); never with n 0.
    bool ProgresoCancelado() override;
    void ProgresoPosicion(int posicion) override;
    void ProgresoMensaje(const std::string& texto) override;
    void ProgresoSubmensaje(const std::string& texto) override;
    void ProgresoTerminar() override;
    // Keeps the result (held until Limpiar or the end of the recorder), as a
    // window would.
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override;

    // The user cancels at the n-th look at a cancellable display (0: never).
    void CancelarEnConsulta(int n) { cancelarEn_ = n; }
    int ConsultasCancelacion() const { return consultas_; }
    int Cancelables() const { return cancelables_; }

    // The next questions' answers, in order; then the default answer.
    void AgregarRespuesta(int respuesta) { guion_.push_back(respuesta); }
    void FijarRespuestaPorDefecto(int respuesta) { respuestaPorDefecto_ = respuesta; }
    std::size_t RespuestasPendientes() const { return guion_.size(); }

    const std::vector<AvisoGrabado>& Avisos() const { return avisos_; }
    const std::vector<ProgresoGrabado>& Progreso() const { return progreso_; }
    const std::vector<int>& Ayudas() const { return ayudas_; }
    const std::vector<bool>& Cursores() const { return cursores_; }
    const void* UltimoPropietario() const { return propietario_; }
    // The results handed to the interface, in order; no window is refused.
    const std::vector<VentanaGrabada>& Ventanas() const { return ventanas_; }
    // Forgets everything and lets go of the results it holds.
    void Limpiar();

private:
    std::deque<int> guion_;
    int respuestaPorDefecto_ = kRespuestaNo;
    std::vector<AvisoGrabado> avisos_;
    std::vector<ProgresoGrabado> progreso_;
    std::vector<int> ayudas_;
    std::vector<bool> cursores_;
    std::vector<VentanaGrabada> ventanas_;
    const void* propietario_ = nullptr;
    int cancelarEn_ = 0;
    int consultas_ = 0;
    int cancelables_ = 0;
};
