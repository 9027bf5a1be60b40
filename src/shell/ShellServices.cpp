/*
 * Routes the engine's messages, questions, help and progress to whichever shell is installed at
 * the moment of the call. The installed shell, the help context, the busy flag and the progress
 * state are program-wide statics behind small accessor functions. The progress part turns work
 * steps into bar positions and tells the shell only about changes; it expects Iniciar, then
 * Avanzar and messages, then Terminar, and ignores the later calls when no display is active.
 */
#include "shell/ShellServices.h"

#include <algorithm>
#include <system_error>

#include "platform/NumberFormat.h"

namespace {

// Built on first use, so a shell exists even for code that runs during static initialisation.
ShellSilencioso& ShellPorDefecto() {
    static ShellSilencioso silencioso;
    return silencioso;
}

// Returns a reference to the pointer itself, so InstalarShell can assign through it. It is never
// null, which ShellActual relies on when it dereferences it.
ShellImplementation*& ShellInstalado() {
    static ShellImplementation* instalado = &ShellPorDefecto();
    return instalado;
}

int& ContextoAyudaActual() {
    static int contexto = 0;
    return contexto;
}

bool& Ocupado() {
    static bool ocupado = false;
    return ocupado;
}

// The state of the current progress display.
struct EstadoBarra {
    // Progress calls other than the starting ones do nothing while this is false.
    bool activa = false;
    bool cancelable = false;
    int maximo = 0;
    // Steps that make up one bar position; at least 1, since it is used as a divisor.
    int pasosPorPosicion = 1;
    // Steps done so far, kept between 0 and maximo * pasosPorPosicion.
    int pasos = 0;
    int posicion = 0;
};

EstadoBarra& Barra() {
    static EstadoBarra barra;
    return barra;
}

constexpr int kLimiteBarraDirecta = 1000;
constexpr int kPosicionesBarraLarga = 300;

void MoverBarra(int posicion) {
    EstadoBarra& barra = Barra();
    posicion = std::min(posicion, barra.maximo);
    // Spares the shell repeated calls: with a total of 3000 a position takes 10 steps, so ten
    // single steps cause one call.
    if (posicion == barra.posicion) return;
    barra.posicion = posicion;
    ShellActual().ProgresoPosicion(posicion);
}

}  // namespace

ShellImplementation* InstalarShell(ShellImplementation* shell) {
    ShellImplementation* anterior = ShellInstalado();
    ShellInstalado() = shell != nullptr ? shell : &ShellPorDefecto();
    // May be the silent default, which can be handed back like any other shell. Nested
    // installations must be undone in reverse order, as ScopedShell does.
    return anterior;
}

ShellImplementation& ShellActual() { return *ShellInstalado(); }

void MostrarError(const std::string& texto, const std::string& titulo) {
    ShellActual().Mensaje(TipoMensaje::Error, texto, titulo);
}

void MostrarMensaje(const std::string& texto, const std::string& titulo) {
    ShellActual().Mensaje(TipoMensaje::Informacion, texto, titulo);
}

bool MostrarVentanaResultado(TResultadoVentana& resultado) { return ShellActual().AbrirVentanaResultado(resultado); }

void MostrarInformacion(const std::vector<std::string>& lineas, const std::string& titulo) {
    ShellActual().Informacion(lineas, titulo);
}

namespace {

// Any answer outside the kind's buttons counts as No.
int Respuesta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) {
    const int r = ShellActual().Pregunta(tipo, texto, titulo);
    if (r == kRespuestaSi || r == kRespuestaNo) return r;
    if (r == kRespuestaCancelar && tipo == TipoPregunta::SiNoCancelar) return r;
    return kRespuestaNo;
}

}  // namespace

int Preguntar(const std::string& texto, const std::string& titulo) {
    return Respuesta(TipoPregunta::SiNo, texto, titulo);
}

int PreguntarNo(const std::string& texto, const std::string& titulo) {
    return Respuesta(TipoPregunta::SiNoDefectoNo, texto, titulo);
}

int PreguntarCancelar(const std::string& texto, const std::string& titulo) {
    return Respuesta(TipoPregunta::SiNoCancelar, texto, titulo);
}

