#include "variables/ui/FRMacroVar.h"

#include "macros/ui/DialogoReproducibleQt.h"

namespace {

// The interpreter passes over its steps and the history does not replay its entries.
const RegistroDialogoMacro kMacro({.cabecera = "Propiedades variables", .crear = Reproducible<TformMacroVar>(),
                                   .interprete = false});

}  // namespace

TformMacroVar::TformMacroVar(QWidget* owner) : TDialogoRejillaPropiedades(owner, ClaseRejilla::Propiedades, "TformMacroVar") {}
