/*
 * Stands in front of another shell and, while activo_ is set, writes messages and questions to a
 * stream instead of passing them on. Escribir translates title and text separately before writing
 * them, and error texts are also collected in fallos_.
 */
#include "shell/ShellDesatendido.h"

#include "shell/Traduccion.h"

// Both are held by reference, so the shell underneath and the stream must outlive this object.
ShellDesatendido::ShellDesatendido(ShellImplementation& debajo, std::ostream& salida)
    : debajo_(debajo), salida_(salida) {}

// "Title: text", the text's line breaks as the stream's.
void ShellDesatendido::Escribir(const std::string& titulo, const std::string& texto) {
    std::string linea = titulo.empty() ? std::string() : TraducirMensaje(titulo) + ": ";
    for (char c : TraducirMensaje(texto)) linea += c == '\r' ? '\n' : c;
    salida_ << linea << '\n';
    // Flushed per message, so the text is out even if the run stops abruptly afterwards.
    salida_.flush();
}

void ShellDesatendido::Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) {
    if (!activo_) return debajo_.Mensaje(tipo, texto, titulo);
    Escribir(titulo, texto);
    if (tipo == TipoMensaje::Error) fallos_.push_back(TraducirMensaje(texto));
}

void ShellDesatendido::Informacion(const std::vector<std::string>& lineas, const std::string& titulo) {
    if (!activo_) return debajo_.Informacion(lineas, titulo);
    for (const std::string& l : lineas) Escribir(titulo, l);
}

int ShellDesatendido::Pregunta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) {
    if (!activo_) return debajo_.Pregunta(tipo, texto, titulo);
    Escribir(titulo, texto + " " + Traducir("No"));
    // Also the answer to a question that offers Cancel.
    return kRespuestaNo;
}

void ShellDesatendido::Pitido(const std::string& texto) {
    // While on, a beep is dropped: it is neither written nor counted in fallos_.
    if (!activo_) debajo_.Pitido(texto);
}

void ShellDesatendido::Ayuda(int contexto) {
    if (!activo_) debajo_.Ayuda(contexto);
}

void ShellDesatendido::ProgresoIniciarCancelable(const void* propietario, const std::string& titulo, int maximo) {
    if (activo_)
        debajo_.ProgresoIniciar(propietario, titulo, maximo);
    else
        debajo_.ProgresoIniciarCancelable(propietario, titulo, maximo);
}