std::string TextoErrorNumero(int numero) {
    std::string texto = numfmt::FloatToStr(numero) + ":  ";
    // The generic category reads the number as an errno value.
    if (numero < 1000) texto += std::generic_category().message(numero);
    return texto;
}

void AvisarErrorNumero(int numero) { ShellActual().Pitido(TextoErrorNumero(numero)); }

void MostrarAyuda(int contexto) {
    // The destructor puts the cursor back even if the help call throws.
    CursorEsperaScoped espera;
    ShellActual().Ayuda(contexto);
}

int ContextoAyuda() { return ContextoAyudaActual(); }

void FijarContextoAyuda(int contexto) { ContextoAyudaActual() = contexto; }

bool ProgramaOcupado() { return Ocupado(); }

void FijarProgramaOcupado(bool ocupado) { Ocupado() = ocupado; }

TIntegerList& ListaExclusion() {
    static TIntegerList lista;
    return lista;
}

namespace {

void IniciarBarra(int total) {
    EstadoBarra& barra = Barra();
    // A negative total counts as 0: the bar then has maximum 0 and never moves.
    total = std::max(total, 0);
    barra.activa = true;
    barra.cancelable = false;
    barra.pasos = 0;
    barra.posicion = 0;
    barra.maximo = total <= kLimiteBarraDirecta ? total : kPosicionesBarraLarga;
    // The division rounds down. A total of 1001 gives 300 positions of 3 steps, so the bar is full
    // after 900 steps and the other 101 no longer move it.
    barra.pasosPorPosicion = total <= kLimiteBarraDirecta ? 1 : total / kPosicionesBarraLarga;
}

}  // namespace

void TformBarPro::Iniciar(const void* propietario, const std::string& titulo, int total) {
    // Must come first: the shell is given the scaled maximum computed here, not the total.
    IniciarBarra(total);
    ShellActual().ProgresoIniciar(propietario, titulo, Barra().maximo);
    ShellActual().CursorEspera(true);
}

void TformBarPro::IniciarCancelable(const std::string& titulo, int total) {
    IniciarBarra(total);
    // Set after IniciarBarra, which clears it.
    Barra().cancelable = true;
    ShellActual().ProgresoIniciarCancelable(nullptr, titulo, Barra().maximo);
    ShellActual().CursorEspera(true);
}

void TformBarPro::Avanzar() { Avanzar(1); }

void TformBarPro::Avanzar(int pasos) {
    EstadoBarra& barra = Barra();
    if (!barra.activa || pasos <= 0) return;
    // Never more than the total, so the product cannot overflow.
    const int limite = barra.maximo * barra.pasosPorPosicion;
    // Compares with the steps left instead of adding first, so a huge pasos cannot overflow the
    // sum; anything beyond the end stops at limite.
    barra.pasos = pasos >= limite - barra.pasos ? limite : barra.pasos + pasos;
    MoverBarra(barra.pasos / barra.pasosPorPosicion);
}

// The shell is asked only while a cancellable display is active, so other calls do not count as
// checks in a shell that counts them.
bool TformBarPro::Cancelado() { return Barra().activa && Barra().cancelable && ShellActual().ProgresoCancelado(); }

void TformBarPro::Terminar() {
    EstadoBarra& barra = Barra();
    if (!barra.activa) return;
    // The display is gone even when the interface fails to hide it.
    try {
        // Has to run before the state is reset, which sets the maximum to 0 and would leave
        // nothing to move.
        MoverBarra(barra.maximo);
    } catch (...) {
    }
    // Reset before the shell is told, so Activa is already false during that call and a second
    // Terminar returns at once.
    barra = EstadoBarra{};
    try {
        ShellActual().ProgresoTerminar();
        ShellActual().CursorEspera(false);
    } catch (...) {
    }
}

void TformBarPro::MostrarMensaje(const std::string& texto) {
    if (Barra().activa) ShellActual().ProgresoMensaje(texto);
}

void TformBarPro::MostrarSubmensaje(const std::string& texto) {
    if (Barra().activa) ShellActual().ProgresoSubmensaje(texto);
}

bool TformBarPro::Activa() { return Barra().activa; }

int TformBarPro::Maximo() { return Barra().maximo; }

int TformBarPro::Posicion() { return Barra().posicion; }
