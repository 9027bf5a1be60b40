#pragma once
// The routines through which the engine reports and asks. Each forwards to the
// one installed ShellImplementation: the program installs its message boxes and
// progress bar, tests and batch runs a recording one; by default a silent one
// that answers No.
#include <string>
#include <vector>

#include "model/Lists.h"

// Answers of the questions.
constexpr int kRespuestaSi = 6;
constexpr int kRespuestaNo = 7;
constexpr int kRespuestaCancelar = 2;

enum class TipoMensaje { Error, Informacion };

// A finished result (a table or an analysis) that a window of the interface
// shows. Whoever holds it (a window, a recorder) counts itself in with
// Retener and out with Soltar; Soltar frees it when no one holds it.
class TResultadoVentana {
public:
    virtual ~TResultadoVentana() = default;
    // The window class that shows it ("TformTablaTab", ...).
    virtual std::string ClaseVentana() const = 0;
    virtual std::string TituloResultado() const = 0;
    virtual void Retener() = 0;
    // May free the object.
    virtual void Soltar() = 0;
};
enum class TipoPregunta { SiNo, SiNoDefectoNo, SiNoCancelar };

// What an interface (or a recorder) provides. Positions arrive only when they change.
class ShellImplementation {
public:
    virtual ~ShellImplementation() = default;
    virtual void Mensaje(TipoMensaje tipo, const std::string& texto, const std::string& titulo) = 0;
    // The lines in the modal information window.
    virtual void Informacion(const std::vector<std::string>& lineas, const std::string& titulo) = 0;
    // Answers kRespuestaSi, kRespuestaNo or (SiNoCancelar only) kRespuestaCancelar.
    virtual int Pregunta(TipoPregunta tipo, const std::string& texto, const std::string& titulo) = 0;
    // An internal failure report: beep; the text is not shown.
    virtual void Pitido(const std::string& texto) = 0;
    virtual void Ayuda(int contexto) = 0;
    // The hourglass cursor on (true) or the default cursor back (false).
    virtual void CursorEspera(bool activo) = 0;
    // A progress display replacing any shown: caption, bar at 0 of maximo.
    virtual void ProgresoIniciar(const void* propietario, const std::string& titulo, int maximo) = 0;
    // The same as a window that takes the user's input for its duration and
    // offers at most a Cancel button.
    virtual void ProgresoIniciarCancelable(const void* propietario, const std::string& titulo, int maximo) {
        ProgresoIniciar(propietario, titulo, maximo);
    }
    // The user asked to cancel the work the display shows.
    virtual bool ProgresoCancelado() { return false; }
    virtual void ProgresoPosicion(int posicion) = 0;
    // Replaces the bar by a first-line message.
    virtual void ProgresoMensaje(const std::string& texto) = 0;
    // A second-line text under the first.
    virtual void ProgresoSubmensaje(const std::string& texto) = 0;
    virtual void ProgresoTerminar() = 0;
    // Opens the result's window; true when a window (or a recorder) took it
    // and holds it through Retener. By default no window opens.
    virtual bool AbrirVentanaResultado(TResultadoVentana&) { return false; }
};

// Does nothing and answers No.
class ShellSilencioso : public ShellImplementation {
public:
    void Mensaje(TipoMensaje, const std::string&, const std::string&) override {}
    void Informacion(const std::vector<std::string>&, const std::string&) override {}
    int Pregunta(TipoPregunta, const std::string&, const std::string&) override { return kRespuestaNo; }
    void Pitido(const std::string&) override {}
    void Ayuda(int) override {}
    void CursorEspera(bool) override {}
    void ProgresoIniciar(const void*, const std::string&, int) override {}
    void ProgresoPosicion(int) override {}
    void ProgresoMensaje(const std::string&) override {}
    void ProgresoSubmensaje(const std::string&) override {}
    void ProgresoTerminar() override {}
};

// Installs shell (not owned) and answers the one installed before; a null
// pointer reinstalls the silent default.
ShellImplementation* InstalarShell(ShellImplementation* shell);
ShellImplementation& ShellActual();

// Installs a shell for its own lifetime (tests, batch runs).
class ScopedShell {
public:
    explicit ScopedShell(ShellImplementation& shell) : previous_(InstalarShell(&shell)) {}
    ~ScopedShell() { InstalarShell(previous_); }
    ScopedShell(const ScopedShell&) = delete;
    ScopedShell& operator=(const ScopedShell&) = delete;

private:
    ShellImplementation* previous_;
};

// Warning box with an OK button.
void MostrarError(const std::string& texto, const std::string& titulo);
// Information box with an OK button.
void MostrarMensaje(const std::string& texto, const std::string& titulo);
// The caption of the information window unless the caller gives another.
inline constexpr const char* kTituloInformacion = "Información";
// The lines in the modal information window.
void MostrarInformacion(const std::vector<std::string>& lineas, const std::string& titulo = kTituloInformacion);
// Hands a finished result to the interface: true when its window took it;
// otherwise the caller still owns it.
bool MostrarVentanaResultado(TResultadoVentana& resultado);
// Yes/No: 6 or 7.
int Preguntar(const std::string& texto, const std::string& titulo);
// Yes/No with No as the default button: 6 or 7.
int PreguntarNo(const std::string& texto, const std::string& titulo);
// Yes/No/Cancel: 6, 7 or 2.
int PreguntarCancelar(const std::string& texto, const std::string& titulo);

// The number, ":  " and, for numbers below 1000, the system's error text.
std::string TextoErrorNumero(int numero);
// Beeps with TextoErrorNumero(numero); nothing is shown.
void AvisarErrorNumero(int numero);

// Opens the help at a context number, with the hourglass cursor meanwhile.
void MostrarAyuda(int contexto);
// The program-wide help context: windows set it when shown or activated, 0 when deactivated.
int ContextoAyuda();
void FijarContextoAyuda(int contexto);

// The hourglass cursor for its lifetime.
class CursorEsperaScoped {
public:
    CursorEsperaScoped() { ShellActual().CursorEspera(true); }
    ~CursorEsperaScoped() { ShellActual().CursorEspera(false); }
    CursorEsperaScoped(const CursorEsperaScoped&) = delete;
    CursorEsperaScoped& operator=(const CursorEsperaScoped&) = delete;
};

// The program-wide busy flag: main-menu commands return at once while it is set.
bool ProgramaOcupado();
void FijarProgramaOcupado(bool ocupado);

// Variable indices that the arithmetic calculator leaves out (shared exclusion list).
TIntegerList& ListaExclusion();

// The one progress display of the program. The bar's maximum is the total when
// it is at most 1000; otherwise 300, moving one position every total div 300 steps.
class TformBarPro {
public:
    static void Iniciar(const void* propietario, const std::string& titulo, int total);
    static void Iniciar(const std::string& titulo, int total) { Iniciar(nullptr, titulo, total); }
    // A display the user may cancel; the work asks Cancelado at its own pace.
    static void IniciarCancelable(const std::string& titulo, int total);
    static void Avanzar();
    // Several steps at once, for work that reports at a throttled rate.
    static void Avanzar(int pasos);
    // The user cancelled the current cancellable display.
    static bool Cancelado();
    // Fills the bar, removes the display and restores the default cursor.
    static void Terminar();
    static void MostrarMensaje(const std::string& texto);
    static void MostrarSubmensaje(const std::string& texto);

    static bool Activa();
    static int Maximo();
    static int Posicion();
};
