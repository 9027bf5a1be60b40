#pragma once
// The frame every transformation, restructuring and analysis dialog shares:
// a descriptor with its frame values and the order of its accept steps, the
// accept that runs those steps in that order, and the guard that holds the
// structure lock and the busy flag. The dialog (or a test, a macro, the
// history) hands over what each step does; the frame records the macro step,
// the repeat-last file and the history entry itself, from the dialog's
// settings text, and only once the checks, the creation and the work have
// all succeeded: a failed accept leaves no step and no entry.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"

// The steps of an accept. A step the dialog gives nothing for is passed over.
enum class PasoAceptacion {
    Validacion,  // the checks; a refusal ends the accept
    Creacion,    // new variables made after the checks; a failure ends it
    Ocultar,
    Trabajo,     // the run over the study; a failure ends it
    Refrescos,   // variables window, data grid, main window's tree and list
    Rejilla,     // the data grid alone
    TablaVariables,
    Arbol,       // the main window's tree and variable list
    Modificado,  // the study marked modified
    PasoMacro,   // while a macro is recorded
    Repeticion,  // in the calculation-centre mode, dialogs with a repeat-last file
    Modal,       // the dialog's result becomes OK
    Historico,   // the history entry
    Cerrar,
};

struct TDescriptorDialogo {
    std::string titulo{};     // the caption, also the history entry's
    std::string cabecera{};   // line 1 of the settings text
    std::string palabra{};    // the macro keyword; "" records no step
    bool interprete = false;  // the macro interpreter runs its steps
    int codigo = -1;          // the history action code; -1 none
    std::string repeticion{};  // the repeat-last file ("~macroCalVar.txt"); "" none
    bool nuncaSobrescribir = false;  // the writer numbers a taken name "a001.txt"
    std::vector<PasoAceptacion> orden{};
    std::string historico{};  // the history entry's caption where it is not the dialog's
};

// What the steps of one accept do; each is the dialog's.
struct AccionesAceptacion {
    // The settings text as the writer makes it, taken when a step needs it.
    std::function<std::string()> texto{};
    std::function<bool()> validar{};
    std::function<bool()> crear{};
    std::function<bool()> trabajar{};
    std::function<void()> ocultar{};
    // A refresh step (Refrescos, Rejilla, TablaVariables, Arbol).
    std::function<void(PasoAceptacion)> refrescar{};
    std::function<void()> modal{};
    std::function<void()> cerrar{};
    // The dialog shown again when the accept stops (or raises) after it hid.
    std::function<void()> mostrar{};
};

inline constexpr const char* kTextoSinMemoriaAnalisis = "No hay suficiente memoria para realizar el análisis";

// Why a check refused an accept: the message shown, under the caption, and
// the grid cell to focus (-1 where the dialog has none).
struct TRechazoDialogo {
    std::string mensaje{};
    std::string titulo{};
    int columna = -1;
    int fila = -1;
};
// Shows the refusal with MostrarError and hands it back.
TRechazoDialogo Rechazar(std::string mensaje, std::string titulo, int columna = -1, int fila = -1);

// Runs the descriptor's steps in order; false when a check, the creation or
// the work stopped it (the steps after it are not run). The recording steps
// that stand before the last of those wait for it, and are dropped when the
// accept stops. Memory that runs out in a step shows "No hay suficiente
// memoria para realizar el análisis" under the caption and stops it.
bool AceptarDialogo(const TDescriptorDialogo& dialogo, const AccionesAceptacion& acciones);

// The settings text to a file: the header's writer, the dialog's caption in
// the message of a file that cannot be made and its overwrite rule. The path
// written, or "" when nothing was.
std::string GuardarTextoDialogo(const TDescriptorDialogo& dialogo, const EscritorParametros& texto,
                                const std::string& fichero);

// The engine side of one dialog: its settings text, read and written under
// its descriptor's rules, and its accept in the descriptor's order. A dialog
// gives its writer, its reader, its checks and its work.
class TDialogoMarco {
public:
    explicit TDialogoMarco(const TDescriptorDialogo& descriptor) : descriptor_(descriptor) {}
    virtual ~TDialogoMarco() = default;

    const TDescriptorDialogo& Descriptor() const { return descriptor_; }

    virtual EscritorParametros Escritor() const = 0;
    // The reader over the opened text: false after its message.
    virtual bool Leer(LectorParametros& lector) = 0;
    // The checks in their order: the refusal shown, or none.
    virtual std::optional<TRechazoDialogo> Validar() = 0;

    std::string Texto() const { return Escritor().Texto(); }
    // A file that cannot be read is said under the dialog's caption.
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero) const;
    // The accept: the checks, the work and the frame's records, with the
    // window's own steps given.
    bool Aceptar(AccionesAceptacion interfaz = {});

protected:
    // The work after the checks; false when it failed.
    virtual bool Trabajar() { return true; }

private:
    const TDescriptorDialogo& descriptor_;
};

// The structure lock and the busy flag from the dialog's creation until its
// close or, never closed (a replay, a refused accept), its end: released once,
// on every path.
class TGuardiaDialogo {
public:
    // ocupado: the dialog also sets the busy flag (shown without waiting);
    // soltarOcupado: its end clears the flag (not for a dialog that another
    // dialog opens while the program is busy with that one).
    explicit TGuardiaDialogo(bool bloquear = true, bool ocupado = false, bool soltarOcupado = true);
    ~TGuardiaDialogo() { Soltar(); }
    TGuardiaDialogo(const TGuardiaDialogo&) = delete;
    TGuardiaDialogo& operator=(const TGuardiaDialogo&) = delete;

    // Unlocks the structure (when it locked it) and clears the busy flag (when it does).
    void Soltar();
    bool Activa() const { return activa_; }

private:
    bool bloqueo_;
    bool soltarOcupado_;
    bool activa_ = true;
};
