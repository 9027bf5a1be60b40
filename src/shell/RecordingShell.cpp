/*
 * Turns calls on the shell interface into records in memory, which a caller reads back through the
 * accessors. Messages, questions and beeps share one list, so their relative order is kept;
 * progress calls go to a second list. Questions and cancel checks are answered from values set
 * beforehand, so no person is needed. Results are kept as raw pointers that stay valid only
 * because each one is retained until Limpiar.
 */
#include "shell/RecordingShell.h"

void RecordingShell::Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) {
    const TipoAviso aviso = tipo == TipoMensaje::Error ? TipoAviso::Error : TipoAviso::Informacion;
    avisos_.push_back({aviso, titulo, texto});
}

void RecordingShell::Informacion(const std::vector<std::string>& lineas, const std::string& titulo) {
    std::string texto;
    for (const std::string& l : lineas) texto += (texto.empty() ? "" : "\n") + l;
    avisos_.push_back({TipoAviso::Informacion, titulo, texto});
}

int RecordingShell::Pregunta(TipoPregunta, const std::string& texto, const std::string& titulo) {
    int respuesta = respuestaPorDefecto_;
    // The script is used up from the front. The answer is recorded and returned as scripted,
    // without checking it against the kind of question.
    if (!guion_.empty()) {
        respuesta = guion_.front();
        guion_.pop_front();
    }
    avisos_.push_back({TipoAviso::Pregunta, titulo, texto, respuesta});
    return respuesta;
}

void RecordingShell::Pitido(const std::string& texto) { avisos_.push_back({TipoAviso::Pitido, "", texto}); }

void RecordingShell::ProgresoIniciar(const void* propietario, const std::string& titulo, int maximo) {
    propietario_ = propietario;
    progreso_.push_back({TipoProgreso::Iniciar, titulo, maximo});
}

void RecordingShell::ProgresoIniciarCancelable(const void* propietario, const std::string& titulo, int maximo) {
    ++cancelables_;
    ProgresoIniciar(propietario, titulo, maximo);
}

bool RecordingShell::ProgresoCancelado() {
    ++consultas_;
    // With cancelarEn_ 3, the first two checks give false and the third and later ones true. The
    // count runs on from one display to the next.
    return cancelarEn_ > 0 && consultas_ >= cancelarEn_;
}

void RecordingShell::ProgresoPosicion(int posicion) { progreso_.push_back({TipoProgreso::Posicion, "", posicion}); }

void RecordingShell::ProgresoMensaje(const std::string& texto) {
    progreso_.push_back({TipoProgreso::Mensaje, texto});
}

void RecordingShell::ProgresoSubmensaje(const std::string& texto) {
    progreso_.push_back({TipoProgreso::Submensaje, texto});
}

void RecordingShell::ProgresoTerminar() { progreso_.push_back({TipoProgreso::Terminar, ""}); }

RecordingShell::~RecordingShell() { Limpiar(); }

bool RecordingShell::AbrirVentanaResultado(TResultadoVentana& resultado) {
    // Pairs with the Soltar in Limpiar; the pointer stored below relies on it.
    resultado.Retener();
    ventanas_.push_back({resultado.ClaseVentana(), resultado.TituloResultado(), &resultado});
    return true;
}

void RecordingShell::Limpiar() {
    std::vector<VentanaGrabada> ventanas;
    // Emptied before the release loop, because Soltar may free a result and ventanas_ must not
    // still point to it.
    ventanas.swap(ventanas_);
    for (VentanaGrabada& v : ventanas) v.resultado->Soltar();
    avisos_.clear();
    progreso_.clear();
    ayudas_.clear();
    cursores_.clear();
    propietario_ = nullptr;
}
