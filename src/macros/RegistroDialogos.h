#pragma once
// The dialogs that the macro interpreter and the history of actions know.
// Each dialog joins with one static registrar in its own interface source,
// giving the first line of its settings text, its macro keyword, its history
// action code and a factory (src/macros/ui/DialogoReproducibleQt.h makes one
// from the dialog class):
//
//   const RegistroDialogoMacro kMacro({.cabecera = "Normalizar", .palabra = "normal",
//                                      .codigo = 25, .crear = Reproducible<TformNormaDlg>()});
//
// The interpreter compares the first line trimmed, with a to z upper-cased,
// with every registered header. Two dialogs that write the same first line
// are told apart by `reconoce`, which looks at the rest of the text: a step
// that a recogniser claims belongs to that dialog; the others go to the one
// without a recogniser. Two dialogs that record one history code, each
// marked `codigoCompartido`, are told apart by the first line of the entry's
// file. A step whose dialog the interpreter does not run
// (`interprete` false) is passed over. The history finds a dialog by code.
// The dialog reads and writes its text with macros/FicheroParametrosDialogo.h
// and records its step and history entry with macros/PasosDialogo.h.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What drives a dialog: a macro step, a history run, a history entry reopened.
enum class OrigenReproduccion { Macro, EjecutarHistorico, AbrirHistorico };

// A dialog created over the current study, without being shown.
class DialogoReproducible {
public:
    virtual ~DialogoReproducible() = default;
    // The dialog's settings reader; false when it refused the file (it said why).
    virtual bool AbrirInformacion(const std::string& fichero) = 0;
    // The accept handler, without showing the dialog; false when it stopped
    // at a check and left the study as it was.
    virtual bool Aceptar() = 0;
    // Shows the filled dialog: modally (true when accepted) or, for a dialog
    // reopened without waiting, on screen on its own (false).
    virtual bool Mostrar() = 0;
    // The dialog's settings writer: its text as it stands into the file; the
    // path written, "" when the dialog has no writer or wrote nothing.
    virtual std::string GuardarInformacion(const std::string&) { return {}; }
};

struct ContextoDialogo {
    int clase = 0;  // the dialog's kind or mode
    OrigenReproduccion origen = OrigenReproduccion::Macro;
    bool sinEspera = false;  // reopened without waiting for it
};

using FabricaDialogo = std::function<std::unique_ptr<DialogoReproducible>(const ContextoDialogo&)>;
using LineasPaso = std::vector<std::string>;

// A further first line of the dialog, with the kind it gives.
struct CabeceraDialogo {
    std::string texto{};
    int clase = 0;
    bool interprete = true;
};

// A further history code of the dialog, with the kind it gives.
struct CodigoDialogo {
    int codigo = -1;
    int clase = 0;
    bool sinEspera = false;
};

struct DialogoMacro {
    std::string cabecera{};  // the first line of its settings text, as written
    std::string palabra{};   // its macro keyword; "" when it records no step
    int codigo = -1;         // the history action code it replays; -1 none
    FabricaDialogo crear{};
    int clase = 0;                // kind given by cabecera and codigo
    bool interprete = true;       // the interpreter runs its steps
    bool sinEspera = false;       // codigo reopens it without waiting
    bool soloAbrir = false;       // the history reopens its entries, never runs them
    bool codigoCompartido = false;  // codigo also records another dialog's entries
    std::vector<CabeceraDialogo> otrasCabeceras{};
    std::vector<CodigoDialogo> otrosCodigos{};
    // The kind read from the step (its second line, say); no value skips the step.
    std::function<std::optional<int>(const LineasPaso&)> claseDelTexto{};
    // Claims the steps of a first line shared with another dialog.
    std::function<bool(const LineasPaso&)> reconoce{};
    // Whether the study allows running an entry now; it may say why not.
    std::function<bool()> disponible{};
};

// A dialog registered for the life of the object (static ones: of the program).
class RegistroDialogoMacro {
public:
    explicit RegistroDialogoMacro(DialogoMacro dialogo);
    ~RegistroDialogoMacro();
    RegistroDialogoMacro(const RegistroDialogoMacro&) = delete;
    RegistroDialogoMacro& operator=(const RegistroDialogoMacro&) = delete;

private:
    int id_;
};

// Every registered dialog, in registration order.
std::vector<const DialogoMacro*> DialogosMacro();

// The first line as the interpreter compares it: trimmed, a to z upper-cased
// (accented letters stay as they are).
std::string CabeceraInterprete(std::string_view linea);

enum class Despacho {
    Ejecutar,     // run the step in `dialogo` with `contexto`
    Omitir,       // a known dialog that the interpreter passes over
    Desconocido,  // no dialog writes this first line
};

struct DestinoDialogo {
    Despacho despacho = Despacho::Desconocido;
    const DialogoMacro* dialogo = nullptr;
    ContextoDialogo contexto;
};

// The dialog of a macro step (its lines, the first non-empty one the header).
DestinoDialogo DialogoDePaso(const LineasPaso& lineas);
// The dialog of a history action code; Desconocido when none replays it. A
// shared code goes to the dialog whose header is the first line of the
// entry's lines (the first registered when none is).
DestinoDialogo DialogoDeCodigo(int codigo, OrigenReproduccion origen, const LineasPaso& lineas = {});

// What is wrong with the registrations: a code given twice (unless every
// dialog of it shares it and none repeats another's header), a header with
// two dialogs that no recogniser tells apart, a dialog without factory or
// without both header and code (the history's study entries have no header).
std::vector<std::string> ProblemasRegistro();
