// The dialogs over many variables in the all-windows test, each built as its
// menu row or the main window would over the demo study.
#include <memory>

#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/FRAnadirBasVar.h"
#include "variables/ui/FRAsociar.h"
#include "variables/ui/FRCodAut.h"
#include "variables/ui/FRCombBasVar.h"
#include "variables/ui/FRDialogMoverVar.h"
#include "variables/ui/FRGesGrpVar.h"
#include "variables/ui/FRMacroVar.h"
#include "variables/ui/FRPropsVarDifTipus.h"
#include "variables/ui/FRPropsVarUna.h"
#include "variables/ui/FRSelVarMoure.h"
#include "variables/ui/FRtextvar.h"

namespace {

// The unnamed namespace gives this internal linkage, so a function of the same name in another
// test source does not clash when both are linked together.
int Indice(const char* nombre) { return EstudioActual().IndiceVariable(nombre); }

// Three variables of different types: the demo generator creates SEXO as type 1, MARCAS as 2 and
// INGRESOS as 3.
std::vector<int> Distintas() { return {Indice("SEXO"), Indice("MARCAS"), Indice("INGRESOS")}; }

std::unique_ptr<QWidget> DifTipus(ContextoVentana& c) {
    // The mode lives in the shared workspace and is not put back here, so a builder that depends
    // on it sets it itself, before constructing its dialog.
    CurrentWorkspace().ModoPrograma = 0;
    auto d = std::make_unique<TFormPropsVarDifTipus>(&c.Principal(), Distintas(), 1);
    d->FormShow();
    return d;
}

std::unique_ptr<QWidget> Una(ContextoVentana& c) {
    CurrentWorkspace().ModoPrograma = 0;
    auto d = std::make_unique<TFormPropsVarUna>(&c.Principal(), 0, std::vector<int>{Indice("EDAD")});
    d->Abrir();
    d->FormShow();
    return d;
}

std::unique_ptr<QWidget> Grupos(ContextoVentana& c) {
    // Adds the group to the current study itself, not to a copy, so it is still there after the
    // dialog is gone. It has to exist before a variable can be assigned to it.
    AnadirGrupo(EstudioActual(), "Perfil", "Perfil del encuestado");
    AsignarGrupo(EstudioActual(), Indice("SEXO"), 0);
    auto d = std::make_unique<TFormGesGrpVar>(&c.Principal());
    // Called once the group and its member are in place, so the tree is built from a study that
    // already has both.
    d->ConstruirArbol();
    return d;
}

const RegistroVentanaPrueba kCodAut("TformCodAut", [](ContextoVentana& c) { return std::make_unique<TformCodAut>(&c.Principal()); });
const RegistroVentanaPrueba kCombBasVar("TFormCombBasVar", [](ContextoVentana& c) { return std::make_unique<TFormCombBasVar>(&c.Principal()); });
const RegistroVentanaPrueba kMacroVar("TformMacroVar", [](ContextoVentana& c) { return std::make_unique<TformMacroVar>(&c.Principal()); });
const RegistroVentanaPrueba kTextVar("Tformtextvar", [](ContextoVentana& c) { return std::make_unique<Tformtextvar>(&c.Principal()); });
const RegistroVentanaPrueba kAnadirBasVar("Tformanadirbasvar", [](ContextoVentana& c) { return std::make_unique<Tformanadirbasvar>(&c.Principal()); });
// Builders that need several steps are named functions with the same signature as the lambdas, and
// are passed directly.
const RegistroVentanaPrueba kDifTipus("TFormPropsVarDifTipus", DifTipus);
const RegistroVentanaPrueba kUna("TFormPropsVarUna", Una);
const RegistroVentanaPrueba kGesGrpVar("TFormGesGrpVar", Grupos);
const RegistroVentanaPrueba kMoverVar("TFormDialogMoverVar", [](ContextoVentana& c) { return std::make_unique<TFormDialogMoverVar>(&c.Principal()); });
// This dialog takes variable names, so no index lookup is needed, unlike the lists of indices
// passed to the two registrations below that use Indice.
const RegistroVentanaPrueba kSelVarMoure("TFormSelVarMoure", [](ContextoVentana& c) { return std::make_unique<TFormSelVarMoure>(&c.Principal(), std::vector<std::string>{"SEXO"}); });
const RegistroVentanaPrueba kNumCopias("TFormNumCopias", [](ContextoVentana& c) { return std::make_unique<TFormNumCopias>(&c.Principal()); });
const RegistroVentanaPrueba kBlocGrav("TFormBlocGrav", [](ContextoVentana& c) { return std::make_unique<TFormBlocGrav>(&c.Principal(), std::vector<int>{Indice("SEXO"), Indice("EDAD")}); });
const RegistroVentanaPrueba kAsoGrp("TFormAsoGrp", [](ContextoVentana& c) { return std::make_unique<TFormAsoGrp>(&c.Principal(), std::vector<int>{Indice("SEXO"), Indice("REGION")}); });

}  // namespace
