#include "variables/ui/FRAnadirBasVar.h"

#include "macros/ui/DialogoReproducibleQt.h"

namespace {

const RegistroDialogoMacro kMacro({.cabecera = "bases-variables", .codigo = 102,
                                   .crear = Reproducible<Tformanadirbasvar>(), .interprete = false, .soloAbrir = true});

}  // namespace

Tformanadirbasvar::Tformanadirbasvar(QWidget* owner) : TDialogoRejillaPropiedades(owner, ClaseRejilla::Bases, "Tformanadirbasvar") {}
