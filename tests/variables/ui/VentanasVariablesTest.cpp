// The variable dialogs in the all-windows test: each built over the demo
// study as its menu row or button would, in the states that show most.
#include <QObject>
#include <memory>

#include "VentanasPrueba.h"
#include "model/LibreriaVariables.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/FRLibVar.h"
#include "variables/ui/FRLlibVars1.h"
#include "variables/ui/FRNuevaVar.h"
#include "variables/ui/FROrdCodis.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/FRSelUnaVar.h"
#include "variables/ui/FRSelVar.h"
#include "variables/ui/FRtextab.h"

namespace {

// What a window refers to, freed with it.
template <class T>
class Dueno : public QObject {
public:
    // The window becomes the Qt parent, so nobody deletes a holder by hand. Qt destroys children
    // from the base-class destructors, after the dialog's own destructor and members are done, so
    // a dialog that keeps a reference to the object can still use it while closing. A null window
    // would leave the holder without an owner.
    Dueno(QObject* ventana, std::unique_ptr<T> objeto) : QObject(ventana), objeto_(std::move(objeto)) {}

private:
    std::unique_ptr<T> objeto_;
};

// Looks the name up in whichever study is current at the call, so the demo study must be active by
// the time a builder runs.
int Indice(const char* nombre) { return EstudioActual().IndiceVariable(nombre); }

// The sibling product's mode shows every page of the properties dialog.
std::unique_ptr<QWidget> Propiedades(ContextoVentana& c, std::vector<int> lista, bool macro) {
    CurrentWorkspace().ModoPrograma = 0;
    // Both flags are assigned on every call, so a build with macro false clears what an earlier
    // build with true left in the shared workspace. They are set before the constructor so that
    // it, Abrir and FormShow all see the same mode.
    CurrentWorkspace().ModoCentroCalculo = CurrentWorkspace().ModoInterno = macro;
    auto d = std::make_unique<TFormPropsVar>(&c.Principal(), 0, 0, std::move(lista));
    d->Abrir();
    d->FormShow();
    return d;
}

std::unique_ptr<TLibVar> Libreria() {
    auto lib = std::make_unique<TLibVar>();
    for (const char* nombre : {"SATISFACCION_GLOBAL", "RECOMENDARIA", "COMENTARIOS"}) {
        TEntradaLibVar e;
        e.Nombre = nombre;
        e.Tipo = 1;
        e.Etiqueta = "Pregunta del cuestionario de satisfacción";
        e.Codigos = {TLibVar::LineaCodigo("1", "Muy satisfecho"), TLibVar::LineaCodigo("2", "Nada satisfecho")};
        lib->Entradas().push_back(e);
    }
    return lib;
}

const RegistroVentanaPrueba kPropsVar("TFormPropsVar", [](ContextoVentana& c) { return Propiedades(c, {Indice("SEXO")}, false); });
const RegistroVentanaPrueba kPropsVarMacro("TFormPropsVar_Macro", [](ContextoVentana& c) { return Propiedades(c, {Indice("INGRESOS")}, true); });
// The same index twice gives a list of two variables that are certain to share type and codes, the
// opposite of a mixed selection.
const RegistroVentanaPrueba kPropsVarVarias("TFormPropsVar_Varias", [](ContextoVentana& c) { return Propiedades(c, {Indice("MARCAS"), Indice("MARCAS")}, false); });
const RegistroVentanaPrueba kNuevaVar("TFormNuevaVar", [](ContextoVentana& c) { return std::make_unique<TFormNuevaVar>(&c.Principal(), -1, 1); });
const RegistroVentanaPrueba kNuevaVarExp("TFormNuevaVar_Expresion", [](ContextoVentana& c) { CurrentWorkspace().ModoPrograma = 0; return std::make_unique<TFormNuevaVar>(&c.Principal(), -1, 13); });
const RegistroVentanaPrueba kSelVar("TformSelVar", [](ContextoVentana& c) { return std::make_unique<TformSelVar>(&c.Principal(), TTiposVariable(), true); });
const RegistroVentanaPrueba kSelUnaVar("TFormSelUnaVar", [](ContextoVentana& c) { return std::make_unique<TFormSelUnaVar>(&c.Principal(), "EDAD"); });
const RegistroVentanaPrueba kProVar("TformProVar", [](ContextoVentana& c) { return std::make_unique<TformProVar>(&c.Principal(), EstudioActual(), Indice("SAT_PRECIO")); });
const RegistroVentanaPrueba kProVarNum("TformProVar_Numerica", [](ContextoVentana& c) { return std::make_unique<TformProVar>(&c.Principal(), EstudioActual(), Indice("INGRESOS")); });
const RegistroVentanaPrueba kLibVar("TformLibVar", [](ContextoVentana& c) {
    std::unique_ptr<TLibVar> lib = Libreria();
    auto d = std::make_unique<TformLibVar>(&c.Principal(), "/datos/librerias/satisfaccion.qtl", *lib);
    // The dialog was built from a reference to the library. Moving the unique_ptr passes on
    // ownership without relocating the object, so that reference stays valid, and the holder needs
    // the finished dialog as its parent.
    new Dueno<TLibVar>(d.get(), std::move(lib));
    return d;
});
const RegistroVentanaPrueba kLlibVars1("TFormLlibVars1", [](ContextoVentana& c) {
    auto lib = std::make_unique<TEstudi>();
    // Copies the variables at indices 0 to 3, so the current study must hold at least four.
    for (int i = 0; i < 4; ++i) lib->CopiarVariable(EstudioActual().VariablePorIndice(i));
    ActivarEstudio(&EstudioActual());
    auto d = std::make_unique<TFormLlibVars1>(&c.Principal(), *lib);
    new Dueno<TEstudi>(d.get(), std::move(lib));
    return d;
});
const RegistroVentanaPrueba kTextab("TFormtextab", [](ContextoVentana& c) { return std::make_unique<TFormtextab>(&c.Principal(), TextosTab{"Media", "Desviación", "Casos"}); });
const RegistroVentanaPrueba kOrdCodis("TFormOrdCodis", [](ContextoVentana& c) {
    // The vector type is spelled out because make_unique cannot deduce an argument from a bare
    // braced list.
    auto d = std::make_unique<TFormOrdCodis>(&c.Principal(), std::vector<int>{Indice("SAT_CALIDAD")});
    d->Abrir();
    return d;
});

}  // namespace
