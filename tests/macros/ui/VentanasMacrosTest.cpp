// The macro and history windows in the all-windows test.
#include <memory>

#include "VentanasPrueba.h"
#include "macros/Historico.h"
#include "macros/ui/FREditMacro.h"
#include "macros/ui/FREditorASCII.h"
#include "macros/ui/FRHistorico.h"
#include "macros/ui/FRMacrosDir.h"
#include "platform/TempFolder.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Built on the first call, when a history window is made, so the temporary folder is asked for
// then and not while statics are initialised. It stays alive until the program ends, longer than
// the windows that refer to it.
THistorico& Historico() {
    static THistorico historico(CarpetaTemporal(), {});
    return historico;
}

// Registration happens at static initialisation; the lambdas make their windows later, when
// called.
const RegistroVentanaPrueba kHistorico("TFormHistorico", [](ContextoVentana& c) {
    return std::make_unique<TFormHistorico>(&c.Principal(), Historico()); });
const RegistroVentanaPrueba kMacrosDir("TFormMacrosDirectorio", [](ContextoVentana& c) {
    return std::make_unique<TFormMacrosDirectorio>(&c.Principal()); });
const RegistroVentanaPrueba kEditMacro("TFormEditMacro", [](ContextoVentana&) { return std::make_unique<TFormEditMacro>(); });
const RegistroVentanaPrueba kEditorASCII("TFormEditorASCII", [](ContextoVentana&) { return std::make_unique<TFormEditorASCII>(); });

}  // namespace
